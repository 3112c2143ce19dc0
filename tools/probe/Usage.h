#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::bench {

/// On a clock that all processes of the machine share.
inline double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// User and system time of all threads of this process, without its children.
inline double ProcessorMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A line of this process's memory account: "VmRSS:" is all that is resident, "RssAnon:" the part that is no file's.
inline double MemoryMiB(const std::string& line) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != line;) {
  }
  double kibibytes = NAN;
  status >> kibibytes;
  return kibibytes / 1024;
}

/// By nearest rank, so the answer is always one of the values.
inline double Percentile(std::vector<double> values, double percent) {
  std::ranges::sort(values);
  return values.at(std::max<size_t>(std::ceil(values.size() * percent / 100), 1) - 1);
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 50); }

}  // namespace velmora::bench
