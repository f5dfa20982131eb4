// Audio clips are decoded by engine/audio; this adapter is the only place content touches it.
#include <cstddef>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/content/internal/Loaders.h"

namespace engine::content_detail {

void RegisterAudioLoader() {
    Resources::RegisterLoader(AudioClip::StaticKind(), {".wav", ".ogg", ".mp3", ".flac"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return std::shared_ptr<Asset>(AudioClip::LoadFromMemory(std::as_bytes(bytes), file));
                              });
}

}  // namespace engine::content_detail
