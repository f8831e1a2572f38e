#pragma once

// The most-economical conductor input window "inputs": thirteen boxes, the
// checks, the calculation and the hand-over to the results sheet
// (ResultCode 27). One instance; Home and the close box unload it, Execute
// and "k=2030 ?" only hide it. It keeps the voltage class, the growth of the
// area index and its last run while it is loaded.

#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/inputscheck.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace caldrimont {

class inputs : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit inputs(QWidget *parent = nullptr);

    // What loading does: the area index of the day, the labels, the design
    // texts, and the window values at zero. The constructor runs it.
    void Form_Load();

    // The values the window keeps while it is loaded, and its last run.
    const InputsWindowValues &values() const { return m_values; }
    const EconomicRun &lastRun() const { return m_run; }

    // The commands, public so that buttons, menus and tests share them.
    void Command3_Click();   // Execute
    void Command2_Click();   // Clear Cells
    void TestValues_Click();
    void CondCodes_Click();
    void AreaConstant_Click();
    void Intersect_Click();  // swap the two pictures
    void Text3_DblClick();
    void Home_Click();

    // The thirteen boxes by their place in the checks.
    QLineEdit *box(InputBox b) const { return m_boxes[b]; }
    InputTexts texts() const;
    void setTexts(const InputTexts &t);
    bool sampleGraphShown() const;
    // The money base went into another currency (the area-index window's
    // conversion): the base area index and the currency's name shown, and
    // the two money boxes scaled by ratio (other currency per rupee); without
    // a ratio, back to rupees, the money boxes take their design values.
    void showCurrency(const QString &currency, std::optional<double> ratio);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13;
    QLabel *Label17, *Label19, *Label20;
    QPushButton *Command3, *Command2, *TestValues, *CondCodes, *AreaConstant, *MorePict, *Intersect, *Helpz,
        *prginfor;
    QLabel *Image1_0, *Image1_1;
    QAction *Exits, *Home, *About, *Helpzm;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    // The calculation and the sweep of Execute, with their questions and
    // messages; false when the request ends without a result.
    bool executeCalculation();

    std::array<QLineEdit *, InputBoxCount> m_boxes{};
    InputsWindowValues m_values;
    EconomicRun m_run;
};

// The single instance, as the program's registry reaches it.
suite::WindowSlot<inputs> &inputsSlot();
inputs *inputsWindow();        // the loaded window, or nullptr
inputs *loadInputsWindow();    // loads it (hidden) when it is not loaded
inputs *showInputsWindow();
void unloadInputsWindow();
// Its entry in the registry (windowname::inputs). An update carries a
// currency change for showCurrency, loading the window hidden when it is not
// loaded: a map of "currency" (the name) and "ratio", which is left out on
// the way back to rupees.
suite::WindowRegistry::Entry inputsEntry();

}  // namespace caldrimont
