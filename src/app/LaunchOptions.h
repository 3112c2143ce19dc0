#pragma once

#include <QSize>

#include <string>

namespace velmora {

enum class Environment { Production, Development, Local };

/// What the command line decides.
struct LaunchOptions {
  /// Empty when the game is to start a house of its own.
  std::string launchConfigUrl;
  std::string profileDir;
  Environment environment = Environment::Production;
  QSize windowSize{1280, 720};
  bool log = false;
};

/// Ends the program for --help, --version and a bad option. Needs no display.
LaunchOptions ReadLaunchOptions(int argc, char** argv, const char* program, const char* description);

}  // namespace velmora
