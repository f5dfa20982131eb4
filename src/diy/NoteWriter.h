#pragma once
// src/diy/NoteWriter.h — writes an own song's rows as a note table the level reads back.
//
// The table has the shared text-table shape: a first line that readers skip, the header of
// column names, then one tab-separated line per row.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/gameplay/RingData.h"

namespace diy {

class NoteWriter {
public:
    // The note table text of `rows` (times in the rows are milliseconds).
    static std::string ToText(const std::vector<std::shared_ptr<gameplay::RingData>>& rows);
    // Writes ToText(rows) to `path` (its folder is made); false, logged, when it cannot.
    static bool Write(const std::filesystem::path& path, const std::vector<std::shared_ptr<gameplay::RingData>>& rows);
};

}  // namespace diy
