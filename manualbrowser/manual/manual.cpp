/*
 * Holds the manual's table of contents as two fixed tables, one of topic texts and one of
 * documents, and answers lookups between them. A topic is known by its position in the first
 * table, and each document claims a run of those positions. The way from a chosen topic to a page
 * goes through both: the range gives the document, the number in the topic's text gives the manual
 * page, and the document's first page is subtracted from it. Nothing here changes after it is
 * built, so the lookups can be called in any order.
 */
#include "manualbrowser/manual/manual.h"

#include <QRegularExpression>

#include <algorithm>

namespace manualbrowser {

TopicArray FillManualTopics()
{
    // Position is the topic's index: the window lists the texts in this order and uses the row as
    // the index. Inserting or moving a line therefore shifts the firstTopic and lastTopic ranges
    // in manualDocuments(). The "P-<page> " start is parsed by topicPage(), so it must keep its
    // form. More than TopicCount texts do not compile, but too few leave null pointers at the end.
    static const char16_t *const texts[TopicCount] = {
        u"P-i   INDEX OF CONTENTS",
        u"P-0   INTRODUCTION",
        u"P-2   About Energy Audits",
        u"P-3   Distribution Systems",
        u"P-3   VR in OHL Vs KNOWN",
        u"P-6   VR in OHL Vr KNOWN",
        u"P-10   OHL Conductor Selection",
        u"P-10      RMS Current",
        u"P-10      Form & Load Factors",
        u"P-12      Establish Area Index",
        u"P-12      Cost est. of 33kV OHL",
        u"P-12      Cost est. of 11kV OHL",
        u"P-13      Cost est. of 6.6kV OHL",
        u"P-13      Cost est. of 3.3kV OHL",
        u"P-13      Cost est. of 415V OHL",
        u"P-15      Transmission losses",
        u"P-16      Voltage Regulation",
        u"P-17  MW-km OF OHLs",
        u"P-17      Weight of conductor",
        u"P-17      Sag of overhead line",
        u"P-18      Conductor spacings",
        u"P-18      Resistance of conductor",
        u"P-18      Maximum kVAr & kW",
        u"P-22  Wendrift",
        u"P-22      Based on RMS Current",
        u"P-22      Based on Vol. Regulation",
        u"P-23      Temp. effect on R,L & C",
        u"P-23      Voltage Regulation",
        u"P-23      Based on fault current",
        u"P-24      Copper losses in cables",
        u"P-25      Dielectric losses in cables",
        u"P-26      Sheath losses in cables",
        u"P-26  OHL Parameters",
        u"P-26      Sag in overhead lines",
        u"P-27      Spacing & equiv. spacing",
        u"P-28      Inductance of 3-ph line",
        u"P-28      Capacitance of 3-ph line",
        u"P-29      Resistance of OH Line",
        u"P-29  Most Economical pf",
        u"P-30      Definitions of power factors",
        u"P-30      ME/MS Power Factors",
        u"P-33  CORONA losses in OHLs",
        u"P-34  VR & Drop in Cables",
        u"P-36  Sag & Tension in OHLs",
        u"P-36      Effective cond.Weight",
        u"P-38      Factor of safety for cond.",
        u"P-39  SAMPLE CALCULATIONS",
        u"P-39      VR when Vs is known",
        u"P-41      VR when Vr is known",
        u"P-46      VR Results, Vs known",
        u"P-47      VR Results, Vr known",
        u"P-48      ME conductor selection",
        u"P-53      Wendrift",
        u"P-58      Wendrift results",
        u"P-59  TABLES",
        u"P-59      Cu cable properties",
        u"P-59      Al cable properties",
        u"P-60      ACSR Data(Default)",
        u"P-60      ACSR Data(calculated)",
        u"P-61      AAAC Data(Default)",
        u"P-61      AAAC Data(calculated)",
        u"P-62      AAC User data",
        u"P-62      ACSR User data",
        u"P-63      Physical Constants",
        u"P-64  COSTING OF POWER CABLES",
        u"P-65      Market cost trends",
        u"P-66      Cost difference Cu-Al",
        u"P-67      Empirical Formulae",
        u"P-68      3½ & 4-core cables cost",
        u"P-69  COSTING: OVERHEAD LINES",
        u"P-69     OHL major Entities",
        u"P-70     Conductors & CSAs",
        u"P-71     Individual item costs",
        u"P-72     Cond/ EW/ Structures",
        u"P-73     Insulators/ Brackets",
        u"P-74     PCC/Supervision/Erection",
        u"P-75  GENERATED REPORTS: KAVRO",
        u"P-75     Energy Audit of OHL",
        u"P-77     OHL Voltage Regulation",
        u"P-78     ME Conductor Selection",
        u"P-79     Sag & Tension Cals.",
        u"P-84     Energy Bill of DPS",
        u"P-87     Transformer %Z Cals.",
        u"P-90     % Impedance Results",
        u"P-91     Wendrift Results",
        u"P-93     Cable Volt. Regulation",
        u"P-94     Bill Anal. & OHL Costing",
        u"P-95     Power Balance Tables",
        u"P-97     Sag Tension Results",
        u"P-98     Graphical Analysis (Bills)",
        u"P-99     ME Cond. Graphical View",
        u"P-100    Properties of Conductors",
        u"P-101    Radius, Equivalent Areas",
        u"P-102    Current Density & CCC",
        u"P-103    Resistance, reactance etc.",
        u"P-105    Regu. Rule 54 of IER-1956",
    };
    TopicArray topics;
    for (int i = 0; i < TopicCount; ++i)
        topics[i] = QString::fromUtf16(texts[i]);
    return topics;
}

// The table is built on the first call and then shared, so references to its entries stay valid
// while the program runs.
const QList<ManualDocument> &manualDocuments()
{
    // The values follow the member order of ManualDocument: label, control, caption, first and
    // last page, first and last topic, source. The label must equal the entry's position, because
    // callers pass it to at(). The topic ranges join without gap or overlap from 0 to 95.
    static const QList<ManualDocument> documents = {
        {0, 4, QStringLiteral("CONTENTS"), 0, 0, 0, 0, QStringLiteral("contents")},
        {1, 5, QStringLiteral("Introduction"), 0, 0, 1, 1, QStringLiteral("introduction")},
        {2, 1, QStringLiteral("Pages      2-9"), 2, 9, 2, 5, QStringLiteral("regulation")},
        {3, 2, QStringLiteral("Pages   10-16"), 10, 16, 6, 16, QStringLiteral("conductorselection")},
        {4, 3, QStringLiteral("Pages    17-38"), 17, 38, 17, 45, QStringLiteral("linesandcables")},
        {5, 6, QStringLiteral("Pages   39-47"), 39, 47, 46, 50, QStringLiteral("samplecalculations")},
        {6, 7, QStringLiteral("Pages   48-58"), 48, 58, 51, 53, QStringLiteral("sampleselection")},
        {7, 8, QStringLiteral("Pages   59-63"), 59, 63, 54, 63, QStringLiteral("tables")},
        {8, 9, QStringLiteral("Pages   64-66"), 64, 66, 64, 66, QStringLiteral("cablecosting")},
        {9, 10, QStringLiteral("Pages   67-68"), 67, 68, 67, 68, QStringLiteral("cablecostformulae")},
        {10, 11, QStringLiteral("Pages   69-74"), 69, 74, 69, 75, QStringLiteral("linecosting")},
        {11, 12, QStringLiteral("Pages   75-89"), 75, 89, 76, 82, QStringLiteral("reports")},
        {12, 13, QStringLiteral("Pages   90-93"), 90, 93, 83, 85, QStringLiteral("cablereports")},
        {13, 14, QStringLiteral("Page       94"), 94, 94, 86, 86, QStringLiteral("billreport")},
        {14, 15, QStringLiteral("Pages   95-97"), 95, 97, 87, 88, QStringLiteral("balancetables")},
        {15, 16, QStringLiteral("Pages  98-105"), 98, 105, 89, 95, QStringLiteral("graphsandproperties")},
    };
    return documents;
}

std::optional<int> documentOfTopic(int topic)
{
    for (const ManualDocument &d : manualDocuments()) {
        // Both ends belong to the range: topic 45 gives label 4, topic 46 gives label 5. A row of
        // -1, when nothing is selected, matches no range.
        if (topic >= d.firstTopic && topic <= d.lastTopic)
            return d.label;
    }
    return std::nullopt;
}

bool isFirstTopic(int topic)
{
    const std::optional<int> d = documentOfTopic(topic);
    // The test of d comes first, since an empty optional must not be dereferenced.
    return d && manualDocuments().at(*d).firstTopic == topic;
}

std::optional<int> topicPage(const QString &topicText)
{
    // The blank after the number is part of the match, so a text that ends right after its page
    // number gives no page. Being static, the pattern is compiled once.
    static const QRegularExpression page(QStringLiteral("^P-(i|\\d+) "));
    const QRegularExpressionMatch m = page.match(topicText);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1) == QLatin1String("i") ? 0 : m.captured(1).toInt();
}

// Topic 9, "P-12      Establish Area Index", lies in the document of pages 10 to 16, so the result
// is 12 - 10 = 2, its third page. A result of 0 can mean the first page, an unknown topic or a
// text without a page.
int pageInDocument(int topic)
{
    const std::optional<int> d = documentOfTopic(topic);
    // Leaving here also protects the array access below, because a topic that has a document is
    // within the array's bounds.
    if (!d)
        return 0;
    const ManualDocument &doc = manualDocuments().at(*d);
    const std::optional<int> page = topicPage(FillManualTopics()[topic]);
    if (!page)
        return 0;
    // A topic text out of step with the table never leads outside the
    // document.
    return std::clamp(*page, doc.firstPage, doc.lastPage) - doc.firstPage;
}

}  // namespace manualbrowser
