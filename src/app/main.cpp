/*
 * Reads the options, checks for a display, builds the game and runs Qt's event loop until the
 * engine's exit event ends it.
 */
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/DesktopGame.h"

int main(int argc, char** argv) {
  // Before the display check and the application object, so that --help also works on a machine
  // without a screen.
  const auto options = velmora::ReadLaunchOptions(argc, argv, "velmora", "Teen Patti, Poker and Battle, for chips.");
  // Qt would abort, and advise reinstalling.
  if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
    std::fputs("velmora: There is no display. velmora-drive plays without one.\n", stderr);
    return EXIT_FAILURE;
  }
  // Declared before the game, and so destroyed after it.
  const QGuiApplication qt(argc, argv);
  QGuiApplication::setDesktopFileName("velmora");

  const velmora::DesktopGame game(options);
  const auto onExit = velmora::Engine::Instance().OnExit.Subscribe([] { QGuiApplication::exit(); });
  return QGuiApplication::exec();
}
