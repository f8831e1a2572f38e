#pragma once

#include <QString>
#include <exception>

namespace suite {

// The run-time error numbers that the programs' handlers map to their own
// messages. A calculation or file routine throws RuntimeError; the window that
// called it catches it and answers by number.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int InputPastEnd = 62;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidPropertyValue = 380;
constexpr int ObjectClosed = 3704;
constexpr int DialogCancelled = 32755;
constexpr int DataSourceMissing = -2147467259;
}  // namespace err

// The fixed description of an error number, as the messages quote it.
QString errorDescription(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

[[noreturn]] void raise(int number);

// Checked arithmetic: a failure is reported as its error number before the
// operation, never passed on as NaN or infinity.
double checkedDivide(double numerator, double denominator);  // error 11
double checkedSqrt(double value);                             // error 5
double checkedLog(double value);                              // error 5
double checkedFinite(double value);                           // error 6 when not finite

}  // namespace suite
