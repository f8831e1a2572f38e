#include "caldrimont/conductors/conductorfile.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace caldrimont {

namespace {
const QString CRLF = QStringLiteral("\r\n");

CondRow readValues(suite::ItemReader &r, qint16 *code)
{
    *code = r.readInt16();
    CondRow c;
    c.CuArea = r.readNumber();
    c.AlArea = r.readNumber();
    c.CurrentRating = r.readNumber();
    c.R20 = r.readNumber();
    c.X50 = r.readNumber();
    c.UTS = r.readNumber();
    c.WeightPerKm = r.readNumber();
    c.Radius = r.readNumber();
    c.CondName = r.readText();
    return c;
}

QString orderMessage(const QString &first, const QString &second, int n, const QString &path)
{
    return first + QString::number(n) + QStringLiteral(" and ") + QString::number(n + 1) + CRLF + second + CRLF
           + QStringLiteral("of conductors constants.") + CRLF + QStringLiteral("( ") + path + QStringLiteral(" ).");
}

QString radiusMessage(int n, const QString &path)
{
    return QStringLiteral("Attention please! Radii in mm. of the conductors at no. ") + QString::number(n)
           + QStringLiteral(" and ") + QString::number(n + 1) + QStringLiteral(" are") + CRLF
           + QStringLiteral("not in increasing order. Try it again after correction in DATA file of") + CRLF
           + QStringLiteral("conductors constants.") + CRLF + QStringLiteral("( ") + path + QStringLiteral(" ).");
}

// The record number n (from 1) of the first pair n, n + 1 that breaks the
// order, 20 for a last value on the wrong side of 0, 0 when the column passes.
template <std::size_t N>
int orderBreak(const std::array<double, N> &v, bool falling)
{
    for (int i = 0; i < ActiveConductors - 1; ++i) {
        const double a = v[std::size_t(i)], b = v[std::size_t(i + 1)];
        if (falling ? !(b < a) : !(b > a))
            return i + 1;
    }
    const double last = v[ActiveConductors - 1];
    if (falling ? !(last > 0) : last < 0)
        return ActiveConductors;
    return 0;
}
}  // namespace

bool dataFileNameFits(const QString &path, bool aaac)
{
    return path.right(8).toUpper() == (aaac ? QStringLiteral("AAAC.TXT") : QStringLiteral("ACSR.TXT"));
}

QString dataFileNameMessage(const QString &path, bool aaac)
{
    const QString kind = aaac ? QStringLiteral("AAAC") : QStringLiteral("ACSR");
    const QString lower = kind.toLower();
    return QStringLiteral("\t\t") + path.right(8).toUpper() + CRLF
           + QStringLiteral("Last four characters of your data file must indicate ") + kind + QStringLiteral(".TXT")
           + CRLF + QStringLiteral("(e.g. 20conduct") + lower + QStringLiteral(".txt or 1condt") + lower
           + QStringLiteral(".txt etc.). You may") + CRLF + QStringLiteral("rename your data file and re-try...");
}

OneConductorRecord readOneConductorRecord(const QByteArray &bytes)
{
    suite::ItemReader r(bytes);
    OneConductorRecord rec;
    rec.values = readValues(r, &rec.code);
    return rec;
}

QString recordViewerText(qint16 code, const CondRow &c)
{
    const QString tab = QStringLiteral("\t");
    return QString::number(code) + tab + suite::plainNumber(c.CuArea) + tab + suite::plainNumber(c.AlArea) + tab
           + suite::plainNumber(c.CurrentRating) + tab + suite::plainNumber(c.R20) + tab + suite::plainNumber(c.X50)
           + tab + suite::plainNumber(c.UTS) + tab + suite::plainNumber(c.WeightPerKm) + tab
           + suite::plainNumber(c.Radius) + tab + c.CondName;
}

QString smallAreaMessage(const QString &path)
{
    return QStringLiteral("You can not set Cross sectional area (Copper equivalent)") + CRLF
           + QStringLiteral("less than 13 sq.mm. Try again after making proper") + CRLF
           + QStringLiteral("corrections in your DATA file.") + CRLF + path;
}

QString noNameMessage() { return QStringLiteral("Your conductor must have a name."); }
QString openErrorMessage() { return QStringLiteral("Error while opening data file."); }

void readTwentyConductorRecords(const QByteArray &bytes, FileTableData &table, QString *viewer)
{
    suite::ItemReader r(bytes);
    FileTableData read;
    QString text;
    try {
        for (int i = 0; i < ActiveConductors; ++i) {
            qint16 code = 0;
            const CondRow c = readValues(r, &code);
            read.Code[std::size_t(i)] = code;
            read.setRow(i, c);
            text += recordViewerText(code, c) + CRLF;
        }
    } catch (...) {
        if (viewer)
            *viewer = text;
        throw;
    }
    if (viewer)
        *viewer = text;
    table = read;
}

QString insufficientDataMessage()
{
    return QStringLiteral("Check the contents of your data file for the") + CRLF + QStringLiteral("following descrepencies:")
           + CRLF + CRLF + QStringLiteral("1. Insufficiant data in the data file.") + CRLF
           + QStringLiteral("2. The file is may not be a data file.");
}

QString loadErrorMessage(int errorNumber)
{
    return QStringLiteral("Error while loading file.Error no. ") + QString::number(errorNumber);
}

FileTableCheck checkFileTable(const FileTableData &t, const QString &path)
{
    FileTableCheck out;
    if (t.CuArea[0] == 0 || t.CuArea[0] == 1) {
        out.refusal = QStringLiteral("Your DATA file should not contain any blank row from the top. Try") + CRLF
                      + QStringLiteral("it again after correction in DATA file of conductors constants.") + CRLF + CRLF
                      + QStringLiteral("( ") + path + QStringLiteral(" ).");
        return out;
    }
    const QString rising = QStringLiteral("are not in increasing order. Try it again after correction in DATA file");
    const QString falling = QStringLiteral("are not in decreasing order. Try it again after correction in DATA file");
    struct Column {
        int n;
        const char *first;
        QString second;
    };
    const Column columns[] = {
        {orderBreak(t.CuArea, false), "Cross sectional area (copper eqv.) of the conductors at no. ",
         QStringLiteral("are not in increasing order.  Try it again after correction in DATA file")},
        {orderBreak(t.AlArea, false), "Cross sectional area (Alumin. eqv.) of the conductors at no. ", rising},
        {orderBreak(t.CurrentRating, false), "Attention! current carrying capacity of the conductors at no. ", rising},
        {orderBreak(t.R20, true), "Resistance/ conductor/ km at 20\u00b0C of the conductors at no. ", falling},
        {orderBreak(t.X50, true), "Induc. reactance/ phase/km of OHL of the conductors at no. ", falling},
        {orderBreak(t.UTS, false), "Hello! Tensile strength in kg/mm\u00b2 of the conductors at no. ", rising},
        {orderBreak(t.WeightPerKm, false), "Hello Sir! weight per km in kg of the conductors at no. ", rising},
    };
    for (const Column &c : columns) {
        if (c.n) {
            out.refusal = orderMessage(QString::fromUtf8(c.first), c.second, c.n, path);
            out.recorded = true;
            return out;
        }
    }
    if (const int n = orderBreak(t.Radius, false)) {
        out.refusal = radiusMessage(n, path);
        out.recorded = true;
        return out;
    }
    for (int i = 0; i < ActiveConductors - 1; ++i)
        if (t.CondName[std::size_t(i)] == t.CondName[std::size_t(i + 1)])
            out.equalNamePairs << i + 1;
    return out;
}

QString equalNamesQuestion(int n, const QString &path)
{
    return QStringLiteral("Though NAME is optional, however it is better to keep different names") + CRLF
           + QStringLiteral("for the conductors at no. ") + QString::number(n) + QStringLiteral(" and ")
           + QString::number(n + 1) + QStringLiteral(". Would you like to make correction in") + CRLF
           + QStringLiteral("the DATA file of conductors constants?") + CRLF + QStringLiteral("( ") + path
           + QStringLiteral(" ).");
}

QString ownDataQuestion()
{
    return QStringLiteral(" You are now going to use your OWN DATA file. Results obtained from this program") + CRLF
           + QStringLiteral("will depend on the authenticity of the contents of your Data File. However, your") + CRLF
           + QStringLiteral("Data File has been checked OK by this program. Would you like to continue?");
}

QString includeChoiceQuestion()
{
    return QStringLiteral("You have two options for inclusion of a file as under:") + CRLF + CRLF
           + QStringLiteral("1. Data file with ONE conductor data in sequence.") + CRLF
           + QStringLiteral("2. Data file with 20 conductors data in sequence.") + CRLF + CRLF
           + QStringLiteral("Click YES for ONE conductor or NO for 20 conductors.");
}

void copyFileTable(const FileTableData &f, CondTableData &t)
{
    for (int i = 0; i < ActiveConductors; ++i)
        t.setRow(i, f.row(i));
}

}  // namespace caldrimont
