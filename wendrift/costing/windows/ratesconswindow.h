#pragma once

// RatesCons: the dialog that changes the rates of the cable cost estimate.
// OK checks the five boxes, writes "RateCons.txt" and takes the rates into
// force (into the rates it was built on, the cost window's); Cancel only
// hides it.

#include "wendrift/costing/costrates.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace wendrift {

class RatesCons : public QDialog {
    Q_OBJECT
public:
    // The boxes show `rates`, which must outlive the dialog.
    explicit RatesCons(CostRates &rates, QWidget *parent = nullptr);

    std::array<QLineEdit *, 5> boxes{};  // Text1 to Text5
    QPushButton *OKz = nullptr, *Cancelz = nullptr;

    void OKz_Click();

private:
    CostRates &m_rates;
};

}  // namespace wendrift
