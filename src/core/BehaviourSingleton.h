#pragma once
// src/core/BehaviourSingleton.h — the base of managers that are components on a scene object.
//
//     class TimeEventManager : public core::BehaviourSingleton<TimeEventManager> {
//         ENGINE_COMPONENT(TimeEventManager)
//         ...
//     };
//     ENGINE_DEFINE_COMPONENT(TimeEventManager, engine::Component)   // in the .cpp
//
// Instance() finds the first active component of the class in the loaded scenes, or makes a new
// object (named after the type, surviving scene loads) that carries one. A component of the class
// placed in a scene registers itself when it awakes; a second one is logged as an error and
// destroyed at once (its object stays). Init runs exactly once per class for the run, for the
// first component that registers; it is not repeated after that component is destroyed.
//
// Overrides of Awake and OnDestroy must call the base first. Each class has its own statics;
// nothing is shared between two managers. Instance() and the destroy handler hold the class's
// (re-entrant) lock; the engine calls Awake on the main thread, also from inside Instance().
// Log lines go straight to the engine's log: these managers exist before the logger is set up.

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "src/core/Strings.h"

namespace core {

template <typename T>
class BehaviourSingleton : public engine::Component {
public:
    // The one component, found or made on first use; null only when no Engine exists.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (!instance_ && engine::Engine::Instance() != nullptr) {
            T* found = engine::FindObjectOfType<T>();
            instance_ = found;
            if (found == nullptr) {
                engine::GameObject* go =
                    engine::GameObject::Create(T::StaticType().Name() + std::string(str::kSingletonObjectSuffix));
                T* added = go->AddComponent<T>();
                instance_ = added;
                engine::DontDestroyOnLoad(go);
                engine::Log::Info(std::string(str::kSingletonCreated) + T::StaticType().Name() +
                                  std::string(str::kSingletonCreatedOn) + go->Name() +
                                  std::string(str::kSingletonCreatedEnd));
            } else {
                engine::Log::Info(std::string(str::kSingletonFound) + found->GetGameObject().Name());
            }
            if (!initialised_ && instance_) {
                initialised_ = true;
                instance_->Init();
            }
        }
        return instance_.Get();
    }

    // Set-up hook, run once per class for the run; overrides call the base first.
    virtual void Init() {}

    // Lets the next registered component run Init again, as in a new run (tests that start the
    // game more than once in one process).
    static void ForgetInit() { initialised_ = false; }

protected:
    // Registers this component, or destroys it when another one is registered already.
    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.Get() != static_cast<T*>(this)) {
            engine::Log::Error(std::string(str::kSingletonDuplicate) + GetType().Name() +
                               std::string(str::kSingletonDuplicateEnd));
            engine::DestroyImmediate(this);
            return;
        }
        if (initialised_) return;
        engine::DontDestroyOnLoad(&GetGameObject());
        initialised_ = true;
        instance_->Init();
    }

    // The destroy handler. Only the registered component clears the instance: destroying a
    // duplicate must not orphan the component that is still serving as the manager.
    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

private:
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    static inline bool initialised_ = false;
};

}  // namespace core
