/*
 * Runs a tip window whose end is a flag: WaitTask sets closing_ when its time is up, and the
 * caller either polls NeedClose or has the task call SetClose. OnCreate must have attached the
 * dispatcher, as both Show methods run their tasks on it. The state belongs to the one window
 * instance, so NeedClose and SetClose test Exist before they reach for it.
 */
#include "src/ui/TipWindow.h"

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/app/GameHelper.h"
#include "src/core/GameUtils.h"

namespace ui {

namespace {
constexpr float kLoadingStep = 0.03f;
}  // namespace

void TipWindow::OnCreate() {
    UIRoot* root = UIRoot::Existing();
    auto* own = WndObject()->GetComponent<engine::ui::Canvas>();
    if (root != nullptr && own != nullptr) {
        auto it = root->AllUICanvas().find(ui::CanvasLayer::MessageBox);
        auto* layer = it != root->AllUICanvas().end() ? it->second->GetComponent<engine::ui::Canvas>() : nullptr;
        if (layer != nullptr) own->SetSortingLayerName(layer->SortingLayerName());
    }
    closing_ = false;
    if (engine::GameObject* picture = Control(std::string(str::kTipPicture), true)) {
        if (auto* image = picture->GetComponent<engine::ui::Graphic>()) {
            // Interface templates cannot name a material: the picture gets the tip's own.
            if (!image->GetMaterial()) {
                image->SetMaterial(engine::Resources::Load<engine::Material>(std::string(str::kTipMaterial)));
            }
            loadingMaterial_ = image->GetMaterial();
        }
    }
    host_ = core::UpdateDispatcher::Attach(WndObject());
    WindowBase::OnCreate();
}

core::UpdateDispatcher* TipWindow::Host() { return host_.Get(); }

void TipWindow::Show(float time) {
    app::GameHelper::OpenWnd<TipWindow>([time] {
        TipWindow& tip = Instance();
        core::UpdateDispatcher* host = tip.Host();
        if (host == nullptr) return;
        // An earlier animation would otherwise keep running on the same static material beside the
        // new one.
        if (tip.loadingTask_.IsRunning()) tip.loadingTask_.Stop();
        tip.loadingTask_ = host->DoRoutine(core::GameUtils::LoadingTexture(loadingMaterial_, kLoadingStep));
        host->DoRoutine(tip.WaitTask(time, false));
    });
}

void TipWindow::ShowThenAutoClose(float time) {
    app::GameHelper::OpenWnd<TipWindow>([time] {
        TipWindow& tip = Instance();
        if (core::UpdateDispatcher* host = tip.Host()) host->DoRoutine(tip.WaitTask(time, true));
    });
}

// Counts down in frame steps: 0.05 s at 0.02 s a frame takes three frames. A time of 0 or less
// sets the flag without waiting, and closing_ set by SetClose ends the wait early.
engine::Task TipWindow::WaitTask(float time, bool closeDirectly) {
    float remaining = time;
    while (remaining > 0.0f && !closing_) {
        remaining -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    closing_ = true;
    if (closeDirectly) SetClose();
}

bool TipWindow::NeedClose() { return !Exist() || Instance().closing_; }

void TipWindow::SetClose() {
    if (!Exist()) return;
    TipWindow& tip = Instance();
    tip.closing_ = true;
    tip.Close();
    if (tip.loadingTask_.IsRunning()) tip.loadingTask_.Stop();
    tip.loadingTask_ = {};
}

}  // namespace ui
