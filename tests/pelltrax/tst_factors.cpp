// The factor definitions: the scroll range from the title page, choosing a
// definition, the missing-file message and the ways out.
#include "pelltrax/factors/definitionpictures.h"
#include "pelltrax/factors/factorswindow.h"
#include "shared/core/programfolder.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAccessible>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace pelltrax;
using suite::test::PelltraxCase;

// A test that wants a definition shown must put its picture in the case's folder before it clicks
// the option; without that the click ends in the missing-file message.
class TestFactors : public QObject, suite::test::WindowTest<Factors> {
    Q_OBJECT

    Factors *open() { return openWindow(); }
    // A definition picture in the test's program folder: one colour, so
    // that the view shows which one it is.
    QImage placeDefinition(int index, const QColor &colour, int height = 1200)
    {
        // Gives a picture 512 pixels wide and, by default, 1200 high, black in rows 400 to 409 and
        // in the given colour elsewhere. The index must be that of the option clicked later, since
        // it selects the file name.
        QImage picture(512, height, QImage::Format_RGB32);
        picture.fill(colour);
        // A band at 400 pixels down shows the scroll position.
        for (int y = 400; y < 410; ++y)
            for (int x = 0; x < 512; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        // QImage::save() does not create folders, so the folder has to exist first.
        QDir().mkpath(c->folder().file(QStringLiteral("Definitions")));
        picture.save(c->folder().file(definitions().at(index).file), "BMP");
        return picture;
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void opensOnTheTitlePage()
    {
        Factors *f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("Commonly Used Factors in Transformer Study/ Analysis"));
        QCOMPARE(f->source.size(), QSize(512, 900));
        // 900 pixels of 15 twips less the view's 7515 twips.
        QCOMPARE(f->VScroll1->minimum(), 0);
        // 900 × 15 = 13500, less 7515 leaves 5985 twips, or 399 pixels of travel.
        QCOMPARE(f->VScroll1->maximum(), 5985);
        // At 15 twips to the pixel a page is 300 pixels and a single step 5.
        QCOMPARE(f->VScroll1->pageStep(), 4500);
        QCOMPARE(f->VScroll1->singleStep(), 75);
        QCOMPARE(f->statusPanels.at(0)->text(), QString());
        for (QRadioButton *o : f->Option)
            QVERIFY(!o->isChecked());
        // With the bar at 0 the view starts at the top of the source, so the same point has the
        // same colour in both.
        QCOMPARE(f->view.pixel(10, 10), f->source.pixel(10, 10));
        QCOMPARE(f->Option.at(3)->text(), QStringLiteral("Form Factor"));
    }

    void missingFolderNamesEachFile_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(definitions().at(i).caption)) << i;
    }
    void missingFolderNamesEachFile()
    {
        QFETCH(int, index);
        Factors *f = open();
        // A copy of the QImage keeps its pixels even if the window paints into its own afterwards,
        // so the comparison below is a real one.
        const QImage before = f->view;
        f->Option.at(index)->click();
        // Exactly one message is expected, with the path as the program itself builds it from the
        // definition's file name.
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The following file is missing...\r\n") +
                             suite::folders::inProgramFolder(definitions().at(index).file)});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
        QCOMPARE(f->view, before);
        QCOMPARE(f->statusPanels.at(0)->text(), QString());
        // The option has its new colour all the same.
        QCOMPARE(f->Option.at(index)->palette().color(QPalette::Button), suite::vbColor(0xC0FFC0));
    }

    void formFactorFromItsTop()
    {
        placeDefinition(3, QColor(0x20, 0x80, 0x20));
        Factors *f = open();
        // The bar is moved to its end before the choice, so that painting from the top can be told
        // from painting at the bar's position.
        f->VScroll1->setValue(f->VScroll1->maximum());
        f->Option.at(3)->click();
        QVERIFY(c->responder().messages().isEmpty());
        QCOMPARE(f->statusPanels.at(0)->text(), QStringLiteral("Form Factor"));
        QCOMPARE(f->Option.at(3)->palette().color(QPalette::Button), suite::vbColor(0xC0FFC0));
        // The palette says what colour was asked for; a pixel of the grabbed button, near its
        // right edge and away from the caption, shows that it is really painted.
        const QImage chosen = f->Option.at(3)->grab().toImage();
        QCOMPARE(QColor(chosen.pixel(chosen.width() - 4, chosen.height() / 2)), suite::vbColor(0xC0FFC0));
        // The option next to it keeps the application's own colours.
        QCOMPARE(f->Option.at(2)->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        QCOMPARE(f->Option.at(2)->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(f->Frame1->palette().color(QPalette::WindowText), suite::vbColor(0x0000FF));
        // From its top although the bar stands at its end; the band at 400.
        QCOMPARE(f->view.pixel(10, 405), qRgb(0, 0, 0));
        // The range stays that of the title page. Worked out anew for 1200 rows it would be 18000
        // - 7515 = 10485.
        QCOMPARE(f->VScroll1->maximum(), 5985);
        // The next step paints it from the bar's position.
        f->VScroll1->setValue(3000);
        // 3000 twips are 200 pixels, so the band's row 405 moves up to view row 205, and view row
        // 405 now shows picture row 605, which is plain green.
        QCOMPARE(f->view.pixel(10, 405 - 200), qRgb(0, 0, 0));
        QCOMPARE(f->view.pixel(10, 405), QColor(0x20, 0x80, 0x20).rgb());
    }

    void leavingTheWindow()
    {
        Factors *f = open();
        // A screen reader names the picture button for the window it opens;
        // the tip still invites the click.
        QAccessibleInterface *about = QAccessible::queryAccessibleInterface(f->Image2);
        QVERIFY(about);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("About Pelltrax"));
        QCOMPARE(f->Image2->toolTip(), QStringLiteral("Click me"));
        // Looks through all the window's controls, as the tip's text must not serve as a name
        // anywhere. Not every widget need have an accessible interface, hence the inner test.
        for (QWidget *control : f->findChildren<QWidget *>())
            if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control))
                QVERIFY2(a->text(QAccessible::Name) != QLatin1String("Click me"), qPrintable(control->objectName()));
        f->Image2->click();
        f->Back->click();
        QVERIFY(f->isHidden());
        QCOMPARE(c->windowRecords(), (QStringList{"show prginfo", "show Main"}));
        // Checked before Exitz is clicked, so that the one exit recorded below can come from
        // nothing else.
        QVERIFY(c->exits().isEmpty());
        // click() needs an enabled button, not a visible one, so it works although Back has hidden
        // the window.
        f->Exitz->click();
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(!c->log().isEmpty());
    }

    void installedPictures()
    {
        // Reads the pictures of the program's folder, not the test's. A QImage is null both when
        // its file is missing and when it cannot be decoded. The macro has to be a string literal,
        // as it is joined to the slash at compile time.
        for (const Definition &d : definitions())
            QVERIFY2(!QImage(QStringLiteral(SUITE_PROGRAM_DIR "/") + d.file).isNull(), qPrintable(d.file));
    }

    void screenshot()
    {
        QDir().mkpath(c->folder().file(QStringLiteral("Definitions")));
        // Picture and option must have the same index, here 1, or the screenshot would show the
        // missing-file case.
        definitionPicture(1).save(c->folder().file(definitions().at(1).file), "BMP");
        Factors *f = open();
        f->Option.at(1)->click();
        const QImage picture = f->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_factors.png"));
    }
};

QTEST_MAIN(TestFactors)
#include "tst_factors.moc"
