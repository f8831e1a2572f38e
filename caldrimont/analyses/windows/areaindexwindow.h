#pragma once

// The area index window "AreaConstantC": three ways of finding the conductor
// area index k, the method-1 data set (Save Data, Open Old), and the
// conversion of the program's money to another currency and back. Home hides
// it; the close box unloads it.

#include "caldrimont/analyses/areaindex.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace caldrimont {

class AreaConstantC : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit AreaConstantC(QWidget *parent = nullptr);

    // What loading does: the 2004 rows, the start texts, method 3, both
    // currency buttons enabled (Convert only while no conversion is in force).
    void Form_Load();

    void Reset_Click();      // "2004 (India)"
    void Setzero_Click();    // "Clear All"
    void Calculate_Click();  // "Calculate k"
    void FindK_Click();
    void Text7_Change();     // method 3
    void Convert_Click();
    void SetToRs_Click();
    void SaveData_Click();
    void OpenOld_Click();
    void Home_Click();

    QString statusText() const;

    // Rows 1..15 at index 0..14.
    std::array<QLabel *, AreaCostRows> Label3{};
    std::array<QLineEdit *, AreaCostRows> Text2{};  // area, mm²
    std::array<QLineEdit *, AreaCostRows> Text1{};  // cost per km
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QLabel *Label6, *Label13, *Label20;
    QPushButton *OpenOld, *Reset, *Setzero, *Calculate, *SaveData, *FindK, *SetToRs, *Convert;
    QAction *Exits, *Home, *About, *Help;
    std::array<QLabel *, 4> StatusPanels{};

private:
    void setStatus(const QString &text);
    void updateClock();
    AreaCostTexts areaTexts() const;
    AreaCostTexts costTexts() const;
    QString m_lastOpened;
    QTimer *m_clock = nullptr;
};

suite::WindowSlot<AreaConstantC> &areaConstantSlot();
AreaConstantC *areaConstantWindow();      // the loaded window, or nullptr
AreaConstantC *loadAreaConstantWindow();  // loads it (hidden) when needed
AreaConstantC *showAreaConstantWindow();
void unloadAreaConstantWindow();

}  // namespace caldrimont
