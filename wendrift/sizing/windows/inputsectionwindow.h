#pragma once

// InputSection: the choice of a three-core cable for a three-phase load. The
// user sets the boundary conditions in 16 boxes and presses Execute; the
// window shows the cable chosen by fault current, by RMS load current and by
// voltage regulation, the recommended one, and the parameters of the one
// asked for in its results grid. A case is saved as a text report or a cable
// file, and a cable file opened again for viewing.

#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"
#include "wendrift/sizing/cablechoice.h"
#include "wendrift/sizing/cablechoicefiles.h"

#include <QList>
#include <QStringList>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace wendrift {

class InputSection : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit InputSection(QWidget *parent = nullptr);

    // --- Controls ---
    std::array<QLineEdit *, CableBoxSlots> Text1{};  // 12 and 13 stay null
    std::array<QLabel *, CableBoxSlots> Label1{};
    QLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr,
           *Label22 = nullptr, *Label23 = nullptr;
    QList<QLabel *> deratingCaptions;  // Label28 to Label31
    QList<QLabel *> Image1, Image3;   // six icons, each Image3 over its Image1
    QPushButton *TestData = nullptr, *Execute = nullptr, *StandardCableSize = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    suite::GridMenu *popin = nullptr;
    QAction *Home = nullptr, *OpenKavro = nullptr, *SaveAsText = nullptr, *About = nullptr, *Help = nullptr;

    // --- Behaviour ---
    void Execute_Click();
    void TestData_Click();
    void answerClicked(CableChoice choice);
    void OpenKavro_Click();
    void SaveAsText_Click();
    void SelectSavedBlock();
    void SelectResultCells();

    // --- State of the last run ---
    CableInputs inputs;
    bool InputsValid = false;
    double faultArea = 0;
    Derating derating;
    CableSelections selections;
    CableEvaluation evaluation;
    bool ParametersValid = false;
    bool RecommendedShown = false;
    QString ChosenResult = QStringLiteral("none");
    bool FileMode = false;
    int testDataCounter = 0;
    QStringList headingCaptions;  // kept at load for the report

    CableBoxTexts boxTexts() const;

private:
    void build();
    void buildBoxes();
    void buildResults();
    void buildFooter();
    void buildIcons();
    void boxChanged();
    void writeBoxes(const CableBoxTexts &texts);
    void resetAnswers();
    void endFileMode();
    void runCheck();
    void evaluateChosen();
    void ShowCableResults();
    void showMessage(const QString &text, bool information);
    QList<QLabel *> answerLabels() const;
    CableCase shownCase() const;
    void openFile();
    void closeFile();
    void saveReport(const QString &path);
    void saveCableFile(QString path);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The one InputSection window; Back and the close box unload it.
suite::WindowSlot<InputSection> &inputSectionSlot();

}  // namespace wendrift
