#include "caldrimont/conductors/conductordata.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/conductors/conductorwindows.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

class TestGenDataWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::ConductorWindows> env;

    GenData *open()
    {
        ProgramCode = 310;
        GenData *w = genDataSlot().show();
        return w;
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init()
    {
        env = std::make_unique<suite::test::ConductorWindows>();
        ConductorSet.ConductorKind = QStringLiteral("ACSR");
    }
    void cleanup() { env.reset(); }

    void firstOpeningMakesDefaultACSRActive()
    {
        LoadDefaultAAAC();
        ConductorSet.ConductorKind = QStringLiteral("AAAC");
        GenData *w = open();
        QCOMPARE(int(ResultCode), 20);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("ACSR"));
        QCOMPARE(env->label, QStringLiteral("Default ACSR cond. data"));
        QCOMPARE(CondTable.CondName[0], QStringLiteral("SQUIRREL"));
        QCOMPARE(w->Label8[9]->text(), QStringLiteral("DOG "));
        QCOMPARE(w->Text7[9]->text(), QStringLiteral("65"));
        QCOMPARE(w->Text8[0]->text(), QStringLiteral(".00"));
        QCOMPARE(w->Text9[19]->text(), QStringLiteral(".00"));
        QVERIFY(!w->Text1->isEnabled());  // constants locked
        QVERIFY(w->Option1->isChecked() && w->Option7->isChecked() && w->Option10->isChecked());
        QVERIFY(w->Text12->isEnabled());
        QCOMPARE(w->d1, 700.0f);
        QCOMPARE(w->windowTitle(), QStringLiteral("Overhead Line Conductor Setup"));
    }

    void aaacDefaultTakesEffectAtOnce()
    {
        GenData *w = open();
        w->Option2->click();
        QCOMPARE(int(ResultCode), 23);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("AAAC"));
        QCOMPARE(env->label, QStringLiteral("Default AAAC cond. data"));
        QCOMPARE(w->Label8[13]->text(), QStringLiteral("AAAC37/4.00"));
        QCOMPARE(w->Text7[13]->text(), QStringLiteral("291"));
        QCOMPARE(w->Text8[13]->text(), QStringLiteral(".00"));
        QCOMPARE(w->Label11[0]->text(), QStringLiteral("Numb.of Strands"));
        QCOMPARE(w->Label11[1]->text(), QStringLiteral("Numb.of Strands"));
        const QStringList counts{w->Text9[0]->text(), w->Text9[5]->text(), w->Text9[10]->text(), w->Text9[14]->text()};
        QCOMPARE(counts, (QStringList{"7", "19", "37", "61"}));
        QVERIFY(!w->Text9[14]->isEnabled());
        w->Cancel->click();
        QCOMPARE(int(ProgramCode), 0);
        QCOMPARE(int(ResultCode), 23);  // not undone
        QCOMPARE(env->calls, QStringList{"main"});
        QVERIFY(!w->isVisible());
    }

    void homeKeepsProgramCode()
    {
        GenData *w = open();
        w->Homez->trigger();
        QCOMPARE(int(ProgramCode), 310);
        QCOMPARE(env->calls, QStringList{"main"});
        QVERIFY(!w->isVisible());
        QVERIFY(genDataSlot().isLoaded());
    }

    void constantsFailures_data()
    {
        QTest::addColumn<QStringList>("typed");  // box=text
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");  // box=text after the failure
        QTest::newRow("aluminium 2.9")
            << QStringList{"0=2.9", "2=45"}
            << "Ultimate Tensile Strength of Aluminium\r\nmust lie between 3 and 30 kg/ sq.mm." << QStringList{"0=13", "2=45"};
        QTest::newRow("steel res 350, copper 0")
            << QStringList{"5=350", "3=0"} << "Electrical Resistivity of copper must lie\r\nbetween 5 and 30 ohm sq.mm./km"
            << QStringList{"3=17.86", "5=350"};
    }
    void constantsFailures()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        GenData *w = open();
        w->OpenToEdit->click();
        QVERIFY(w->Text1->isEnabled());
        QVERIFY(!w->Option2->isEnabled());
        for (const QString &t : typed)
            w->constantBox[std::size_t(t.section('=', 0, 0).toInt())]->setText(t.section('=', 1));
        w->AllSet->click();
        QVERIFY(!w->accepted());
        QCOMPARE(env->responder().messageTexts(), QStringList{message});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        for (const QString &t : after)
            QCOMPARE(w->constantBox[std::size_t(t.section('=', 0, 0).toInt())]->text(), t.section('=', 1));
        QVERIFY(w->isVisible());
        QVERIFY(!env->calls.contains("show"));
    }

    void spacings_data()
    {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("99") << "99" << false;
        QTest::newRow("99.5") << "99.5" << true;
        QTest::newRow("12000") << "12000" << true;
        QTest::newRow("12000.5") << "12000.5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void spacings()
    {
        QFETCH(QString, d1);
        QFETCH(bool, accepted);
        GenData *w = open();
        w->Option9->click();
        w->Text12->setText(d1);
        w->AllSet->click();
        QCOMPARE(w->accepted(), accepted);
        if (accepted) {
            QVERIFY(env->responder().messageTexts().isEmpty());
            QVERIFY(!w->isVisible());
        } else {
            QCOMPARE(env->responder().messageTexts(),
                     QStringList{"Values of d must be between 100..12000\r\nCheck values of conductors separation(s)."});
            QCOMPARE(env->responder().last().icon, Icon::Critical);
            QCOMPARE(LineCase.MeanSpacing, 0.0);
            QCOMPARE(w->Text12->text(), d1);
            // The window still holds what it took from the box.
            QCOMPARE(w->d1, spacingValue(d1));
            QVERIFY(w->isVisible());
        }
    }

    void coupledD3()
    {
        GenData *w = open();
        w->Option9->click();
        w->Text12->setText("800");
        w->Text13->setText("900");
        w->Option11->click();
        QCOMPARE(w->Text14->text(), QStringLiteral("1700"));
        w->Text14->setText("5");
        QCOMPARE(w->Text14->text(), QStringLiteral("1700"));
        w->Text12->setText("1000");
        QCOMPARE(w->Text14->text(), QStringLiteral("1900"));
        w->Text12->clear();  // an emptied box during typing
        QCOMPARE(w->Text14->text(), QStringLiteral("900"));
        w->Option10->click();
        w->Text14->setText("5");
        QCOMPARE(w->Text14->text(), QStringLiteral("5"));
    }

    void calculatedACSRGoesToTheSheet()
    {
        GenData *w = open();
        w->Option9->click();
        QCOMPARE(int(ResultCode), 21);
        QCOMPARE(env->label, QStringLiteral("Calculated ACSR cond. data"));
        w->Text14->setText("1400");
        const double r20Before = CondTable.R20[0];
        w->AllSet->click();
        QVERIFY(w->accepted());
        QCOMPARE(qRound(LineCase.MeanSpacing * 100), 88194);
        QCOMPARE(int(ResultCode), 21);
        QCOMPARE(env->calls, (QStringList{"load 21", "show"}));
        QVERIFY(CondTable.R20[0] > 0);
        Q_UNUSED(r20Before);
        QVERIFY(!w->isVisible());
        QVERIFY(w->Text8[0]->text() != QStringLiteral(".00"));  // strand diameters shown
    }

    void defaultSetGoesToTheSheet()
    {
        GenData *w = open();
        w->AllSet->click();
        QCOMPARE(env->calls, (QStringList{"load 20", "show"}));
        QCOMPARE(LineCase.MeanSpacing, 700.0);
        QCOMPARE(MaterialConstants.AlUTS, 13.0);
        Q_UNUSED(w);
    }

    void ownAAACOpensTheEditor()
    {
        GenData *w = open();
        w->Option2->click();
        env->label = QStringLiteral("(unchanged)");
        w->Option4->click();
        QCOMPARE(int(ResultCode), 25);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("User's Type"));
        QCOMPARE(env->label, QStringLiteral("(unchanged)"));
        QVERIFY(!w->isVisible());
        AddCond *e = addCondSlot().get();
        QVERIFY(e && e->isVisible());
        QCOMPARE(e->Label5->text(), QStringLiteral("ADD AAAC DATA"));
        QVERIFY(e->Command9->isEnabled());
        QCOMPARE(CondTable.CondName[0], QStringLiteral("AAAC7/2.00"));
    }

    // Own data: the editor, loaded hidden for it, takes the setup window's
    // colour, asked for as an update of the editor.
    void ownDataColoursTheEditor_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("recorded") << true;
        QTest::newRow("carried out") << false;
    }
    void ownDataColoursTheEditor()
    {
        QFETCH(bool, recorded);
        GenData *w = open();
        std::unique_ptr<suite::test::RegistryRecorder> rec;
        if (recorded)
            rec = std::make_unique<suite::test::RegistryRecorder>(windows());
        w->Option4->click();
        const QColor colour(0xDC, 0xE6, 0xF0);
        if (rec) {
            QCOMPARE(rec->records(), (QStringList{"update AddCond #dce6f0", "show AddCond ACSR", "show AddCond ACSR"}));
            QVERIFY(!addCondSlot().isLoaded());
            return;
        }
        AddCond *e = addCondSlot().get();
        QVERIFY(e && e->isVisible());
        QVERIFY(e->centralWidget()->autoFillBackground());
        QCOMPARE(e->centralWidget()->palette().color(QPalette::Window), colour);
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), colour);
    }

    void ownDataEditorShowsTheSetItWorksOn()
    {
        GenData *w = open();
        w->Option2->click();
        w->Option4->click();
        AddCond *e = addCondSlot().get();
        QCOMPARE(e->Text2[1]->text(), QStringLiteral("AAAC7/2.00"));
        e->Backz->trigger();
        QVERIFY(w->isVisible());
        w->Option1->click();
        QCOMPARE(e->Text2[1]->text(), QStringLiteral("SQUIRREL"));
        QCOMPARE(e->Label5->text(), QStringLiteral("ADD ACSR DATA"));
    }

    void readyGoWithOwnDataPreparesTheSheet()
    {
        GenData *w = open();
        w->Option4->click();
        addCondSlot().get()->Backz->trigger();
        env->calls.clear();
        w->Text12->setText("800");
        w->AllSet->click();
        QVERIFY(w->accepted());
        QCOMPARE(env->calls, QStringList{"load 22"});  // prepared, not shown
        QVERIFY(!w->isVisible());
        QVERIFY(addCondSlot().get()->isVisible());
        QCOMPARE(qRound(LineCase.MeanSpacing), qRound(std::cbrt(800.0 * 700 * 700)));
        QCOMPARE(int(ResultCode), 22);
    }

    void closeBoxUnloads()
    {
        GenData *w = open();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!genDataSlot().isLoaded());
        QCOMPARE(env->calls, QStringList{"main"});
    }

    // What a choice does to the shared state (the choice's codes and texts
    // themselves are checked with the setup's checks).
    void choices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::newRow("ACSR default") << 0 << 0 << 20 << "ACSR";
        QTest::newRow("ACSR calculated") << 0 << 1 << 21 << "ACSR";
        QTest::newRow("ACSR own") << 0 << 2 << 22 << "User's Type";
        QTest::newRow("AAAC default") << 1 << 0 << 23 << "AAAC";
        QTest::newRow("AAAC calculated") << 1 << 1 << 24 << "AAAC";
        QTest::newRow("AAAC own") << 1 << 2 << 25 << "User's Type";
    }
    void choices()
    {
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(int, code);
        QFETCH(QString, kind);
        const auto t = ConductorType(type);
        const auto s = DataSource(source);
        LoadDefaultACSR();
        CondTable.CondName[0] = QStringLiteral("MINE");
        applyDataSetChoice(t, s);
        QCOMPARE(int(ResultCode), code);
        QCOMPARE(ConductorSet.ConductorKind, kind);
        if (s == DataSource::Own)
            QCOMPARE(CondTable.CondName[0], QStringLiteral("MINE"));  // the editor works on what is there
        else if (t == ConductorType::AAAC)
            QVERIFY(CondTable.CondName[0].startsWith(QStringLiteral("AAAC")));
        else
            QVERIFY(CondTable.CondName[0] != QStringLiteral("MINE"));
    }

    void render()
    {
        GenData *w = open();
        const QImage acsr = w->grab().toImage();
        QVERIFY(suite::test::painted(acsr));
        suite::test::saveScreenshot(acsr, QStringLiteral("gendata-acsr.png"));
        w->Option2->click();
        w->OpenToEdit->click();
        const QImage aaac = w->grab().toImage();
        QVERIFY(suite::test::painted(aaac));
        QVERIFY(aaac != acsr);
        suite::test::saveScreenshot(aaac, QStringLiteral("gendata-aaac.png"));
    }
};

QTEST_MAIN(TestGenDataWindow)
#include "tst_gendatawindow.moc"
