#pragma once
// The loaders the content module registers itself. Not part of the public API.

namespace engine::content_detail {

// TextAsset, DataAsset, Texture, Sprite, SpriteAtlas and Template.
void RegisterBuiltinLoaders();
// AudioClip, through engine/audio.
void RegisterAudioLoader();

}  // namespace engine::content_detail
