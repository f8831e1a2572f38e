#pragma once

// The window "Regulation and Drop in Overhead Lines": the data of a
// three-phase line of 1 to 10 parallel conductor paths per phase, checked in
// a fixed order (checkRegulationInputs) into LineCase, solved with the sending- or the receiving-end
// voltage known, and handed to the results sheet. ProgramCode 311 (one
// conductor per phase) and 312 (several) choose its layout and ResultCode.

#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/analyses/regulationinputs.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace caldrimont {

class RegDropDiagram;

class RegDropOHLm : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit RegDropOHLm(QWidget *parent = nullptr);

    // The main window calls it after setting ProgramCode and before showing
    // the window; it also runs when the window is created, and running it
    // again changes nothing.
    void Form_Load();

    // The commands, as the buttons and menus run them.
    void Execute();
    void Reset();
    void DefaultValues();
    void Home();  // the hub comes back; the window is only hidden

    // The conductor-code message for the case chosen, from the active table.
    static QString conductorCodeMessage(bool sendingEndKnown);

    // Controls by their design names.
    QLabel *Label1_1 = nullptr, *Label2 = nullptr, *Label12 = nullptr, *Label3 = nullptr, *Label14 = nullptr;
    QWidget *Picture1 = nullptr;
    QTextEdit *Text10 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    std::array<QLineEdit *, 10> Text4{};
    std::array<QLabel *, 9> captions{};  // the labels beside the boxes, top to bottom
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    std::array<RegDropDiagram *, 2> Picture2{}, Picture3{};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr;
    QAction *Exitz = nullptr, *Homez = nullptr, *CalDetailsRegDrop = nullptr, *Helpz = nullptr;

private:
    void buildControls();
    void buildTitle(QWidget *surface);
    void buildInputs(QWidget *surface);
    void buildCaseChoice(QWidget *surface);
    void buildCommands(QWidget *surface);
    void pathCountChanged(const QString &text);
    void setPathCountText(const QString &text);
    void showCase(bool sendingEndKnown);
    void refuse(QLineEdit *box, const QString &message);
    void reportFailure(const RegulationFailure &failure);
    QLineEdit *boxOf(const RegulationCheck &check) const;  // the box of a failed check

    bool m_inPathHandler = false;
};

// The one instance, created on first use and destroyed by its close box.
suite::WindowSlot<RegDropOHLm> &regDropOHLmSlot();

}  // namespace caldrimont
