#include "caldrimont/conductors/editorstate.h"

namespace caldrimont {

ConductorValues CandidateConductor;
qint16 TargetSlot = 0;
qint16 NeighbourIndex = 0;
double InterpolationRatio = 0;
qint16 EnterCount = 0;
const std::array<QString, 10> NameSuffixes{QString(),          QStringLiteral("1"), QStringLiteral("2"),
                                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                           QString(),          QString(),           QString(),
                                           QString()};
FileTableData FileTable;
bool FileConductorPending = false;
QString DataFilePath;
QString EditedFilePath;

QString nameSuffix(int enterCount)
{
    if (enterCount < 0 || enterCount >= int(NameSuffixes.size()))
        return QString();
    return NameSuffixes[std::size_t(enterCount)];
}

void resetEditorState()
{
    CandidateConductor = ConductorValues{};
    TargetSlot = 0;
    NeighbourIndex = 0;
    InterpolationRatio = 0;
    EnterCount = 0;
    FileTable = FileTableData{};
    FileConductorPending = false;
    DataFilePath.clear();
    EditedFilePath.clear();
}

ConductorValues conductorAt(const CondTableData &t, int slot)
{
    const auto i = std::size_t(slot);
    ConductorValues c;
    c.name = t.CondName.at(i);
    c.CuArea = t.CuArea.at(i);
    c.AlArea = t.AlArea.at(i);
    c.CurrentRating = t.CurrentRating.at(i);
    c.R20 = t.R20.at(i);
    c.X50 = t.X50.at(i);
    c.Radius = t.Radius.at(i);
    c.UTS = t.UTS.at(i);
    c.WeightPerKm = t.WeightPerKm.at(i);
    return c;
}

void putConductor(CondTableData &t, int slot, const ConductorValues &c)
{
    const auto i = std::size_t(slot);
    t.CondName.at(i) = c.name;
    t.CuArea.at(i) = c.CuArea;
    t.AlArea.at(i) = c.AlArea;
    t.CurrentRating.at(i) = c.CurrentRating;
    t.R20.at(i) = c.R20;
    t.X50.at(i) = c.X50;
    t.Radius.at(i) = c.Radius;
    t.UTS.at(i) = c.UTS;
    t.WeightPerKm.at(i) = c.WeightPerKm;
}

}  // namespace caldrimont
