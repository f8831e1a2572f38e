#pragma once

// StarDelta: three impedances in delta converted into the equivalent star
// and back, shown in the boxes of the other side and as captions over the
// two network pictures, with the phasor diagram of the input side. Home
// hides it with everything kept; its close box ends the program.

#include "pelltrax/stardelta/phasordiagram.h"
#include "pelltrax/stardelta/stardelta.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QImage>
#include <QList>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace pelltrax {

class StarDelta : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit StarDelta(QWidget *parent = nullptr);

    // --- Controls ---
    QList<QLineEdit *> Text1, Text2;  // delta R and X, rows 0..2
    QList<QLineEdit *> Text3, Text4;  // star R and X
    QList<QLabel *> Label1, Label4;   // the element captions over the delta and star pictures
    QLabel *Image1 = nullptr, *Image2 = nullptr;  // the delta and star networks
    QLabel *Picture1 = nullptr, *Picture2 = nullptr;  // their phasor diagrams, hidden at start
    QLabel *Image3 = nullptr, *Image4 = nullptr;  // the arrows left and right
    QLabel *Label2 = nullptr;  // "DELTA To STAR"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *ConvertToStar = nullptr, *ConvertToDelta = nullptr, *VectorsD = nullptr, *VectorsS = nullptr;
    QList<QGroupBox *> Frame1;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QAction *Back = nullptr, *About = nullptr;
    QList<QLabel *> statusPanels;
    QTimer *Timer1 = nullptr;

    // --- State, kept while the window is loaded ---
    Elements delta{};  // DeltaR, DeltaX
    Elements star{};   // StarR, StarX
    // The diagrams as last drawn: the picture of each side and what it shows.
    QImage deltaPicture, starPicture;
    std::optional<PhasorDiagram> deltaDiagram, starDiagram;

    // --- Behaviour ---
    void ReadValuesDelta();
    void ReadValuesStar();
    void ConvertToStarClick();
    void ConvertToDeltaClick();
    void VectorsDClick();
    void VectorsSClick();
    void setMode(bool deltaToStar);  // Option4 / Option3

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildPictures();
    void buildModes();
    void buildFrames();
    void showElements(const Elements &d, const Elements &s);
    // Draws the diagram of `elements` into the picture of `side`; false when
    // its scale overflows (the picture is then cleared).
    bool drawPhasors(const Elements &elements, PhasorSide side);
    void clearPhasors(PhasorSide side);
    void toggleVectors(QLabel *picture, QPushButton *button, void (StarDelta::*convert)());
};

// The one StarDelta window of the program.
suite::WindowSlot<StarDelta> &starDeltaSlot();

}  // namespace pelltrax
