/*
 * Prints amounts of chips with the locale's digits and separators, shortening large ones to a
 * letter and at most one decimal.
 */
#include "common/NumberConvertor.h"

#include <algorithm>
#include <array>

namespace velmora::NumberConvertor {
namespace {

struct Magnitude {
  int64_t below;
  int zeros;
  char letter;
};

constexpr int64_t kFirstShortened = 100'000;
constexpr std::array<Magnitude, 4> kMagnitudes{{
    {1'000'000, 3, 'K'},
    {1'000'000'000, 6, 'M'},
    {1'000'000'000'000, 9, 'B'},
    {1'000'000'000'000'000, 12, 'T'},
}};

}  // namespace

std::string NumberToCoinsFormat(int64_t value, const QLocale& locale) {
  // The C locale has no grouping at all, which nobody would choose for reading amounts.
  const QLocale format = locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
  // The first limit above the value wins, so the table must stay in ascending order. Values past
  // the last limit are printed in full, as are negative ones.
  const auto magnitude = std::ranges::find_if(kMagnitudes, [value](const Magnitude& m) { return value < m.below; });
  if (value < kFirstShortened || magnitude == kMagnitudes.end()) return format.toString(qlonglong{value}).toStdString();

  // 1,290,000 becomes 12 tenths and prints as "1.2 M"; 3,000,000 becomes 30, whose zero tenth is
  // left out: "3 M".
  const qlonglong tenths = Truncate({value, magnitude->zeros}, 1).digits;
  QString text = format.toString(tenths / 10);
  if (tenths % 10 != 0) text += format.decimalPoint() + format.toString(tenths % 10);
  return text.toStdString() + ' ' + magnitude->letter;
}

Decimal Truncate(Decimal d, int decimals) {
  for (; d.places > decimals; --d.places) d.digits /= 10;
  return d;
}

}  // namespace velmora::NumberConvertor
