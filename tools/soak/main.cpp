/*
 * Reads the options, makes one plan for each chosen game and runs the plans one after another in a
 * single offscreen Qt application. Each run has its own journal and its own `Soak`, and prints a
 * summary; a failed one adds the last of the log, its findings, a screenshot and the command that
 * repeats it. The exit code is 0 if all runs passed, 1 if one failed and 2 for bad options.
 */
#include <QCommandLineParser>
#include <QGuiApplication>

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/Text.h"
#include "tools/soak/Soak.h"

namespace velmora {
namespace {

constexpr auto kHelp = R"(Usage: velmora-soak [options]
Plays the real client against a house on simulated time, by random taps, while the line is cut, stalled and taken down
and the game goes to the background. Fails when the screen at rest differs from the house, when the client is stuck,
and on any warning of QML or unhandled error.

Options:
  --game NAME  teenpatti, variation, poker, pokerpatti, battle, or all (the default), which shares the run among them
  --hands N    how many hands to play; 100 by default. A battle counts as its four rounds
  --faults N   how many faults to spread over them; 10 by default
  --seed N     the same seed gives the same run; 1 by default
  --log        the whole log, to standard error
  --help, --version)";

/// In the order of `Game`.
constexpr std::array<std::string_view, 5> kGames{"teenpatti", "variation", "poker", "pokerpatti", "battle"};

struct Options {
  std::vector<Soak::Plan> plans;
  bool log = false;
};

// Serves the seed as well as the counts, so all of them lie between 0 and the largest `int`. A
// larger number is refused instead of being cut down by the cast.
int ReadCount(const QCommandLineParser& parser, const std::string& name) {
  const auto number = ParseInteger(parser.value(name.c_str()).toStdString());
  if (!number || *number < 0 || !std::in_range<int>(*number)) {
    throw std::invalid_argument("--" + name + " takes a number from 0 up.");
  }
  return static_cast<int>(*number);
}

/// Ends the program for --help and --version, and throws `std::invalid_argument` for a bad option.
Options ReadOptions(int argc, char** argv) {
  QCommandLineParser parser;
  parser.addOptions({{"game", "", "NAME", "all"},
                     {"hands", "", "N", "100"},
                     {"faults", "", "N", "10"},
                     {"seed", "", "N", "1"},
                     QCommandLineOption("log"),
                     QCommandLineOption("help"),
                     QCommandLineOption("version")});
  // `parse` leaves errors to the caller, where `process` would end the program itself, and it
  // needs no application object, which does not exist yet.
  if (!parser.parse(QStringList(argv, argv + argc))) throw std::invalid_argument(parser.errorText().toStdString());
  // Comes before the check for stray arguments, so `--help` works beside one; an unknown option
  // has already failed above.
  if (parser.isSet("help") || parser.isSet("version")) {
    fmt::print("{}\n", parser.isSet("help") ? kHelp : "velmora-soak " VELMORA_VERSION);
    std::exit(0);
  }
  if (!parser.positionalArguments().empty()) {
    throw std::invalid_argument("Unexpected argument '" + parser.positionalArguments().front().toStdString() + "'.");
  }

  Options options{.log = parser.isSet("log")};
  const std::string game = parser.value("game").toStdString();
  for (size_t i = 0; i < kGames.size(); ++i) {
    // The index becomes the `Game`, so the names have to keep the order of that enumeration.
    if (game == "all" || game == kGames[i]) options.plans.push_back({static_cast<Game>(i)});
  }
  if (options.plans.empty())
    throw std::invalid_argument(fmt::format("--game takes {} or all.", fmt::join(kGames, ", ")));

  int hands = ReadCount(parser, "hands");
  int faults = ReadCount(parser, "faults");
  int sharers = static_cast<int>(options.plans.size());
  for (Soak::Plan& plan : options.plans) {
    plan.seed = ReadCount(parser, "seed");
    // Each game takes its part of what is left, so rounding loses nothing. Of 12 hands for five
    // games, the parts are 12/5 = 2, 10/4 = 2, 8/3 = 2, 6/2 = 3 and 3/1 = 3, which add up to 12
    // again.
    hands -= plan.hands = hands / sharers;
    faults -= plan.faults = faults / sharers;
    --sharers;
  }
  return options;
}

bool RunAndReport(const Soak::Plan& plan, bool log) {
  const std::string_view game = kGames[static_cast<size_t>(plan.game)];
  // Declared before the soak so that it is destroyed after it: the soak writes to the journal
  // during its run and takes back its clock at the end.
  Journal journal(log);
  Soak soak(plan, journal);
  const std::vector<std::string> findings = soak.Run();

  const Soak::Tally& tally = soak.tally;
  fmt::print("{}: {} hands, {} faults, {} taps, {} audits, {} minutes of play, longest recovery {:.1f} s\n", game,
             tally.hands, tally.faults, tally.taps, tally.audits, tally.played / 1min,
             ToSeconds(tally.longestRecovery));
  if (!findings.empty()) {
    const std::string shot = fmt::format("soak-{}-{}.png", game, plan.seed);
    fmt::print("The last of the log:\n{}\n", fmt::join(journal.lastLines, "\n"));
    fmt::print("FAILED: {}\n", fmt::join(findings, "\nFAILED: "));
    // The counts are this game's share, not those of the command line: the default 100 hands over
    // all five games are printed as 20.
    fmt::print("The screen is in {}. To repeat: --game {} --seed {} --hands {} --faults {}\n", shot, game, plan.seed,
               plan.hands, plan.faults);
    // The game is still alive here and stands as the run left it, so the picture shows the moment
    // of failure.
    soak.Shot(shot);
  }
  // Output to a pipe or a file is buffered; this brings the report out before the next game starts
  // its run.
  std::fflush(stdout);
  return findings.empty();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  velmora::Options options;
  try {
    options = velmora::ReadOptions(argc, argv);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "velmora-soak: {}\n", error.what());
    return 2;
  }
  // Qt picks its platform when the application object is made, so this has to be set before it.
  // With these two, no display or graphics hardware is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  const QGuiApplication qt(argc, argv);

  bool passed = true;
  // `&=` does not short-circuit, so the remaining games are still played after one has failed.
  for (const auto& plan : options.plans) passed &= velmora::RunAndReport(plan, options.log);
  return passed ? 0 : 1;
}
