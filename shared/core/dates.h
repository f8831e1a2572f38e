#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace suite {

// The suite's date and time forms. The bill part needs the short date
// "dd/MM/yy"; every program uses the same forms.
namespace dates {
inline constexpr const char *ShortDateFormat = "dd/MM/yy";
inline constexpr const char *LongTimeFormat = "HH:mm:ss";

QString shortDate(const QDate &date);
QString longTime(const QTime &time);
// Short date, a blank and the long time; a time of exactly midnight gives the
// date alone.
QString generalDate(const QDateTime &dateTime);

// A two-digit year: 30-99 are 1930-1999, 00-29 are 2000-2029.
int expandYear(int twoDigitYear);
// Reads "dd/MM/yy" (or with a four-digit year); nothing when it is no date.
std::optional<QDate> parseShortDate(const QString &text);
// Reads a general date as generalDate writes it.
std::optional<QDateTime> parseGeneralDate(const QString &text);

// Whole seconds from `from` to `to`: the number of second boundaries between.
qint64 secondsBetween(const QDateTime &from, const QDateTime &to);
// Month boundaries from `from` to `to` (negative when `to` is earlier).
int monthsBetween(const QDate &from, const QDate &to);
}  // namespace dates

// The programs' clock. Tests fix it; otherwise it is the local time, kept to
// whole seconds.
namespace clock {
QDateTime now();
QDate today();
void setFixed(const QDateTime &moment);  // an invalid moment returns to the real clock
void advance(qint64 seconds);            // moves a fixed clock on
}  // namespace clock

}  // namespace suite
