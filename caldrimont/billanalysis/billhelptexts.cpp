/*
 * Builds the usage texts in two stages: builder functions fill a table of slots from lists of
 * lines, and the two text functions join the slots into one string. The report kinds and the field
 * names are written once as constant lists and reused wherever a procedure needs them. Nothing is
 * cached, so each call builds its table again. The chart table is filled by two builders that must
 * run in order, because the second copies a slot written by the first. Sentences and procedures
 * run on across slot ends, so slots can't be reordered.
 */
#include "caldrimont/billanalysis/billhelptexts.h"

#include <QStringList>

namespace caldrimont {

namespace {

// This and the lists below are set up at program start, so the builders must not be called from
// the initialiser of a global in another source file, where the lists may not exist yet.
const QString Tab = QStringLiteral("\t");

// Ends every entry with CR LF instead of putting the break between entries, so "a", "b" gives a CR
// LF b CR LF. An empty entry thus becomes a blank line, while an empty list gives an empty text.
QString lines(const QStringList &list)
{
    QString text;
    for (const QString &line : list)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The four kinds of report; their headings further down are the same items
// in capitals.
const QStringList ReportKinds = {
    QStringLiteral("1.  Viewing one Particular Record (All Fields)"),
    QStringLiteral("2.  Viewing Selected Fields of one Record"),
    QStringLiteral("3.  Viewing Records of Selected Meter(s) of a set period"),
    QStringLiteral("4.  Viewing Selected Fields of Selected Meter(s) of a set period"),
};

// The fields a report can show, as the numbered list gives them.
const QStringList ReportFields = {
    QStringLiteral("i.     Units Consumed"),
    QStringLiteral("ii.    Total Bill"),
    QStringLiteral("iii.   Units Consumed(Industrial)"),
    QStringLiteral("iv.    Units Consumed(Domestic)"),
    QStringLiteral("v.     Contact Demand"),
    QStringLiteral("vi.    Total Hours"),
    QStringLiteral("vii.   Net Duty"),
    QStringLiteral("viii.  Maximum Demand"),
    QStringLiteral("ix.    LF Penalty"),
    QStringLiteral("x.     Power Factor"),
    QStringLiteral("xi.    Demand Penalty"),
    QStringLiteral("xii.   Load Factor"),
    QStringLiteral("xiii.  Timely Payment Rebate"),
    QStringLiteral("xiv.   Specific Energy Consumption"),
};

// Both ends count: reportFields(2, 13) gives the 12 lines from iii. to xiv. The bounds must lie
// within 0 to 13, since at() accepts no index outside the list.
QStringList reportFields(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << Tab + ReportFields.at(i);
    return list;
}

// The fields a chart can show, each with its meaning.
const QStringList ChartFields = {
    QStringLiteral("·   Tot. Bill (Monthly Bill Amount)"),
    QStringLiteral("·   Units Cons. (Units Consumed in the month, kWh)"),
    QStringLiteral("·   Units Indus. (Industrial Units, kWh)"),
    QStringLiteral("·   Units Dom. (Domestic Units, kWh)"),
    QStringLiteral("·   Cont. Demand (Contract Demand in kVA)"),
    QStringLiteral("·   Tot. Hours (Total Hours of the Bill Cycle)"),
    QStringLiteral("·   Production (Coal Production in Tonnes)"),
    QStringLiteral("·   MD (Maximum Demand in kVA)"),
    QStringLiteral("·   Penalty_LF (Penalty or Rebate for Load Factor)"),
    QStringLiteral("·   PF (Power Factor)"),
    QStringLiteral("·   Penalty_Dmd (Penalty for Exceeding the Contract Demand)"),
    QStringLiteral("·   LF (Load Factor in %)"),
    QStringLiteral("·   Paym_Rebate (Rebate for Timely Payment)"),
    QStringLiteral("·   Sp.Cons. (Specific Energy Consumption in kWh per Tonne)"),
};

// Works like reportFields, but on a list with its own order: index 6 is Production here and Net
// Duty there, so a range can't be carried over from one to the other.
QStringList chartFields(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << Tab + ChartFields.at(i);
    return list;
}

// Stands near the top of slot 0 in both tables, so that it is read first however long the text is.
const QString Closing = QStringLiteral("DOUBLE CLICK OVER THIS HELP TO REMOVE IT");
const QString FieldLeadIn = QStringLiteral("    The fields that can be charted are:");

// The four procedures don't match the slots one to one: kind 1 is in slot 0, kind 2 runs from slot
// 1 into slot 3, kind 3 fills the rest of slot 3, and kind 4 takes slots 4 and 5.
void buildReportHelp(ReportHelpSlots &ReportHelpTexts)
{
    QStringList s0 = {
        QString(),
        QString(),
        Closing,
        QString(),
        QStringLiteral("    This help tells how to obtain the four kinds of report of the stored energy"),
        QStringLiteral("    bills:"),
        QString(),
    };
    for (const QString &kind : ReportKinds)
        s0 << Tab + kind;
    // The heading is derived from the list entry, so "1.  Viewing one Particular Record (All
    // Fields)" comes out as "1.  VIEWING ONE PARTICULAR RECORD (ALL FIELDS)" and a change to the
    // list reaches both places.
    s0 << QString()
       << QStringLiteral("    A report shown in the grid can be copied and pasted into an 'Excel' or")
       << QStringLiteral("    'Lotus' worksheet for further work.")
       << QString()
       << ReportKinds.at(0).toUpper()
       << QString()
       << QStringLiteral("    a.  Go to the report section on the left of this window.")
       << QStringLiteral("    b.  Set the same month and year in FROM and in TO, for example FROM")
       << QStringLiteral("        January 2004 and TO January 2004.")
       << QStringLiteral("    c.  Choose \"ALL FIELDS\" in the fields section.")
       << QStringLiteral("    d.  Check ONE Meter number in the meter list.")
       << QStringLiteral("    e.  Press the button 'Show Report'.")
       << QStringLiteral("    The report then shows every field of the one bill of that meter whose")
       << QStringLiteral("    Bill Cycle is 'January 2004'.")
       << QString();
    ReportHelpTexts[0] = lines(s0);

    // Stops after step c and its field list; steps d and e of this procedure open slot 3.
    QStringList s1 = {
        ReportKinds.at(1).toUpper(),
        QString(),
        QStringLiteral("    a.  Go to the report section on the left of this window."),
        QStringLiteral("    b.  Set the same month and year in FROM and in TO, for example"),
        QStringLiteral("        January 2004."),
        QStringLiteral("    c.  Select the fields to be shown, other than \"ALL FIELDS\", from the"),
        QStringLiteral("        following list:"),
    };
    s1 << reportFields(0, 13);
    ReportHelpTexts[1] = lines(s1);

    // Cleared explicitly, so the slot is empty whatever the passed table held before; the other
    // five are overwritten as a whole.
    ReportHelpTexts[2].clear();

    // Begins in the middle of kind 2, so its first entry must directly follow the field list of
    // slot 1.
    QStringList s3 = {
        QStringLiteral("    d.  Select Meter(s) - In this case only ONE Meter number is to be checked."),
        QStringLiteral("    e.  Press the button 'Show Report'."),
        QStringLiteral("    The report then shows the selected fields of the one bill of that meter"),
        QStringLiteral("    for January 2004."),
        QString(),
        ReportKinds.at(2).toUpper(),
        QString(),
        QStringLiteral("    a.  Go to the report section on the left of this window."),
        QStringLiteral("    b.  Set the period in FROM and in TO, for example FROM April 2003 and"),
        QStringLiteral("        TO March 2004."),
        QStringLiteral("    c.  Choose \"ALL FIELDS\" in the fields section."),
        QStringLiteral("    d.  Check as many Meter numbers in the meter list as are wanted, for"),
        QStringLiteral("        example 3 meters."),
        QStringLiteral("    e.  Press the button 'Show Report'."),
        QStringLiteral("    The report then shows all records of the 3 meters from April 2003 to"),
        QStringLiteral("    March 2004."),
        QString(),
    };
    ReportHelpTexts[3] = lines(s3);

    QStringList s4 = {
        ReportKinds.at(3).toUpper(),
        QString(),
        QStringLiteral("    a.  Go to the report section on the left of this window."),
        QStringLiteral("    b.  Set the period in FROM and in TO, for example FROM May 2003 and"),
        QStringLiteral("        TO July 2003."),
        QStringLiteral("    c.  Select the fields to be shown from the following list:"),
    };
    // Items i. and ii. only; slot 5 goes on at index 2. The two ranges must meet without gap or
    // overlap, or a field would be lost or listed twice.
    s4 << reportFields(0, 1);
    ReportHelpTexts[4] = lines(s4);

    QStringList s5 = reportFields(2, 13);
    // The first line still belongs to step c, begun in slot 4; only then do steps d and e follow.
    s5 << QStringLiteral("        Select as many of these fields as the report needs.")
       << QStringLiteral("    d.  Check the Meter numbers in the meter list, for example 2 meters.")
       << QStringLiteral("    e.  Press the button 'Show Report'.")
       << QStringLiteral("    The report then shows the selected fields of the 2 meters for every")
       << QStringLiteral("    month from May 2003 to July 2003.")
       << QString();
    ReportHelpTexts[5] = lines(s5);
}

// Gives the steps of each chart option the same opening line. Letters and indentation come from
// the caller, and an empty last step becomes the blank line before the next part.
QStringList process(const QStringList &steps)
{
    QStringList list = {QStringLiteral("Process: In the graphics section:")};
    // Streaming one string list into another appends its entries one by one, so the result stays a
    // flat list of lines.
    list << steps;
    return list;
}

// Slots 0 to 5: the list of options, then options 1 and 2.
void buildTrendAndSharingHelp(ChartHelpSlots &ChartHelpTexts)
{
    // Ends with the introduction of option 1, which slot 1 continues with the case of a period
    // shorter or longer than 12 months.
    ChartHelpTexts[0] = lines({
        QString(),
        QString(),
        Closing,
        QString(),
        QStringLiteral("    Five chart options are offered in the menu 'Chart Options':"),
        Tab + QStringLiteral("1.  SF/SM/12M    (Trend - Single Field of Single Meter for 12 Months)"),
        Tab + QStringLiteral("2.  SF/MM/Pd-TT  (Sharing - Multiple Meters for Given Period)"),
        Tab + QStringLiteral("3.  MF/MM/1M-SY  (Sharing - Multiple Meters Same Month)"),
        Tab + QStringLiteral("4.  SF/SM/1M-DY  (Comparison - Same Month of two Years)"),
        Tab + QStringLiteral("5.  SF/SM/DY-TT  (Comparison - Same field in different Years)"),
        QString(),
        QStringLiteral("1.  SF/SM/12M (Trend - Single Field of Single Meter for 12 Months) - This option"),
        QStringLiteral("    stands for the trend of one field of one meter over a period of 12 months."),
        QStringLiteral("    It shows month by month how the bill amount, or any other field chosen,"),
        QStringLiteral("    has moved. Choose the 'From' and 'To' dates with care, since they decide"),
        QStringLiteral("    which months are shown."),
    });
    // A braced list can't be an operand of +, so the fixed lines are given the type QStringList
    // before the fields are added. The field list is cut after index 6: seven fields here, seven
    // at the start of slot 2.
    ChartHelpTexts[1] = lines(QStringList{
        QStringLiteral("    If the selected period is less than 12 months then Trend of only the selected"),
        QStringLiteral("    months is shown; if it is longer, the 'From' month and the next 11 months"),
        QStringLiteral("    are shown and no more."),
        FieldLeadIn,
    } + chartFields(0, 6));
    // Takes up the field list at index 7 and sets a blank line between the list and the steps.
    ChartHelpTexts[2] = lines(chartFields(7, 13) + QStringList{QString()} +
                              process({
                                  QStringLiteral("    a.  Choose Option-1 (SF/SM/12M) in the menu 'Chart Options'."),
                                  QStringLiteral("    b.  Select 1 field in the section 'Select Fields'."),
                                  QStringLiteral("    c.  Check 1 meter in the section 'Select Meter(s)'."),
                                  QStringLiteral("    d.  Set 'From' 'January 2004' and 'To' 'December 2004'."),
                                  QStringLiteral("    e.  Press the button 'Show Chart'."),
                                  QString(),
                              }));
    // Ends with the lead-in, so the fields of slot 4 have to come next.
    ChartHelpTexts[3] = lines({
        QStringLiteral("2.  SF/MM/Pd-TT (Sharing - Multiple Meters for Given Period) - This option stands"),
        QStringLiteral("    for the share of several meters in one field, each meter's values summed"),
        QStringLiteral("    over any period. The bar chart shows the meter numbers with their sums in"),
        QStringLiteral("    brackets; the pie chart shows the percentage share of each meter. A change"),
        QStringLiteral("    between the two takes effect only when 'Show Chart' is pressed again."),
        FieldLeadIn,
    });
    // Holds the field list and nothing else, which is what lets later slots reuse it; a line added
    // here for option 2 would appear under options 3, 4 and 5 too.
    ChartHelpTexts[4] = lines(chartFields(0, 13));
    // Names the fields by short forms as in ChartFields, so an entry renamed there has to be
    // changed here by hand as well.
    ChartHelpTexts[5] = lines(QStringList{
        QStringLiteral("    It is important to note here that the display with fields as Cont. Demand, MD, PF,"),
        QStringLiteral("    LF and Sp. Cons. gives no meaningful figure, since a sum of such values"),
        QStringLiteral("    over meters and months means nothing."),
        QString(),
    } + process({
        QStringLiteral("    a.  Choose Option-2 (SF/MM/Pd-TT) in the menu 'Chart Options'."),
        QStringLiteral("    b.  Select 1 field in the section 'Select Fields'."),
        QStringLiteral("    c.  Check the meters in the section 'Select Meter(s)'."),
        QStringLiteral("    d.  Set 'From' 'January 2004' and 'To' 'December 2004'."),
        QStringLiteral("    e.  Press the button 'Show Chart'."),
        QString(),
    }));
}

// Slots 6 to 14: options 3 to 5, each followed by the chart fields.
void buildSharingAndComparisonHelp(ChartHelpSlots &ChartHelpTexts)
{
    // Options 3 to 5 share a pattern of three slots: introduction, steps with the lead-in, field
    // list. Option 3 takes slots 6 to 8, option 4 takes 9 to 11 and option 5 takes 12 to 14.
    ChartHelpTexts[6] = lines({
        QStringLiteral("3.  MF/MM/1M-SY (Sharing - Multiple Meters Same Month) - This option stands for"),
        QStringLiteral("    several fields of several meters in one month of one year, for example the"),
        QStringLiteral("    consumption of several meters in February 2003. Only the 'From' date"),
        QStringLiteral("    section is enabled."),
        QString(),
    });
    // The steps come before the field list here, the reverse of options 1 and 2, so the lead-in
    // closes the slot.
    ChartHelpTexts[7] = lines(process({
                                  QStringLiteral("    a.  Choose Option-3 (MF/MM/1M-SY) in the menu 'Chart Options'."),
                                  QStringLiteral("    b.  Select one or more fields in the section 'Select Fields'."),
                                  QStringLiteral("    c.  Check the meters in the section 'Select Meter(s)'."),
                                  QStringLiteral("    d.  Set 'From' 'January 2004'."),
                                  QStringLiteral("    e.  Press the button 'Show Chart'."),
                              }) +
                              QStringList{FieldLeadIn});
    // Copies a finished text, so slot 4 must already be filled. QString shares its data between
    // copies until one is changed, so the repeat costs no second text.
    ChartHelpTexts[8] = ChartHelpTexts[4];
    ChartHelpTexts[9] = lines({
        QStringLiteral("4.  SF/SM/1M-DY (Comparison - Same Month of two Years) - This option stands for"),
        QStringLiteral("    one field of one meter in the same month of two years, for example the"),
        QStringLiteral("    consumption of a meter in January of two years. The month of the 'To'"),
        QStringLiteral("    section disappears and only its year is chosen."),
        QString(),
    });
    ChartHelpTexts[10] = lines(process({
                                   QStringLiteral("    a.  Choose Option-4 (SF/SM/1M-DY) in the menu 'Chart Options'."),
                                   QStringLiteral("    b.  Select a field in the section 'Select Fields'."),
                                   QStringLiteral("    c.  Check a meter in the section 'Select Meter(s)'."),
                                   QStringLiteral("    d.  Set 'From' 'January 2004' and 'To' '2005'."),
                                   QStringLiteral("    e.  Press the button 'Show Chart'."),
                               }) +
                               QStringList{FieldLeadIn});
    ChartHelpTexts[11] = ChartHelpTexts[4];
    ChartHelpTexts[12] = lines({
        QStringLiteral("5.  SF/SM/DY-TT (Comparison - Same field in different Years) - This option stands"),
        QStringLiteral("    for one field of one meter as the totals of two years, for example the"),
        QStringLiteral("    consumption of a meter in 2004 and in 2005. Both month choices disappear"),
        QStringLiteral("    and only the years are chosen."),
        QString(),
    });
    ChartHelpTexts[13] = lines(process({
                                   QStringLiteral("    a.  Choose Option-5 (SF/SM/DY-TT) in the menu 'Chart Options'."),
                                   QStringLiteral("    b.  Select a field in the section 'Select Fields'."),
                                   QStringLiteral("    c.  Check a meter in the section 'Select Meter(s)'."),
                                   QStringLiteral("    d.  Set 'From' '2004' and 'To' '2005'."),
                                   QStringLiteral("    e.  Press the button 'Show Chart'."),
                               }) +
                               QStringList{FieldLeadIn});
    // The last slot, so the joined chart help ends with the field list.
    ChartHelpTexts[14] = ChartHelpTexts[4];
}

}  // namespace

ReportHelpSlots reportHelpSlots()
{
    ReportHelpSlots table;
    buildReportHelp(table);
    return table;
}

ChartHelpSlots chartHelpSlots()
{
    ChartHelpSlots table;
    // The order matters: reversed, slots 8, 11 and 14 would be empty without any error, and
    // options 3 to 5 would break off after the lead-in.
    buildTrendAndSharingHelp(table);
    buildSharingAndComparisonHelp(table);
    return table;
}

QString reportHelpText()
{
    // Kept in a variable because reportHelpSlots() builds the whole table on each call.
    const ReportHelpSlots s = reportHelpSlots();
    // The order is fixed by the text itself: step c at the end of slot 1 goes on with step d in
    // slot 3, and the field list of slot 4 goes on in slot 5.
    return s[0] + s[1] + s[3] + s[4] + s[5];
}

QString chartHelpText()
{
    QString text;
    // The table is a temporary that the range-based for keeps alive until the loop ends, so the
    // reference to each slot stays valid.
    for (const QString &slot : chartHelpSlots())
        text += slot;
    return text;
}

}  // namespace caldrimont
