#pragma once

// The results sheet ResultRDC: the page its caller asks for (by the codes of
// ResultCode) in an input grid over an output grid, with its result files, Save As, and the way back to
// the window that produced the result. The sheet lives from a caller's use to
// its next way out (Back, "Load these Data to Use", Show Curves, the close
// box); each visit builds its page afresh.

#include "caldrimont/results/resultpages.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace caldrimont {

class ResultRDC : public suite::WorkWindow {
    Q_OBJECT
public:
    // Creating the sheet builds the page asked for.
    explicit ResultRDC(qint16 page, QWidget *parent = nullptr);
    ~ResultRDC() override;

    // Lays out the page asked for (16 to 27, as ResultCode numbers them)
    // from the shared state and writes its result files. Building again
    // gives the same page; the way back follows the page on show.
    void Form_Load(qint16 page);

    // Commands, public so that the menus, the button and tests share them.
    void BackClick();
    void LoadDataClick();     // "Load these Data to Use"
    void ShowCurvesClick();
    void ExitClick();
    void AboutClick();
    void HelpClick();
    void FileSaveAsClick();   // sheet file "*.grd"
    void SaveClick();         // text export "*.txt"
    // Active cell (1, 1), far corner the last row and column.
    static void SelectGridBody(suite::FlexGrid *grid);

    // The page on show: the cell matrices, their counts and ResultTextFile.
    const results::ResultPage &page() const { return m_page; }
    const results::InputMatrix &InputCells() const { return m_page.InputCells; }
    const results::OutputMatrix &OutputCells() const { return m_page.OutputCells; }
    qint16 InputRows() const { return m_page.InputRows; }
    qint16 InputCols() const { return m_page.InputCols; }
    qint16 OutputRows() const { return m_page.OutputRows; }
    qint16 OutputCols() const { return m_page.OutputCols; }
    const QString &ResultTextFile() const { return m_page.ResultTextFile; }

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QWidget *Picture1 = nullptr, *Picture2 = nullptr;
    suite::FlexGrid *Grid = nullptr, *Grid2 = nullptr;
    QPushButton *Command5 = nullptr;
    QAction *ExitRDC = nullptr, *Back = nullptr, *FileSaveAs = nullptr, *Save = nullptr, *ShowCurves = nullptr,
            *Aboutz = nullptr, *Helpz = nullptr;
    QMenu *SaveAs = nullptr;
    // Pop-up menus of the two grids and the hidden menus whose items they
    // share (so a paste item is enabled in both places together).
    suite::GridMenu *pop = nullptr, *pop2 = nullptr;
    QMenu *Edit = nullptr, *Edito = nullptr;

protected:
    // The sheet's own closing steps, not the work windows' way home: the hub
    // comes back only for the codes that the steps name.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildGridMenus();
    void applyPage();
    void placeTitles();
    void closingSteps();
    void reportFileFailure(const QStringList &lines);

    results::ResultPage m_page;
    qint16 m_code = 0;  // the page on show
    bool m_closed = false;
    QStringList m_lastWarning;
};

// The sheet while it is loaded, nullptr otherwise.
ResultRDC *resultRDC();
// Loads the sheet when it is not loaded (which builds the page) and returns it.
ResultRDC *loadResultRDC(qint16 page);

// Loads the sheet when it is not loaded and runs its Form_Load for the page:
// the registry's formLoad of "ResultRDC" with the page.
void formLoadResultRDC(qint16 page);
// Shows the sheet, loading it for the page first: the registry's show of
// "ResultRDC" with the page.
void showResultRDC(qint16 page);
// The registry's entry of the sheet. The sheet is always asked for a page; a
// bare request builds none.
suite::WindowRegistry::Entry resultRDCEntry();

// Empties the system clipboard only when its content is this program's own
// (put there by a grid of this program), so that a user's clipboard from
// another program survives.
void clearOwnClipboard();
// Records text that this program has just put on the clipboard.
void noteOwnClipboardText(const QString &text);

}  // namespace caldrimont
