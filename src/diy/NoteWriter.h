#pragma once
// src/diy/NoteWriter.h — writes an own song's rings as a note table the level reads back.
//
// The table has the shared text-table shape: a first line that readers skip, the header of
// column names, then one tab-separated line of fourteen cells per ring. The file is replaced
// atomically: until the new table is complete and renamed into place the old one stays whole.
//
// isWriting tells the song list's import that a table is still awaited: true from the start of
// the run, cleared by a completed write, set again by the import once its wait is over. Main
// thread only.

#include <memory>
#include <string>
#include <vector>

#include "src/gameplay/RingData.h"

namespace diy {

class NoteWriter {
public:
    static inline bool isWriting = true;
    // Rows of the last table written; 0 until then.
    static inline int noteNum = 0;

    // The note table text of `rows` (times in the rows are milliseconds).
    static std::string ToText(const std::vector<std::shared_ptr<gameplay::RingData>>& rows);
    // Writes the table `name` (with its extension) into the folder `txtPath`. False, logged, with
    // isWriting still set and any older table untouched, when it cannot.
    static bool write(const std::string& name, const std::vector<std::shared_ptr<gameplay::RingData>>& noteDatas,
                      const std::string& txtPath);
};

}  // namespace diy
