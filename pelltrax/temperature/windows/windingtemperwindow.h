#pragma once

// WindingTemper: the winding temperature of a transformer at the end of a
// heat run and its rise over the ambient, from the winding resistance
// measured cold and hot. A button shows the formula in place of the result
// panel. Back hides it with everything it holds; its close box unloads it.

#include "pelltrax/parts/windowparts.h"
#include "pelltrax/temperature/windingtemperature.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pelltrax {

class WindingTemper : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit WindingTemper(QWidget *parent = nullptr);

    // --- Controls ---
    QList<QLineEdit *> Text;  // Text1 .. Text4 at 0 .. 3
    QRadioButton *Option1 = nullptr;  // "Copper"
    QRadioButton *Option2 = nullptr;  // "Aluminium", chosen at start
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QPushButton *TestValues = nullptr, *Execute = nullptr, *FormulaShow = nullptr;
    QToolButton *prginfor = nullptr, *Helpz = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;  // the result panel, the formula
    QLabel *Label7 = nullptr, *Label6 = nullptr, *Label11 = nullptr, *Label5 = nullptr;
    parts::TitleBanner title;
    QAction *Back = nullptr, *About = nullptr, *Helpzm = nullptr;
    QList<QLabel *> statusPanels;

    // --- State, kept while the window is loaded ---
    WindingReadings held{};  // ColdAmbientC, ColdResistance, HotAmbientC, HotResistance
    bool InputsValid = false;

    // --- Behaviour ---
    void ExecuteClick();
    void CheckResistanceInputs();
    void FindWindRes();
    void FormulaShowClick();
    void TestValuesClick();
    void materialChosen(bool copper);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildInputs();
    void buildReadings();
    void buildResult();
    QList<QLabel *> resultLabels() const;
    void setTitleColour(quint32 colour);

    parts::HoverFaces m_hover;
};

// The one WindingTemper window of the program.
suite::WindowSlot<WindingTemper> &windingTemperSlot();

}  // namespace pelltrax
