#include "tools/notes/Hardness.h"

#include <algorithm>
#include <cmath>

namespace notes {

namespace {

double TurnBetween(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return std::fabs(d);
}

}  // namespace

Hardness MeasureHardness(const std::vector<gameplay::RingData>& rows) {
    Hardness h;
    std::vector<const gameplay::RingData*> points;
    for (const auto& r : rows)
        if (r.Time != 0.0f) points.push_back(&r);
    if (points.size() < 2) return h;
    const double minutes = (points.back()->Time - points.front()->Time) / 60000.0;
    h.pointsPerMinute = minutes > 0.0 ? double(points.size()) / minutes : 0.0;
    int widthCount = 0, special = 0, turns = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = *points[i];
        if (p.Type != 5) {
            h.meanAngleArea += p.AngleArea;
            h.meanPerfectArea += p.PerfectAngleArea;
            ++widthCount;
        }
        if ((p.Type >= 2 && p.Type <= 6) || (p.Type >= 10 && p.Type <= 12)) ++special;
        if (i > 0 && p.Type != 5 && points[i - 1]->Type != 5) {
            const double dt = (p.Time - points[i - 1]->Time) / 1000.0;
            if (dt > 0.0) {
                h.turnSpeed += TurnBetween(points[i - 1]->MidAngle, p.MidAngle) / dt;
                ++turns;
            }
        }
    }
    if (widthCount > 0) {
        h.meanAngleArea /= widthCount;
        h.meanPerfectArea /= widthCount;
    }
    if (turns > 0) h.turnSpeed /= turns;
    h.specialShare = double(special) / double(points.size());
    h.index = 100.0 * (0.35 * std::min(h.pointsPerMinute / 240.0, 1.0) + 0.15 * (360.0 - h.meanAngleArea) / 360.0 +
                       0.10 * (360.0 - h.meanPerfectArea) / 360.0 + 0.20 * std::min(h.turnSpeed / 360.0, 1.0) +
                       0.20 * h.specialShare);
    return h;
}

}  // namespace notes
