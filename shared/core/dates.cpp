#include "shared/core/dates.h"

#include <QRegularExpression>

namespace suite {
namespace dates {

QString shortDate(const QDate &date) { return date.toString(QLatin1String(ShortDateFormat)); }

QString longTime(const QTime &time) { return time.toString(QLatin1String(LongTimeFormat)); }

QString generalDate(const QDateTime &dateTime)
{
    const QTime t = dateTime.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return shortDate(dateTime.date());
    return shortDate(dateTime.date()) + QLatin1Char(' ') + longTime(t);
}

int expandYear(int twoDigitYear) { return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }

std::optional<QDate> parseShortDate(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year = expandYear(year);
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDateTime> parseGeneralDate(const QString &text)
{
    const QString t = text.trimmed();
    const int blank = int(t.indexOf(QLatin1Char(' ')));
    const auto date = parseShortDate(blank < 0 ? t : t.left(blank));
    if (!date)
        return std::nullopt;
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    const QTime time = QTime::fromString(t.mid(blank + 1).trimmed(), QLatin1String(LongTimeFormat));
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(*date, time);
}

qint64 secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return to.toSecsSinceEpoch() - from.toSecsSinceEpoch();
}

int monthsBetween(const QDate &from, const QDate &to)
{
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

}  // namespace dates

namespace clock {
namespace {
QDateTime g_fixed;
}

QDateTime now()
{
    if (g_fixed.isValid())
        return g_fixed;
    const QDateTime t = QDateTime::currentDateTime();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QDate today() { return now().date(); }

void setFixed(const QDateTime &moment)
{
    g_fixed = moment.isValid()
        ? QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(), moment.time().second()))
        : QDateTime();
}

void advance(qint64 seconds)
{
    if (g_fixed.isValid())
        g_fixed = g_fixed.addSecs(seconds);
}

}  // namespace clock
}  // namespace suite
