/*
 * Holds the table of vector groups, built once on the first call and then shared by reference. The
 * position in the list is the group's number for the connections window, which puts entries 0 to 7
 * in its first frame and 8 to 15 in its second, and opens on entry 0.
 */
#include "pelltrax/connections/vectorgroups.h"

namespace pelltrax {

const QList<VectorGroup> &vectorGroups()
{
    static const QList<VectorGroup> groups = [] {
        struct Row {
            const char *caption, *symbol;
            bool hvDelta, lvDelta;
            int hour;
        };
        // Groups with the same connection on both sides have even hours, mixed ones odd hours. At
        // 30° an hour, Dy11 turns the low-voltage phasors by 330°. A row left out would still
        // compile and leave a zeroed entry at the end.
        const Row rows[VectorGroupCount] = {
            {"Dd0 (Delta - Delta Zero Hour)", "Dd0", true, true, 0},
            {"Dd2 (Delta - Delta Two Hour)", "Dd2", true, true, 2},
            {"Dd4 (Delta - Delta Four Hour)", "Dd4", true, true, 4},
            {"Dd6 (Delta - Delta Six Hour)", "Dd6", true, true, 6},
            {"Dd8 (Delta - Delta Eight Hour)", "Dd8", true, true, 8},
            {"Dd10 (Delta - Delta Ten Hour)", "Dd10", true, true, 10},
            {"YY0 (Star - Star Zero Hour)", "Yy0", false, false, 0},
            {"YY6 (Star - Star Six Hour)", "Yy6", false, false, 6},
            {"DY1 (Delta - Star One Hour)", "Dy1", true, false, 1},
            {"DY5 (Delta - Star Five Hour)", "Dy5", true, false, 5},
            {"DY7 (Delta - Star Seven Hour)", "Dy7", true, false, 7},
            {"DY11 (Delta - Star Eleven Hour)", "Dy11", true, false, 11},
            {"YD1 (Star - Delta One Hour)", "Yd1", false, true, 1},
            {"YD5 (Star - Delta Five Hour)", "Yd5", false, true, 5},
            {"YD7 (Star - Delta Seven Hour)", "Yd7", false, true, 7},
            {"YD11 (Star - Delta Eleven Hour)", "Yd11", false, true, 11},
        };
        QList<VectorGroup> list;
        for (const Row &r : rows)
            list.append({QString::fromLatin1(r.caption), QString::fromLatin1(r.symbol), r.hvDelta, r.lvDelta, r.hour});
        return list;
    }();
    return groups;
}

}  // namespace pelltrax
