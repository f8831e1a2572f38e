#include "caldrimont/analyses/windows/areaindexwindow.h"

#include "caldrimont/analyses/windows/economicframe.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace caldrimont {

namespace {

using suite::controls::setTextColour;
using suite::prompt::Icon;

// The window's labels each have a font of their own.
QLabel *label(const QString &text, QWidget *parent, const QRect &geom, const QFont &font)
{
    QLabel *l = suite::controls::label(parent, text, geom);
    l->setFont(font);
    return l;
}

}  // namespace

AreaConstantC::AreaConstantC(QWidget *parent) : suite::WorkWindow(windows(), windowname::AreaConstantC, parent)
{
    const EconomicMenu menu = setUpEconomicFrame(
        this, QStringLiteral("Finding Area Constant "), QStringLiteral("&Help"), QStringLiteral("Help"),
        [this] { Home_Click(); },
        [this] { suite::showHelpKeyword(this, QStringLiteral("CONTENTS OF THIS HELP FILE")); });
    Exits = menu.Exits;
    Home = menu.Home;
    About = menu.About;
    Help = menu.Help;

    const QFont normal = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont bold = suite::controls::captionFont();
    const QFont small = suite::designFont(QStringLiteral("Arial"), 7);
    const QFont boxFont = suite::controls::captionFont();

    auto *central = new QWidget(this);
    setCentralWidget(central);
    central->setFixedSize(800, 536);

    auto *title = label(QStringLiteral("FINDING CONDUCTOR AREA INDEX"), central, QRect(8, 4, 784, 30),
                        suite::designFont(QStringLiteral("Times New Roman"), 16, true));
    title->setAlignment(Qt::AlignCenter);
    setTextColour(title, QColor(0, 0, 160));

    // Method 1.
    auto *m1 = new QGroupBox(QStringLiteral("Method 1"), central);
    m1->setFont(bold);
    m1->setGeometry(8, 38, 474, 352);
    label(QStringLiteral("In the input boxes below, enter cs area in sq.mm.and cost of conductors/ km in currency Unit."),
          m1, QRect(10, 18, 456, 30), normal)
        ->setWordWrap(true);
    for (int col = 0; col < 2; ++col)
        label(QStringLiteral("sq.mm.        Cost/km"), m1, QRect(10 + col * 232 + 96, 50, 130, 16), bold);
    const auto &names = areaCostRowNames();
    for (int i = 0; i < AreaCostRows; ++i) {
        const int col = i < 7 ? 0 : 1;
        const int row = i < 7 ? i : i - 7;
        const int x = 10 + col * 232;
        const int y = 70 + row * 27;
        Label3[i] = label(names[i], m1, QRect(x, y + 3, 92, 18), bold);
        setTextColour(Label3[i], QColor(128, 0, 0));
        Text2[i] = suite::controls::box(m1, QRect(x + 94, y, 50, 23), QStringLiteral("Text2_%1").arg(i + 1));
        Text1[i] = suite::controls::box(m1, QRect(x + 148, y, 72, 23), QStringLiteral("Text1_%1").arg(i + 1));
        for (QLineEdit *e : {Text2[i], Text1[i]})
            e->setFont(boxFont);
    }
    const auto button = [&bold](const char *name, const QString &caption, QWidget *parent, const QRect &geom) {
        QPushButton *b = suite::controls::button(parent, caption, geom, QString::fromLatin1(name));
        b->setFont(bold);
        return b;
    };
    const struct {
        QPushButton *AreaConstantC::*control;
        const char *name;
        const char *caption;
    } method1Buttons[] = {
        {&AreaConstantC::OpenOld, "OpenOld", "Open Old"},     {&AreaConstantC::Reset, "Reset", "2004 (India)"},
        {&AreaConstantC::Setzero, "Setzero", "Clear All"},    {&AreaConstantC::Calculate, "Calculate", "Calculate k"},
        {&AreaConstantC::SaveData, "SaveData", "Save Data"},
    };
    const int bw = 86;
    int bx = 10;
    for (const auto &b : method1Buttons) {
        this->*b.control = button(b.name, QString::fromLatin1(b.caption), m1, QRect(bx, 292, bw, 28));
        bx += bw + 5;
    }
    label(QStringLiteral("Calculated value of Area Index k as on Data Date:"), m1, QRect(10, 326, 330, 18), bold);
    Label6 = label(QString(), m1, QRect(340, 324, 120, 22), suite::designFont(QStringLiteral("Arial"), 11, true));
    Label6->setObjectName(QStringLiteral("Label6"));
    setTextColour(Label6, QColor(0, 0, 200));

    // Method 2.
    auto *m2 = new QGroupBox(QStringLiteral("Method 2"), central);
    m2->setFont(bold);
    m2->setGeometry(490, 38, 302, 228);
    label(QStringLiteral("Inflation Method"), m2, QRect(10, 16, 282, 16), bold)->setAlignment(Qt::AlignHCenter);
    label(QStringLiteral("Value of Area Index k on a given date"), m2, QRect(10, 38, 216, 16), normal);
    Text3 = suite::controls::box(m2, QRect(228, 34, 64, 23));
    label(QStringLiteral("(Assuming k=2030 as on 01.01.2004)"), m2, QRect(10, 54, 216, 14), small);
    label(QStringLiteral("Total inflation % from above date till date"), m2, QRect(10, 70, 210, 30), normal)
        ->setWordWrap(true);
    Text4 = suite::controls::box(m2, QRect(228, 72, 64, 23));
    auto *example = label(QStringLiteral("e.g: 1-4-2004 to 31-3-2005 = 6.5%\n"
                                         "1-4-2005 to 31-3-2006 = 7.5%\n"
                                         "1-4-2006 to 25-5-2007= 0.9%\n"
                                         "Assuming today as 25-5-2007\n"
                                         "Total inflation till assumed date = 14.9%"),
                          m2, QRect(10, 98, 200, 70), small);
    setTextColour(example, QColor(90, 90, 90));
    FindK = button("FindK", QStringLiteral("Find k"), m2, QRect(214, 120, 78, 28));
    Label13 = label(QString(), m2, QRect(10, 190, 282, 24), suite::designFont(QStringLiteral("Arial"), 10, true));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setFrameShape(QFrame::Panel);
    Label13->setFrameShadow(QFrame::Sunken);
    setTextColour(Label13, QColor(0, 0, 200));
    for (QLineEdit *e : {Text3, Text4})
        e->setFont(boxFont);

    // Method 3.
    auto *m3 = new QGroupBox(QStringLiteral("Method 3"), central);
    m3->setFont(bold);
    m3->setGeometry(490, 270, 302, 120);
    label(QStringLiteral("  Enter cost of one kg of Aluminium in your currency"), m3, QRect(6, 20, 290, 16), normal);
    Text7 = suite::controls::box(m3, QRect(110, 40, 80, 23));
    label(QStringLiteral(" Area Index"), m3, QRect(10, 80, 80, 16), bold);
    label(QStringLiteral("k="), m3, QRect(92, 80, 20, 16), bold);
    Text8 = suite::controls::box(m3, QRect(110, 76, 80, 23));
    Text8->setReadOnly(true);
    for (QLineEdit *e : {Text7, Text8})
        e->setFont(boxFont);

    // International Utility.
    auto *cur = new QGroupBox(QStringLiteral("International Utility"), central);
    cur->setFont(bold);
    cur->setGeometry(8, 396, 784, 132);
    label(QStringLiteral("Enter Indian Rupee equivalence of your currency"), cur, QRect(10, 20, 400, 16), bold);
    label(QStringLiteral("My country's currency"), cur, QRect(10, 42, 170, 16), normal);
    Text6 = suite::controls::box(cur, QRect(10, 60, 70, 23));
    Text9 = suite::controls::box(cur, QRect(86, 60, 100, 23));
    label(QStringLiteral("= >     Rs."), cur, QRect(196, 64, 70, 16), bold);
    label(QStringLiteral("Indian Rupees"), cur, QRect(270, 42, 100, 16), normal);
    Text5 = suite::controls::box(cur, QRect(270, 60, 80, 23));
    for (QLineEdit *e : {Text6, Text9, Text5})
        e->setFont(boxFont);
    label(QStringLiteral("Conductor Area Index of January 2004:"), cur, QRect(10, 96, 230, 16), normal);
    label(QStringLiteral("k=2030 (INDIA) =>"), cur, QRect(240, 96, 116, 16), bold);
    Label20 = label(QString(), cur, QRect(364, 94, 192, 20), suite::designFont(QStringLiteral("Arial"), 9, true));
    Label20->setObjectName(QStringLiteral("Label20"));
    setTextColour(Label20, QColor(0, 0, 200));
    SetToRs = button("SetToRs", QStringLiteral("Set To Rs."), cur, QRect(560, 28, 210, 32));
    Convert = button("Convert", QStringLiteral("Convert Currency and k "), cur, QRect(560, 70, 210, 32));

    // Status bar: last command, program, date, time.
    const QStringList tips{QStringLiteral("Area Index"), QStringLiteral("A Program from Kavro"),
                           QStringLiteral("Today is"), QStringLiteral("Time now is")};
    const int widths[4] = {430, 150, 100, 100};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setToolTip(tips[i]);
        StatusPanels[i]->setFrameShape(QFrame::Panel);
        StatusPanels[i]->setFrameShadow(QFrame::Sunken);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(StatusPanels[i], i == 0 ? 1 : 0);
    }
    statusBar()->setSizeGripEnabled(false);
    StatusPanels[1]->setText(QStringLiteral("Kavro for OHL"));
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &AreaConstantC::updateClock);
    m_clock->start(1000);
    updateClock();
    setFixedSize(800, 536 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    for (QPushButton *b : {OpenOld, Reset, Setzero, Calculate, SaveData})
        suite::addHoverFeedback(b, suite::HoverStyle{QColor(), suite::vbColor(0xFFFFC0)});
    for (QPushButton *b : {Convert, SetToRs})
        suite::addHoverFeedback(b, suite::HoverStyle{QColor(), suite::vbColor(0xC0C0FF)});
    suite::addHoverFeedback(FindK, suite::HoverStyle{QColor(), suite::vbColor(0xC0E0FF)});

    connect(Reset, &QPushButton::clicked, this, &AreaConstantC::Reset_Click);
    connect(Setzero, &QPushButton::clicked, this, &AreaConstantC::Setzero_Click);
    connect(Calculate, &QPushButton::clicked, this, &AreaConstantC::Calculate_Click);
    connect(FindK, &QPushButton::clicked, this, &AreaConstantC::FindK_Click);
    connect(Text7, &QLineEdit::textChanged, this, &AreaConstantC::Text7_Change);
    connect(Convert, &QPushButton::clicked, this, &AreaConstantC::Convert_Click);
    connect(SetToRs, &QPushButton::clicked, this, &AreaConstantC::SetToRs_Click);
    connect(SaveData, &QPushButton::clicked, this, &AreaConstantC::SaveData_Click);
    connect(OpenOld, &QPushButton::clicked, this, &AreaConstantC::OpenOld_Click);

    Form_Load();
}

void AreaConstantC::Form_Load()
{
    Reset_Click();
    Label6->setText(QStringLiteral("2030"));
    Text3->setText(QStringLiteral("2030"));
    Text4->setText(QStringLiteral("14.9"));
    Text5->setText(QStringLiteral("49.55"));
    Text6->setText(QStringLiteral("1.00"));
    Text9->setText(QStringLiteral("Dollar"));
    Label13->setText(QStringLiteral("Value on 01/01/04    2030"));
    Label20->setText(QStringLiteral("k= Value (Your Country)"));
    Text7->setText(QStringLiteral("138"));
    Text7_Change();
    // A conversion stays in force across closing and opening the window: a
    // second one would scale the converted money once more.
    Convert->setEnabled(!CommonTables.CurrencyConversionInForce);
    SetToRs->setEnabled(true);
}

void AreaConstantC::setStatus(const QString &text) { StatusPanels[0]->setText(text); }

QString AreaConstantC::statusText() const { return StatusPanels[0]->text(); }

void AreaConstantC::updateClock()
{
    const QDateTime now = suite::clock::now();
    StatusPanels[2]->setText(suite::dates::shortDate(now.date()));
    StatusPanels[3]->setText(suite::dates::longTime(now.time()));
}

AreaCostTexts AreaConstantC::areaTexts() const
{
    AreaCostTexts t;
    for (int i = 0; i < AreaCostRows; ++i)
        t[i] = Text2[i]->text();
    return t;
}

AreaCostTexts AreaConstantC::costTexts() const
{
    AreaCostTexts t;
    for (int i = 0; i < AreaCostRows; ++i)
        t[i] = Text1[i]->text();
    return t;
}

void AreaConstantC::Reset_Click()
{
    for (int i = 0; i < AreaCostRows; ++i) {
        Text2[i]->setText(suite::plainNumber(areaCosts2004Areas()[i]));
        Text1[i]->setText(suite::plainNumber(areaCosts2004Costs()[i]));
    }
    setStatus(QStringLiteral("Cost per km DATA are that of India for the year 2004"));
}

void AreaConstantC::Setzero_Click()
{
    for (int i = 0; i < AreaCostRows; ++i) {
        Text2[i]->clear();
        Text1[i]->clear();
    }
    setStatus(QStringLiteral("Clear all data cells"));
}

void AreaConstantC::Calculate_Click()
{
    const AreaIndexFromCosts r = areaIndexFromCosts(areaTexts(), costTexts());
    switch (r.kind) {
    case AreaIndexFromCosts::NegativeArea:
        suite::prompt::message(this, QStringLiteral("Cross sectional area of conductor can not be negative."),
                               Icon::Critical);
        Text2[r.row]->clear();
        return;
    case AreaIndexFromCosts::NegativeCost:
        suite::prompt::message(this, QStringLiteral("Conductor cost can not be negative."), Icon::Critical);
        Text1[r.row]->clear();
        return;
    case AreaIndexFromCosts::NoResult:
        return;  // no row with both an area and a cost, or k beyond 32767
    case AreaIndexFromCosts::Found:
        Label6->setText(suite::plainNumber(r.k));
        setStatus(QStringLiteral("Calculate area index based on given data"));
        return;
    }
}

void AreaConstantC::FindK_Click()
{
    setStatus(QStringLiteral("Find area index based on inflation of currency value"));
    const double a = suite::numericValue(Text3->text()).value_or(0.0);
    if (!(a > 0)) {
        suite::prompt::message(this, QStringLiteral("Conductor Area constant must be a positive value."),
                               Icon::Critical);
        Text3->setText(QStringLiteral("2030"));
        return;
    }
    const double p = suite::numericValue(Text4->text()).value_or(0.0);
    if (p < 1) {
        suite::prompt::message(this, QStringLiteral("Sum of Percentage inflation should be a positive value greater than 1."),
                               Icon::Critical);
        Text4->setText(QStringLiteral("14.9"));
        return;
    }
    const std::optional<qint16> k = inflatedAreaIndex(a, p);
    if (!k) {
        suite::prompt::message(this, QStringLiteral("The value of k found is too large (more than 32767)."),
                               Icon::Critical);
        return;
    }
    Label13->setText(QStringLiteral("Value on ") + suite::dates::shortDate(suite::clock::today())
                     + QStringLiteral("    ") + suite::plainNumber(*k));
}

void AreaConstantC::Text7_Change() { Text8->setText(aluminiumPriceAreaIndex(Text7->text())); }

void AreaConstantC::Convert_Click()
{
    setStatus(QStringLiteral("Convert currency and area index of my choice"));
    const double r = suite::numericValue(Text5->text()).value_or(0.0);
    if (!(r > 0)) {
        suite::prompt::message(this, QStringLiteral("Rupee value must be a positive number."), Icon::Critical);
        Text5->setText(QStringLiteral("49.55"));
        return;
    }
    const double m = suite::numericValue(Text6->text()).value_or(0.0);
    if (!(m > 0)) {
        suite::prompt::message(this, QStringLiteral("Rupee Equivalent must be a positive number."), Icon::Critical);
        Text6->setText(QStringLiteral("1.00"));
        return;
    }
    // The currency's name goes into the result files as a text item.
    if (!suite::canWriteAsItem(Text9->text())) {
        suite::prompt::message(this, QString::fromLatin1(suite::UnwritableNameMessage), Icon::Critical);
        return;
    }
    const double ratio = m / r;
    if (CommonTables.CurrencyConversionInForce) {
        Convert->setEnabled(false);
        return;
    }
    if (!usableConversionRatio(ratio, MoneyBase{CommonTables.AreaIndexBase, CommonTables.VoltageClassCost})) {
        suite::prompt::message(this,
                               QStringList{QStringLiteral("These two values give a conversion ratio the program can not use."),
                                           QStringLiteral("Please check the Rupee value and its equivalent.")},
                               Icon::Critical);
        return;
    }
    Label20->setText(convertedIndexCaption(ratio));
    applyCurrencyConversion(ratio, Text9->text());

    windows().update(windowname::inputs,
                     QVariantMap{{QStringLiteral("currency"), Text9->text()}, {QStringLiteral("ratio"), ratio}});

    suite::prompt::message(this,
                           QStringList{QStringLiteral("Now, this program will use this changed currency ") + Text9->text(),
                                       QStringLiteral("instead of the default currency Rs. (Indian Rupees),"),
                                       QStringLiteral("as per your given conversion ratio.")},
                           Icon::Information);
    Convert->setEnabled(false);
    SetToRs->setEnabled(true);
}

void AreaConstantC::SetToRs_Click()
{
    setStatus(QStringLiteral("Convert currency and index to the default Rupees"));
    Text5->setText(QStringLiteral("49.55"));
    Text6->setText(QStringLiteral("1.00"));
    Label20->setText(QStringLiteral("k= Value (Your Country)"));
    // Restores the money base only while a conversion is in force; before any
    // conversion there is nothing to put back.
    restoreRupees();

    windows().update(windowname::inputs, QVariantMap{{QStringLiteral("currency"), QStringLiteral("Rupees")}});

    suite::prompt::message(this, QStringLiteral("Now, this program will use the default currency Rs. (Indian Rupees)"),
                           Icon::Information);
    Convert->setEnabled(true);
    SetToRs->setEnabled(false);
}

void AreaConstantC::SaveData_Click()
{
    setStatus(QStringLiteral("Save the DATA SET of conductors size and cost/km"));
    const QString folder = suite::folders::resultsFolder();
    suite::prompt::FileRequest req;
    req.folder = folder;
    req.defaultExtension = QStringLiteral("txt");
    req.filter = QStringLiteral("Document Files (*.txt)|*.txt|All Files (*.*)|*.*");
    std::optional<QString> name = suite::prompt::saveFile(this, req);
    if (!name || name->isEmpty())
        return;
    QString path = *name;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    if (QFileInfo(path).isRelative())
        path = QDir(folder).filePath(path);
    if (!suite::prompt::guarded(this, [&] { suite::saveWholeFile(path, areaCostDataSetBytes(costTexts(), areaTexts())); }))
        suite::prompt::message(this, QStringLiteral("Error while saving the file."));
}

void AreaConstantC::OpenOld_Click()
{
    const QString folder = suite::folders::resultsFolder();
    setStatus(QStringLiteral("Open an old DATA SET for finding area index"));
    suite::prompt::FileRequest req;
    req.filter = QStringLiteral("Kavro Files(*.txt)|*.txt");
    req.folder = folder;
    req.fileName = m_lastOpened;
    const std::optional<QString> name = suite::prompt::openFile(this, req);
    if (!name || name->isEmpty())
        return;
    m_lastOpened = *name;
    QString path = *name;
    if (QFileInfo(path).isRelative())
        path = QDir(folder).filePath(path);
    std::vector<std::pair<double, double>> pairs;
    try {
        pairs = readAreaCostDataSet(suite::readWholeFile(path));
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::InputPastEnd)
            suite::prompt::message(this, QStringLiteral("The data file does not have sufficient data"), Icon::Warning);
        else
            suite::prompt::message(this,
                                   QStringList{QStringLiteral("Error while loading file."),
                                               QStringLiteral("Error no. ") + QString::number(e.number())},
                                   Icon::Warning);
        return;
    }
    Setzero_Click();
    setStatus(QStringLiteral("Open an old DATA SET for finding area index"));
    // Rows beyond the pairs of the file stay empty.
    for (int i = 0; i < AreaCostRows && i < int(pairs.size()); ++i) {
        Text1[i]->setText(suite::plainNumber(pairs[i].first));
        Text2[i]->setText(suite::plainNumber(pairs[i].second));
    }
}

// Home keeps the window and what it shows; the close box unloads it.
void AreaConstantC::Home_Click() { goHome(Leaving::Hide); }

suite::WindowSlot<AreaConstantC> &areaConstantSlot()
{
    static suite::WindowSlot<AreaConstantC> s;
    return s;
}

AreaConstantC *areaConstantWindow() { return areaConstantSlot().get(); }
AreaConstantC *loadAreaConstantWindow() { return areaConstantSlot().load(); }
AreaConstantC *showAreaConstantWindow() { return areaConstantSlot().show(); }
void unloadAreaConstantWindow() { areaConstantSlot().unload(); }

}  // namespace caldrimont
