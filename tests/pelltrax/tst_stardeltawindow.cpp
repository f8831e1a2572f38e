// The star-delta window: modes, both conversions, their messages, the drawn
// phasor diagrams and the close box that ends the program.
#include "pelltrax/stardelta/windows/stardeltawindow.h"
#include "pelltrax/registry/program.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <complex>

using namespace pelltrax;
using suite::test::PelltraxCase;

// The data rows below carry std::complex<double> values through QTest::addColumn and QFETCH, which
// need a meta-type for it. The macro has to stand at global scope, so it cannot move into the
// unnamed namespace.
Q_DECLARE_METATYPE(std::complex<double>)

namespace {

// Limits instead of an exact match let a slightly blended red such as (230, 40, 40) count, while
// white or a half-faded (255, 128, 128) does not.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

// Whether any pixel of a block of the picture (in twips) is dark: text.
bool hasText(const QImage &image, const QPointF &topLeft)
{
    // There are 15 twips to a pixel, so a text placed at x = 2500 is looked for from pixel column
    // 166. The block searched is 60 pixels wide and 14 high, with topLeft as its upper left
    // corner.
    const int x0 = int(topLeft.x() / 15), y0 = int(topLeft.y() / 15);
    for (int y = y0; y < y0 + 14 && y < image.height(); ++y)
        for (int x = std::max(0, x0); x < x0 + 60 && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return true;
    return false;
}

}  // namespace

// Each test opens a window through the WindowTest base, clicks and types as a user would, then
// reads the window's own members and the prompts recorded by c->responder(). Text1 and Text2 hold
// the resistances and reactances of the delta elements, Text3 and Text4 those of the star legs.
// Option4 selects delta to star and Option3 star to delta, so a test that types star legs clicks
// Option3 first.
class TestStarDeltaWindow : public QObject, suite::test::WindowTest<StarDelta> {
    Q_OBJECT

    StarDelta *open() { return openWindow(); }
    // One row index addresses both lists, because the resistance and the reactance of an element
    // sit at the same position in their lists.
    static void setRow(const QList<QLineEdit *> &r, const QList<QLineEdit *> &x, int row, const QString &rText,
                       const QString &xText)
    {
        r.at(row)->setText(rText);
        x.at(row)->setText(xText);
    }
    // Gathering the texts into one list lets a single QCOMPARE cover a whole column of boxes, in
    // row order.
    static QStringList texts(const QList<QLineEdit *> &boxes)
    {
        QStringList t;
        for (QLineEdit *b : boxes)
            t << b->text();
        return t;
    }
    static QStringList captions(const QList<QLabel *> &labels)
    {
        QStringList t;
        for (QLabel *l : labels)
            t << l->text();
        return t;
    }
    // The box of an element's component, found by the caption of its row.
    static QLineEdit *boxOf(StarDelta *s, const QString &element, bool reactance)
    {
        // Searching by caption keeps the caller independent of the order of the lists, so a
        // caption placed beside the wrong box shows up as a wrong value.
        const QString caption = QStringLiteral("Value of Element ") + element;
        for (QGroupBox *frame : s->Frame1) {
            for (QLabel *label : frame->findChildren<QLabel *>()) {
                if (label->text() != caption)
                    continue;
                for (QLineEdit *box : frame->findChildren<QLineEdit *>()) {
                    // A box belongs to the caption when both have exactly the same y. The right
                    // half of the frame holds the reactance, the left half the resistance. A
                    // layout that shifts the boxes a pixel against their labels breaks this
                    // lookup.
                    if (box->y() == label->y() && (box->x() > frame->width() / 2) == reactance)
                        return box;
                }
            }
        }
        // This is also reached when the caption exists but no box lies level with it. qFatal ends
        // the test program, so callers never get a null box and need no check.
        qFatal("no row captioned %s", qPrintable(caption));
    }
    // The red phasor A reaches its length and no further.
    static void checkPhasorA(const QImage &picture, double length)
    {
        // The phasors start at (2500, 2000) twips and A runs horizontally to the right, so both
        // samples are taken on pixel row 133.
        const int y = qRound(2000 / 15.0);
        // For the default delta the length is 213 * 9.448, about 2012 twips. The first sample is
        // then at column 287, inside the line, and the second at column 304, four pixels past the
        // tip at 300. A failed QVERIFY leaves this helper only, but the failure still counts for
        // the calling test.
        QVERIFY(isRed(picture.pixel(int((2500 + 0.9 * length) / 15), y)));
        QVERIFY(!isRed(picture.pixel(int((2500 + length) / 15) + 4, y)));
    }

private slots:
    // Runs once before the first test, whereas init() and cleanup() enclose each test function.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void opensDeltaToStar()
    {
        StarDelta *s = open();
        QCOMPARE(s->windowTitle(), QStringLiteral("Delta Star Conversion"));
        QVERIFY(s->Option4->isChecked());
        QVERIFY(s->ConvertToStar->isEnabled());
        QVERIFY(s->VectorsD->isEnabled());
        QVERIFY(!s->ConvertToDelta->isEnabled());
        QVERIFY(!s->VectorsS->isEnabled());
        // The boxes of the result side are read-only and those of the input side are editable, and
        // the mode decides which side is which.
        QVERIFY(s->Text3.at(0)->isReadOnly());
        QVERIFY(!s->Text1.at(0)->isReadOnly());
        QVERIFY(s->Picture1->isHidden());
        QVERIFY(s->Picture2->isHidden());
        QCOMPARE(s->Label2->text(), QStringLiteral("DELTA To STAR"));
        // The captions in the picture stay at zero until a conversion succeeds, although the boxes
        // already hold the default values.
        QCOMPARE(captions(s->Label1), (QStringList{"0 + j 0", "0 + j 0", "0 + j 0"}));
        QCOMPARE(s->statusPanels.at(0)->text(), QStringLiteral("Delta to Star Conversion"));
        QVERIFY(!s->Option1->isEnabled());
    }

    // Switching the mode swaps which convert and vector buttons are enabled, which boxes accept
    // typing, which of Image3 and Image4 shows and the status text. The way back through Option4
    // is tested as well, since the window opens in that mode without a click.
    void modes()
    {
        StarDelta *s = open();
        s->Option3->click();
        QVERIFY(!s->ConvertToStar->isEnabled());
        QVERIFY(s->ConvertToDelta->isEnabled());
        QVERIFY(s->VectorsS->isEnabled());
        QVERIFY(!s->VectorsD->isEnabled());
        QVERIFY(s->Text1.at(2)->isReadOnly());
        QVERIFY(!s->Text4.at(2)->isReadOnly());
        QCOMPARE(s->Label2->text(), QStringLiteral("STAR To DELTA"));
        QVERIFY(s->Image3->isVisible());
        QVERIFY(s->Image4->isHidden());
        QCOMPARE(s->statusPanels.at(0)->text(), QStringLiteral("Star to Delta Conversion"));
        s->Option4->click();
        QVERIFY(s->Image4->isVisible());
        QCOMPARE(s->statusPanels.at(0)->text(), QStringLiteral("Delta to Star Conversion"));
    }

    void defaultRoundTrip()
    {
        StarDelta *s = open();
        // The default delta has three elements of 5.01 + j 8.01. With equal elements each star leg
        // is a third of that, 1.67 + j 2.67.
        s->ConvertToStar->click();
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(texts(s->Text3), (QStringList{"1.67", "1.67", "1.67"}));
        QCOMPARE(texts(s->Text4), (QStringList{"2.67", "2.67", "2.67"}));
        QCOMPARE(captions(s->Label4), (QStringList{"1.67 + j 2.67", "1.67 + j 2.67", "1.67 + j 2.67"}));
        QCOMPARE(captions(s->Label1), (QStringList{"5.01 + j 8.01", "5.01 + j 8.01", "5.01 + j 8.01"}));
        s->Option3->click();
        // The delta resistances are emptied so that the 5.01 read afterwards must have been
        // written by the conversion, as 3 * 1.67.
        for (QLineEdit *b : s->Text1)
            b->setText(QString());
        s->ConvertToDelta->click();
        QCOMPARE(texts(s->Text1), (QStringList{"5.01", "5.01", "5.01"}));
        QCOMPARE(texts(s->Text2), (QStringList{"8.01", "8.01", "8.01"}));
    }

    // For legs 1, 2 and 3 the sum of the pairwise products is 1*2 + 2*3 + 3*1 = 11. Each delta
    // element is that sum divided by the star leg of the same row: 11 / 1, 11 / 2 and 11 / 3.
    // Unequal legs make a swapped row visible, which the equal defaults cannot do.
    void starOneTwoThree()
    {
        StarDelta *s = open();
        s->Option3->click();
        for (int i = 0; i < 3; ++i)
            setRow(s->Text3, s->Text4, i, QString::number(i + 1), QStringLiteral("0"));
        s->ConvertToDelta->click();
        QCOMPARE(texts(s->Text1), (QStringList{"11.00", "5.50", "3.67"}));
        QCOMPARE(texts(s->Text2), (QStringList{"0.00", "0.00", "0.00"}));
        QCOMPARE(s->Label1.at(2)->text(), QStringLiteral("3.67 + j 0.00"));
    }

    // Typed as the rows are captioned, three unlike delta elements give at
    // each node the product of the two elements that meet there over their
    // sum, and the star legs typed back give the delta elements.
    void captionedRowsFollowTheNodes_data()
    {
        QTest::addColumn<std::complex<double>>("ab");
        QTest::addColumn<std::complex<double>>("bc");
        QTest::addColumn<std::complex<double>>("ca");
        // The sum is 10, so the legs are N-a = 2*5/10 = 1, N-b = 2*3/10 = 0.6 and N-c = 3*5/10 =
        // 1.5. On the way back the pairwise products add up to 3, and 3/1.5, 3/1 and 3/0.6 give 2,
        // 3 and 5 again.
        QTest::newRow("2, 3, 5") << std::complex<double>(2, 0) << std::complex<double>(3, 0)
                                 << std::complex<double>(5, 0);
        QTest::newRow("complex") << std::complex<double>(1, 2) << std::complex<double>(3, -1)
                                 << std::complex<double>(0.5, 4);
        QTest::newRow("one large") << std::complex<double>(40, 30) << std::complex<double>(2, 1)
                                   << std::complex<double>(6, -8);
    }
    void captionedRowsFollowTheNodes()
    {
        QFETCH(std::complex<double>, ab);
        QFETCH(std::complex<double>, bc);
        QFETCH(std::complex<double>, ca);
        using Z = std::complex<double>;
        const Z sum = ab + bc + ca;
        const std::pair<const char *, Z> delta[] = {{"B-A", ab}, {"C-B", bc}, {"A-C", ca}};
        // These expected legs are worked out from the nodes alone, without the window's row order:
        // A joins A-B and C-A, B joins A-B and B-C, C joins B-C and C-A.
        const std::pair<const char *, Z> star[] = {{"N-a", ab * ca / sum}, {"N-b", ab * bc / sum}, {"N-c", bc * ca / sum}};
        StarDelta *s = open();
        const auto type = [s](const auto &elements) {
            for (const auto &[name, z] : elements) {
                // Seventeen significant digits are enough to reproduce a double exactly, so typing
                // the value as text loses nothing.
                boxOf(s, QString::fromLatin1(name), false)->setText(QString::number(z.real(), 'g', 17));
                boxOf(s, QString::fromLatin1(name), true)->setText(QString::number(z.imag(), 'g', 17));
            }
        };
        // Returns an empty string on a match, and otherwise both lists. Comparing the result with
        // QString() therefore prints the values found and wanted when the test fails.
        const auto shown = [s](const auto &elements) {
            QStringList got, want;
            for (const auto &[name, z] : elements) {
                got << boxOf(s, QString::fromLatin1(name), false)->text() << boxOf(s, QString::fromLatin1(name), true)->text();
                want << componentText(z.real()) << componentText(z.imag());
            }
            return got == want ? QString() : got.join(QLatin1Char(' ')) + QStringLiteral(" against ") + want.join(QLatin1Char(' '));
        };
        type(delta);
        s->ConvertToStar->click();
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(shown(star), QString());
        s->Option3->click();
        // The star legs are typed again in full precision over the rounded results. Converting
        // back from the rounded texts could miss the last decimal of the delta elements.
        type(star);
        s->ConvertToDelta->click();
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(shown(delta), QString());
        // The picture's captions: row 1 beside the left element A-C, row 2
        // beside the right element A-B.
        QCOMPARE(s->Label1.at(1)->text(), elementText({ca.real(), ca.imag()}));
        QCOMPARE(s->Label1.at(2)->text(), elementText({ab.real(), ab.imag()}));
        // The list index alone does not prove where a caption is drawn, so the positions are
        // compared too: row 1 left of row 0, row 2 right of it.
        QVERIFY(s->Label1.at(1)->x() < s->Label1.at(0)->x() && s->Label1.at(2)->x() > s->Label1.at(0)->x());
    }

    void starRowOfZero()
    {
        StarDelta *s = open();
        s->Option3->click();
        // The text "abc" reads as zero, so this leg is zero in both components. A delta element is
        // found by dividing by a star leg, so the conversion has to be refused before anything is
        // written.
        setRow(s->Text3, s->Text4, 1, QStringLiteral("0"), QStringLiteral("abc"));
        const QStringList before = texts(s->Text1);
        s->ConvertToDelta->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Check elements of the star connection."});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        QCOMPARE(texts(s->Text1), before);
        QCOMPARE(captions(s->Label1), (QStringList{"0 + j 0", "0 + j 0", "0 + j 0"}));
    }

    void deltaSumOfZero()
    {
        StarDelta *s = open();
        // The elements 1 + j 1, -1 - j 1 and 0 cancel exactly. Their sum is the divisor of each
        // star leg, so there is no result, and the star boxes keep the 1.67 they opened with.
        setRow(s->Text1, s->Text2, 0, QStringLiteral("1"), QStringLiteral("1"));
        setRow(s->Text1, s->Text2, 1, QStringLiteral("-1"), QStringLiteral("-1"));
        setRow(s->Text1, s->Text2, 2, QStringLiteral("0"), QStringLiteral("0"));
        s->ConvertToStar->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Sum of elements is zero, can't execute."});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        QCOMPARE(texts(s->Text3), (QStringList{"1.67", "1.67", "1.67"}));
        QVERIFY(!s->deltaDiagram);
    }

    void boxTextsReadTheirLeadingNumber()
    {
        StarDelta *s = open();
        for (int i = 0; i < 3; ++i)
            setRow(s->Text1, s->Text2, i, QStringLiteral("12abc"), QStringLiteral("abc"));
        // "12abc" counts as 12 and "abc" as 0. Each leg is then 12 * 12 / 36 = 4.
        s->ConvertToStar->click();
        QCOMPARE(s->delta[0].r, 12.0);
        QCOMPARE(s->delta[0].x, 0.0);
        QCOMPARE(texts(s->Text3), (QStringList{"4.00", "4.00", "4.00"}));
        QCOMPARE(s->Label1.at(0)->text(), QStringLiteral("12.00 + j 0.00"));
    }

    void vectorsOfTheDefaults_data()
    {
        QTest::addColumn<bool>("starSide");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("magnitude");
        // The scale is in twips per unit of magnitude. 213 * 9.448 and 640 * 3.149 both come to
        // about 2015 twips, so the two diagrams are nearly the same size although the delta values
        // are three times the star values.
        QTest::newRow("delta") << false << 213 << "9.45" << std::sqrt(5.01 * 5.01 + 8.01 * 8.01);
        QTest::newRow("star") << true << 640 << "3.15" << std::sqrt(1.67 * 1.67 + 2.67 * 2.67);
    }
    void vectorsOfTheDefaults()
    {
        QFETCH(bool, starSide);
        QFETCH(int, scale);
        QFETCH(QString, text);
        QFETCH(double, magnitude);
        StarDelta *s = open();
        if (starSide)
            s->Option3->click();
        QPushButton *button = starSide ? s->VectorsS : s->VectorsD;
        QLabel *picture = starSide ? s->Picture2 : s->Picture1;
        // No convert button is clicked beforehand: showing the vectors runs the conversion itself
        // and draws from its result.
        button->click();
        QVERIFY(picture->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Hide Vectors"));
        const std::optional<PhasorDiagram> &d = starSide ? s->starDiagram : s->deltaDiagram;
        // The check has to come before the uses of d below, since reading through an empty
        // optional is undefined. QVERIFY leaves the test when it fails.
        QVERIFY(d);
        QCOMPARE(d->scale, scale);
        const QImage &image = starSide ? s->starPicture : s->deltaPicture;
        checkPhasorA(image, scale * magnitude);
        const char *names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(d->lines[i].text, QString::fromLatin1(names[i]) + QStringLiteral(" (") + text + QLatin1Char(')'));
            // textAt is in twips, as hasText expects. The diagram's data alone would not show that
            // the caption was really painted into the image.
            QVERIFY(hasText(image, d->lines[i].textAt));
        }
        QCOMPARE(d->heading, starSide ? QStringLiteral("STAR COMPONENTS") : QStringLiteral("DELTA COMPONENTS"));
        QVERIFY(hasText(image, d->headingAt));
        // The picture on screen is the one drawn.
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), image);
        suite::test::saveScreenshot(s->grab(), starSide ? QStringLiteral("pelltrax_stardelta_star.png")
                                                        : QStringLiteral("pelltrax_stardelta_delta.png"));
        button->click();
        QVERIFY(picture->isHidden());
        QCOMPARE(button->text(), QStringLiteral("Show Vectors"));
        // A mode switch does not hide a shown diagram.
        button->click();
        (starSide ? s->Option4 : s->Option3)->click();
        QVERIFY(picture->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Hide Vectors"));
    }

    void smallStarConvertsThenWarns()
    {
        StarDelta *s = open();
        s->Option3->click();
        for (int i = 0; i < 3; ++i)
            setRow(s->Text3, s->Text4, i, QStringLiteral("0.05"), QStringLiteral("0"));
        // The button converts first, giving 3 * 0.05 * 0.05 / 0.05 = 0.15 for each element, and
        // only then warns that no diagram can be drawn. The results stay in the boxes, and the
        // picture is shown empty.
        s->VectorsS->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Check elements of the star connection."});
        QCOMPARE(texts(s->Text1), (QStringList{"0.15", "0.15", "0.15"}));
        QVERIFY(!s->starDiagram);
        QVERIFY(!suite::test::painted(s->starPicture));
        QVERIFY(s->Picture2->isVisible());
        QCOMPARE(s->VectorsS->text(), QStringLiteral("Hide Vectors"));
    }

    void smallDeltaConvertsThenWarns()
    {
        StarDelta *s = open();
        s->ConvertToStar->click();
        // A diagram must exist first, so that the check further down proves the second conversion
        // discards it and does not leave the old phasors on view.
        QVERIFY(s->deltaDiagram);
        for (int i = 0; i < 3; ++i)
            setRow(s->Text1, s->Text2, i, QStringLiteral("0.03"), QStringLiteral("0"));
        s->ConvertToStar->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Check elements of the delta connection."});
        // 0.03 / 3 = 0.01: the conversion itself succeeds, and the warning concerns the diagram.
        QCOMPARE(texts(s->Text3), (QStringList{"0.01", "0.01", "0.01"}));
        QVERIFY(!s->deltaDiagram);
        QVERIFY(!suite::test::painted(s->deltaPicture));
        QVERIFY(s->isVisible());
        QVERIFY(c->exits().isEmpty());
    }

    void deltaTooLargeForADouble()
    {
        StarDelta *s = open();
        // 1e400 is beyond the largest double, about 1.8e308. Unlike the small delta above, this
        // input leaves the star boxes unchanged.
        setRow(s->Text1, s->Text2, 0, QStringLiteral("1e400"), QStringLiteral("0"));
        s->ConvertToStar->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Check elements of the delta connection."});
        QCOMPARE(texts(s->Text3), (QStringList{"1.67", "1.67", "1.67"}));
        QVERIFY(c->exits().isEmpty());
    }

    void vectorsWithAZeroSumShowTheEmptyPicture()
    {
        StarDelta *s = open();
        for (int i = 0; i < 3; ++i)
            setRow(s->Text1, s->Text2, i, QStringLiteral("0"), QStringLiteral("0"));
        // The refused conversion does not stop the toggle: the picture appears without a drawing
        // and the button changes its caption.
        s->VectorsD->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{"Sum of elements is zero, can't execute."});
        QVERIFY(s->Picture1->isVisible());
        QVERIFY(!suite::test::painted(s->deltaPicture));
        QCOMPARE(s->VectorsD->text(), QStringLiteral("Hide Vectors"));
    }

    void homeHidesAndTheCloseBoxEndsTheProgram()
    {
        StarDelta *s = open();
        s->About->trigger();
        s->Back->trigger();
        QCOMPARE(c->windowRecords(), (QStringList{"show prginfo", "show Main"}));
        QVERIFY(s->isHidden());
        // Back has hidden the window, so it is shown again before the close box is tried. Closing
        // it asks for a single exit with code 0, whereas Back only led to the main window.
        s->show();
        s->close();
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(!c->log().isEmpty());
    }

    void screenshot()
    {
        StarDelta *s = open();
        s->ConvertToStar->click();
        const QImage picture = s->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_stardelta.png"));
    }
};

// The test class is declared in this source file, so its moc output is included below. Without
// that include the meta-object that QTest uses to find the slots would be undefined at link time.
QTEST_MAIN(TestStarDeltaWindow)
#include "tst_stardeltawindow.moc"
