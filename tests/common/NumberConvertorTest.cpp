/*
 * Checks how chip amounts become short text in a given locale, and how the integer helpers treat
 * negative numbers.
 */
#include <gtest/gtest.h>

#include "common/NumberConvertor.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;

TEST(NumberConvertor, ShortensLargeAmountsWithoutRoundingUp) {
  // From 100,000 up to just under 10^15 the amount is cut to one decimal, so 999,999 gives "999.9
  // K" and never "1,000 K"; a zero decimal is dropped. Other amounts, negative ones included, keep
  // all digits.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {99'999, "99,999"},
      {100'000, "100 K"},
      {150'560, "150.5 K"},
      {999'999, "999.9 K"},
      {1'000'000, "1 M"},
      {1'250'000, "1.2 M"},
      {1'300'000, "1.3 M"},
      {1'999'999'999, "1.9 B"},
      {1'000'000'000'000, "1 T"},
      {999'999'999'999'999, "999.9 T"},
      {1'000'000'000'000'000, "1,000,000,000,000,000"},
      {-5'000'000, "-5,000,000"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberToCoinsFormat(value, QLocale::c()), text);
}

TEST(NumberConvertor, UsesTheSeparatorsOfTheLocale) {
  EXPECT_EQ(NumberToCoinsFormat(99'999, QLocale("de_DE")), "99.999");
  EXPECT_EQ(NumberToCoinsFormat(150'560, QLocale("de_DE")), "150,5 K");
  EXPECT_EQ(NumberToCoinsFormat(-5'000'000, QLocale("en_IN")), "-50,00,000");
}

TEST(NumberConvertor, NegativeNumbersAreCutTowardZeroAndWrapAround) {
  // -1.25 becomes -1.2; rounding down would give -1.3. Mod stays within 0 to 4 here, even for -1.
  EXPECT_EQ(NumberConvertor::Truncate({-125, 2}, 1), (NumberConvertor::Decimal{-12, 1}));
  EXPECT_EQ(NumberConvertor::Mod(-1, 5), 4);
  EXPECT_EQ(NumberConvertor::Mod(-5, 5), 0);
  EXPECT_EQ(NumberConvertor::Mod(7, 5), 2);
}

}  // namespace
}  // namespace velmora
