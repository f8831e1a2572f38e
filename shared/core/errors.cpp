#include "shared/core/errors.h"

#include <cmath>

namespace suite {

QString errorDescription(int number)
{
    switch (number) {
    case err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::BadFileName: return QStringLiteral("Bad file name or number");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::FileAlreadyOpen: return QStringLiteral("File already open");
    case 61: return QStringLiteral("Disk full");
    case err::InputPastEnd: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case err::PathFileAccess: return QStringLiteral("Path/File access error");
    case err::PathNotFound: return QStringLiteral("Path not found");
    case err::ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case err::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case err::ObjectClosed: return QStringLiteral("Operation is not allowed when the object is closed.");
    case err::DialogCancelled: return QStringLiteral("Cancel was selected.");
    case err::DataSourceMissing:
        return QStringLiteral("[unixODBC][Driver Manager]Data source name not found and no default driver specified");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{
    m_what = (QString::number(m_number) + QLatin1Char(' ') + m_description).toUtf8();
}

void raise(int number) { throw RuntimeError(number); }

double checkedDivide(double numerator, double denominator)
{
    if (denominator == 0.0)
        raise(err::DivisionByZero);
    return checkedFinite(numerator / denominator);
}

double checkedSqrt(double value)
{
    if (!(value >= 0.0))
        raise(err::InvalidCall);
    return std::sqrt(value);
}

double checkedLog(double value)
{
    if (!(value > 0.0))
        raise(err::InvalidCall);
    return std::log(value);
}

double checkedFinite(double value)
{
    if (!std::isfinite(value))
        raise(err::Overflow);
    return value;
}

}  // namespace suite
