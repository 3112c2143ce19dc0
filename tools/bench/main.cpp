/*
 * Reads the command line, runs the chosen measures one after another and prints their rows as a
 * table with notes below. Options are read before the Qt application exists, so help and usage
 * errors need no platform plugin. Failures anywhere arrive in main as exceptions, which decide the
 * exit code.
 */
#include <QCommandLineParser>
#include <QGuiApplication>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tools/bench/Measures.h"

namespace velmora::bench {
namespace {

constexpr auto kHelp = R"(Usage: velmora-bench [options]
Measures the game at 1280x720 on the software renderer, offscreen unless QT_QPA_PLATFORM is set, and prints each figure
beside its target. The times mean something only for the release build on a quiet machine.

Options:
  --only NAMES  some of start, load, table, growth and idle, with commas between them
  --runs N      fresh processes for each median; 7 by default
  --hands N     hands for the growth of memory, from 200; 2000 by default
  --help, --version)";

// Ties a name accepted by --only to the function that produces its rows.
struct Group {
  const char* name;
  std::vector<Row> (*measure)(const Effort&);
};

constexpr std::array kGroups{Group{"start", MeasureStart}, Group{"load", MeasureLoad}, Group{"table", MeasureTable},
                             Group{"growth", MeasureGrowth}, Group{"idle", MeasureIdle}};

struct Options {
  std::vector<Group> groups;
  Effort effort;
};

int ReadCount(const QCommandLineParser& parser, const char* name, int least, int fallback) {
  // toInt gives 0 for text that is no number, and every minimum here is above 0, so "--runs abc"
  // is refused by the same check as "--runs 0".
  const int count = parser.isSet(name) ? parser.value(name).toInt() : fallback;
  if (count < least) throw std::invalid_argument(fmt::format("--{} takes a number from {} up.", name, least));
  return count;
}

Options ReadOptions(int argc, char** argv) {
  QCommandLineParser parser;
  parser.addOptions({{"only", "", "NAMES"},
                     {"runs", "", "N"},
                     {"hands", "", "N"},
                     QCommandLineOption("help"),
                     QCommandLineOption("version")});
  // Uses parse and not process, which would need an application object and would end the program
  // itself on an error.
  if (!parser.parse(QStringList(argv, argv + argc))) throw std::invalid_argument(parser.errorText().toStdString());
  if (parser.isSet("help") || parser.isSet("version")) {
    fmt::print("{}\n", parser.isSet("help") ? kHelp : "velmora-bench " VELMORA_VERSION);
    std::exit(EXIT_SUCCESS);
  }
  if (!parser.positionalArguments().empty()) {
    throw std::invalid_argument("Unexpected argument '" + parser.positionalArguments().front().toStdString() + "'.");
  }

  // The fallbacks come from a default Effort, so the numbers in Measures.h are the ones that
  // apply; the help text repeats them.
  Options options{
      .effort = {ReadCount(parser, "runs", 1, Effort().runs), ReadCount(parser, "hands", 200, Effort().hands)}};
  if (!parser.isSet("only")) options.groups.assign(kGroups.begin(), kGroups.end());
  // Without --only the value is empty and the loop does nothing. Names run in the order given, a
  // repeated name runs again, and empty parts as in "start,,load" are skipped.
  for (const QString& name : parser.value("only").split(',', Qt::SkipEmptyParts)) {
    const auto group = std::ranges::find(kGroups, name, &Group::name);
    if (group == kGroups.end()) throw std::invalid_argument("There is no measure '" + name.toStdString() + "'.");
    options.groups.push_back(*group);
  }
  return options;
}

void PrintTable(const Options& options) {
  constexpr auto kLine = "| {:<49} | {:<8} | {:<20} | {:<6} |\n";
  fmt::print(kLine, "measure", "target", "measured", "");
  // Each dashed cell is two wider than its column above, 51 for 49, to cover the spaces beside the
  // text.
  fmt::print("|{0:-<51}|{0:-<10}|{0:-<22}|{0:-<8}|\n", "");
  // Held back until every group is done, so that the notes do not break up the table.
  std::string notes;
  for (const Group& group : options.groups) {
    // A measure can take long, and redirected output is buffered; flushing shows the finished rows
    // before the next group starts.
    std::fflush(stdout);
    for (const Row& row : group.measure(options.effort)) {
      fmt::print(kLine, row.measure, row.target, row.measured, row.met ? "met" : "missed");
      notes += fmt::format("- {}: {}\n", row.measure, row.covers);
    }
  }
  fmt::print("\n{}", notes);
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  // The processes that are measured inherit these. The last keeps the benchmark's guests out of the user's keyring.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  try {
    const auto options = velmora::bench::ReadOptions(argc, argv);
    // Constructed after the variables are set, because it chooses its platform plugin from
    // QT_QPA_PLATFORM at that moment.
    const QGuiApplication qt(argc, argv);
    velmora::bench::PrintTable(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-bench: {}\n", error.what());
    // An invalid argument exits with 2, and every other failure with EXIT_FAILURE, so that scripts
    // can tell them apart.
    return dynamic_cast<const std::invalid_argument*>(&error) ? kBadUsage : EXIT_FAILURE;
  }
}
