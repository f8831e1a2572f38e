#pragma once

// VdropRegul: the voltage regulation, drop, losses and efficiency of one to
// five three-core cables in parallel feeding one three-phase load, with the
// receiving-end voltage known (capacitance counted) or the sending-end
// voltage known (no capacitance). The results grid has a column per cable
// and a combined one; a case is saved as a text report or a regulation file,
// and a regulation file opened again for viewing.

#include "shared/grid/flexgrid.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"
#include "wendrift/regulation/regulationcalc.h"
#include "wendrift/regulation/regulationfiles.h"

#include <QList>
#include <array>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace wendrift {

// What the regulation window keeps for the whole run, also while it is not
// loaded: the case and results of the last Execute, the table its grid was
// composed in and the values read from the last regulation file.
struct RegulationState {
    vdrop::CableCase Case;
    vdrop::CableResults Results;
    vdrop::ResultTable Table;
    vdrop::LoadedValues Loaded;
};
RegulationState &regulationState();
void resetRegulationState();

class VdropRegul : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit VdropRegul(QWidget *parent = nullptr);

    // --- Controls ---
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option3 = nullptr, *Option1 = nullptr;
    std::array<QLineEdit *, vdrop::BoxSlots> Text1{};  // 2 stays null
    std::array<QLabel *, vdrop::BoxSlots> Label1{};    // 0, 1 and 3 to 9
    QLabel *Label2 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    QList<QLabel *> Image3;
    QPushButton *StandardCableSize = nullptr, *CheckVDR_Input = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    suite::GridMenu *popvdr = nullptr;
    QAction *Back = nullptr, *OpenKavro = nullptr, *SaveAs = nullptr, *Help = nullptr;

    // --- Behaviour ---
    void CheckVDR_Input_Click();
    void Option3_Click();
    void Option1_Click();
    void OpenKavro_Click();
    void SaveAs_Click();
    void Print_Results();
    void SelectWholeGrid();

    // --- Window flags ---
    bool CalcFailed = false;
    bool FileShown = false;

    vdrop::Mode mode() const;
    vdrop::RegulationBoxes boxTexts() const;
    // The boxes with the code boxes past the count empty, as the files keep them.
    vdrop::RegulationBoxes savedBoxTexts() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<suite::GridWidening> m_widening;
    void build();
    void buildInputs();
    void buildResults();
    void buildPictures();
    void cableCountRule();
    void modeClicked(vdrop::Mode mode);
    void showCodeList();
    void showNotices(const QList<vdrop::Notice> &notices);
    void setResultHeader(int count);
    void openFile();
    void closeFile();
    void setBoxes(const vdrop::LoadedValues &values, bool locked);
};

// The one VdropRegul window; Back and the close box unload it.
suite::WindowSlot<VdropRegul> &vdropRegulSlot();

}  // namespace wendrift
