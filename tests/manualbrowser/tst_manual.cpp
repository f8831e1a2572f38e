// The manual's topics and documents: which document holds which topic, the
// pages each document carries, and the figures written into the documents.

#include "manualbrowser/manual/figures.h"
#include "manualbrowser/manual/manual.h"

#include <QRegularExpression>
#include <QTest>

using namespace manualbrowser;

// Checks the lookup chain from a topic index to its text, the page number read out of that text,
// the document whose page range holds it, and the page's offset within that document. Table-driven
// slots take their rows from the matching _data slot, which Qt Test runs first; the others sweep
// the whole topic or document table, so a shifted index or page range shows up in several tests at
// once. The last two slots cover filling {key} placeholders in the document text. No state is
// shared between slots.
class TestManual : public QObject {
    Q_OBJECT
private slots:
    void topicTexts();
    void documentOfTopic_data();
    void documentOfTopic();
    void everyTopicLiesInItsDocumentsPages();
    void captionsNameThePages();
    void firstTopics();
    void pageInDocument_data();
    void pageInDocument();
    void topicPage_data();
    void topicPage();
    void figuresAreWrittenIn();
    void unknownFigureIsRefused();
};

void TestManual::topicTexts()
{
    const TopicArray topics = FillManualTopics();
    QCOMPARE(int(topics.size()), 121);
    for (int i = 0; i < TopicCount; ++i)
        QVERIFY2(topics[i].startsWith(QLatin1String("P-")), qPrintable(topics[i]));
    // Slots beyond the last real topic must stay empty, so a reader of the full array can meet
    // blank entries.
    for (int i = TopicCount; i < TopicSlots; ++i)
        QVERIFY(topics[i].isEmpty());
    QCOMPARE(topics[0], QStringLiteral("P-i   INDEX OF CONTENTS"));
    // Entries 6 and 7 both carry page 10: a topic's index is not its page number, and several
    // topics may share a page. The spaces after the number are compared too.
    QCOMPARE(topics[6], QStringLiteral("P-10   OHL Conductor Selection"));
    QCOMPARE(topics[7], QStringLiteral("P-10      RMS Current"));
    QCOMPARE(topics[68], QStringLiteral("P-68      3½ & 4-core cables cost"));
    QCOMPARE(topics[91], QStringLiteral("P-100    Properties of Conductors"));
    QCOMPARE(topics[95], QStringLiteral("P-105    Regu. Rule 54 of IER-1956"));
}

void TestManual::documentOfTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("caption");
    // Label is the position in manualDocuments(), and control is a separate number that does not
    // follow it: labels 0 and 1 have controls 4 and 5, label 2 has 1, and label 5 has 6.
    QTest::newRow("index") << 0 << 0 << 4 << "CONTENTS";
    QTest::newRow("introduction") << 1 << 1 << 5 << "Introduction";
    QTest::newRow("VR Vr known") << 5 << 2 << 1 << "Pages      2-9";
    QTest::newRow("RMS current") << 7 << 3 << 2 << "Pages   10-16";
    // Topics 16 and 17 sit on either side of a boundary, the last of pages 10-16 and the first of
    // pages 17-38.
    QTest::newRow("voltage regulation") << 16 << 3 << 2 << "Pages   10-16";
    QTest::newRow("MW-km") << 17 << 4 << 3 << "Pages    17-38";
    QTest::newRow("factor of safety") << 45 << 4 << 3 << "Pages    17-38";
    QTest::newRow("sample calculations") << 46 << 5 << 6 << "Pages   39-47";
    QTest::newRow("physical constants") << 63 << 7 << 8 << "Pages   59-63";
    QTest::newRow("3 1/2-core") << 68 << 9 << 10 << "Pages   67-68";
    QTest::newRow("PCC") << 75 << 10 << 11 << "Pages   69-74";
    QTest::newRow("generated reports") << 76 << 11 << 12 << "Pages   75-89";
    QTest::newRow("bill analysis") << 86 << 13 << 14 << "Page       94";
    QTest::newRow("rule 54") << 95 << 15 << 16 << "Pages  98-105";
}

void TestManual::documentOfTopic()
{
    QFETCH(int, topic);
    QFETCH(int, label);
    QFETCH(int, control);
    QFETCH(QString, caption);
    // The namespace is spelled out because the test slot of the same name hides the free function
    // inside the class.
    const std::optional<int> doc = manualbrowser::documentOfTopic(topic);
    QVERIFY(doc.has_value());
    QCOMPARE(*doc, label);
    QCOMPARE(manualDocuments().at(label).control, control);
    QCOMPARE(manualDocuments().at(label).caption, caption);
}

void TestManual::everyTopicLiesInItsDocumentsPages()
{
    const TopicArray topics = FillManualTopics();
    QCOMPARE(manualDocuments().size(), DocumentCount);
    for (int t = 0; t < TopicCount; ++t) {
        const std::optional<int> doc = manualbrowser::documentOfTopic(t);
        QVERIFY(doc.has_value());
        const ManualDocument &d = manualDocuments().at(*doc);
        const std::optional<int> page = manualbrowser::topicPage(topics[t]);
        QVERIFY(page.has_value());
        QVERIFY2(*page >= d.firstPage && *page <= d.lastPage, qPrintable(topics[t]));
    }
    // An index just outside either end gives an empty optional, not the nearest document.
    QVERIFY(!manualbrowser::documentOfTopic(-1));
    QVERIFY(!manualbrowser::documentOfTopic(96));
}

void TestManual::captionsNameThePages()
{
    // The second number is optional, so both "Pages   10-16" and "Page       94" match.
    static const QRegularExpression range(QStringLiteral("^Pages? +(\\d+)(?:-(\\d+))?$"));
    int pages = 0;
    for (const ManualDocument &d : manualDocuments()) {
        pages += d.pageCount();
        // The first two documents have words for captions, so only their single page can be
        // checked.
        if (d.label < 2) {
            QCOMPARE(d.pageCount(), 1);
            continue;
        }
        const QRegularExpressionMatch m = range.match(d.caption);
        QVERIFY2(m.hasMatch(), qPrintable(d.caption));
        QCOMPARE(m.captured(1).toInt(), d.firstPage);
        // A caption with one number means a one-page document: for "Page       94" first and last
        // page are both 94.
        QCOMPARE(m.captured(2).isEmpty() ? d.firstPage : m.captured(2).toInt(), d.lastPage);
        QCOMPARE(d.column(), d.label < 8 ? 0 : 1);
    }
    // One page each for the two worded documents plus pages 2 to 105, which is 104, makes 106. A
    // gap or an overlap between ranges would shift this sum.
    QCOMPARE(pages, 106);
}

void TestManual::firstTopics()
{
    const QList<int> expected = {0, 1, 2, 6, 17, 46, 51, 54, 64, 67, 69, 76, 83, 86, 87, 89};
    QList<int> found;
    // Starts one before and ends one past the valid topics, so an out-of-range index reported as a
    // first topic would also fail the comparison.
    for (int t = -1; t <= TopicCount; ++t) {
        if (isFirstTopic(t))
            found << t;
    }
    QCOMPARE(found, expected);
}

void TestManual::pageInDocument_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("page");
    QTest::newRow("index") << 0 << 0;
    QTest::newRow("P-10 first of 10-16") << 7 << 0;
    // Offsets count from zero at the document's first page: page 12 in 10-16 gives 12 - 10 = 2.
    QTest::newRow("P-12 area index") << 9 << 2;
    QTest::newRow("P-16 last page") << 16 << 6;
    QTest::newRow("P-38 factor of safety") << 45 << 21;
    QTest::newRow("P-105 rule 54") << 95 << 7;
}

void TestManual::pageInDocument()
{
    QFETCH(int, topic);
    QFETCH(int, page);
    QCOMPARE(manualbrowser::pageInDocument(topic), page);
}

void TestManual::topicPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    // The roman "i" counts as page 0, which differs from a text without a page.
    QTest::newRow("index page") << "P-i   INDEX OF CONTENTS" << 0;
    QTest::newRow("subtopic") << "P-100    Properties of Conductors" << 100;
    QTest::newRow("no page") << "INDEX" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestManual::topicPage()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    // Rows use -1 for an empty result, which cannot clash with the index page's 0.
    QCOMPARE(manualbrowser::topicPage(text).value_or(-1), page);
}

void TestManual::figuresAreWrittenIn()
{
    QStringList unknown;
    QCOMPARE(withFigures(QStringLiteral("within {cascadeError} up to {caseLength}."), &unknown),
             QStringLiteral("within 0.005 % up to 200 km."));
    QVERIFY(unknown.isEmpty());
    // A brace that is never closed is plain text: it stays as written and adds nothing to the
    // unknown keys.
    QCOMPARE(withFigures(QStringLiteral("no figure {here"), &unknown), QStringLiteral("no figure {here"));
    QVERIFY(unknown.isEmpty());
}

void TestManual::unknownFigureIsRefused()
{
    QStringList unknown;
    // An unknown key stays in the text with its braces, while the list receives the bare name.
    QCOMPARE(withFigures(QStringLiteral("a {misspelt} key"), &unknown), QStringLiteral("a {misspelt} key"));
    QCOMPARE(unknown, QStringList{QStringLiteral("misspelt")});
}

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"
