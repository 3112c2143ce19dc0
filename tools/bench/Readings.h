#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

/// What runs of velmora-probe have printed, by name.
class Readings {
 public:
  /// Runs one scenario in a fresh process; this one's event loop goes on meanwhile. Without `launchConfigUrl` the game
  /// starts a house of its own.
  void Take(const char* scenario, const QString& profile, const std::string& launchConfigUrl = {});

  /// Throws if there is none.
  const std::vector<double>& Of(const std::string& name) const;
  double MedianOf(const std::string& name) const;
  double SumOf(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> values_;
};

}  // namespace velmora::bench
