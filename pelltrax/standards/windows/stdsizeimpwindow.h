#pragma once

// StdSizeImp: the reference sheet of standard transformer sizes with their
// impedance voltage, and of the fault levels of the standard system
// voltages; the table on show can be saved as text. The rest is decoration:
// a title, a picture and a small animation that runs by itself. Back and the
// close box unload it.

#include "pelltrax/standards/standardtables.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace pelltrax {

class StdSizeImp : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit StdSizeImp(QWidget *parent = nullptr);

    // --- Controls ---
    QLabel *Label3 = nullptr;  // "TRANSFORMERS PROPERTIES"
    QLabel *Image1 = nullptr, *Image6 = nullptr;
    QList<QToolButton *> Image4;  // the three icons that start or stop the animation
    QFrame *Frame1 = nullptr;
    QList<QLabel *> Image2;       // the three animation frames
    QToolButton *Image5 = nullptr, *Image3 = nullptr;  // backward / forward
    QPushButton *StdTransf = nullptr, *cmdScMVA = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    suite::GridMenu *GridPopup = nullptr;
    QList<QLabel *> statusPanels;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;
    QAction *Back = nullptr, *SaveAs = nullptr, *StopAnimation = nullptr, *About = nullptr, *Help = nullptr;

    // --- State ---
    int TableRowCount = 0;  // entries of the table on show

    // --- Behaviour ---
    void StdTransfClick();
    void cmdScMVAClick();
    void SaveAsClick();
    void StopAnimationClick();
    void Image5Click();  // backward
    void Image3Click();  // forward
    void Image4Click();  // forward on or off
    void forwardStep();
    void backwardStep();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildPictures();
    void buildAnimation();
    void buildGrid();
    void buildMenus();
    void showTable(const ReferenceTable &table);
    void animationStep(bool forward);
};

// The one StdSizeImp window of the program.
suite::WindowSlot<StdSizeImp> &stdSizeImpSlot();

}  // namespace pelltrax
