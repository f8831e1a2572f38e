/*
 * Tests the choice between a picture kept as pixel data and the same picture drawn afresh. A set
 * of kept pictures carries the drawing conditions it belongs to, and a recipe gives a name, a size
 * and a drawing function. The kept pixels are used when name, size and conditions all agree;
 * otherwise the function draws. The kept sample and the drawn one differ in colour, so one pixel
 * shows which of them came back.
 */
#include "shared/ui/application.h"
#include "shared/ui/controls.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace suite::controls;

namespace {

QPixmap drawnCross(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::red);
    p.drawLine(0, 0, size.width() - 1, size.height() - 1);
    return pm;
}

// A kept picture unlike the drawn one, so the tests see which of them came.
const uchar keptBlue[4 * 4 * 4] = {
    0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF,
    0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF,
    0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF,
    0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF,
};
// Four pixels of four bytes make the 16 bytes to a line.
const KeptPicture keptPictures[] = {{"cross", 4, 4, 16, QImage::Format_RGB32, keptBlue}};

}  // namespace

class TestKeptPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    void conditionsAreOneLineAndStable()
    {
        const QByteArray conditions = drawingConditions();
        QVERIFY(conditions.startsWith(QByteArray::number(QImage(1, 1, QImage::Format_RGB32).logicalDpiY()) + ' '));
        // Two spaces make three fields, the first being the vertical resolution.
        QCOMPARE(conditions.count(' '), 2);
        // Without these characters the text can stand in a C string literal as it is.
        QVERIFY(!conditions.contains('\n') && !conditions.contains('"') && !conditions.contains('\\'));
        QCOMPARE(drawingConditions(), conditions);
    }

    void keptOrDrawn_data()
    {
        QTest::addColumn<bool>("sameConditions");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same conditions and size") << true << QSize(4, 4) << true;
        QTest::newRow("another size") << true << QSize(5, 4) << false;
        QTest::newRow("other conditions") << false << QSize(4, 4) << false;
    }

    void keptOrDrawn()
    {
        QFETCH(bool, sameConditions);
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        const QByteArray conditions = sameConditions ? drawingConditions() : QByteArray("72 0 0");
        // The set holds a bare pointer into conditions, so the byte array must stay alive and
        // unchanged while the set is used.
        const KeptPictures set{keptPictures, 1, conditions.constData()};
        const QImage shown = keptPicture(set, {"cross", size, drawnCross}).toImage();
        QCOMPARE(shown.size(), size);
        if (kept) {
            // The drawn line runs along the diagonal, so at (1, 0) a drawn picture is white and
            // only the kept one is blue.
            QCOMPARE(shown.pixel(1, 0), qRgb(0, 0, 0xFF));
        } else {
            QCOMPARE(shown, drawnCross(size).toImage());
        }
    }

    void aPictureNotKeptIsDrawn()
    {
        const QByteArray conditions = drawingConditions();
        const KeptPictures set{keptPictures, 1, conditions.constData()};
        const QList<PictureRecipe> recipes = {{"cross", QSize(4, 4), drawnCross}, {"other", QSize(3, 3), drawnCross}};
        // "other" has a recipe but no kept pixels, so it is drawn; "missing" has no recipe either,
        // which gives a null pixmap.
        QCOMPARE(keptPicture(set, recipes, "other").toImage(), drawnCross(QSize(3, 3)).toImage());
        QCOMPARE(keptPicture(set, recipes, "cross").toImage().pixel(0, 0), qRgb(0, 0, 0xFF));
        QVERIFY(keptPicture(set, recipes, "missing").isNull());
    }
};

QTEST_MAIN(TestKeptPictures)
#include "tst_keptpictures.moc"
