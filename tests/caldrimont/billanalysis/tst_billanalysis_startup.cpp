// The start-up loads of the bill report and bill chart windows: period
// lists, month abbreviations, the usage help texts and the chart colours.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/bills/billdb.h"
#include "tests/support/caldrimontstate.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace caldrimont;
using suite::test::fixture;
using suite::test::ProgramFolderFixture;

namespace {

// Splits at CRLF and drops the single empty piece that a final CRLF leaves, so "a\r\nb\r\n" gives
// two lines and an empty text gives none. Blank lines inside the text stay in the list.
QStringList linesOf(const QString &text)
{
    QStringList l = text.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// Gives the first line with visible text, trimmed, so that expected texts need no leading tabs or
// blank lines. A slot of blanks gives a null string, which fails the comparison with a real
// opening line.
QString firstLine(const QString &slot)
{
    const QStringList l = linesOf(slot);
    for (const QString &line : l)
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QString();
}

// reportHelp looks for these at the end of a line, so "Units Consumed" is not counted on the line
// of "Units Consumed(Industrial)".
const QStringList ReportFieldNames = {"Units Consumed", "Total Bill", "Units Consumed(Industrial)",
                                      "Units Consumed(Domestic)", "Contact Demand", "Total Hours", "Net Duty",
                                      "Maximum Demand", "LF Penalty", "Power Factor", "Demand Penalty",
                                      "Load Factor", "Timely Payment Rebate", "Specific Energy Consumption"};
// chartHelp looks for these between the bullet and " (", which keeps "LF" from being counted on
// the line of "Penalty_LF".
const QStringList ChartFieldNames = {"Tot. Bill", "Units Cons.", "Units Indus.", "Units Dom.", "Cont. Demand",
                                     "Tot. Hours", "Production", "MD", "Penalty_LF", "PF", "Penalty_Dmd", "LF",
                                     "Paym_Rebate", "Sp.Cons."};

}  // namespace

// Qt Test runs the private slots in the order of declaration, with init() and cleanup() around
// each test and each data row. A slot named with _data supplies the rows for the test of that
// name.
class TestBillAnalysisStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontState> m_state;

private slots:
    // The loads write into records reached through elBillRpt(), elBillCht() and BillState, which
    // outlive a single test. Without the two resets, a loaded flag or changed colour would carry
    // over into the next test.
    void init()
    {
        m_state = std::make_unique<suite::test::CaldrimontState>(
            suite::test::CaldrimontState::Options{false, QDateTime()});
        resetBillAnalysisStartup();
        resetBillStartup();
    }

    void cleanup() { m_state.reset(); }

    // FillMonthNames() is deliberately not called here: the load has to work with the month names
    // not yet filled, unlike the chart window's load in chartLoad.
    void reportLoad()
    {
        ElBillRpt_Load();
        const BillReportStartup &r = elBillRpt();
        QVERIFY(r.loaded);
        // The report fills the month names itself.
        QCOMPARE(BillState.MonthNames.size(), 12);
        QCOMPARE(r.period.fromMonth.items, BillState.MonthNames);
        QCOMPARE(r.period.fromMonth.currentText(), QStringLiteral("January"));
        QCOMPARE(r.period.toMonth.currentText(), QStringLiteral("December"));
        // Both year lists run from 1980 over 100 entries, so the last is 1980 + 99 = 2079, and
        // index 24 is 1980 + 24 = 2004.
        for (const ChoiceList *years : {&r.period.fromYear, &r.period.toYear}) {
            QCOMPARE(years->items.size(), 100);
            QCOMPARE(years->items.first(), QStringLiteral("1980"));
            QCOMPARE(years->items.last(), QStringLiteral("2079"));
            QCOMPARE(years->current, 24);
            QCOMPARE(years->currentText(), QStringLiteral("2004"));
        }
        QCOMPARE(BillState.MonthAbbrevs, (QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                                            "Nov", "Dec"}));
        QVERIFY(!reportHelpSlots()[0].isEmpty());
        QVERIFY(!chartHelpSlots()[14].isEmpty());
        // The chart window's load is separate.
        QVERIFY(!elBillCht().loaded);
    }

    void chartLoad_data()
    {
        QTest::addColumn<QString>("file");  // empty: no Settings.stt
        QTest::addColumn<QList<int>>("colours");
        QTest::addColumn<bool>("applied");
        // With no file the six defaults stand and count as applied, whereas a file that stops
        // early does not bring the defaults back.
        QTest::newRow("missing") << "" << QList<int>{230, 255, 230, 0, 0, 213} << true;
        QTest::newRow("six lines") << "settings_valid.stt" << QList<int>{200, 210, 220, 1, 2, 3} << true;
        // Values read before the trouble are kept and the rest are 0: two values here, one in the
        // next row. The applied flag then stays false, which tells such a record from a real one
        // with zeros.
        QTest::newRow("short") << "settings_short.stt" << QList<int>{200, 210, 0, 0, 0, 0} << false;
        QTest::newRow("out of range") << "settings_out_of_range.stt" << QList<int>{200, 0, 0, 0, 0, 0} << false;
    }
    void chartLoad()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, colours);
        QFETCH(bool, applied);
        ProgramFolderFixture &folder = m_state->folder();
        // The file has to be in the program folder before ElBillCht_Load() runs, since that call
        // reads it.
        if (!file.isEmpty())
            folder.copyFixture("billstartup/" + file, "Settings.stt");
        FillMonthNames();  // the main window fills them before the chart window loads
        ElBillCht_Load();
        const BillChartStartup &c = elBillCht();
        QVERIFY(c.loaded);
        QVERIFY(!c.viewSettingEnabled);
        QCOMPARE(c.ViewAngle, qint16(0));
        // Copied into the list type of the data column, because QCOMPARE needs both sides of one
        // type and can then name the first index that differs.
        QList<int> got;
        for (qint32 v : c.ChartColours)
            got << v;
        QCOMPARE(got, colours);
        QCOMPARE(c.coloursApplied, applied);
        // A missing file is not created by the load.
        QCOMPARE(QFile::exists(folder.file("Settings.stt")), !file.isEmpty());
        QCOMPARE(c.period.toMonth.currentText(), QStringLiteral("December"));
        QCOMPARE(c.period.fromYear.currentText(), QStringLiteral("2004"));
        QCOMPARE(BillState.MonthAbbrevs.size(), 12);
    }

    // The folder has no Settings.stt, so the load leaves the defaults in the record. Changing the
    // first three values makes it 10, 20, 30, 0, 0, 213 by the time it is saved.
    // SaveChartColours() takes no argument and works from the shared record, hence the writes
    // through elBillCht().
    void chartColoursSaved()
    {
        ProgramFolderFixture &folder = m_state->folder();
        FillMonthNames();
        ElBillCht_Load();
        elBillCht().ChartColours[0] = 10;
        elBillCht().ChartColours[1] = 20;
        elBillCht().ChartColours[2] = 30;
        SaveChartColours();
        // A comparison of bytes makes line ends and number format part of the check, not just the
        // values.
        SUITE_COMPARE_BYTES(folder.read("Settings.stt"), fixture("billstartup/settings_10_20_30.stt"));
    }

    // The colours the chart takes, red in the low byte.
    void chartColourValues_data()
    {
        QTest::addColumn<QList<int>>("record");
        QTest::addColumn<quint32>("backdrop");
        QTest::addColumn<quint32>("border");
        // Red and blue of the backdrop are both 230, so a swapped byte order would show only in
        // the border, where 213 (D5) belongs in the top byte. The quint32 casts are needed because
        // a row value must have exactly the type of its column.
        QTest::newRow("defaults") << QList<int>{230, 255, 230, 0, 0, 213} << quint32(0xE6FFE6) << quint32(0xD50000);
        // 200, 210 and 220 are C8, D2 and DC, which with blue on top read 0xDCD2C8. The last three
        // values, 1, 2 and 3, give 0x030201 in the same way.
        QTest::newRow("stored") << QList<int>{200, 210, 220, 1, 2, 3} << quint32(0xDCD2C8) << quint32(0x030201);
        QTest::newRow("white on black") << QList<int>{255, 255, 255, 0, 0, 0} << quint32(0xFFFFFF) << quint32(0);
    }
    void chartColourValues()
    {
        QFETCH(QList<int>, record);
        QFETCH(quint32, backdrop);
        QFETCH(quint32, border);
        ChartColourRecord c{};
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = record.at(qsizetype(i));
        // The namespace has to be written out: inside the class, the test slot of the same name
        // hides the function under test.
        const ChartColourValues v = caldrimont::chartColourValues(c);
        QCOMPARE(v.backdrop, backdrop);
        QCOMPARE(v.border, border);
    }

    void reportHelp()
    {
        // Slot 2 stays empty and is left out of the join below, so the array index of a slot is
        // not its position in the text.
        QVERIFY(reportHelpSlots()[2].isEmpty());
        const QString text = reportHelpText();
        QVERIFY(text.startsWith("\r\n\r\nDOUBLE CLICK OVER THIS HELP TO REMOVE IT\r\n"));
        QCOMPARE(text, reportHelpSlots()[0] + reportHelpSlots()[1] + reportHelpSlots()[3] + reportHelpSlots()[4] +
                           reportHelpSlots()[5]);
        const QStringList kinds = {"1.  Viewing one Particular Record (All Fields)",
                                   "2.  Viewing Selected Fields of one Record",
                                   "3.  Viewing Records of Selected Meter(s) of a set period",
                                   "4.  Viewing Selected Fields of Selected Meter(s) of a set period"};
        qsizetype last = -1;
        for (const QString &k : kinds) {
            // The list at the top in mixed case, then the heading in capitals
            // at the margin, in the order of the kinds.
            const qsizetype listed = text.indexOf("\t" + k + "\r\n");
            // indexOf gives -1 for a missing text, so a kind missing from the list fails the first
            // condition and a missing heading fails the second.
            QVERIFY2(listed > 0 && listed < text.indexOf("\r\n" + k.toUpper() + "\r\n"), qPrintable(k));
            const qsizetype heading = text.indexOf("\r\n" + k.toUpper() + "\r\n");
            // Starting from -1, each heading must lie beyond the one before it, which fixes the
            // order of the four kinds.
            QVERIFY(heading > last);
            last = heading;
        }
        // These four checks pin where the text is cut into slots. Some cuts fall inside a section:
        // slot 3 opens at step d and slot 5 at item iii of a field list.
        QCOMPARE(firstLine(reportHelpSlots()[1]), kinds[1].toUpper());
        QCOMPARE(firstLine(reportHelpSlots()[3]),
                 QStringLiteral("d.  Select Meter(s) - In this case only ONE Meter number is to be checked."));
        QCOMPARE(firstLine(reportHelpSlots()[4]), kinds[3].toUpper());
        QCOMPARE(firstLine(reportHelpSlots()[5]), QStringLiteral("iii.   Units Consumed(Industrial)"));
        for (const char *example : {"January 2004", "April 2003", "March 2004", "May 2003", "July 2003",
                                    "'Show Report'", "\"ALL FIELDS\"", "'Excel'", "'Lotus'"})
            QVERIFY2(text.contains(QLatin1String(example)), example);
        // Each field of the numbered list on a line of its own, twice
        // (kinds 2 and 4), the second list running over slots 4 and 5.
        const QStringList lines = linesOf(text);
        // Two endings are accepted because the item number may be followed by several spaces or by
        // just one. The count must be exactly 2, so a lost item and a repeated one both fail.
        for (const QString &name : ReportFieldNames) {
            int count = 0;
            for (const QString &line : lines)
                if (line.endsWith(QStringLiteral("  ") + name) || line.endsWith(QStringLiteral(". ") + name))
                    ++count;
            QVERIFY2(count == 2, qPrintable(name));
        }
    }

    void chartHelp()
    {
        // The field list of slot 4 is repeated word for word in slots 8, 11 and 14. That is why
        // the table of first lines below leaves these three out.
        QCOMPARE(chartHelpSlots()[8], chartHelpSlots()[4]);
        QCOMPARE(chartHelpSlots()[11], chartHelpSlots()[4]);
        QCOMPARE(chartHelpSlots()[14], chartHelpSlots()[4]);
        const QString text = chartHelpText();
        QVERIFY(text.startsWith("\r\n\r\nDOUBLE CLICK OVER THIS HELP TO REMOVE IT\r\n"));
        const QMap<int, QString> first = {
            {1, "If the selected period is less than 12 months then Trend of only the selected"},
            {2, "·   MD (Maximum Demand in kVA)"},
            {3, "2.  SF/MM/Pd-TT (Sharing - Multiple Meters for Given Period) - This option stands"},
            {4, "·   Tot. Bill (Monthly Bill Amount)"},
            {5, "It is important to note here that the display with fields as Cont. Demand, MD, PF,"},
            {6, "3.  MF/MM/1M-SY (Sharing - Multiple Meters Same Month) - This option stands for"},
            {7, "Process: In the graphics section:"},
            {9, "4.  SF/SM/1M-DY (Comparison - Same Month of two Years) - This option stands for"},
            {10, "Process: In the graphics section:"},
            {12, "5.  SF/SM/DY-TT (Comparison - Same field in different Years) - This option stands"},
            {13, "Process: In the graphics section:"},
        };
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QCOMPARE(firstLine(chartHelpSlots()[size_t(it.key())]), it.value());
        for (const char *code : {"SF/SM/12M", "SF/MM/Pd-TT", "MF/MM/1M-SY", "SF/SM/1M-DY", "SF/SM/DY-TT",
                                 "'Chart Options'", "'Select Fields'", "'Select Meter(s)'", "'Show Chart'",
                                 "'From' 'January 2004' and 'To' 'December 2004'"})
            QVERIFY2(text.contains(QString::fromUtf8(code)), code);
        QVERIFY(text.contains("'To' '2005'"));
        QVERIFY(text.contains("'From' '2004' and 'To' '2005'"));
        // The fourteen fields five times, one item a line.
        const QStringList lines = linesOf(text);
        // A name listed once in slot 4 is counted four times through its three copies, and one
        // more listing elsewhere makes five. A change to slot 4 alone breaks the equality checks
        // above before it reaches this count.
        for (const QString &name : ChartFieldNames) {
            int count = 0;
            for (const QString &line : lines)
                if (line.startsWith(QStringLiteral("\t·   ") + name + QStringLiteral(" (")))
                    ++count;
            QVERIFY2(count == 5, qPrintable(name));
        }
        // 0xB7 is the middle dot used as the bullet. Two on one line would mean that two items had
        // run together.
        for (const QString &line : lines)
            QVERIFY2(line.count(QChar(0xB7)) <= 1, qPrintable(line));
    }

    // The slots are joined with nothing between them, so a slot without a final line end would
    // merge its last line with the first of the next slot. Report slot 2 is skipped because an
    // empty string ends with nothing.
    void everySlotEndsWithALineEnd()
    {
        for (size_t i = 0; i < reportHelpSlots().size(); ++i)
            if (i != 2)
                QVERIFY(reportHelpSlots()[i].endsWith("\r\n"));
        for (const QString &s : chartHelpSlots()) {
            QVERIFY(s.endsWith("\r\n"));
            // Finds a line feed that follows anything but a carriage return. linesOf() splits at
            // CRLF pairs only, so a bare line feed would hide a line from the counts above.
            QVERIFY(!s.contains(QRegularExpression("[^\r]\n")));
        }
        // The same texts at every build.
        const QString report = reportHelpText(), chart = chartHelpText();
        // Building a text again must give the same result, which would fail if a call appended to
        // text kept from the call before.
        QCOMPARE(reportHelpText(), report);
        QCOMPARE(chartHelpText(), chart);
    }
};

// Runs the tests under a QCoreApplication, so code tested here must not need windows, fonts or a
// screen. The moc include after it is required because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestBillAnalysisStartup)
#include "tst_billanalysis_startup.moc"
