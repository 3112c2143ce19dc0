#include <QGuiApplication>

#include "app/DesktopGame.h"

int main(int argc, char** argv) {
  const auto options = velmora::ReadLaunchOptions(argc, argv, "velmora", "Teen Patti, Poker and Battle, for chips.");
  const QGuiApplication qt(argc, argv);
  QGuiApplication::setDesktopFileName("velmora");

  const velmora::DesktopGame game(options);
  const auto onExit = velmora::Engine::Instance().OnExit.Subscribe([] { QGuiApplication::exit(); });
  return QGuiApplication::exec();
}
