/*
 * Starts the house and runs Qt's event loop until SIGTERM or SIGINT arrives. Signals are blocked
 * and the descriptor limit raised before Qt starts, then the options are read and the house is
 * built, and its URL goes to standard output. Errors thrown on the way go to standard error and
 * set the exit code.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QSslSocket>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "house/House.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Text.h"

namespace {

using namespace velmora;

// Tells a wrong command line apart from other failures, which exit with EXIT_FAILURE.
constexpr int kBadUsage = 2;

struct UsageError : std::runtime_error {
  explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Refuses what does not fit the target type instead of letting the cast wrap it: as a uint16_t
// port, 70000 would become 4464.
template <class Number>
Number ReadNumber(const QCommandLineParser& parser, const QString& name) {
  const auto number = ParseInteger(parser.value(name).toStdString());
  if (!number || !std::in_range<Number>(*number)) {
    throw UsageError(QString("'%1' is not a valid %2.").arg(parser.value(name), name));
  }
  return static_cast<Number>(*number);
}

house::Options ReadOptions() {
  QCommandLineParser parser;
  parser.setApplicationDescription("Velmora's practice server. When ready it prints its launch configuration's URL.");
  parser.addOptions({{"data", "The folder that keeps the accounts and keys.", "DIR"},
                     {"listen", "The address to listen on; 127.0.0.1 by default.", "ADDRESS", "127.0.0.1"},
                     {"port", "The port; 0, the default, picks a free one.", "N", "0"},
                     {"seed", "Makes the deals repeatable.", "N"},
                     {{"h", "help"}, "Shows this help."},
                     {"version", "Shows the version."}});
  if (!parser.parse(QCoreApplication::arguments())) throw UsageError(parser.errorText());
  // Help and version print and exit the process here, which is why they work without --data.
  if (parser.isSet("help")) parser.showHelp();
  if (parser.isSet("version")) parser.showVersion();
  if (!parser.positionalArguments().empty()) {
    throw UsageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
  }
  if (parser.value("data").isEmpty()) throw UsageError("--data DIR is required.");
  // Only literal addresses pass; a host name such as localhost is refused.
  if (QHostAddress(parser.value("listen")).isNull()) {
    throw UsageError(QString("'%1' is not an IP address.").arg(parser.value("listen")));
  }

  house::Options options{.dataDir = parser.value("data").toStdString(),
                         .listen = parser.value("listen").toStdString(),
                         .port = ReadNumber<uint16_t>(parser, "port")};
  if (parser.isSet("seed")) options.seed = ReadNumber<uint64_t>(parser, "seed");
  return options;
}

/// Turns SIGTERM and SIGINT into a descriptor that the event loop can watch. Must run before any thread starts.
int CatchEndSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  // A signal must be blocked to be read from the descriptor, or its default action would end the
  // process at once. Threads inherit the mask of the one that starts them, so a thread started
  // earlier could still take the signal.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  return signalfd(-1, &set, SFD_CLOEXEC);
}

/// Each connection holds a descriptor, and the house takes as many connections as it may open descriptors.
void AllowAllDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  // A process may raise its soft limit up to the hard one without privileges.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  const int endSignals = CatchEndSignals();
  AllowAllDescriptors();
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("velmora-house");
  QCoreApplication::setApplicationVersion(VELMORA_VERSION);
  SetLogSink([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) LogToStandardError(level, line);
  });

  try {
    SystemClock clock;
    // Built after the application, and declared after the clock so that it is destroyed before the
    // clock it refers to.
    const house::House house(clock, ReadOptions());
    // A signal that came during the start is still pending on the descriptor, so the loop ends
    // soon after it begins.
    const QSocketNotifier ending(endSignals, QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, QCoreApplication::quit);
    fmt::print("{}\n", house.LaunchConfigUrl());
    // Into a pipe, standard output is buffered in full, and a launcher waiting for the URL would
    // not see it.
    std::fflush(stdout);
    // The first WebSocket would load the TLS library while a player waits; now the game is still opening its window.
    QSslSocket::supportsSsl();
    return QCoreApplication::exec();
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-house: {}\n", error.what());
    return dynamic_cast<const UsageError*>(&error) ? kBadUsage : EXIT_FAILURE;
  }
}
