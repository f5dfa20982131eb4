#include "src/gameplay/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "src/core/Strings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(MusicPlayer, engine::Component)

void MusicPlayer::PlaySound(std::string_view name) {
    const std::string key(name);
    auto it = sounds_.find(key);
    if (it == sounds_.end()) {
        it = sounds_.emplace(key, engine::Resources::Load<engine::AudioClip>(std::string(core::str::kSoundFolder) + key))
                 .first;
    }
    if (!it->second) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) source = GetGameObject().AddComponent<engine::AudioSource>();
    if (source != nullptr) source->PlayOneShot(it->second);
}

}  // namespace gameplay
