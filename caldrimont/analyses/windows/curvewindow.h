#pragma once

#include "caldrimont/analyses/curvedata.h"
#include "shared/ui/workwindow.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace caldrimont {

class CurvePicture;

// The annual-cost curve window: the energy-loss amount and the interest and
// depreciation of the conductors around the most economical one, plotted
// against their area. It reads "graphdatgen.txt" when it loads and draws on
// Show Current; it is unloaded whenever it is left.
class graph : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit graph(QWidget *parent = nullptr);

    // Commands, public so that the menus, the buttons and tests share them.
    void ShowCurrent();     // Drawing
    void Home();            // Home and the close box
    void BackDataClick();
    void ReduceHeightClick();
    void IncreaseHeightClick();
    void ReduceWidthClick();
    void IncreaseWidthClick();
    void NormalClick();
    void DetailsToggle();
    void GridsToggle();
    void SaveGraph();
    void OpenExisting();
    void CopyImage();
    void PointerAt(double xTwips, double yTwips);  // the read-out

    const CurveData &data() const { return m_data; }
    const CurveGeometry &geometry() const { return m_geometry; }
    double heightStep() const { return m_heightStep; }
    double widthStep() const { return m_widthStep; }
    qint16 detailsHidden() const { return m_detailsHidden; }
    qint16 gridsShown() const { return m_gridsShown; }
    CurvePicture *picture() const { return Picture1; }
    // The sixteen controls that act on drawn curves, by name, with their state.
    QList<QPair<QString, bool>> curveToolStates() const;
    QString detailsCaption() const;

    QPushButton *Command2, *ShowDetails, *IncreaseHeight, *ReduceHeight, *Normal, *IncreaseWidth, *ReduceWidth,
        *Save, *Command1, *Helpzc;
    QLabel *Label1, *Label2, *LabelXX, *LabelYY, *Label4, *Label11;
    QAction *Exits, *HomeMenu, *BackData, *OpnExisting, *ShowCurrentMenu, *ShowGrids, *Details, *SaveG, *About,
        *Helpz;
    QMenu *pop;
    QAction *popCopy, *popSave, *popDetails, *popNormal, *popShowGrids, *popRemoveGrids;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildMenus();
    void buildControls(QWidget *client);
    void connectControls();
    void Loading();
    bool writePicture(const QString &path) const;
    void setCurveTools(bool enabled);
    void setDetailsCaptions(const QString &caption);
    void stepAndDraw(double &step, double delta);

    CurvePicture *Picture1 = nullptr;
    CurveData m_data;
    CurveGeometry m_geometry;
    double m_heightStep = 0;
    double m_widthStep = 0;
    qint16 m_detailsHidden = 0;
    qint16 m_gridsShown = 0;
};

}  // namespace caldrimont
