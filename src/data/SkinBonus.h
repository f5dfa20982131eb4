#pragma once
// src/data/SkinBonus.h — the bonus of a skin item as the windows show it.
//
// The tables keep a score (kind 2) or diamond (kind 3) bonus as the percentage of the gain kept:
// 110 keeps 110 % of the gain, so 100 is no bonus; the buff in play multiplies by value × 0.01.
// Windows show the bonus over it, value − 100 ("+10%"). A health (1) or card (4) bonus is a plain
// count and is shown as it is.

namespace data {

// `value` is the bonus at the shown level, AddNum + LvAddNum × (level − 1).
constexpr int ShownBonus(int addType, int value) { return addType == 2 || addType == 3 ? value - 100 : value; }

}  // namespace data
