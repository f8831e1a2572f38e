#pragma once

// The window "Add Conductors/ Include Data File": the user's own conductor
// set, built in place in CondTable. One conductor at a time replaces one of
// the 20 (Add conductor, Remove, Enter, Accept), guided by values
// interpolated between its future neighbours and checked against them; a
// data file of one or 20 conductors can be included instead; a small editor
// shows and saves data files as text. The table is re-sorted by CuArea after
// every change and always keeps 20 conductors.
//
// The setup window opens it through the registry; the state that outlives
// the window (editorstate.h) is kept beside its slot.

#include "caldrimont/conductors/conductoredit.h"
#include "caldrimont/conductors/editorstate.h"
#include "shared/ui/prompt.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace caldrimont {

class AddCond : public suite::WorkWindow {
    Q_OBJECT
public:
    // The window works on `state`, which outlives it.
    explicit AddCond(EditorState &state, QWidget *parent = nullptr);

    EditorState &state() const { return m_state; }

    // The load: slot 0 in the boxes, Accept and Enter disabled, the
    // instruction panel filled. Runs when the window is created.
    void Form_Load();

    // Moves the conductor in the target slot to its place by CuArea.
    void sort_arrange();
    // Checks FileTable and, when the user confirms, makes it the table.
    void Filter_FileData();
    void IncludeOneConductorFile();

    // The handlers, as the controls run them.
    void Command2_Click();   // Add conductor
    void Command5_Click();   // Remove
    void Command8_Click();   // Enter
    void Command1_Click();   // Accept
    void Command3_Click();   // Include Data File
    void Command4_Click();   // Show Highest
    void Command6_Click();   // Show smallest
    void Command7_Click();   // Clear Data Cells
    void Command9_Click();   // Reset
    void OkReturn_Click();   // Show changed data
    void Backz_Click();
    void OpenDataFile_Click();
    void SaveEdited_Click();
    void SaveDataFileAs();
    void Locks_Click();
    void ClearText_Click();

    void setBackColour(const QColor &colour);
    QString viewerText() const;
    static QString instructionText();

    // Controls by their design names.
    std::array<QLineEdit *, 9> Text2{};
    std::array<QLabel *, 9> captions{};
    QLineEdit *Text4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *OkReturn = nullptr;
    QLabel *Label1 = nullptr, *Label5 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *OpenDataFile = nullptr, *SaveEdited = nullptr, *Locks = nullptr, *ClearText = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Image2 = nullptr, *Image3 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QAction *Exits = nullptr, *Backz = nullptr, *ShowList = nullptr, *About = nullptr, *Helpz = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildEntryFrame(QWidget *surface);
    void buildCommands(QWidget *surface);
    void buildPictures(QWidget *surface);
    void buildTextPanels(QWidget *surface);
    void enter();
    void accept();
    void showConductor(int slot);
    void setNineBoxesEnabled(bool on);
    void setOkReturnLit(bool lit);
    void setViewerText(const QString &text);
    void includeTwentyConductorFile();
    // The file of an include, chosen and its name checked (and kept as the
    // data file); false when there is none to read.
    bool takeIncludeFile();
    // The file-name ending the setup window's choice requires: true AAAC,
    // false ACSR.
    bool requiresAaac() const;
    // A message whose answer is recorded: it clears the pending file conductor.
    suite::prompt::Answer recorded(const QString &text, suite::prompt::Icon icon,
                                   suite::prompt::Buttons buttons = suite::prompt::Buttons::Ok);
    std::optional<QString> chooseDataFile(bool mustExist);

    EditorState &m_state;
    QColor m_backColour;
};

// The one instance; its close box unloads it.
suite::WindowSlot<AddCond> &addCondSlot();
// Its entry in the registry (windowname::AddCond): formLoad runs the
// editor's Form_Load, which starts it again on the active set; show with a
// kind ("ACSR", "AAAC") opens it for that kind's own data; an update with a
// colour loads it (hidden) in that colour.
suite::WindowRegistry::Entry addCondEntry();
// The editor's state of this program run, kept while the window comes and
// goes.
EditorState &addCondState();

}  // namespace caldrimont
