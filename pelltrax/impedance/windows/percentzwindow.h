#pragma once

// PercentZ: the readings of a transformer's resistance and short-circuit
// tests in, the rated currents, losses and percentage impedance out, in a
// results grid, a results-with-inputs file and a worked calculation sheet.
// Home hides it with everything it holds; its close box unloads it.

#include "pelltrax/impedance/impedance.h"
#include "pelltrax/impedance/impedanceoutputs.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace pelltrax {

class PercentZ : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit PercentZ(QWidget *parent = nullptr);

    // --- Controls ---
    QList<QLineEdit *> Text1;  // the ten readings
    QList<QLabel *> Label9;    // their captions
    QRadioButton *Option1 = nullptr;  // "Copper"
    QRadioButton *Option2 = nullptr;  // "Aluminium", chosen at start
    QPushButton *Home = nullptr, *Reset = nullptr, *TestValues = nullptr, *Execute = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;  // the calculation pane
    QAction *Back = nullptr, *About = nullptr, *ShowCalculations = nullptr, *ResultsWithInput = nullptr,
            *CalculationsAndInput = nullptr, *Help = nullptr;
    QMenu *SaveMenu = nullptr;
    suite::GridMenu *popup = nullptr;
    QList<QLabel *> statusPanels;

    // --- State, kept while the window is loaded ---
    ImpedanceReadings held{};  // the values last taken from the boxes
    ImpedanceResults results;
    bool ImpedanceExecuted = false;

    // --- Behaviour ---
    void ExecuteClick();  // checks, calculation, grid: always all three
    void CheckImpedanceInputs();
    void CalculateImpedance();
    void FillImpedanceGrid();
    void TestValuesClick();
    void ResetClick();
    void SaveResultsWithInput();
    void SaveCalculationsAndInput();
    void ShowCalculationsClick();
    // The calculation sheet of the held readings and results.
    QStringList calculationSheet() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<suite::GridWidening> m_widening;
    void build();
    void buildInputs();
    void buildResults();
    void buildMenus();
    void buildStatusBar();
    ImpedanceOutputInputs outputInputs() const;
    QStringList boxTexts() const;
    // The chosen file after the save dialog; nothing when cancelled.
    std::optional<QString> chooseFile();
    void saveLines(const QStringList &lines, const QString &path);
    // After the save dialog; a warning instead while there is nothing to save.
    void saveUnderChosenName(bool executed, const std::function<QStringList()> &lines);
    void resetButtonColours();

    RatedCurrents m_currents;
};

// The one PercentZ window of the program.
suite::WindowSlot<PercentZ> &percentZSlot();

}  // namespace pelltrax
