// The star-delta conversions, the element texts and the phasor diagram.
#include "pelltrax/stardelta/phasordiagram.h"
#include "pelltrax/stardelta/stardelta.h"

#include <QTest>
#include <cmath>

using namespace pelltrax;

// Checks the arithmetic between star and delta impedances, the texts of the elements and the
// geometry of the phasor picture, all without a window. A conversion returns its elements together
// with a message, and the table-driven tests read the elements only after ok(). Ordinary results
// are compared as two-decimal texts, those near the limits of a double with a relative tolerance.
// The diagram tests pass elements straight to phasorDiagram(), which returns an empty optional
// when it finds no usable scale.
Q_DECLARE_METATYPE(pelltrax::Elements)

namespace {

Elements same(double r, double x) { return {Impedance{r, x}, Impedance{r, x}, Impedance{r, x}}; }

QStringList texts(const Elements &e)
{
    QStringList t;
    for (const Impedance &z : e)
        t << componentText(z.r) + QLatin1Char('/') + componentText(z.x);
    return t;
}

}  // namespace

class TestStarDelta : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreAMatchedPair()
    {
        // The pelltrax:: is needed: this class has test functions of the same names, which hide
        // the conversions. Three equal delta elements give a third each, 5.01 / 3 = 1.67 and 8.01
        // / 3 = 2.67, and the way back multiplies by three.
        const Conversion toStar = pelltrax::deltaToStar(same(5.01, 8.01));
        QVERIFY(toStar.ok());
        QCOMPARE(texts(toStar.elements), (QStringList{"1.67/2.67", "1.67/2.67", "1.67/2.67"}));
        const Conversion back = pelltrax::starToDelta(same(1.67, 2.67));
        QVERIFY(back.ok());
        QCOMPARE(texts(back.elements), (QStringList{"5.01/8.01", "5.01/8.01", "5.01/8.01"}));
    }

    void starToDelta_data()
    {
        QTest::addColumn<Elements>("star");
        QTest::addColumn<QStringList>("delta");
        QTest::addColumn<QString>("message");
        // The sum of the products in pairs, 1 × 2 + 2 × 3 + 3 × 1 = 11, is divided by each star
        // element in turn: 11, 5.5 and 3.67. A star element of 0, as in the next row, would be a
        // divisor and is refused.
        QTest::newRow("1, 2, 3") << Elements{Impedance{1, 0}, Impedance{2, 0}, Impedance{3, 0}}
                                 << QStringList{"11.00/0.00", "5.50/0.00", "3.67/0.00"} << QString();
        QTest::newRow("a row of 0") << Elements{Impedance{0, 0}, Impedance{2, 0}, Impedance{3, 0}} << QStringList()
                                    << QString::fromLatin1(StarMessage);
        // Each delta element would be three times a star element.
        QTest::newRow("too large") << same(1e308, 1e308) << QStringList() << QString::fromLatin1(StarMessage);
    }
    void starToDelta()
    {
        QFETCH(Elements, star);
        QFETCH(QStringList, delta);
        QFETCH(QString, message);
        const Conversion c = pelltrax::starToDelta(star);
        QCOMPARE(c.message, message);
        if (c.ok())
            QCOMPARE(texts(c.elements), delta);
    }

    void deltaToStar_data()
    {
        QTest::addColumn<Elements>("delta");
        QTest::addColumn<QStringList>("star");
        QTest::addColumn<QString>("message");
        // Each star element is the product of the other two delta elements over the sum of all
        // three: 2 × 3 / 5 = 1.2, and 0 for the two whose product contains the zero. Here a zero
        // is only a factor, so it is allowed.
        QTest::newRow("a zero element") << Elements{Impedance{0, 0}, Impedance{2, 0}, Impedance{3, 0}}
                                        << QStringList{"1.20/0.00", "0.00/0.00", "0.00/0.00"} << QString();
        QTest::newRow("elements that cancel")
            << Elements{Impedance{1, 1}, Impedance{-1, -1}, Impedance{0, 0}} << QStringList()
            << QString::fromLatin1(ZeroSumMessage);
        QTest::newRow("all zero") << same(0, 0) << QStringList() << QString::fromLatin1(ZeroSumMessage);
        // 3e308 is past the largest double, about 1.8e308, so the sum overflows and gets a
        // different message from a sum of zero.
        QTest::newRow("a sum beyond a double") << same(1e308, 1e308) << QStringList()
                                               << QString::fromLatin1(DeltaMessage);
    }
    void deltaToStar()
    {
        QFETCH(Elements, delta);
        QFETCH(QStringList, star);
        QFETCH(QString, message);
        const Conversion c = pelltrax::deltaToStar(delta);
        QCOMPARE(c.message, message);
        if (c.ok())
            QCOMPARE(texts(c.elements), star);
    }

    // Elements whose squares leave the range of a double convert wherever
    // the result is a double; where it is not, the conversion's message.
    void scaledQuotients_data()
    {
        QTest::addColumn<bool>("toStar");
        QTest::addColumn<Elements>("from");
        QTest::addColumn<Elements>("to");
        QTest::addColumn<QString>("message");
        const QString none;
        // Squared, 1e-160 becomes 1e-320, where a double has few digits left, 1e-200 becomes 0 and
        // 1e155 overflows. The results are as ordinary as the inputs, so plain products would
        // spoil rows that have a good answer.
        QTest::newRow("star near 1e-160") << false << same(1e-160, 0) << same(3e-160, 0) << none;
        QTest::newRow("star near 1e-200, complex") << false << same(2e-200, -1e-200) << same(6e-200, -3e-200) << none;
        QTest::newRow("star 1e155, complex") << false << same(1e155, 1e155) << same(3e155, 3e155) << none;
        // Each delta element is the sum of two star elements plus their product over the third:
        // 1e100 + 1e200 + 1e200 for the first, 1e100 + 1e100 + 1 for the last.
        QTest::newRow("star 1e100, 1e100, 1e200")
            << false << Elements{Impedance{1e100, 0}, Impedance{1e100, 0}, Impedance{1e200, 0}}
            << Elements{Impedance{2e200 + 1e100, 0}, Impedance{2e200 + 1e100, 0}, Impedance{2e100 + 1, 0}} << none;
        // 1e200 × 1e200 / 1e-300 is 1e700, which no scaling can fit into a double.
        QTest::newRow("star result beyond a double")
            << false << Elements{Impedance{1e-300, 0}, Impedance{1e200, 0}, Impedance{1e200, 0}} << Elements{}
            << QString::fromLatin1(StarMessage);
        QTest::newRow("delta 1e-170") << true << same(1e-170, 0) << same(1e-170 / 3, 0) << none;
        QTest::newRow("delta 1e200, complex") << true << same(1e200, 1e200) << same(1e200 / 3, 1e200 / 3) << none;
        QTest::newRow("delta 1e-165, complex") << true << same(3e-165, 3e-165) << same(1e-165, 1e-165) << none;
        // The sum is 1e-10 and not 0, but so small beside elements of 1e300 that the case is
        // reported as a zero sum.
        QTest::newRow("delta sum too small for its elements")
            << true << Elements{Impedance{1e300, 0}, Impedance{-1e300, 0}, Impedance{1e-10, 0}} << Elements{}
            << QString::fromLatin1(ZeroSumMessage);
    }
    void scaledQuotients()
    {
        QFETCH(bool, toStar);
        QFETCH(Elements, from);
        QFETCH(Elements, to);
        QFETCH(QString, message);
        const Conversion c = toStar ? pelltrax::deltaToStar(from) : pelltrax::starToDelta(from);
        QCOMPARE(c.message, message);
        if (!c.ok())
            return;
        for (int i = 0; i < 3; ++i) {
            for (auto part : {&Impedance::r, &Impedance::x}) {
                const double got = c.elements[i].*part, want = to[i].*part;
                // The tolerance is relative because the values lie hundreds of powers of ten
                // apart. Where 0 is wanted it shrinks to nothing, and the part has to be exactly
                // 0.
                QVERIFY2(std::fabs(got - want) <= 1e-12 * std::fabs(want),
                         qPrintable(QStringLiteral("element %1: %2 is not %3").arg(i).arg(got).arg(want)));
            }
        }
    }

    void exactInverses()
    {
        // Three different elements, because with equal ones a mix-up in their order would not
        // show.
        const Elements delta{Impedance{1, 2}, Impedance{3, -1}, Impedance{0.5, 4}};
        const Conversion back = pelltrax::starToDelta(pelltrax::deltaToStar(delta).elements);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(qAbs(back.elements[i].r - delta[i].r) < 1e-12);
            QVERIFY(qAbs(back.elements[i].x - delta[i].x) < 1e-12);
        }
    }

    void elementTexts()
    {
        QCOMPARE(elementText({1.67, 2.67}), QStringLiteral("1.67 + j 2.67"));
        QCOMPARE(elementText({1, -2}), QStringLiteral("1.00 + j -2.00"));
        // The number at the start is read and the rest ignored; without one the value is 0. Blanks
        // in front are skipped and an exponent counts, so -1.5e1 is -15.
        QCOMPARE(boxNumber(QStringLiteral("12abc")), 12.0);
        QCOMPARE(boxNumber(QStringLiteral("abc")), 0.0);
        QCOMPARE(boxNumber(QStringLiteral("  -1.5e1x")), -15.0);
    }

    void scales_data()
    {
        QTest::addColumn<Elements>("elements");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        // The scale is a rounded whole number: about 2016 for star, or 2009 for delta, over the
        // largest magnitude. √(1.67² + 2.67²) = 3.149 gives 640, while 5000 ohms gives 0.4,
        // rounded to 0, which is still a diagram.
        QTest::newRow("default star") << same(1.67, 2.67) << int(PhasorSide::Star) << 640 << "3.15";
        QTest::newRow("default delta") << same(5.01, 8.01) << int(PhasorSide::Delta) << 213 << "9.45";
        QTest::newRow("thousands of ohms") << same(3000, 4000) << int(PhasorSide::Star) << 0 << "5000.00";
        QTest::newRow("star at 0.0616") << same(0.0616, 0) << int(PhasorSide::Star) << 32733 << "0.06";
        // The smaller the elements, the larger the scale: 0.0616 takes 32733 and is drawn, 0.0615
        // would take about 32786 and gives no diagram, marked by -1.
        QTest::newRow("star at 0.0615") << same(0.0615, 0) << int(PhasorSide::Star) << -1 << "";
        QTest::newRow("delta at 0.0614") << same(0.0614, 0) << int(PhasorSide::Delta) << 32724 << "0.06";
        QTest::newRow("delta at 0.0613") << same(0.0613, 0) << int(PhasorSide::Delta) << -1 << "";
        QTest::newRow("zero") << same(0, 0) << int(PhasorSide::Delta) << -1 << "";
    }
    void scales()
    {
        QFETCH(Elements, elements);
        QFETCH(int, side);
        QFETCH(int, scale);
        QFETCH(QString, text);
        const std::optional<PhasorDiagram> d = phasorDiagram(elements, PhasorSide(side));
        QCOMPARE(d.has_value(), scale >= 0);
        if (!d)
            return;
        QCOMPARE(d->scale, scale);
        QCOMPARE(d->lines[0].text, QStringLiteral("A (") + text + QLatin1Char(')'));
        QCOMPARE(d->lines[1].text, QStringLiteral("B (") + text + QLatin1Char(')'));
        QCOMPARE(d->lines[2].text, QStringLiteral("C (") + text + QLatin1Char(')'));
    }

    void geometry()
    {
        const PhasorDiagram d = *phasorDiagram(same(1.67, 2.67), PhasorSide::Star);
        const double length = 640 * std::sqrt(1.67 * 1.67 + 2.67 * 2.67);
        QCOMPARE(d.heading, QStringLiteral("STAR COMPONENTS"));
        QCOMPARE(d.headingAt, QPointF(2900, 3700));
        // The origin is at (2500, 2000) and y grows downwards, so A lies flat to the right and an
        // end above the origin has the smaller y.
        QCOMPARE(d.lines[0].end, QPointF(2500 + length, 2000));
        QCOMPARE(d.lines[0].rgb, 0xFF0000u);
        // B up and to the left, C down and to the left.
        QVERIFY(d.lines[1].end.x() < 2500 && d.lines[1].end.y() < 2000);
        QVERIFY(d.lines[2].end.x() < 2500 && d.lines[2].end.y() > 2000);
        QCOMPARE(d.lines[1].textAt, d.lines[1].end + QPointF(70, -100));
        QCOMPARE(d.lines[2].textAt, d.lines[2].end);
        QVERIFY(qAbs(QLineF(d.origin, d.lines[2].end).length() - length) < 1e-6);
        // 5000 ohms give a scale of 0, so the lines shrink to the origin, while B's text keeps its
        // offset of (70, -100) and lands on (2570, 1900).
        const PhasorDiagram zero = *phasorDiagram(same(3000, 4000), PhasorSide::Delta);
        QCOMPARE(zero.heading, QStringLiteral("DELTA COMPONENTS"));
        QCOMPARE(zero.headingAt, QPointF(2800, 3700));
        QCOMPARE(zero.lines[0].end, QPointF(2500, 2000));
        QCOMPARE(zero.lines[1].textAt, QPointF(2570, 1900));
    }

    void commonScale()
    {
        // Only the largest reaches about 95 % of half the picture's height.
        const PhasorDiagram d = *phasorDiagram({Impedance{10, 0}, Impedance{5, 0}, Impedance{1, 0}}, PhasorSide::Star);
        // The largest magnitude sets the scale for all three: 2016 / 10 rounds to 202, so A is
        // 2020 long and C only 202. The texts keep the unscaled magnitudes.
        QCOMPARE(d.scale, 202);
        QCOMPARE(d.lines[0].end.x() - 2500, 2020.0);
        QCOMPARE(d.lines[0].text, QStringLiteral("A (10.00)"));
        QCOMPARE(d.lines[2].text, QStringLiteral("C (1.00)"));
    }
};

QTEST_GUILESS_MAIN(TestStarDelta)
#include "tst_stardelta.moc"
