#include "ui/theme/Fonts.h"

#include <QFont>

namespace velmora {
namespace {

QtMessageHandler nextHandler = nullptr;

/// Qt warns of every font that it passes over on its way to the Hindi one, in no category that could be switched off.
void DropFallbackWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains("OpenType support missing")) nextHandler(type, context, message);
}

}  // namespace

void InstallFontFallbacks() {
  if (const auto handler = qInstallMessageHandler(DropFallbackWarnings); handler != DropFallbackWarnings) {
    nextHandler = handler;
  }
  for (const char* family : {"Noto Sans", "Noto Serif Display"}) {
    QFont::insertSubstitutions(family, {"Noto Sans Devanagari", "Noto Color Emoji"});
  }
}

}  // namespace velmora
