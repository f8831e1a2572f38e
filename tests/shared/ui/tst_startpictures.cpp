/*
 * Compares pictures stored as raw pixels with the same pictures drawn afresh, and both with what
 * the programs hand out by name. A table of function pointers lets the same tests run over three
 * programs: the data functions make a row for each program, or for each recipe of each program,
 * and pass a pointer into that table. Recipes and kept pictures are matched by index, so the two
 * lists must be in the same order. A last test compares named pictures with direct calls of the
 * drawing functions.
 */
#include "caldrimont/mainwindow/mainpictures.h"
#include "pelltrax/pictures/mainpictures.h"
#include "wendrift/mainwindow/mainpictures.h"
#include "shared/ui/application.h"
#include "shared/ui/window.h"

#include <QImage>
#include <QTest>

// The pictures each main window starts with are kept from the build: each is
// the very picture its recipe draws, and under the conditions the tests run
// in (those of the build) the kept pixels are the ones shown.
namespace {

// The programs have the same functions in different namespaces; pointers to them let a test take
// the program as data.
struct Program {
    QList<suite::controls::PictureRecipe> (*recipes)();
    const suite::controls::KeptPictures &(*kept)();
    QPixmap (*shown)(const char *name);
};

// Test rows hold pointers to these elements, which stay valid because the array lives as long as
// the program.
const Program programs[] = {
    {caldrimont::mainpictures::startPictures, caldrimont::mainpictures::keptStartPictures,
     caldrimont::mainpictures::startPicture},
    {pelltrax::mainpictures::startPictures, pelltrax::mainpictures::keptStartPictures,
     pelltrax::mainpictures::startPicture},
    {wendrift::mainpictures::startPictures, wendrift::mainpictures::keptStartPictures,
     wendrift::mainpictures::startPicture},
};
// Runs parallel to the table above: the same index must mean the same program.
const char *const programNames[] = {"Caldrimont", "Pelltrax", "Wendrift"};
// Must equal the length of both arrays, or the loops would leave out a program or read past the
// end.
constexpr int ProgramCount = 3;

}  // namespace

// Lets a pointer to Program travel through a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(const Program *)

class TestStartPictures : public QObject {
    Q_OBJECT

    void eachProgram()
    {
        // This helper is not a slot, so Qt Test does not take it for a test.
        QTest::addColumn<const Program *>("program");
        for (int i = 0; i < ProgramCount; ++i)
            QTest::newRow(programNames[i]) << &programs[i];
    }

private slots:
    // Runs once, ahead of all data functions and tests, so the substitutions hold for everything
    // drawn here.
    void initTestCase() { suite::installFontSubstitutions(); }

    void keptUnderTheConditionsOfTheBuild_data() { eachProgram(); }
    void keptUnderTheConditionsOfTheBuild()
    {
        QFETCH(const Program *, program);
        QCOMPARE(QByteArray(program->kept().conditions), suite::controls::drawingConditions());
        // keptEqualsDrawn() uses a recipe's index in the kept pictures without a bounds check, so
        // the counts must agree.
        QCOMPARE(program->kept().count, int(program->recipes().size()));
    }

    void keptEqualsDrawn_data()
    {
        QTest::addColumn<const Program *>("program");
        QTest::addColumn<int>("index");
        for (int p = 0; p < ProgramCount; ++p) {
            const QList<suite::controls::PictureRecipe> recipes = programs[p].recipes();
            // Gives rows such as "Pelltrax title". The index is passed on, since it finds both the
            // recipe and the kept picture.
            for (int i = 0; i < recipes.size(); ++i)
                QTest::addRow("%s %s", programNames[p], recipes.at(i).name) << &programs[p] << i;
        }
    }
    void keptEqualsDrawn()
    {
        QFETCH(const Program *, program);
        QFETCH(int, index);
        const suite::controls::PictureRecipe recipe = program->recipes().at(index);
        const QImage drawn = recipe.draw(recipe.size).toImage();
        // Checked first, because two null images would compare as equal.
        QVERIFY(!drawn.isNull());
        const QImage shown = program->shown(recipe.name).toImage();
        QCOMPARE(shown.size(), recipe.size);
        QCOMPARE(shown.format(), drawn.format());
        QCOMPARE(shown, drawn);
        const suite::controls::KeptPicture &kept = program->kept().pictures[index];
        QCOMPARE(QByteArray(kept.name), QByteArray(recipe.name));
        // This QImage uses the kept pixels in place without copying them, so they must outlive it.
        // It tests the stored data directly, whatever way startPicture() came by its picture.
        QCOMPARE(QImage(kept.pixels, kept.width, kept.height, kept.bytesPerLine, QImage::Format(kept.format)), drawn);
    }

    // The recipes draw what the windows drew before: the drawing functions
    // at the sizes the windows give them.
    void recipesAreTheWindowsPictures()
    {
        // Toolbar pictures are numbered from 1, so the names run from "toolbar1" to "toolbar7".
        for (int i = 1; i <= 7; ++i) {
            const QByteArray name = "toolbar" + QByteArray::number(i);
            QCOMPARE(caldrimont::mainpictures::startPicture(name).toImage(),
                     caldrimont::mainpictures::toolbarIcon(i).toImage());
            QCOMPARE(pelltrax::mainpictures::startPicture(name).toImage(),
                     pelltrax::mainpictures::toolbarIcon(i).toImage());
        }
        // Images of different sizes are unequal, so these comparisons also fix the size each
        // recipe uses.
        QCOMPARE(caldrimont::mainpictures::startPicture("title").toImage(),
                 caldrimont::mainpictures::titleBackground(QSize(suite::px(6255), suite::px(2895))).toImage());
        QCOMPARE(caldrimont::mainpictures::startPicture("marqueeCover").toImage(),
                 caldrimont::mainpictures::marqueeCover(QSize(suite::px(4620), suite::px(360))).toImage());
        QCOMPARE(pelltrax::mainpictures::startPicture("title").toImage(),
                 pelltrax::mainpictures::titlePicture(suite::twipsRect(5280, 900, 6210, 2700).size()).toImage());
        QCOMPARE(pelltrax::mainpictures::startPicture("panel1").toImage(),
                 pelltrax::mainpictures::panelBackground(QSize(suite::px(3045), suite::px(1080)), 1).toImage());
        // The digits in the name are the two arguments: "stack21" is stackIcon(2, 1).
        QCOMPARE(pelltrax::mainpictures::startPicture("stack21").toImage(),
                 pelltrax::mainpictures::stackIcon(2, 1, QSize(40, 40)).toImage());
        QCOMPARE(wendrift::mainpictures::startPicture("cable").toImage(),
                 wendrift::mainpictures::cablePicture(suite::twipsRect(5880, 420, 5460, 4080).size()).toImage());
        // Frames count from 0, and their names come from a table instead of being built from the
        // number.
        for (int i = 0; i < wendrift::mainpictures::IconFrames; ++i)
            QCOMPARE(wendrift::mainpictures::startPicture(wendrift::mainpictures::iconFrameNames[i]).toImage(),
                     wendrift::mainpictures::iconFrame(i, suite::twipsRect(10800, 6480, 480, 480).size()).toImage());
        QVERIFY(caldrimont::mainpictures::startPicture("no such picture").isNull());
    }
};

QTEST_MAIN(TestStartPictures)
#include "tst_startpictures.moc"
