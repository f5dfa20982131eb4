#include "src/screens/shop/ShopWnd.h"

#include <string>

#include "src/data/ActorTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/ui/UIRoot.h"

namespace screens {

void ShopWnd::OnCreate() {
    if (engine::GameObject* child = Control(std::string(kShopSkinGrid))) grid_ = child->GetComponent<ui::GridViewPrefab>();
    if (ui::GridViewPrefab* grid = grid_.Get()) grid->DragAction = [](engine::ui::PointerEventData&) {};
    SwitchTab(data::SkinType::Actor);
    WindowBase::OnCreate();
}

void ShopWnd::SwitchTab(data::SkinType kind) {
    openKind_ = kind;
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(TabSwitchRoutine(kind));
}

engine::Task ShopWnd::TabSwitchRoutine(data::SkinType kind) {
    // The grid makes its list when it starts, after the frame its view was built in.
    co_await engine::NextFrame();
    if (Exist()) Instance().FillGrid(kind);
}

void ShopWnd::FillGrid(data::SkinType kind) {
    ui::GridViewPrefab* grid = grid_.Get();
    if (grid == nullptr || grid->Data() == nullptr) return;
    const int type = static_cast<int>(kind);
    switch (kind) {
        case data::SkinType::Skate: grid->Data()->ResetItems(ui::ShopGridModels(data::SkateTable::Instance().TableData(), type)); break;
        case data::SkinType::Sword: grid->Data()->ResetItems(ui::ShopGridModels(data::SwordTable::Instance().TableData(), type)); break;
        default: grid->Data()->ResetItems(ui::ShopGridModels(data::ActorTable::Instance().TableData(), type)); break;
    }
}

}  // namespace screens
