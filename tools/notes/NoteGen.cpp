#include "tools/notes/NoteGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

#include "src/gameplay/GameplayStrings.h"
#include "tools/music/Manifest.h"

namespace notes {

namespace gs = gameplay::str;

namespace {

// A number in [0, 1) from a hash of the table's seed and up to two places: the same point draws
// the same numbers whatever else the knob changes.
double Draw(uint64_t seed, uint64_t a, uint64_t b = 0) {
    uint64_t x = seed ^ (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return double(x >> 11) * (1.0 / 9007199254740992.0);
}

enum Salt : uint64_t { kScore = 1, kType, kTurn, kTurnSign, kWidth, kSpin, kSupply, kSupplyDiv, kRide, kExtra };

bool IsHeld(const std::string& inst) { return inst == "pad" || inst == "strings" || inst == "organ"; }

// The hit sound of an instrument: drums low, tones high.
int SoundOf(const std::string& inst) {
    static const std::map<std::string, int> sounds = {
        {"kick", 0},   {"snare", 1}, {"clap", 2},  {"hat", 3},   {"open_hat", 3}, {"tom", 4},   {"crash", 5},
        {"bass", 6},   {"pluck", 7}, {"guitar", 7}, {"piano", 8}, {"bell", 8},     {"organ", 8}, {"lead", 9},
        {"strings", 9}, {"pad", 9}};
    auto it = sounds.find(inst);
    return it == sounds.end() ? 0 : it->second;
}

// How strongly an instrument asks for a ring.
double Weight(const std::string& inst) {
    if (inst == "kick" || inst == "snare") return 3.0;
    if (inst == "clap") return 2.5;
    if (inst == "crash" || inst == "tom" || inst == "lead") return 2.0;
    if (inst == "bass" || inst == "pluck" || inst == "guitar" || inst == "piano" || inst == "bell") return 1.5;
    if (inst == "open_hat" || IsHeld(inst)) return 1.0;
    return 0.5;
}

double Clamp(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

double Wrap(double a) {
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void AddToken(std::string& action, const std::string& token) {
    action = action.empty() ? token : action + std::string(gs::kActionSeparator) + token;
}

// One onset position on the quarter-beat grid.
struct Slot {
    long k = 0;  // quarter beats from the first beat
    double t = 0.0;
    std::string inst;  // the instrument that weighs most there
    double weight = 0.0;
    int voices = 0;
};

struct Point {
    double t = 0.0;
    long k = 0;
    int type = 1;
    std::string inst;
    bool fixed = false;  // colour switch or surface ride: placed before the selection
    bool downbeat = false;
    std::string action;
    std::string rotateInfo;
    std::vector<gameplay::RingData> extras;
};

}  // namespace

bool ParseGrid(const std::string& text, const std::string& where, BeatGrid& grid, std::string& error) {
    const nlohmann::json j = engine::ParseJson(text).value_or(nlohmann::json());
    if (!j.is_object()) {
        error = where + ": not a JSON object";
        return false;
    }
    try {
        grid.bpm = j.at("bpm").get<double>();
        grid.firstBeat = j.at("firstBeat").get<double>();
        grid.length = j.at("length").get<double>();
        if (j.contains("beatsPerBar")) {
            const auto beats = engine::JsonInteger<int>(j.at("beatsPerBar"));
            if (!beats) {
                error = where + ": beatsPerBar is not a whole number in range";
                return false;
            }
            grid.beatsPerBar = *beats;
        }
        grid.bars = j.at("bars").get<std::vector<double>>();
        for (const auto& s : j.at("sections")) {
            const auto bar = engine::JsonInteger<int>(s.at("bar"));
            if (!bar) {
                error = where + ": a section's bar is not a whole number in range";
                return false;
            }
            grid.sections.push_back({s.at("start").get<double>(), *bar, s.at("kind").get<std::string>()});
        }
        for (const auto& o : j.at("onsets")) grid.onsets.push_back({o.at("t").get<double>(), o.at("inst").get<std::string>()});
    } catch (const std::exception& e) {
        error = where + ": " + e.what();
        return false;
    }
    if (!(grid.bpm > 0.0) || grid.sections.empty() || grid.onsets.empty()) {
        error = where + ": no tempo, sections or onsets";
        return false;
    }
    return true;
}

std::vector<TablePlan> PlanTables(const std::vector<music::SongRow>& rows) {
    std::vector<TablePlan> plans;
    // Places among the Songs.txt rows of one Lv and Hard, by SortId.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> ties;  // (Lv, Hard) -> (SortId, SongId)
    for (const auto& r : rows)
        if (r.table == "Songs.txt")
            ties[{std::atoi(r.Cell("Lv").c_str()), std::atoi(r.Cell("Hard").c_str())}].push_back(
                {std::atoi(r.Cell("SortId").c_str()), std::atoi(r.Cell("SongId").c_str())});
    for (auto& [key, list] : ties) std::sort(list.begin(), list.end());
    int challengeLine = 0;
    for (const auto& r : rows) {
        const int songId = std::atoi(r.Cell("SongId").c_str());
        double target = 0.0;
        if (r.table == "Songs.txt") {
            const int lv = std::atoi(r.Cell("Lv").c_str()), hard = std::atoi(r.Cell("Hard").c_str());
            const auto& list = ties[{lv, hard}];
            int place = 0;
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].second == songId) place = int(i);
            target = 26.0 + 0.8 * (3.0 * (lv - 1) + hard + 0.12 * place);
        } else {
            target = 48.0 + 3.0 * challengeLine++;
        }
        static const char* columns[] = {"Note", "NoteExpert", "NoteExpert2", "NoteExpert3"};
        static const double lift[] = {0.0, 7.0, 11.0, 15.0};
        const bool expert = std::atoi(r.Cell("Expert").c_str()) != 0;
        for (int level = 0; level < 4; ++level) {
            const std::string name = r.Cell(columns[level]);
            if (name.empty() || (level > 0 && !expert)) continue;
            plans.push_back({name, r.Cell("File"), r.table, songId, level, target + lift[level]});
        }
    }
    return plans;
}

std::vector<gameplay::RingData> Generate(const BeatGrid& grid, const std::string& name, double knob, double widthScale) {
    const uint64_t seed = music::Fnv1a(name);
    const double beat = 60.0 / grid.bpm, quarter = beat / 4.0;
    const long barQuarters = long(grid.beatsPerBar) * 4;
    const double start = std::max(2.0, grid.firstBeat + grid.beatsPerBar * beat);
    const double end = grid.length - 2.0;
    const double pointsPerMinute = Clamp(40.0 + 160.0 * knob, 20.0, 240.0);
    // Room for the greedy choice to reach the density: points keep 0.6 of the mean spacing apart.
    const double minGap = Clamp(0.6 * 60.0 / pointsPerMinute, 0.2, 0.9);
    const auto timeOf = [&](long k) { return grid.firstBeat + double(k) * quarter; };
    const auto sectionAt = [&](double t) -> const BeatGrid::Section& {
        size_t i = 0;
        while (i + 1 < grid.sections.size() && grid.sections[i + 1].start <= t + 1e-6) ++i;
        return grid.sections[i];
    };

    // Onsets on the quarter-beat grid.
    std::map<long, Slot> slots;
    for (const auto& o : grid.onsets) {
        const long k = std::lround((o.t - grid.firstBeat) / quarter);
        if (k < 0 || std::fabs(timeOf(k) - o.t) > 0.003) continue;
        Slot& s = slots[k];
        s.k = k;
        s.t = timeOf(k);
        ++s.voices;
        if (Weight(o.inst) > s.weight) {
            s.weight = Weight(o.inst);
            s.inst = o.inst;
        }
    }
    const auto instAt = [&](long k) { auto it = slots.find(k); return it == slots.end() ? std::string("kick") : it->second.inst; };

    std::vector<Point> points;
    std::vector<std::pair<double, double>> reserved;  // no chosen point inside
    // Colour switches at section changes.
    for (size_t i = 1; i < grid.sections.size(); ++i) {
        const double t = grid.sections[i].start;
        if (t < start || t > end) continue;
        const long k = std::lround((t - grid.firstBeat) / quarter);
        Point p;
        p.t = timeOf(k);
        p.k = k;
        p.type = 5;
        p.inst = instAt(k);
        p.fixed = true;
        points.push_back(p);
        reserved.push_back({p.t - minGap, p.t + minGap});
    }
    // Surface rides over held chords at bar starts, away from section changes.
    {
        const int segBeats = beat < 0.45 ? 2 : 1;
        const int segments = 2 + int(Draw(seed, kRide) * 2.0);
        const long rideQuarters = 4 + long(segments) * segBeats * 4 + 2;  // lead beat, path, half a beat
        std::vector<long> held;
        for (const auto& [k, s] : slots) {
            if (k % barQuarters != 0 || s.t < start + 2.0 || timeOf(k + rideQuarters) > end - 2.0) continue;
            bool heldHere = false;
            for (const auto& o : grid.onsets)
                if (std::fabs(o.t - s.t) < 0.003 && IsHeld(o.inst)) heldHere = true;
            const auto& kind = sectionAt(s.t).kind;
            if (!heldHere || kind == "drop" || kind == "build") continue;
            bool clear = true;
            for (const auto& sec : grid.sections)
                if (sec.start > s.t - 1.5 && sec.start < timeOf(k + rideQuarters) + 1.5) clear = false;
            if (clear) held.push_back(k);
        }
        const int rides = std::min<int>(int(held.size()), 2);
        long last = -1000000;
        for (int r = 0; r < rides; ++r) {
            long k = held[size_t((r + 0.5) / rides * double(held.size()))];
            if (k < last + rideQuarters + barQuarters) continue;
            last = k;
            Point s, path, e;
            s.t = timeOf(k);
            s.k = k;
            s.type = 11;
            path.k = k + 4;
            path.t = timeOf(path.k);
            path.type = 10;
            e.k = k + rideQuarters;
            e.t = timeOf(e.k);
            e.type = 12;
            double sign = Draw(seed, kRide, uint64_t(k)) < 0.5 ? 1.0 : -1.0;
            for (int g = 0; g < segments; ++g) {
                const double a = sign * (15.0 + 15.0 * Draw(seed, kRide, uint64_t(k * 8 + g)));
                sign = -sign;
                const long ms = std::lround(segBeats * beat * 1000.0);
                if (!path.rotateInfo.empty()) path.rotateInfo += std::string(gs::kRotateInfoSegmentSeparator);
                path.rotateInfo += Number(a) + std::string(gs::kRotateInfoValueSeparator) + std::to_string(ms);
            }
            for (Point* p : {&s, &path, &e}) {
                p->inst = instAt(p->k);
                p->fixed = true;
                points.push_back(*p);
            }
            reserved.push_back({s.t - minGap, e.t + minGap});
        }
    }

    // The rings: strongest onsets first, kept apart by the knob's gap, until the density is met.
    const double window = end - start;
    size_t fixedCount = points.size();
    const double wanted = pointsPerMinute * window / 60.0 - double(fixedCount);
    std::vector<const Slot*> order;
    for (const auto& [k, s] : slots) {
        if (s.t < start || s.t > end) continue;
        bool inside = false;
        for (const auto& [a, b] : reserved)
            if (s.t > a && s.t < b) inside = true;
        if (!inside) order.push_back(&s);
    }
    const auto score = [&](const Slot& s) {
        const double place = s.k % barQuarters == 0 ? 4.0 : s.k % 4 == 0 ? 3.0 : s.k % 2 == 0 ? 2.0 : 1.0;
        return place * 2.0 + s.weight + (s.voices > 1 ? 0.5 : 0.0) + Draw(seed, kScore, uint64_t(s.k));
    };
    std::stable_sort(order.begin(), order.end(), [&](const Slot* a, const Slot* b) { return score(*a) > score(*b); });
    std::set<double> taken;
    for (const Slot* s : order) {
        if (double(taken.size()) >= wanted) break;
        auto it = taken.lower_bound(s->t);
        if (it != taken.end() && *it - s->t < minGap) continue;
        if (it != taken.begin() && s->t - *std::prev(it) < minGap) continue;
        taken.insert(s->t);
        Point p;
        p.t = s->t;
        p.k = s->k;
        p.inst = s->inst;
        p.downbeat = s->k % barQuarters == 0;
        points.push_back(p);
    }
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.k < b.k; });

    // Ring kinds of the chosen points.
    const double specialShare = Clamp(0.05 + 0.35 * knob, 0.02, 0.5);
    const auto gapAfter = [&](size_t i) { return i + 1 < points.size() ? points[i + 1].t - points[i].t : 10.0; };
    const auto gapBefore = [&](size_t i) { return i > 0 ? points[i].t - points[i - 1].t : 10.0; };
    for (size_t i = 0; i < points.size(); ++i) {
        Point& p = points[i];
        if (p.fixed) continue;
        const double u = Draw(seed, kType, uint64_t(p.k));
        if (u < specialShare) {
            const double v = u / specialShare;
            p.type = v < 0.28 ? 2 : v < 0.5 ? 3 : v < 0.72 ? 6 : v < 0.86 ? 8 : 4;
            if (p.type == 4 && (gapAfter(i) < 0.6 || gapBefore(i) < 0.4 || i + 1 == points.size() || points[i + 1].fixed)) p.type = 8;
        }
        // The ring after a screw is a full ring: the ride leaves the player's roll where it
        // likes, and a full ring meets it anywhere.
        if (i > 0 && points[i - 1].type == 4) p.type = 1;
    }
    // Every table shows each moving and pick-up kind at least once, spread over the song.
    {
        const int kinds[] = {2, 3, 6, 8, 4};
        for (int n = 0; n < 5; ++n) {
            const int kind = kinds[n];
            if (std::any_of(points.begin(), points.end(), [&](const Point& p) { return p.type == kind; })) continue;
            for (size_t step = 0; step < points.size(); ++step) {
                const size_t i = (points.size() * (2 * size_t(n) + 1) / 10 + step) % points.size();
                Point& p = points[i];
                if (p.fixed || p.type != 1) continue;
                if (kind == 4 && (gapAfter(i) < 0.6 || gapBefore(i) < 0.4 || i + 1 == points.size() || points[i + 1].fixed ||
                                  points[i + 1].type != 1))
                    continue;
                if (i > 0 && points[i - 1].type == 4) continue;
                p.type = kind;
                break;
            }
        }
    }

    // Stars at a third, two thirds and the end of the song; scene commands at its sections.
    {
        const double lastNote = points.empty() ? 0.0 : points.back().t;
        for (double f : {1.0 / 3.0, 2.0 / 3.0, 1.0}) {
            Point* best = nullptr;
            for (Point& p : points)
                if (p.type == 1 && p.action.empty() && (!best || std::fabs(p.t - f * lastNote) < std::fabs(best->t - f * lastNote))) best = &p;
            if (best) AddToken(best->action, std::string(gs::kActionStarToken));
        }
        std::vector<Point*> switches;
        for (Point& p : points)
            if (p.type == 5) switches.push_back(&p);
        const auto kindOf = [&](const Point* p) { return sectionAt(p->t).kind; };
        bool secondSwitch = false;
        int universe = -1, light = -1;
        for (size_t i = 0; i < switches.size(); ++i) {
            const std::string kind = kindOf(switches[i]);
            if (kind == "chorus" || kind == "drop") AddToken(switches[i]->action, std::string(gs::kSceneryMarker) + "2");
            if (kind == "chorus" && !secondSwitch) {
                secondSwitch = true;
                AddToken(switches[i]->action, std::string(gs::kSecondSwitchMarker) + Number(2.0 * grid.beatsPerBar * beat));
            }
            if (kind == "bridge" && universe < 0) universe = int(i);
            if (kind == "drop") light = int(i);
        }
        if (light < 0)
            for (size_t i = 0; i < switches.size(); ++i)
                if (kindOf(switches[i]) == "chorus") light = int(i);
        if (universe < 0 && switches.size() > 2) universe = 1;
        if (universe >= 0 && size_t(universe) + 1 < switches.size()) {
            AddToken(switches[size_t(universe)]->action, std::string(gs::kUniverseMarker) + "0");
            AddToken(switches[size_t(universe) + 1]->action, std::string(gs::kUniverseMarker) + "1");
        }
        if (light >= 0 && size_t(light) + 1 < switches.size()) {
            AddToken(switches[size_t(light)]->action, std::string(gs::kLightSwitchMarker) + "0");
            AddToken(switches[size_t(light) + 1]->action, std::string(gs::kLightSwitchMarker) + std::string(gs::kOpenText));
        }
    }

    // Diamonds: a second diamond beside some chorus rings, two diamonds after the last ring.
    if (!points.empty()) {
        double t = points.back().t;
        long k = points.back().k;
        for (int d = 0; d < 2; ++d) {
            k += 4;
            t = timeOf(k);
            if (t > grid.length - 0.8) break;
            Point p;
            p.t = t;
            p.k = k;
            p.type = 7;
            p.inst = instAt(k);
            points.push_back(p);
        }
    }

    // Angles and widths, walking the song.
    std::vector<gameplay::RingData> rows;
    double angle = 270.0, prevT = points.empty() ? 0.0 : points.front().t;
    const double turnRate = 60.0 + 260.0 * knob;
    const double width = Clamp(200.0 - 130.0 * knob, 50.0, 300.0) * widthScale;
    int chorusRings = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        gameplay::RingData r;
        r.Type = p.type;
        r.Time = float(std::lround(p.t * 1000.0));
        r.SoundEff = SoundOf(p.inst);
        r.Action = p.action;
        r.RotateInfo = p.rotateInfo;
        const double dt = p.t - prevT;
        prevT = p.t;
        const bool stay = p.type == 10 || p.type == 12;
        if (p.type != 5 && !stay && i > 0) {
            const double turn = std::min(170.0, turnRate * dt) * (0.35 + 0.65 * Draw(seed, kTurn, uint64_t(p.k)));
            angle = Wrap(angle + (Draw(seed, kTurnSign, uint64_t(p.k)) < 0.5 ? turn : -turn));
        }
        r.MidAngle = float(std::lround(angle));
        const double w = width * (0.9 + 0.2 * Draw(seed, kWidth, uint64_t(p.k)));
        r.AngleArea = float(std::lround(w));
        r.PerfectAngleArea = float(std::lround(w * (0.55 - 0.2 * Clamp(knob, 0.0, 1.0))));
        switch (p.type) {
            case 1:
                if (i > 0 && points[i - 1].type == 4) {
                    r.AngleArea = 360.0f;
                    r.PerfectAngleArea = 360.0f;
                } else if (p.downbeat && Draw(seed, kExtra, uint64_t(p.k)) < 0.05 && dt > 0.6) {
                    r.AngleArea = 360.0f;
                    r.PerfectAngleArea = 120.0f;
                }
                break;
            case 2: {
                const double speed = 40.0 + 80.0 * knob;
                r.RotateSpeed = float(std::lround(Draw(seed, kSpin, uint64_t(p.k)) < 0.5 ? speed : -speed));
                break;
            }
            case 3:
                r.AngleArea = float(std::lround(std::min(300.0, w + 60.0)));
                r.MinAngleArea = float(std::lround(std::max(60.0, w * 0.6)));
                r.FlexSpeed = float(std::lround(40.0 + 60.0 * knob));
                r.PerfectAngleArea = float(std::lround(r.MinAngleArea * 0.5));
                break;
            case 4:
                r.AngleArea = float(std::lround(Clamp(180.0 + 90.0 * knob, 120.0, 300.0)));
                r.PerfectAngleArea = float(std::lround(r.AngleArea * 0.5));
                break;
            case 5:
                r.AngleArea = 360.0f;
                r.PerfectAngleArea = 360.0f;
                break;
            case 6: {
                // The swing comes back to its rest angle on the point's time, so the ring meets the
                // player where MidAngle says.
                const double range = Clamp(0.3 * w, 15.0, 60.0);
                const double hit = double(r.Time * 0.001f);
                const double period = hit / std::max(1.0, std::round(hit / 1.5));
                r.RangeStart = float(std::lround(range));
                r.RotateSpeed = float(std::round(2.0 * double(r.RangeStart) / period * 100.0) / 100.0);
                break;
            }
            case 7:
            case 13:
                r.AngleArea = 40.0f;
                r.PerfectAngleArea = 40.0f;
                break;
            case 8: {
                r.AngleArea = float(std::lround(Clamp(w * 0.5, 40.0, 80.0)));
                r.PerfectAngleArea = float(std::lround(r.AngleArea * 0.6));
                r.SupplyNum = float(1 + int(Draw(seed, kSupply, uint64_t(p.k)) * 3.0));
                r.CorrectDivNum = Draw(seed, kSupplyDiv, uint64_t(p.k)) < 0.5 ? 1 : 2;
                r.OtherDivNum = 1;
                break;
            }
            case 10:
                r.AngleArea = 110.0f;
                r.PerfectAngleArea = 60.0f;
                break;
            case 11:
            case 12:
                r.AngleArea = 120.0f;
                r.PerfectAngleArea = 60.0f;
                break;
            default:
                break;
        }
        rows.push_back(r);
        if (p.type == 1 && r.AngleArea <= 200.0f && sectionAt(p.t).kind == "chorus" && ++chorusRings % 8 == 0) {
            gameplay::RingData extra;
            extra.Type = chorusRings % 16 == 0 ? 7 : 13;
            extra.Time = 0.0f;
            extra.MidAngle = float(std::lround(Wrap(angle + 180.0)));
            extra.AngleArea = 40.0f;
            extra.PerfectAngleArea = 40.0f;
            extra.SoundEff = r.SoundEff;
            rows.push_back(extra);
        }
    }
    return rows;
}

void PlaceChestKeys(std::vector<gameplay::RingData>& rows) {
    float lastNote = 0.0f;
    for (const auto& r : rows) lastNote = std::max(lastNote, r.Time);
    for (double f : {1.0 / 3.0, 2.0 / 3.0}) {
        const double at = f * double(lastNote);
        gameplay::RingData* best = nullptr;
        for (auto& r : rows)
            if (r.Type == 1 && r.Time > 0.0f && r.Action.empty() && r.ChestKey == 0 &&
                (!best || std::fabs(double(r.Time) - at) < std::fabs(double(best->Time) - at)))
                best = &r;
        if (best) best->ChestKey = 1;
    }
}

Made MakeTable(const BeatGrid& grid, const TablePlan& plan) {
    Made best;
    best.plan = plan;
    double bestError = 1e9;
    // The knob first; then the ring widths, whose effect on the hardness is smooth, close the
    // rest of the distance to the target.
    const auto search = [&](double lo, double hi, bool knobStep) {
        for (int step = 0; step < 14; ++step) {
            const double mid = 0.5 * (lo + hi);
            const double knob = knobStep ? mid : best.knob, scale = knobStep ? 1.0 : mid;
            auto rows = Generate(grid, plan.name, knob, scale);
            const Hardness h = MeasureHardness(rows);
            const double error = std::fabs(h.index - plan.target);
            if (error < bestError || (knobStep && step == 13 && bestError > 1e8)) {
                bestError = error;
                best.rows = std::move(rows);
                best.hardness = h;
                best.knob = knob;
                best.widthScale = scale;
            }
            // A wider ring plays easier: the width search runs the other way.
            ((h.index < plan.target) == knobStep ? lo : hi) = mid;
        }
    };
    search(-0.3, 1.3, true);
    search(0.7, 1.3, false);
    if (plan.level == 0 && plan.songTable == "Songs.txt") PlaceChestKeys(best.rows);
    char title[160];
    std::snprintf(title, sizeof title, "%s: from the beat grid of %s; hardness %.2f", plan.name.c_str(), plan.file.c_str(),
                  best.hardness.index);
    best.text = WriteTable(best.rows, title);
    return best;
}

std::string WriteTable(const std::vector<gameplay::RingData>& rows, const std::string& title) {
    const std::string tab(gs::kCellSeparator);
    static const char* header[] = {"Type",      "Time",        "Color",      "MidAngle",   "AngleArea", "PerfectAngleArea",
                                   "RotateSpeed", "MinAngleArea", "FlexSpeed", "SupplyNum", "SupplySpace", "RangeStart",
                                   "CorrectDivNum", "OtherDivNum", "RotateInfo", "Action", "SoundEff", "ChestKey"};
    std::string out = title + "\n";
    for (size_t i = 0; i < std::size(header); ++i) out += (i ? tab : std::string()) + header[i];
    out += "\n";
    for (const auto& r : rows) {
        const std::string cells[] = {std::to_string(r.Type),     Number(r.Time),          std::to_string(r.Color),
                                     Number(r.MidAngle),         Number(r.AngleArea),     Number(r.PerfectAngleArea),
                                     Number(r.RotateSpeed),      Number(r.MinAngleArea),  Number(r.FlexSpeed),
                                     Number(r.SupplyNum),        Number(r.SupplySpace),   Number(r.RangeStart),
                                     std::to_string(r.CorrectDivNum), std::to_string(r.OtherDivNum), r.RotateInfo,
                                     r.Action,                   std::to_string(r.SoundEff),
                                     std::to_string(r.ChestKey)};
        for (size_t i = 0; i < std::size(cells); ++i) out += (i ? tab : std::string()) + cells[i];
        out += "\n";
    }
    return out;
}

std::vector<Made> MakeAll(const std::filesystem::path& source, std::string& error) {
    auto rows = music::ReadSongRows(source / "resources" / "Tables", error);
    if (!error.empty()) return {};
    std::map<std::string, BeatGrid> grids;
    std::vector<Made> out;
    for (const auto& plan : PlanTables(rows)) {
        if (!grids.count(plan.file)) {
            const auto path = source / "tools" / "music" / "grids" / (plan.file + ".json");
            BeatGrid grid;
            if (!ParseGrid(music::ReadFile(path), path.string(), grid, error)) return {};
            grids[plan.file] = std::move(grid);
        }
        out.push_back(MakeTable(grids[plan.file], plan));
    }
    return out;
}

std::string CheckOrder(const std::vector<Made>& tables) {
    // Tables that the targets order must keep that order when measured.
    for (const auto& a : tables) {
        for (const auto& b : tables) {
            const bool sameFamily = (a.plan.level == 0 && b.plan.level == 0 && a.plan.songTable == b.plan.songTable) ||
                                    a.plan.songId == b.plan.songId;
            if (!sameFamily || !(a.plan.target + 0.05 < b.plan.target)) continue;
            if (!(a.hardness.index < b.hardness.index)) {
                char buf[200];
                std::snprintf(buf, sizeof buf, "%s (%.2f) is not below %s (%.2f)", a.plan.name.c_str(), a.hardness.index,
                              b.plan.name.c_str(), b.hardness.index);
                return buf;
            }
        }
    }
    return {};
}

}  // namespace notes
