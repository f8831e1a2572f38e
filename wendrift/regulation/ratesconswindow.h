#pragma once

// RatesCons: the dialog that changes the rates of the cable cost estimate.
// OK checks the five boxes, writes "RateCons.txt" and takes the rates into
// force; Cancel only hides it.

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace wendrift {

class RatesCons : public QDialog {
    Q_OBJECT
public:
    explicit RatesCons(QWidget *parent = nullptr);

    std::array<QLineEdit *, 5> boxes{};  // Text1 to Text5
    QPushButton *OKz = nullptr, *Cancelz = nullptr;

    void OKz_Click();
};

}  // namespace wendrift
