#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

struct Effort {
  /// Fresh processes for each figure that is a median.
  int runs = 7;
  int hands = 2000;
};

/// A line of the benchmark's table.
struct Row {
  std::string measure;
  std::string target;
  std::string measured;
  bool met;
  /// What the figure includes and leaves out, and the readings behind it.
  std::string covers;
};

Row AtMost(const std::string& measure, double target, double measured, const char* unit, const std::string& covers);

std::vector<Row> MeasureStart(const Effort& effort);
std::vector<Row> MeasureLoad(const Effort& effort);
std::vector<Row> MeasureTable(const Effort& effort);
std::vector<Row> MeasureGrowth(const Effort& effort);
std::vector<Row> MeasureIdle(const Effort& effort);

}  // namespace velmora::bench
