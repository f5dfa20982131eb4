#pragma once
// src/ui/VisualHelpers.h — small components the scenes and windows put on their objects: a
// texture-offset scroller, particle sorting by layer or by the drawing layer above, an on/off
// switch, the layout fixer of the song list's refresh area, and an expanding ring effect with its
// spawner. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/TimeEventManager.h"

namespace ui {

// Scrolls the texture offset of its materials by a step per frame, wrapped into -1..1 every 5 s.
class UVMover : public engine::Component {
    ENGINE_COMPONENT(UVMover)
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::string> mainTexNames;  // one property name per material
    float horizontalSpeed = 0.0f;
    float verticalSpeed = 0.0f;  // doubled into the step

    static void DeclareFields(engine::FieldList<UVMover>& f);
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::Vector2 Offset() const { return offset_; }
    void Wrap() { offset_ = Wrapped(offset_); }
    // Each component's remainder after division by 1, keeping its sign.
    static engine::Vector2 Wrapped(engine::Vector2 offset);

private:
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Material> material_;
    engine::Vector2 offset_{0.0f};
    engine::Vector2 step_{0.0f};
    std::shared_ptr<core::TimedAction> wrap_;
    engine::Ref<core::TimeEventManager> timer_;
};

enum class ParticleSortingLayer : int { Default = 0, SubWindow = 1, Popup = 2, MessageBox = 3, Common = 4, Guide = 5 };
// The layer's sorting layer name: the value's name.
const char* SortingLayerName(ParticleSortingLayer layer);
// Registers the sorting layers ParticleSortingLayer names, in its order (Default at the bottom),
// with the renderers and the interface; the game does it before its first template loads.
void RegisterSortingLayers();

class ParticleSystemDepth : public engine::Component {
    ENGINE_COMPONENT(ParticleSystemDepth)
public:
    ParticleSortingLayer layer = ParticleSortingLayer::Default;
    int sortingOrder = 0;
    static void DeclareFields(engine::FieldList<ParticleSystemDepth>& f);
    void OnEnable() override;
};

// Draws its particles just above the nearest drawing layer among its ancestors.
class ParticleSystemDepthAuto : public engine::Component {
    ENGINE_COMPONENT(ParticleSystemDepthAuto)
public:
    void Start() override;
};

class Switcher : public engine::Component {
    ENGINE_COMPONENT(Switcher)
public:
    engine::Ref<engine::GameObject> turnOn;
    engine::Ref<engine::GameObject> turnOff;
    bool _IsOn = true;
    static void DeclareFields(engine::FieldList<Switcher>& f);
    void Start() override { SetState(); }
    void SetState();
    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool on);
};

// Sizes the song list's refresh area from the window's top area once, when started.
class ContentSizeFilterEx : public engine::Component {
    ENGINE_COMPONENT(ContentSizeFilterEx)
public:
    engine::Ref<engine::ui::RectTransform> parent;
    engine::Ref<engine::ui::RectTransform> child;
    engine::Ref<engine::ui::RectTransform> filter;
    static void DeclareFields(engine::FieldList<ContentSizeFilterEx>& f);
    void Start() override { FixFreshRect(); }
    void FixFreshRect();
};

// A ring sprite that grows and fades for 2 s, then goes back to its pool.
class Kelo : public engine::Component {
    ENGINE_COMPONENT(Kelo)
public:
    engine::Ref<engine::SpriteRenderer> outer;
    engine::Ref<engine::SpriteRenderer> inner;
    static void DeclareFields(engine::FieldList<Kelo>& f);
    void OnEnable() override;
    void Update() override;
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

// Spawns a ring on its trigger message, each turned 60 degrees further than the last. Its listener
// is tied to it on the bus: it ends when the effect is destroyed.
class KeloEffect : public engine::Component {
    ENGINE_COMPONENT(KeloEffect)
public:
    engine::Ref<engine::GameObject> Kelo;
    static void DeclareFields(engine::FieldList<KeloEffect>& f) { f.Add("Kelo", &KeloEffect::Kelo); }
    void Start() override;
    int SpawnCount() const { return spawnCount_; }

private:
    void OnTrigger(core::Message& message);
    int spawnCount_ = 0;
};

}  // namespace ui
