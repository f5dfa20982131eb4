#pragma once
// src/data/internal/RecordLists.h — small walks over a table's records by item id.

#include <algorithm>
#include <memory>
#include <vector>

namespace data::internal {

// The records without the one of that id, in their order.
template <typename Record>
std::vector<std::shared_ptr<Record>> Without(const std::vector<std::shared_ptr<Record>>& records, int id) {
    std::vector<std::shared_ptr<Record>> kept;
    kept.reserve(records.size());
    for (const auto& record : records) {
        if (record->Id != id) kept.push_back(record);
    }
    return kept;
}

// Index of the first record of that id; 0 when none has it.
template <typename Record>
int IndexById(const std::vector<std::shared_ptr<Record>>& records, int id) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->Id == id) return static_cast<int>(i);
    }
    return 0;
}

template <typename Record>
int CountUnlocked(const std::vector<std::shared_ptr<Record>>& records) {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return r->IsUnlock(); }));
}

}  // namespace data::internal
