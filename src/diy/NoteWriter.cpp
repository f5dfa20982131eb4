/*
 * Renders rings as tab-separated text and writes it to one file in the given folder. All layout is
 * settled in ToText: two heading lines, then one line per ring. The write method joins folder and
 * name, stores the text and updates noteNum only once that has succeeded.
 */
#include "src/diy/NoteWriter.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"
#include "src/diy/DiyFileName.h"
#include "src/diy/DiyStrings.h"

namespace diy {

namespace {
std::string Num(float v) { return engine::FormatGeneral(v, 7); }
}  // namespace

std::string NoteWriter::ToText(const std::vector<std::shared_ptr<gameplay::RingData>>& rows) {
    std::string text(str::kNoteTableTitle);
    text += '\n';
    text += str::kNoteTableHeader;
    text += '\n';
    for (const auto& row : rows) {
        // An empty pointer leaves no line at all, not a blank one.
        if (!row) continue;
        const gameplay::RingData& r = *row;
        const char t = '\t';
        // The order must match kNoteTableHeader column by column, fourteen in all from Type to
        // SoundEff; a field added here needs its heading there.
        text += std::to_string(r.Type) + t + Num(r.Time) + t + std::to_string(r.Color) + t + Num(r.MidAngle) + t +
                Num(r.AngleArea) + t + Num(r.PerfectAngleArea) + t + Num(r.RotateSpeed) + t + Num(r.MinAngleArea) +
                t + Num(r.FlexSpeed) + t + Num(r.SupplyNum) + t + Num(r.SupplySpace) + t + Num(r.RangeStart) + t +
                r.Action + t + std::to_string(r.SoundEff) + '\n';
    }
    return text;
}

bool NoteWriter::write(const std::string& name, const std::vector<std::shared_ptr<gameplay::RingData>>& noteDatas,
                       const std::string& txtPath) {
    isWriting = true;
    // The name is used as given, with no extension added, so the caller supplies the full file
    // name.
    const std::string path = (std::filesystem::path(txtPath) / name).string();
    core::GameLog::Debug(std::string(str::kNoteWriting) + name);
    if (!core::FileUtil::SafeWriteAllText(path, ToText(noteDatas))) {
        core::GameLog::Error(std::string(str::kNoteWriteFailed) + SongForLog(name));
        return false;
    }
    noteNum = static_cast<int>(noteDatas.size());
    isWriting = false;
    return true;
}

}  // namespace diy
