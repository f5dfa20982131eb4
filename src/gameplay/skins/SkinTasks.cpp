#include "src/gameplay/skins/SkinTasks.h"

#include "src/ui/UIRoot.h"

namespace gameplay::skins {

namespace {
engine::Task ShowAgainTask(engine::Ref<engine::GameObject> obj, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (obj) obj->SetActive(true);
}
}  // namespace

engine::TaskHandle SkinTasks::Start(engine::Task task) {
    ui::UIRoot* host = ui::UIRoot::Instance();
    return host != nullptr ? host->StartTask(std::move(task)) : engine::TaskHandle{};
}

void SkinTasks::Stop(engine::TaskHandle& handle) {
    if (handle) handle.Stop();
    handle = {};
}

void SkinTasks::Restart(engine::TaskHandle& handle, engine::Task task) {
    Stop(handle);
    handle = Start(std::move(task));
}

void SkinTasks::ShowAgain(engine::GameObject* obj, float seconds) { Start(ShowAgainTask(obj, seconds)); }

}  // namespace gameplay::skins
