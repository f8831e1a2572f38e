#pragma once

// PropertiesCable: the properties per phase per km of the 20 standard cables
// of copper or aluminium at the temperature and frequency typed, saved as a
// text report or a cable properties file and read back from one.

#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace wendrift {

class PropertiesCable : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit PropertiesCable(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QPushButton *cmdCopper = nullptr, *cmdAluminium = nullptr, *ClearFlex = nullptr, *Homez = nullptr;
    QList<QLabel *> Image4;
    QTimer *Timer1 = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    suite::GridMenu *GridPopup = nullptr;
    QAction *Back = nullptr, *OpenKavro = nullptr, *SaveAs = nullptr, *TestSave = nullptr, *About = nullptr,
            *Help = nullptr;

    double FrequencyHz = 0;

    void calculate(bool copper);
    void ClearFlex_Click();
    void SaveAs_Click();
    void SavePropertiesFile();
    void OpenKavro_Click();
    void Timer1_Timer();
    void Image4_Click();

    static const QColor CopperLines, AluminiumLines;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenus();
    void buildControls();
    void setHeaders();
    void emptyDataRows();
    bool executed();
    void openFile();
};

// The one PropertiesCable window; Home, Back and the close box unload it.
suite::WindowSlot<PropertiesCable> &propertiesCableSlot();

}  // namespace wendrift
