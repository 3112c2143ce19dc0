/*
 * Runs velmora-probe as a child process, passes it the scenario through its environment, and adds
 * the name and value pairs it prints to the samples kept from earlier runs.
 */
#include "tools/bench/Readings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

#include <fmt/core.h>

#include <numeric>
#include <sstream>
#include <stdexcept>

#include "tools/probe/Usage.h"

namespace velmora::bench {

// Throws if the probe cannot start, crashes or returns a nonzero code; the samples are read after
// those checks, so a failed run adds none.
void Readings::Take(const char* scenario, const QString& profile, const std::string& launchConfigUrl) {
  QStringList arguments{"--profile", profile, "--size", "1280x720"};
  if (!launchConfigUrl.empty()) arguments << "--launch-config" << QString::fromStdString(launchConfigUrl);

  QProcess probe;
  // Waiting in an event loop keeps this process's timers and sockets served while the probe runs;
  // QProcess::waitForFinished would block them.
  QEventLoop loop;
  QObject::connect(&probe, &QProcess::finished, &loop, &QEventLoop::quit);
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("VELMORA_SCENARIO", scenario);
  // The default number format keeps six significant digits and would round a large count of
  // milliseconds; 'f' writes it out in full.
  environment.insert("VELMORA_SPAWNED_AT", QString::number(NowMs(), 'f'));
  probe.setProcessEnvironment(environment);
  probe.start(QCoreApplication::applicationDirPath() + "/velmora-probe", arguments);
  if (!probe.waitForStarted()) throw std::runtime_error("velmora-probe could not be started.");
  loop.exec();
  if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
    throw std::runtime_error(
        fmt::format("The scenario '{}' failed. {}", scenario, probe.readAllStandardError().toStdString()));
  }

  std::istringstream lines(probe.readAllStandardOutput().toStdString());
  std::string name;
  // A repeated name adds a sample: "frameMs 2.1 frameMs 1.9" gives two. Reading stops at the first
  // pair that does not parse.
  for (double value = 0; lines >> name >> value;) values_[name].push_back(value);
}

const std::vector<double>& Readings::Of(const std::string& name) const {
  const auto found = values_.find(name);
  // A name enters the map only together with a value, so the vector returned is never empty and
  // callers may divide by its size.
  if (found == values_.end()) throw std::runtime_error("There is no reading of " + name + ".");
  return found->second;
}

double Readings::MedianOf(const std::string& name) const { return Median(Of(name)); }

double Readings::SumOf(const std::string& name) const { return std::reduce(Of(name).begin(), Of(name).end()); }

}  // namespace velmora::bench
