#include "src/diy/NoteWriter.h"

#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "src/core/GameLog.h"
#include "src/diy/DiyStrings.h"

namespace diy {

namespace {
std::string Num(float v) { return engine::FormatRoundTrip(v); }
}  // namespace

std::string NoteWriter::ToText(const std::vector<std::shared_ptr<gameplay::RingData>>& rows) {
    std::string text(str::kNoteTableTitle);
    text += '\n';
    text += str::kNoteTableHeader;
    text += '\n';
    for (const auto& row : rows) {
        if (!row) continue;
        const gameplay::RingData& r = *row;
        const char t = '\t';
        text += std::to_string(r.Type) + t + Num(r.Time) + t + std::to_string(r.Color) + t + Num(r.MidAngle) + t +
                Num(r.AngleArea) + t + Num(r.PerfectAngleArea) + t + Num(r.RotateSpeed) + t + Num(r.MinAngleArea) +
                t + Num(r.FlexSpeed) + t + Num(r.SupplyNum) + t + Num(r.SupplySpace) + t + Num(r.RangeStart) + t +
                r.Action + t + std::to_string(r.SoundEff) + '\n';
    }
    return text;
}

bool NoteWriter::Write(const std::filesystem::path& path,
                       const std::vector<std::shared_ptr<gameplay::RingData>>& rows) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string text = ToText(rows);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        core::GameLog::Error(std::string(str::kNoteWriteFailed) + path.string());
        return false;
    }
    return true;
}

}  // namespace diy
