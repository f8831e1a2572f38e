#pragma once

// Design wind pressure on a conductor by IS 802 (Part 1/Sec 1):1995, and the
// standard's tables that the user picks the coefficients from.

#include <QString>
#include <QStringList>
#include <optional>

namespace caldrimont::sag {

// The six boxes of the wind-pressure frame, as typed.
struct WindBoxes {
    QString basicSpeed;    // Vb, m/s
    QString level;         // reliability level 1..3
    QString riskCoeff;     // k1
    QString terrainCoeff;  // k2
    QString dragCoeff;     // Cd
    QString gustFactor;    // Gc
};

enum class WindBox { BasicSpeed, Level, RiskCoeff, TerrainCoeff, DragCoeff, GustFactor };

struct WindCheck {
    bool ok = false;
    WindBox failed = WindBox::BasicSpeed;  // the first box refused
    QString message;                       // its message
    std::optional<QString> resetText;      // what goes back into that box
    double pressure = 0;                   // kg/m² when ok
    QString pressureText;                  // "###.0" when ok
};

// Pd = Gc × Cd × 0.6 × (Vb × k1 × k2 / 1.375)² / 9.81 in kg/m².
double designWindPressure(double vb, double k1, double k2, double cd, double gc);

// The checks of "Find" in order; a box that is not numeric counts as 0.
WindCheck findWindPressure(const WindBoxes &boxes);

// Information texts of the frame.
QStringList reliabilityLevelsLines();
QStringList dragCoefficientLines();

// The standard's tables, as rows of cells (the first row the heading).
QList<QStringList> windZoneTable();
QList<QStringList> riskCoefficientTable();
QList<QStringList> terrainCategoryTable();
QList<QStringList> gustFactorTable();
QStringList gustFactorNotes();

}  // namespace caldrimont::sag
