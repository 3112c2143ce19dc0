/*
 * Runs each fuzz target over its recorded inputs and over a sample of its own examples. A case
 * passes when no run crashes or throws.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Text.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

/// The recordings are many and much alike.
constexpr size_t kExampleStride = 6;

class CorpusTest : public testing::TestWithParam<const char*> {};

TEST_P(CorpusTest, TheTargetSurvivesItsCorpus) {
  const auto target = Target::Named(GetParam());
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(VELMORA_CORPUS) / GetParam())) {
    SCOPED_TRACE(file.path());
    target->Run(ReadTextFile(file.path()).value());
  }
  const std::vector<std::string> examples = target->Examples();
  // Begins at index 0, so a target with examples runs at least one; of 13 it runs 0, 6 and 12.
  for (size_t i = 0; i < examples.size(); i += kExampleStride) {
    SCOPED_TRACE(examples[i]);
    target->Run(examples[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, testing::ValuesIn(kTargetNames),
                         [](const auto& target) { return target.param; });

}  // namespace
}  // namespace velmora::fuzz
