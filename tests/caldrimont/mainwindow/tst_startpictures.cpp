#include "caldrimont/mainwindow/mainpictures.h"
#include "shared/ui/application.h"
#include "shared/ui/window.h"

#include <QImage>
#include <QTest>

using namespace caldrimont;

// The pictures the hub starts with are kept from the build: each is the very
// picture its recipe draws, and under the conditions the tests run in (those
// of the build) the kept pixels are the ones shown.
class TestStartPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    void keptUnderTheConditionsOfTheBuild()
    {
        QCOMPARE(QByteArray(mainpictures::keptStartPictures().conditions), suite::controls::drawingConditions());
        QCOMPARE(mainpictures::keptStartPictures().count, int(mainpictures::startPictures().size()));
    }

    void keptEqualsDrawn_data()
    {
        QTest::addColumn<int>("index");
        const QList<suite::controls::PictureRecipe> recipes = mainpictures::startPictures();
        for (int i = 0; i < recipes.size(); ++i)
            QTest::newRow(recipes.at(i).name) << i;
    }

    void keptEqualsDrawn()
    {
        QFETCH(int, index);
        const suite::controls::PictureRecipe recipe = mainpictures::startPictures().at(index);
        const QImage drawn = recipe.draw(recipe.size).toImage();
        const QImage shown = mainpictures::startPicture(recipe.name).toImage();
        QCOMPARE(shown.size(), recipe.size);
        QCOMPARE(shown.format(), drawn.format());
        QCOMPARE(shown, drawn);
        const suite::controls::KeptPicture &kept = mainpictures::keptStartPictures().pictures[index];
        QCOMPARE(QByteArray(kept.name), QByteArray(recipe.name));
        QCOMPARE(QImage(kept.pixels, kept.width, kept.height, kept.bytesPerLine, QImage::Format(kept.format)), drawn);
    }

    void theToolbarIconsAreTheDrawnOnes()
    {
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(mainpictures::startPicture(qPrintable(QStringLiteral("toolbar%1").arg(i))).toImage(),
                     mainpictures::toolbarIcon(i).toImage());
        QCOMPARE(mainpictures::startPicture("title").toImage(),
                 mainpictures::titleBackground(QSize(suite::px(6255), suite::px(2895))).toImage());
        QVERIFY(mainpictures::startPicture("no such picture").isNull());
    }
};

QTEST_MAIN(TestStartPictures)
#include "tst_startpictures.moc"
