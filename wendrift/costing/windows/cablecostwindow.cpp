/*
 * Builds the cable cost window and runs its estimate. The constructor lays out the controls, reads
 * the rates file into CostingRates and then creates the rates dialog on that same member, so rates
 * confirmed there are used by the next estimate. For a run, the checked buttons and the size
 * become a CostChoice, which goes to findCableCost() with the typed date; a refusal is shown as a
 * message, and a result is saved and put into the boxes. The voltage grade decides which of the
 * armour and insulation options can be picked.
 */
#include "wendrift/costing/windows/cablecostwindow.h"

#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/exit/programexit.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "wendrift/costing/windows/ratesconswindow.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace wendrift {

// The slot is made at the first call and lives until the program ends, so callers share one
// window.
suite::WindowSlot<CableCost> &cableCostSlot()
{
    static suite::WindowSlot<CableCost> slot;
    return slot;
}

CableCost::CableCost(QWidget *parent) : suite::WorkWindow(windows(), windowname::CableCost, parent)
{
    // The sizes are the program's standard ones, written again as they stand.
    Cables.CableSizeMM2 = standardCableTables().CableSizeMM2;
    // The order matters: build() creates the Combo1 filled below, and ReadRatesFile() has to come
    // before the dialog, whose constructor copies the rates into its boxes.
    build();
    ReadRatesFile();
    ratesDialog = new RatesCons(CostingRates, this);
    for (int k = 0; k < CableRows; ++k)
        Combo1->addItem(suite::plainNumber(Cables.CableSizeMM2[k]));
    // Set after the items are added, since an empty box has no row 9 to select. It is the tenth
    // size, the same as the default sizeRow of CostChoice.
    Combo1->setCurrentIndex(9);
}

void CableCost::build()
{
    setObjectName(windowname::CableCost);
    setWindowTitle(QStringLiteral("Cable Cost Estimation"));
    // CustomizeWindowHint drops the default title bar buttons, so the wanted ones are named here.
    // Maximise is left out, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::controls::captionFont());
    Home = addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Home"), [this] { goHome(Leaving::Hide); });
    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Options"));
    Update = options->addAction(QStringLiteral("Change &Rates/ Constants"));
    Update->setObjectName(QStringLiteral("Update"));
    connect(Update, &QAction::triggered, this, [this] { ratesDialog->show(); });
    options->addSeparator();
    CuAlCostDiff = options->addAction(QStringLiteral("Al to Copper Cost &Difference"));
    CuAlCostDiff->setObjectName(QStringLiteral("CuAlCostDiff"));
    connect(CuAlCostDiff, &QAction::triggered, this, &CableCost::ShowCopperCostTable);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(640, 466);
    // The menu bar takes its height from the window, so it is added on top of the client's 466
    // pixels; otherwise the lowest buttons would lose room.
    setFixedSize(640, 466 + menuBar()->sizeHint().height());
    buildChoices();
    buildResults();
}

void CableCost::buildChoices()
{
    struct Group {
        QList<QRadioButton *> *options;
        const char *name, *caption;
        QStringList captions;
        QRect geometry;
    };
    // The order of the captions is a contract with choice(): a button's position becomes the
    // number stored in CostChoice, so 3½-Core must stay second to mean core 1.
    const Group groups[] = {
        {&Option1, "Option1", "VOLTAGE", {"650/1100 V", "3300 V", "6600 V", "11000 V", "33000 V"}, QRect(8, 6, 150, 176)},
        {&Option2, "Option2", "Conductor", {"Aluminum", "Copper"}, QRect(166, 6, 150, 84)},
        {&Option3, "Option3", "Core", {"3-Core", "3½-Core", "4-Core"}, QRect(324, 6, 150, 112)},
        {&Option4, "Option4", "Armouring", {"Armoured", "Un-Armoured"}, QRect(166, 98, 150, 84)},
        {&Option5, "Option5", "Insulation", {"PVC", "XLPE", "PILC"}, QRect(482, 6, 150, 112)},
    };
    for (const Group &g : groups) {
        auto *frame = new QGroupBox(QString::fromLatin1(g.caption), centralWidget());
        frame->setGeometry(g.geometry);
        // Buttons stand 28 pixels apart, so the fifth voltage starts at 22 + 4 * 28 = 134 and ends
        // at 158, inside its frame of 176. A longer list needs a taller frame.
        for (int k = 0; k < g.captions.size(); ++k) {
            QRadioButton *o = suite::controls::option(frame, g.captions.at(k), QRect(12, 22 + k * 28, 130, 24),
                                                      QStringLiteral("%1_%2").arg(QLatin1String(g.name)).arg(k));
            o->setAccessibleName(g.captions.at(k));
            g.options->append(o);
        }
        // One option of each group is checked from the start, so choice() has a selection to find
        // before the user clicks anything.
        g.options->first()->setChecked(true);
    }
    for (QRadioButton *o : std::as_const(Option1))
        connect(o, &QRadioButton::clicked, this, &CableCost::Option1_Click);
    // The state Option1_Click() gives for the first grade, where PILC cannot be picked. It is set
    // by hand because setChecked() does not emit clicked, so the handler has not run yet.
    Option5.at(2)->setEnabled(false);

    suite::controls::label(centralWidget(), QStringLiteral("Select Cable CS Area in sq.mm."), QRect(12, 194, 250, 24));
    Combo1 = new QComboBox(centralWidget());
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(270, 194, 100, 24);
    Combo1->setAccessibleName(QStringLiteral("Cable CS Area in sq.mm."));
    suite::controls::label(centralWidget(), QStringLiteral("Enter Date of costing 'dd/MM/yy'."), QRect(12, 224, 250, 24));
    Text3 = suite::controls::box(centralWidget(), QRect(270, 224, 100, 24), QStringLiteral("Text3"),
                                 QStringLiteral("01/06/03"));
    Text3->setAccessibleName(QStringLiteral("Date of costing"));
}

void CableCost::buildResults()
{
    auto *frame = new QGroupBox(QStringLiteral("RESULTS"), centralWidget());
    frame->setGeometry(8, 256, 624, 150);
    struct Row {
        QLineEdit **box;
        QLabel **date;
        const char *name, *caption;
    };
    // A null date marks the row whose caption already holds its fixed date. The other two rows get
    // a separate label, which Execution_Click() rewrites with the typed date.
    const Row rows[] = {
        {&Text2, nullptr, "Text2", "Cable Cost/km as on 01.06.2003. '000 "},
        {&Text4, &Label8, "Text4", "Cost inflation as on"},
        {&Text5, &Label7, "Text5", "Net cost of Cable/km as on"},
    };
    for (int k = 0; k < 3; ++k) {
        const int top = 26 + k * 40;
        suite::controls::label(frame, QString::fromLatin1(rows[k].caption), QRect(12, top, 270, 26));
        if (rows[k].date) {
            *rows[k].date = suite::controls::label(frame, QStringLiteral("01.06.03"), QRect(282, top, 200, 26));
            (*rows[k].date)->setObjectName(k == 1 ? QStringLiteral("Label8") : QStringLiteral("Label7"));
        }
        *rows[k].box = suite::controls::box(frame, QRect(490, top, 120, 26), QString::fromLatin1(rows[k].name),
                                            QStringLiteral("0.00"));
        (*rows[k].box)->setReadOnly(true);
        (*rows[k].box)->setAccessibleName(QString::fromLatin1(rows[k].caption));
    }
    Homez = suite::controls::button(centralWidget(), QStringLiteral("Home"), QRect(150, 420, 140, 34),
                                    QStringLiteral("Homez"));
    Execution = suite::controls::button(centralWidget(), QStringLiteral("Find Cable Cost"), QRect(350, 420, 140, 34),
                                        QStringLiteral("Execution"));
    connect(Homez, &QPushButton::clicked, this, [this] { goHome(Leaving::Hide); });
    connect(Execution, &QPushButton::clicked, this, &CableCost::Execution_Click);
}

// Leaves a full set of rates in CostingRates on each path: the defaults when the file is missing
// or the read fails, and the file's leading good values completed by defaults when it is damaged.
void CableCost::ReadRatesFile()
{
    const QString path = suite::folders::inProgramFolder(QString::fromLatin1(RatesFileName));
    if (!QFile::exists(path)) {
        suite::prompt::message(this, missingRatesMessage());
        // The defaults are in force before the file is written, so the estimate does not depend on
        // the write succeeding.
        CostingRates = defaultRates();
        suite::prompt::guarded(this, [&path] { suite::saveWholeFile(path, ratesFileBytes(defaultRates())); });
        return;
    }
    RatesRead read;
    // A fresh RatesRead holds zeros, so after a failed read the defaults have to be put in here.
    // The damage message is for a file that was read but held fewer than five good values.
    if (!suite::prompt::guarded(this, [&] { read = readRatesBytes(suite::readWholeFile(path)); }))
        read.rates = defaultRates();
    else if (read.damaged())
        suite::prompt::message(this, damagedRatesMessage(read.valuesRead), suite::prompt::Icon::Warning);
    CostingRates = read.rates;
}

// Starts by enabling the options of the four other groups, so that limits set by the previous
// grade do not linger, and then disables what the new grade rules out.
void CableCost::Option1_Click()
{
    for (const QList<QRadioButton *> *group : {&Option2, &Option3, &Option4, &Option5})
        for (QRadioButton *o : *group)
            o->setEnabled(true);
    // The distance from the start of the list is the grade's number: 0 for 650/1100 V, 4 for 33000
    // V.
    const int grade = int(std::find_if(Option1.cbegin(), Option1.cend(), [](QRadioButton *o) { return o->isChecked(); }) -
                          Option1.cbegin());
    if (grade == 0) {
        Option5.at(2)->setEnabled(false);
        return;
    }
    Option4.at(1)->setEnabled(false);
    // XLPE is the one insulation left at 33000 V. Checking it also clears a PVC or PILC chosen
    // before, which disabling alone would leave selected.
    if (grade == 4) {
        Option5.at(0)->setEnabled(false);
        Option5.at(2)->setEnabled(false);
        Option5.at(1)->setChecked(true);
    }
}

// Reads the buttons anew at each call, so nothing has to be kept in step with them. With Copper
// and 3½-Core checked it gives copper true and core 1.
CostChoice CableCost::choice() const
{
    auto selected = [](const QList<QRadioButton *> &group) {
        for (int k = 0; k < group.size(); ++k)
            if (group.at(k)->isChecked())
                return k;
        return 0;
    };
    CostChoice c;
    c.voltage = selected(Option1);
    c.copper = selected(Option2) == 1;
    c.core = selected(Option3);
    c.armoured = selected(Option4) == 0;
    c.insulation = selected(Option5);
    // currentIndex() is -1 when nothing is selected; the first size is taken then, so that sizeRow
    // is never negative.
    c.sizeRow = std::max(0, Combo1->currentIndex());
    return c;
}

void CableCost::Execution_Click()
{
    const CostRun run = findCableCost(choice(), CostingRates, Text3->text(), currentCableTables());
    // Returning before any box is set leaves the results of the last good run on show.
    if (!run.ok) {
        suite::prompt::message(this, run.message, suite::prompt::Icon::Warning);
        return;
    }
    // The cost is shown whether or not the file of the run could be written.
    suite::prompt::guarded(this, [&run] {
        suite::saveWholeFile(suite::folders::inProgramFolder(QString::fromLatin1(RecentRunFileName)),
                             run.recentRunBytes);
    });
    Text2->setText(suite::formatMask(run.cost, QStringLiteral("######0.00")));
    // With 01/06/04 typed and run.months at 12, the label reads "01/06/04 (12 months)".
    Label8->setText(Text3->text() + QStringLiteral(" (") + QString::number(run.months) + QStringLiteral(" months)"));
    Text4->setText(suite::formatMask(run.inflation, QStringLiteral("###0.00")));
    Label7->setText(Text3->text());
    Text5->setText(suite::formatMask(run.netCost, QStringLiteral("######0.00")));
}

void CableCost::ShowCopperCostTable()
{
    // The core option is the index into CoreFactors: 0 gives 3, 1 gives 3.5 and 2 gives 4. The
    // table thus follows the cores selected now, without a cost run first.
    suite::prompt::message(this, copperCostTable(CostingRates, CoreFactors[choice().core], currentCableTables()));
}

void CableCost::closeEvent(QCloseEvent *event)
{
    // The close box ends the program at once: no usage record is written.
    event->accept();
    suite::exitProcess(0);
}

}  // namespace wendrift
