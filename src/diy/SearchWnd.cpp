#include "src/diy/SearchWnd.h"

#include <string>
#include <utility>

#include "src/app/GameHelper.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/DiyStrings.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace diy {

std::vector<std::shared_ptr<ui::SongListItemModel>> SearchWnd::ScannedCards() {
    std::vector<std::shared_ptr<ui::SongListItemModel>> models;
    models.reserve(app::GameHelper::songsDIY.size());
    for (const auto& [name, path] : app::GameHelper::songsDIY) {
        auto song = std::make_shared<DIYSongData>(name);
        song->isInSearch = true;
        song->path = path;
        auto model = ui::DiySongCardModel::Make();
        model->SongData = std::move(song);
        models.push_back(std::move(model));
    }
    if (!models.empty()) models.back()->IsEndOfOneDiff = true;
    return models;
}

void SearchWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::HideResources + ui::WindowOptions::Background;
    app::GameHelper::ScanningSongs();
    if (engine::GameObject* close = Control(std::string(str::kSearchWndClose), true)) {
        ui::EventTriggerListener::Get(close)->onPointerClick = [](engine::ui::PointerEventData&) {
            if (SearchWnd::Exist()) SearchWnd::Instance().Close();
        };
    }
    if (engine::GameObject* list = Control(std::string(str::kSearchWndList), true)) {
        m_resultList = list->GetComponent<ui::ScrollViewMultiplePrefabs>();
    }
    // On the root: the list's package sets itself up in the window's first frame.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(ResultsRoutine(m_resultList));
}

engine::Task SearchWnd::ResultsRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list) {
    co_await engine::NextFrame();
    // A window closed meanwhile took its list with it.
    ui::ScrollViewMultiplePrefabs* view = list.Get();
    if (view == nullptr || !Exist() || view->Data() == nullptr) co_return;
    view->Data()->ResetItems(ScannedCards());
}

}  // namespace diy
