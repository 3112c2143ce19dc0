/*
 * Case, trimming and cutting go through QString, since they depend on characters or UTF-16 units
 * rather than UTF-8 bytes, and the result is turned back into UTF-8. ParseInteger works on the
 * bytes directly.
 */
#include "platform/engine/Text.h"

#include <QFile>
#include <QString>

#include <charconv>

namespace velmora {
namespace {

QString Decode(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string CutText(std::string_view text, int units) {
  const QString whole = Decode(text);
  if (whole.size() <= units) return std::string(text);
  // With a limit of 1, a lone emoji of two units would leave half a pair, so the result is empty
  // instead.
  if (units > 0 && whole[units - 1].isHighSurrogate()) --units;
  return whole.left(units).toStdString();
}

std::string ToLower(std::string_view text) { return Decode(text).toLower().toStdString(); }

std::string ToUpper(std::string_view text) { return Decode(text).toUpper().toStdString(); }

std::string Trim(std::string_view text) { return Decode(text).trimmed().toStdString(); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool ContainsIgnoringCase(std::string_view text, std::string_view piece) {
  return ToLower(text).find(ToLower(piece)) != std::string::npos;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, status] = std::from_chars(begin, end, value);
  // Parsing must reach the end: "12a" stops at the letter and gives nothing, as do empty text, a
  // leading space or plus sign, and a number beyond 64 bits.
  if (status != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

}  // namespace velmora
