#pragma once

// CableCost: the cost per km of a power cable by voltage grade, metal, cores,
// armour, insulation and size, at the base date and carried to a costing
// date. Home hides it with its choices; its close box ends the program at
// once, without a usage record.

#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"
#include "wendrift/costing/cablecosting.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wendrift {

class RatesCons;

class CableCost : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit CableCost(QWidget *parent = nullptr);

    QList<QRadioButton *> Option1, Option2, Option3, Option4, Option5;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *Homez = nullptr, *Execution = nullptr;
    QAction *Home = nullptr, *Update = nullptr, *CuAlCostDiff = nullptr;
    // The rates in force while the window lives: read from the rates file
    // when it loads, changed by its rates dialog.
    CostRates CostingRates;
    RatesCons *ratesDialog = nullptr;

    void Execution_Click();
    void Option1_Click();
    void ShowCopperCostTable();
    CostChoice choice() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildChoices();
    void buildResults();
    void ReadRatesFile();
};

suite::WindowSlot<CableCost> &cableCostSlot();

}  // namespace wendrift
