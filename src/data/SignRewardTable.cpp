/*
 * Sorts a copy of the record list, so the table keeps its own order while both lists point to the
 * same records.
 */
#include "src/data/SignRewardTable.h"

#include <algorithm>

namespace data {

std::vector<std::shared_ptr<SignRewardData>> SignRewardTable::GetSortItems() const {
    std::vector<std::shared_ptr<SignRewardData>> sorted = records;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Day < b->Day; });
    return sorted;
}

}  // namespace data
