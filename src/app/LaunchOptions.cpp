/*
 * Turns the command line into a LaunchOptions, or ends the process. Each reader checks one value
 * and throws std::invalid_argument with a text for the user; ReadLaunchOptions catches it in one
 * place, prints it to standard error and exits with 2. Defaults go through the same readers as
 * typed values.
 */
#include "app/LaunchOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace velmora {
namespace {

// Written by hand, as the parser's own descriptions are left blank. An option added to the parser
// needs its line here, and a changed default must be changed in both places.
constexpr auto kOptionsHelp = R"(Options:
  --launch-config URL  where the launch configuration is; without it the game starts a house of its own
  --profile DIR        this device's storage; by default the user's data folder
  --environment NAME   the key set: production (the default), development or local
  --size WxH           the window; 1280x720 by default
  --log                log to standard error
  --help, --version)";

Environment ReadEnvironment(const QString& name) {
  if (name == "production") return Environment::Production;
  if (name == "development") return Environment::Development;
  if (name == "local") return Environment::Local;
  throw std::invalid_argument("--environment takes production, development or local.");
}

QSize ReadSize(const QString& text) {
  // "1280x720" captures 1280 and 720. Without a match both captures are empty and convert to 0, so
  // the range check below also rejects malformed text. Four digits at most keep each side to 9999.
  const auto match = QRegularExpression(R"(^(\d{3,4})x(\d{3,4})$)").match(text);
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.width() < 320 || size.height() < 180) throw std::invalid_argument("--size takes 320x180 to 9999x9999.");
  return size;
}

std::string ReadUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
    throw std::invalid_argument("--launch-config takes an http or https URL.");
  }
  return text.toStdString();
}

LaunchOptions ReadValues(const QCommandLineParser& parser) {
  if (!parser.positionalArguments().empty()) {
    throw std::invalid_argument("Unexpected argument '" + parser.positionalArguments().front().toStdString() + "'.");
  }
  // QDir would take an empty path for the current folder and put the profile there.
  if (parser.value("profile").isEmpty()) throw std::invalid_argument("--profile takes a folder.");
  // The URL is read only if the option was given; given but empty, it is an error and not a
  // request for an own house. The profile path is made absolute, so a later change of working
  // folder cannot move it.
  return {.launchConfigUrl = parser.isSet("launch-config") ? ReadUrl(parser.value("launch-config")) : "",
          .profileDir = QDir(parser.value("profile")).absolutePath().toStdString(),
          .environment = ReadEnvironment(parser.value("environment")),
          .windowSize = ReadSize(parser.value("size")),
          .log = parser.isSet("log")};
}

[[noreturn]] void PrintAndExit(const std::string& text) {
  fmt::print("{}\n", text);
  std::exit(0);
}

}  // namespace

LaunchOptions ReadLaunchOptions(int argc, char** argv, const char* program, const char* description) {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  QCommandLineParser parser;
  parser.addOptions({{"launch-config", "", "URL"},
                     {"profile", "", "DIR", dataFolder + "/velmora"},
                     {"environment", "", "NAME", "production"},
                     {"size", "", "WxH", "1280x720"},
                     QCommandLineOption("log"),
                     QCommandLineOption("help"),
                     QCommandLineOption("version")});
  try {
    // Unlike process(), parse() needs no application object and leaves errors to the caller. An
    // unknown option fails here, even beside --help.
    if (!parser.parse(QStringList(argv, argv + argc))) throw std::invalid_argument(parser.errorText().toStdString());
    // Help and version come before ReadValues, so a bad value beside them does no harm.
    if (parser.isSet("help"))
      PrintAndExit(fmt::format("Usage: {} [options]\n{}\n\n{}", program, description, kOptionsHelp));
    if (parser.isSet("version")) PrintAndExit(fmt::format("{} {}", program, VELMORA_VERSION));
    return ReadValues(parser);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    std::exit(2);
  }
}

}  // namespace velmora
