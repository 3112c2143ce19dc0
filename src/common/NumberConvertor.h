#pragma once

#include <QLocale>

#include <cstdint>
#include <string>

/// How amounts of chips are printed. All of it is integer arithmetic, so that 1,300,000 is never "1.2 M".
namespace velmora::NumberConvertor {

/// The exact number `digits` / 10^`places`.
struct Decimal {
  int64_t digits = 0;
  int places = 0;

  bool operator==(const Decimal&) const = default;
};

/// "99,999" in full, then "100 K", "1.2 M", "3 B" and "999.9 T", cut and never rounded up. The separators are those of
/// `locale`, by default the device's.
std::string NumberToCoinsFormat(int64_t value, const QLocale& locale = {});

/// `d` cut toward zero at `decimals` places.
Decimal Truncate(Decimal d, int decimals);

/// The remainder in 0 to `m` - 1, also for a negative `x`.
constexpr int Mod(int x, int m) {
  const int remainder = x % m;
  return remainder < 0 ? remainder + m : remainder;
}

}  // namespace velmora::NumberConvertor
