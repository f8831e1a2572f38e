#pragma once

// The window "MW-km of  OHLs with ACSR conductors": five values of a line
// checked in order into LineCase, the MW-km table of the 20 conductors worked
// out and handed to the results sheet (ResultCode 16).

#include "caldrimont/analyses/mwkm.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace caldrimont {

class MWkmOHL : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit MWkmOHL(QWidget *parent = nullptr);

    // The calculation on the values already stored (see mwkm.h).
    static MWkmResult executez_mwkm() { return runMWkm(); }

    // The commands, as the buttons and menus run them.
    void Execute();
    void Reset();
    void DefaultValues();
    void Home();  // the hub comes back; the window is only hidden

    // The run behind the results on show (its marks of undefined values).
    const MWkmResult &lastRun() const { return m_lastRun; }

    QWidget *Picture1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label9 = nullptr;
    QLabel *Label8 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QTextEdit *Text1 = nullptr;
    QLineEdit *Text2_0 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6_1 = nullptr;
    QPushButton *HomeButton = nullptr, *ResetButton = nullptr, *Command1 = nullptr, *ExecuteButton = nullptr,
                *Command5 = nullptr;
    QWidget *Picture2 = nullptr, *Picture3 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
    QAction *Exitz = nullptr, *Homez = nullptr, *Resetz = nullptr, *DefaultValuesz = nullptr, *Executez = nullptr,
            *About = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildTitle(QWidget *surface);
    void buildInputs(QWidget *surface);
    void buildCommands(QWidget *surface);
    void refuse(QLineEdit *box, const QString &message);

    MWkmResult m_lastRun;
};

// The one instance, created on first use and destroyed by its close box.
suite::WindowSlot<MWkmOHL> &mwkmOHLSlot();

}  // namespace caldrimont
