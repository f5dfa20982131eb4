#pragma once
// tools/notes/Hardness.h — one number for how hard a note table plays, so tables can be ordered.
//
// Over the ring points of a table (a row with a non-zero Time opens a point; the point's first
// row is its correct ring):
//   P  points per minute, over the span from the first to the last point;
//   A  mean AngleArea of the correct rings (colour switches, which have no width, left out);
//   Q  mean PerfectAngleArea of the same rings;
//   V  mean turn speed between consecutive points: the shortest angle between their MidAngles
//      over the time between them, degrees per second (pairs with a colour switch left out);
//   S  share of points whose correct ring is of Type 2 to 6 or 10 to 12.
// Hardness = 100 x (0.35 min(P / 240, 1) + 0.15 (360 - A) / 360 + 0.10 (360 - Q) / 360
//                   + 0.20 min(V / 360, 1) + 0.20 S)
// It runs from 0 (sparse full rings, no turning) towards 100.
#include <vector>

#include "src/gameplay/RingData.h"

namespace notes {

struct Hardness {
    double pointsPerMinute = 0.0;
    double meanAngleArea = 0.0;
    double meanPerfectArea = 0.0;
    double turnSpeed = 0.0;
    double specialShare = 0.0;
    double index = 0.0;
};

// Rows as the table holds them (Time in milliseconds, Time 0 joining the row before).
Hardness MeasureHardness(const std::vector<gameplay::RingData>& rows);

}  // namespace notes
