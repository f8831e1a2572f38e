// PropertiesCable: the buttons, the boxes, Clear, the report and the file.

#include "shared/grid/flexgrid.h"
#include "tests/wendrift/wendriftcase.h"
#include "wendrift/sizing/windows/propertiescablewindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace wendrift;
using suite::test::WendriftCase;

// Each test function runs between its own init() and cleanup(), so grid contents, box texts and
// recorded messages don't carry over from one test to the next.
class TestPropertiesCable : public QObject {
    Q_OBJECT
private:
    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // goes first even where cleanup() hasn't dropped it.
    std::unique_ptr<WendriftCase> c;
    std::unique_ptr<PropertiesCable> w;

    // Reads the eight cells of grid row r as shown text, so comparisons also cover the number of
    // decimals and not just the values.
    QStringList row(PropertiesCable *p, int r) const
    {
        QStringList out;
        for (int col = 0; col < 8; ++col)
            out << p->MSFlexGrid1->textMatrix(r, col);
        return out;
    }

private slots:
    void init()
    {
        // The case comes first because it resets the module state and fills the cable tables
        // before the window is built.
        c = std::make_unique<WendriftCase>();
        w = std::make_unique<PropertiesCable>();
        w->show();
    }
    void cleanup()
    {
        // Reverse of init(): the window is dropped while the case it was made under still stands.
        w.reset();
        c.reset();
    }

    void loadsEmpty()
    {
        QCOMPARE(w->Label8->text(), QStringLiteral("Cond.type"));
        QCOMPARE(w->MSFlexGrid1->textMatrix(1, 2), QStringLiteral("in Amperes."));
        QVERIFY(w->MSFlexGrid1->textMatrix(2, 1).isEmpty());
        // Stays 0 until a metal button is pressed, although the untouched frequency box counts as
        // 50 Hz in report().
        QCOMPARE(w->FrequencyHz, 0.0);
        QVERIFY(w->Timer1->isActive());
    }

    void copperTable()
    {
        w->cmdCopper->click();
        // Grid row 2 is the first cable, below the header rows. The last cell is the impedance
        // from resistance and reactance: sqrt(11.77² + 0.214²) = 11.7719. The cell before it is
        // the capacitive reactance for 0.165 at 50 Hz, 19.2915.
        QCOMPARE(row(w.get(), 2), (QStringList{"1", "1.5", "17", "11.7700", "0.2140", "0.1650", "19.2915", "11.7719"}));
        QCOMPARE(w->Label8->text(), QStringLiteral("Copper"));
        QCOMPARE(w->MSFlexGrid1->gridColor(), PropertiesCable::CopperLines);
        // A change of a box empties the table.
        w->Text1->setText(QStringLiteral("75"));
        QVERIFY(w->MSFlexGrid1->textMatrix(2, 1).isEmpty());
        QCOMPARE(w->Label8->text(), QStringLiteral("Cond.type"));
        // No file name is scripted here, because the emptied table must end in a message before a
        // file is asked for.
        w->SaveAs_Click();
        QCOMPARE(c->responder().messageTexts(), QStringList{QStringLiteral("Execute the program before saving.")});
    }

    void outOfRangeIsRefused_data()
    {
        // Selects which box is read back after the refusal; "left" is the text that box must then
        // hold. A refused temperature leaves 20 with copper but an empty box with aluminium.
        QTest::addColumn<int>("box");  // 1: temperature (Text1), 2: frequency (Text2)
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("frequency");  // null: the box as it opens
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        const QString temperature = QStringLiteral("Temperature range is between -241°C and 120°C");
        const QString frequency = QStringLiteral("Frequency range is between 40 Hz and 70 Hz only.");
        // Inside the range the message names but with no positive resistance
        // left (copper, aluminium), and above it.
        QTest::newRow("-241, copper") << 1 << "-241" << QString() << true << temperature << "20";
        QTest::newRow("-230, aluminium") << 1 << "-230" << QString() << false << temperature << "";
        QTest::newRow("121, aluminium") << 1 << "121" << QString() << false << temperature << "";
        QTest::newRow("frequency 71, copper") << 2 << "20" << "71" << true << frequency << "50";
    }
    void outOfRangeIsRefused()
    {
        QFETCH(int, box);
        QFETCH(QString, temperature);
        QFETCH(QString, frequency);
        QFETCH(bool, copper);
        QFETCH(QString, message);
        QFETCH(QString, left);
        w->Text1->setText(temperature);
        // Tests for null, not empty: QString() leaves Text2 as it opened, while an empty string
        // would be typed into it.
        if (!frequency.isNull())
            w->Text2->setText(frequency);
        (copper ? w->cmdCopper : w->cmdAluminium)->click();
        // Comparing the whole list also proves that there was exactly one message.
        QCOMPARE(c->responder().messageTexts(), QStringList{message});
        QCOMPARE((box == 1 ? w->Text1 : w->Text2)->text(), left);
        QVERIFY(w->MSFlexGrid1->textMatrix(2, 3).isEmpty());
        QCOMPARE(w->Label8->text(), QStringLiteral("Cond.type"));
        if (box == 2)
            QCOMPARE(w->FrequencyHz, frequency.toDouble());  // stored before it was refused
    }

    void fileRoundTrip()
    {
        w->Text2->setText(QStringLiteral("60"));
        w->cmdAluminium->click();
        // Cable code n stands in grid row n + 1, so row 21 is code 20, the last cable.
        const QStringList shown = row(w.get(), 21);
        // Given without an extension; the check after the save shows that ".prp" is added to it.
        const QString path = c->folder().file(QStringLiteral("al60"));
        c->responder().fileName(path);
        w->TestSave->trigger();
        QVERIFY(QFile::exists(path + QStringLiteral(".prp")));

        // A second window holds none of the first one's results, so what it shows must come by way
        // of the file.
        auto other = std::make_unique<PropertiesCable>();
        c->responder().fileName(path + QStringLiteral(".prp"));
        other->OpenKavro->trigger();
        QCOMPARE(row(other.get(), 21), shown);
        QCOMPARE(other->Label8->text(), QStringLiteral("Aluminium"));
        QCOMPARE(other->Label6->text(), QStringLiteral("60.0"));
        QCOMPARE(other->Text2->text(), QStringLiteral("60"));
        QCOMPARE(other->MSFlexGrid1->gridColor(), PropertiesCable::AluminiumLines);
        QCOMPARE(other->MSFlexGrid1->textMatrix(1, 2), QStringLiteral("in Amperes."));
        QCOMPARE(other->MSFlexGrid1->row(), 2);

        // "copper" is not a metal of the file.
        QByteArray bytes = c->folder().read(QStringLiteral("al60.prp"));
        // The quotes are part of the match, so the whole field is replaced. Were the metal stored
        // in another form, nothing would change, the file would load and the message check below
        // would fail.
        bytes.replace("\"Aluminium\"", "\"copper\"");
        c->folder().write(QStringLiteral("bad.prp"), bytes);
        // Drops the record so far, so that the list compared below holds only what the bad file
        // brings.
        c->responder().clear();
        c->responder().fileName(c->folder().file(QStringLiteral("bad.prp")));
        other->OpenKavro->trigger();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The file is not an Kavro file. You can't load\r\n"
                                            "or edit other format files in this editor")});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Critical);
        QVERIFY(other->MSFlexGrid1->textMatrix(1, 2).isEmpty());  // cleared, headers included
        // The label keeps the metal of the earlier load, so after a refused file an empty grid
        // stands beside the old name.
        QCOMPARE(other->Label8->text(), QStringLiteral("Aluminium"));
    }

    void report()
    {
        w->cmdCopper->click();
        const QString path = c->folder().file(QStringLiteral("cu.txt"));
        c->responder().fileName(path);
        w->SaveAs->trigger();
        // Splitting at '\n' leaves the '\r' on each line and an empty piece after the final line
        // end, hence the "\r" expected below and the 1 taken off the size.
        const QList<QByteArray> lines = c->folder().read(QStringLiteral("cu.txt")).split('\n');
        // Latin-1 makes the degree sign a single byte, as in the report; UTF-8 would give two and
        // the comparison would fail.
        QCOMPARE(lines.first(), QString("COPPER CABLE PROPERTIES AT 20.0°C TEMPERATURE AND 50.0Hz FREQUENCY\r").toLatin1());
        QCOMPARE(lines.size() - 1, 27);
    }

    void doubleQuoteRefusedAtSave()
    {
        w->cmdCopper->click();
        w->Text1->setText(QStringLiteral("20\""));
        // Changing the box emptied the table, so it has to be filled again for the save to meet
        // the quote itself.
        w->cmdCopper->click();  // taken as 0 degrees
        QCOMPARE(w->Label4->text(), QStringLiteral(".0"));
        const QString path = c->folder().file(QStringLiteral("q.prp"));
        c->responder().fileName(path);
        w->TestSave->trigger();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(c->responder().messageTexts().size(), 1);
    }

    void homeAndIcon()
    {
        // Calls the timer's handler directly, so the picture changes without waiting for a tick.
        w->Timer1_Timer();
        QVERIFY(!w->Image4.at(1)->isHidden() && w->Image4.at(0)->isHidden());
        QTest::mouseClick(w->Image4.at(1), Qt::LeftButton);
        QVERIFY(!w->Timer1->isActive());
        w->Homez->click();
        QCOMPARE(c->windowRecords().first(), QStringLiteral("show Main"));
    }

    void looksAsDesigned()
    {
        // Filled first, so that the saved picture shows a table with figures.
        w->cmdCopper->click();
        const QImage picture = w->grab().toImage();
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("wendrift_propertiescable.png")));
        QVERIFY(suite::test::painted(picture));
    }
};

// Widgets need a QApplication, which this macro creates when widgets are linked in.
QTEST_MAIN(TestPropertiesCable)
#include "tst_propertiescable.moc"
