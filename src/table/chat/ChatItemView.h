#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace velmora {

/// One bubble of a chat: a text, an emoji, or an emoji under its sender's name.
class ChatItemView : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text CONSTANT)
  Q_PROPERTY(QString emoji MEMBER emoji CONSTANT)
  Q_PROPERTY(bool isSent MEMBER isSent CONSTANT)
  Q_PROPERTY(bool failed MEMBER failed_ NOTIFY failedChanged)

 public:
  ChatItemView(const std::string& messageText, const std::string& picture, bool sent)
      : text(QString::fromStdString(messageText)), emoji(QString::fromStdString(picture)), isSent(sent) {}

  /// The message did not reach the server.
  void MarkFailed() {
    failed_ = true;
    emit failedChanged();
  }

  QString text;
  QString emoji;
  /// The player's own.
  bool isSent;

 signals:
  void failedChanged();

 private:
  bool failed_ = false;
};

}  // namespace velmora
