/*
 * Keeps one preference of the form "<start of the user id>,<date text>". `Store` accepts a date
 * only if `ReadDate` understands it, and `CoversToday` reads it back through the same function.
 * Whatever cannot be matched or read leads to false.
 */
#include "lobby/economy/DailyBonusMarker.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include "core/config/AppPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"

namespace velmora::DailyBonusMarker {
namespace {

// Writing and comparing both cut the id to this length: "abcdefgh" is noted as "abcde". With
// another length, notes already stored for longer ids no longer match.
constexpr int kUserPrefixLength = 5;
constexpr int kZoneSuffixLength = 4;

/// Year first, or in the device's regional form; the time of day does not matter.
QDate ReadDate(const QString& text) {
  // Drops a time that follows a space; `left(10)` below drops one joined by "T", as an ISO date
  // has ten characters.
  const QString day = text.trimmed().section(' ', 0, 0);
  if (const QDate date = QDate::fromString(day.left(10), Qt::ISODate); date.isValid()) return date;
  QString regional = QLocale().dateFormat(QLocale::ShortFormat);
  // A pattern such as "d/M/yy" becomes "d/M/yyyy", so that a year of four digits can be read.
  if (!regional.contains("yyyy")) regional.replace("yy", "yyyy");
  return QLocale().toDate(day, regional);
}

std::string Printed(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

}  // namespace

bool CoversToday(const std::string& userId) {
  const QStringList fields =
      QString::fromStdString(AppPrefs::GetString(AppPrefs::prefs_last_daily_bonus_collected)).split(',');
  // A text without a comma splits into a single field, so the size is checked before the fields
  // are used.
  if (fields.size() < 2 || fields[0].toStdString() != CutText(userId, kUserPrefixLength)) return false;
  const QDate collected = ReadDate(fields[1]);
  if (!collected.isValid()) return false;

  const QDate today = QDateTime::fromMSecsSinceEpoch(Engine::Instance().RealClock().NowMs()).date();
  // Gives 1 for a later day, 0 for today and -1 for an earlier one: for yesterday, 0 - 1 = -1.
  const int comparison = (collected > today) - (collected < today);
  Log("[{0}] : LastDailyBonusCollectedAt = {1} . Today's Data : {2} and comparison = {3}", "GetDailyBonus",
      Printed(collected), Printed(today), comparison);
  return comparison >= 0;
}

void Store(const std::string& userId, const std::string& dateTime) {
  const QString whole = QString::fromStdString(dateTime);
  // A text of three characters would give a length of -1; `max` makes it 0, the date is then
  // invalid and nothing is stored.
  const QString dateText = whole.left(std::max<qsizetype>(0, whole.size() - kZoneSuffixLength)).trimmed();
  const QDate date = ReadDate(dateText);
  Log("Date = {0} converted date = {1}", dateText.toStdString(), Printed(date));
  if (!date.isValid()) return;
  AppPrefs::SetString(AppPrefs::prefs_last_daily_bonus_collected,
                      CutText(userId, kUserPrefixLength) + "," + dateText.toStdString());
}

}  // namespace velmora::DailyBonusMarker
