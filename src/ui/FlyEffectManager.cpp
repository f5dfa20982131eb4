#include "src/ui/FlyEffectManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameConst.h"
#include "src/core/Strings.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/ui/UIRoot.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(FlyEffectManager, engine::Component)

void FlyEffectManager::CreateDiamondOrReviveCoinTrackMover(int type, int num, engine::Vector3 pos,
                                                           std::function<void()> overEvent, bool playSound) {
    if (playSound) gameplay::MusicPlayer::Instance()->PlaySound(core::GameConst::Add_Diamond_Sound);
    StartTask(Fly(type, std::max(num, 0), pos, std::move(overEvent)));
}

void FlyEffectManager::SetKindTarget(int type, engine::Transform* target) {
    if (target == nullptr) {
        kindTargets_.erase(type);
        return;
    }
    kindTargets_[type] = target;
}

engine::Task FlyEffectManager::Fly(int type, int num, engine::Vector3 pos, std::function<void()> overEvent) {
    const std::string path = std::string(core::str::kFlyIconPrefix) + std::to_string(type);
    std::shared_ptr<engine::Template> icon;
    if (engine::Resources::Exists(path, engine::Template::StaticKind())) icon = engine::Resources::Load<engine::Template>(path);
    engine::Vector3 target = pos;
    if (auto it = kindTargets_.find(type); it != kindTargets_.end() && it->second) {
        target = it->second->Position();
    } else if (engine::GameObject* bar = UIRoot::Instance()->ResourceBar().SelfObject()) {
        target = bar->GetTransform().Position();
    }
    for (int i = 0; i < num; ++i) {
        if (i > 0) co_await engine::WaitForSeconds(kIconInterval);
        engine::GameObject* made = icon ? icon->Instantiate(pos, engine::QuaternionIdentity(), &GetTransform()) : nullptr;
        if (made == nullptr) continue;
        engine::Ref<engine::GameObject> flying(made);
        engine::Tweens::Move(made->GetTransform(), target, kFlightTime)
            ->SetTarget(made)
            .OnComplete([flying] {
                if (flying) engine::Destroy(flying.Get());
            });
    }
    co_await engine::WaitForSeconds(kFlightTime);
    if (overEvent) overEvent();
}

}  // namespace ui
