/*
 * Runs one scenario of the Probe per process, chosen by name from the environment. The name is
 * looked up before Qt starts, so an unknown one ends the process with code 2, while an exception
 * during the run ends it with EXIT_FAILURE.
 */
#include <QGuiApplication>

#include <fmt/core.h>

#include <map>

#include "tools/probe/Probe.h"

using velmora::bench::Probe;

/// A program apart from velmora-bench, so that it loads what the game loads and nothing of the house.
int main(int argc, char** argv) {
  const auto options = velmora::ReadLaunchOptions(
      argc, argv, "velmora-probe",
      "The game under measurement. velmora-bench starts it, with VELMORA_SCENARIO and VELMORA_SPAWNED_AT set.");
  const std::map<QString, void (Probe::*)()> scenarios{{"sign-up", &Probe::SignUp},
                                                       {"start", &Probe::MeasureStart},
                                                       {"idle", &Probe::MeasureIdleMenu},
                                                       {"load", &Probe::MeasureTableLoad},
                                                       {"play", &Probe::MeasurePlay}};
  const auto scenario = scenarios.find(qEnvironmentVariable("VELMORA_SCENARIO"));
  if (scenario == scenarios.end()) {
    fmt::print(stderr, "velmora-probe: VELMORA_SCENARIO names no scenario.\n");
    return 2;
  }

  // Declared outside the block that holds the probe, so it outlives the probe's Qt objects.
  const QGuiApplication qt(argc, argv);
  try {
    Probe probe(options, qgetenv("VELMORA_SPAWNED_AT").toDouble());
    (probe.*scenario->second)();
    // Skipped when the scenario throws.
    probe.Quit();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-probe: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
