/*
 * Hands web addresses and notifications to the desktop. Neither call reports back to its caller; a
 * failure that is noticed here only goes to the log.
 */
#include "platform/device/desktop/edges/SessionShell.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>

#include "platform/engine/Log.h"

namespace velmora {

void SessionShell::OpenUrl(const std::string& url) {
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
    LogWarning("[SessionShell/OpenUrl] : Nothing here opens {0}", url);
  }
}

void SessionShell::Notify(const std::string& title, const std::string& text, bool sound) {
  constexpr auto kService = "org.freedesktop.Notifications";
  constexpr uint kReplacesNone = 0;
  constexpr int kDefaultTimeout = -1;
  const QString noIcon;
  const QStringList noActions;

  QDBusMessage call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, "Notify");
  // The order and the integer types form the D-Bus signature of the call, so the unsigned id and
  // the signed timeout must stay as they are. The body is escaped because a notification service
  // may read it as markup.
  call << QString("Velmora") << kReplacesNone << noIcon << QString::fromStdString(title)
       << QString::fromStdString(text).toHtmlEscaped() << noActions << QVariantMap{{"suppress-sound", !sound}}
       << kDefaultTimeout;
  // `send` does not wait for a reply, so success means that the message was queued, not that it
  // was shown.
  if (!QDBusConnection::sessionBus().send(call)) {
    LogWarning("[SessionShell/Notify] : No desktop session to show '{0}'", title);
  }
}

}  // namespace velmora
