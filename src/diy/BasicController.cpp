#include "src/diy/BasicController.h"

#include <cmath>
#include <system_error>

#include "src/app/LoadingWnd.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/core/GameLog.h"
#include "src/data/LanguageManager.h"
#include "src/diy/DiyStrings.h"
#include "src/ui/ToastWnd.h"

namespace diy {

ENGINE_DEFINE_COMPONENT(BasicController, engine::Component)

void BasicController::SetAudioClip(std::shared_ptr<engine::AudioClip> clip) { clip_ = std::move(clip); }

void BasicController::OnReadyToPlay() {
    if (!clip_) {
        core::GameLog::Error(std::string(str::kDiyReadyWithoutClip) + GetGameObject().Name());
        return;
    }
    StartTask(CreatePoint(clip_));
}

engine::Task BasicController::CreatePoint(std::shared_ptr<engine::AudioClip> clip) {
    rings_.clear();
    if (!clip) co_return;
    const double length = clip->Length();
    core::GameLog::Debug(str::kDiyClipLength, length);
    core::GameLog::Debug(str::kDiyClipSamples, clip->Samples(), kFrameSpacing);

    if (length < kShortestSongSeconds) {
        ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyDiySongTooShort), false);
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
        co_return;
    }

    txtpath = assets::NoteAssetLoader::DIYNoteFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(txtpath, ec)) {
        std::filesystem::create_directories(txtpath, ec);
        core::GameLog::Error(std::string(str::kDiyNoteFolderMade) + txtpath.string());
    }
    // The song's earlier table goes: the new one replaces it completely.
    if (const auto old = assets::NoteAssetLoader::DIYNotePath(clip->Name())) {
        if (std::filesystem::is_regular_file(*old, ec)) {
            assets::NoteAssetLoader::Instance().DeleteDIYNote(clip->Name());
            core::GameLog::Debug(std::string(str::kDiyOldTableDeleted) + old->filename().string());
        }
    }
}

std::vector<std::shared_ptr<gameplay::RingData>> BasicController::MakeRows(const std::vector<float>& beatSeconds) {
    std::vector<std::shared_ptr<gameplay::RingData>> rows;
    rows.reserve(beatSeconds.size());
    for (const float beat : beatSeconds) {
        if (!std::isfinite(beat)) continue;
        const float ms = std::round(beat * 1000.0f);
        if (!(ms > 0.0f) || ms > 1.0e9f) continue;
        auto row = std::make_shared<gameplay::RingData>();
        row->Type = 1;
        row->Time = ms;
        row->MidAngle = 270.0f;
        row->AngleArea = 90.0f;
        row->PerfectAngleArea = 60.0f;
        row->SoundEff = 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace diy
