/*
 * Connects the targets to libFuzzer through its C entry points. Initialisation picks the target
 * and starts Qt and GoogleTest before anything runs; after that each input goes to the target, and
 * a recorded test failure ends the process. New inputs come from the script mutator, or from
 * libFuzzer's own for targets that take plain bytes.
 */
#include <QGuiApplication>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <span>

#include "support/Headless.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

// velmora-fuzz --target=NAME [--examples=FOLDER] [LIBFUZZER OPTION...] [CORPUS...]; libFuzzer brings the main function.

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace velmora::fuzz;

/// Never destroyed: libFuzzer ends the program with exit(), and Qt does not survive being taken down from there.
Target* target = nullptr;

std::string MutateBytes(std::string bytes) {
  const size_t size = bytes.size();
  // Room to grow: 10 bytes are offered as 10 used of 50, and the second resize cuts the text to
  // the length that came back.
  bytes.resize(size + 40);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

std::string Option(int argc, char** argv, std::string_view prefix) {
  for (const std::string_view argument : std::span(argv, argc)) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  target = Target::Named(Option(*argc, *argv, "--target=")).release();
  if (!target) {
    fmt::print(stderr, "Give --target= and one of: {}.\n", fmt::join(kTargetNames, ", "));
    std::exit(2);
  }
  velmora::GoHeadless();
  // Qt keeps referring to argc and argv, so it is given libFuzzer's own and not copies.
  [[maybe_unused]] static const auto* application = new QGuiApplication(*argc, *argv);
  testing::InitGoogleTest();

  // Comes after the application is set up, since examples may need it. Fuzzing goes on afterwards.
  if (const std::string folder = Option(*argc, *argv, "--examples="); !folder.empty()) {
    for (int i = 0; const std::string& example : target->Examples()) {
      std::ofstream(fmt::format("{}/example-{}", folder, ++i)) << example;
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->Run({reinterpret_cast<const char*>(data), size});
  // The abort is what makes libFuzzer see a failed expectation as a crash and save the input.
  if (testing::Test::HasFailure()) std::abort();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (!target->TakesScripts()) return LLVMFuzzerMutate(data, size, maxSize);
  // Static, so that what it has learned from earlier scripts is there for later ones.
  static Mutator mutator(MutateBytes);
  const std::string script = mutator.Mutate({reinterpret_cast<const char*>(data), size}, maxSize, seed);
  // Relies on Mutate keeping to `maxSize`, which is all the room that `data` has.
  std::memcpy(data, script.data(), script.size());
  return script.size();
}
