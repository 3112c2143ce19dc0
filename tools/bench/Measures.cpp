/*
 * Turns what the probe processes print into rows with a target and a verdict. Each measure runs
 * one or more scenarios through a Readings object, which gathers the samples, and then reduces
 * them to a median, mean, percentile or count. Scenarios that need a returning guest share one
 * profile directory with a sign-up run before them; those at a full table get a new profile and a
 * new table each time.
 */
#include "tools/bench/Measures.h"

#include <QTemporaryDir>

#include <fmt/core.h>

#include "tools/bench/FullTable.h"
#include "tools/bench/Readings.h"
#include "tools/probe/Usage.h"

namespace velmora::bench {
namespace {

/// The median of the readings `name`Ms, with their spread and the processor time that went with them.
Row Timing(const std::string& measure, double target, const Readings& readings, const std::string& name,
           const std::string& covers) {
  // The name is a prefix: "menu" takes the figure from menuMs and the note's processor time from
  // menuProcessorMs. Of throws if the probe printed neither.
  const auto& times = readings.Of(name + "Ms");
  return AtMost(measure, target, Median(times), " ms",
                fmt::format("{} Median of {} fresh processes ({:.0f} to {:.0f} ms); the client's processor time was "
                            "{:.0f} ms.",
                            covers, times.size(), Percentile(times, 0), Percentile(times, 100),
                            readings.MedianOf(name + "ProcessorMs")));
}

// Take returns only when the probe has exited, so the table and the profile outlive the client
// that uses them. Both are discarded afterwards, and no run sees what an earlier one left.
void TakeAtFullTable(Readings& readings, const char* scenario) {
  const QTemporaryDir profile;
  const FullTable table;
  readings.Take(scenario, profile.path(), table.LaunchConfigUrl());
}

}  // namespace

Row AtMost(const std::string& measure, double target, double measured, const char* unit, const std::string& covers) {
  // Small targets need the decimals: against a target of 3, a figure of 3.4 without them would
  // print as 3 and still be missed.
  const int decimals = target < 10 ? 2 : 0;
  // The verdict uses the unrounded figure and counts the target itself as met. Against 100 ms,
  // 100.3 prints as "100 ms" but is missed.
  return {measure, fmt::format("{}{}", target, unit), fmt::format("{:.{}f}{}", measured, decimals, unit),
          measured <= target, covers};
}

std::vector<Row> MeasureStart(const Effort& effort) {
  const QTemporaryDir profile;
  Readings readings;
  // The starts that follow reuse this profile, which is what makes theirs a returning guest.
  readings.Take("sign-up", profile.path());
  for (int run = 0; run < effort.runs; ++run) readings.Take("start", profile.path());
  return {Timing("start to first frame", 130, readings, "firstFrame",
                 "From the spawn of the process to the painted Splash, with the files in the system's cache."),
          Timing("start to a usable Menu", 500, readings, "menu",
                 "A returning guest, from the spawn, through the start of the game's own house and the sign-in, until "
                 "the Menu is painted and has its answers. The overlay's fixed 0.7 s and its fade are left out.")};
}

std::vector<Row> MeasureLoad(const Effort& effort) {
  Readings readings;
  // The row describes a first visit, so every run needs its own profile and table.
  for (int run = 0; run < effort.runs; ++run) TakeAtFullTable(readings, "load");
  return {Timing("loading the Game scene", 100, readings, "table",
                 "The first visit, from the Menu's unloading to the first frame painted with the snapshot of eight "
                 "seated players applied.")};
}

// Takes a single run whatever the effort says; the figures rest on the many frames and messages
// within it.
std::vector<Row> MeasureTable(const Effort& /*effort*/) {
  Readings readings;
  TakeAtFullTable(readings, "play");

  const auto& frames = readings.Of("frameMs");
  // The rate divides the frames by the total length of the deals in milliseconds: 300 frames over
  // 5000 ms make 60 a second.
  const std::string frameCovers = fmt::format(
      "All that the client's threads used from one painted frame to the next, in real time, over {} deals to nine "
      "players: {} frames, {:.0f} a second.",
      readings.Of("dealMs").size(), frames.size(), frames.size() * 1000 / readings.SumOf("dealMs"));

  const auto& delays = readings.Of("messageFrames");
  // A delay of 1 means that the very next frame showed the change. All have to be on time: 39 of
  // 40 is a miss.
  const auto onTime = std::ranges::count(delays, 1);
  const Row message{
      "message to the frame that shows it", "the next", fmt::format("the next, {} of {}", onTime, delays.size()),
      onTime == std::ssize(delays),
      fmt::format("Changes of turn, from the socket until painted; on time is before the engine begins a second frame. "
                  "Median {:.1f} ms, longest {:.1f} ms.",
                  readings.MedianOf("messageMs"), Percentile(readings.Of("messageMs"), 100))};

  // The mean alone would hide a rare slow frame: 99 frames of 2 ms and one of 50 ms average 2.48
  // ms and meet the target of 3. Hence the percentile of the same frames in the next row.
  return {AtMost("processor time per dealing frame, mean", 3, readings.SumOf("frameMs") / frames.size(), " ms",
                 frameCovers),
          AtMost("processor time per dealing frame, 99th percentile", 8, Percentile(frames, 99), " ms",
                 "Of the same frames."),
          message,
          AtMost("resident memory at that table", 80, Percentile(readings.Of("residentMiB"), 100), " MiB",
                 fmt::format("The client alone, after Login, the Menu and two showdowns. {:.0f} MiB of it are its own; "
                             "the rest are pages of libraries, fonts and the program.",
                             Percentile(readings.Of("privateMiB"), 100)))};
}

std::vector<Row> MeasureIdle(const Effort& /*effort*/) {
  const QTemporaryDir profile;
  Readings readings;
  readings.Take("sign-up", profile.path());
  // Runs in the profile that has just signed up, so the Menu belongs to a returning guest. It runs
  // once, so the medians below cover that one process.
  readings.Take("idle", profile.path());
  return {AtMost("processor use in an untouched Menu", 0.5, readings.MedianOf("idlePercent"), "%",
                 fmt::format("Of one core, the client alone, connected, over 20 s, in which it painted {} frames. The "
                             "music counts only on a machine with a sound device.",
                             readings.MedianOf("idleFrames")))};
}

}  // namespace velmora::bench
