#pragma once

// SymmetricalCur: the symmetrical short-circuit current of a three-phase
// two-winding transformer fed from a supply system, and the rated current of
// its winding. The system voltage box looks up its band in the standard
// tables, proposes the winding voltage and shows the band's standard fault
// level. Back hides it with everything it holds; its close box unloads it.

#include "pelltrax/faultcurrent/shortcircuit.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pelltrax {

class SymmetricalCur : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit SymmetricalCur(QWidget *parent = nullptr);

    // --- Controls ---
    QList<QLineEdit *> Text;  // Text1 .. Text5 at 0 .. 4
    QLabel *Label14 = nullptr;  // the standard fault level of the band
    QLabel *Label9 = nullptr;   // the rated current
    QLabel *Label11 = nullptr, *Label12 = nullptr;  // the result and "kA"
    QLabel *Image1 = nullptr;   // the result panel
    QPushButton *TestValues = nullptr, *Execute = nullptr;
    QToolButton *prginfor = nullptr, *Helpz = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QAction *Back = nullptr, *About = nullptr, *Helpzm = nullptr;
    QList<QLabel *> statusPanels;

    // --- State, kept while the window is loaded ---
    ShortCircuitValues held{};  // SystemKV, FaultMVA, WindingKV, RatedKVA, ImpedancePct
    ShortCircuitResult results;  // RatedCurrentA, FaultCurrentKA
    int VoltageBand = 0;
    bool BandLookupDone = false;
    bool InputsValid = false;

    // --- Behaviour ---
    void bandLookup();  // the Change of Text1
    void ExecuteClick();
    void CheckShortCircuitInputs();
    void TestValuesClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildInputs();
    void buildResult();
    void showResult(bool shown);

    parts::HoverFaces m_hover;
};

// The one SymmetricalCur window of the program.
suite::WindowSlot<SymmetricalCur> &symmetricalCurSlot();

}  // namespace pelltrax
