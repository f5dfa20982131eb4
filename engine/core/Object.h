#pragma once
// engine/core/Object.h — the base of scene objects and components, and weak handles to them.
//
// Every GameObject and Component registers in one registry slot (index + generation). An
// engine::Ref<T> keeps that pair, never a pointer: once the object is destroyed its slot's
// generation moves on and every Ref to it reads as empty. Code that keeps an object it does not
// own across calls keeps a Ref. Main thread only.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Registry slots; index 0 is never used, so a zeroed Ref is empty.
std::vector<ObjectSlot>& ObjectSlots();
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the whole run, never reused.
    std::int64_t InstanceId() const { return instanceId_; }
    // True once destroyed (OnDestroy has run), even while the memory is still held.
    bool IsDestroyed() const { return destroyed_; }

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t SlotGeneration() const { return generation_; }

protected:
    explicit Object(std::string name);
    // Frees the registry slot: every Ref to this object reads empty from now on.
    void MarkDestroyed();

private:
    std::string name_;
    std::int64_t instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyed_ = false;
};

// Weak handle to an Object-derived T; empty when default-made or after the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, as a pointer would be
        if (object != nullptr && !object->IsDestroyed()) {
            slot_ = object->SlotIndex();
            generation_ = object->SlotGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or null once it is destroyed.
    T* Get() const {
        if (generation_ == 0) return nullptr;
        const detail::ObjectSlot& s = detail::ObjectSlots()[slot_];
        if (s.generation != generation_) return nullptr;
        return static_cast<T*>(s.object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot_ = generation_ = 0; }

    // Identity of the handle, also after the object is gone.
    bool SameAs(const Ref& other) const { return slot_ == other.slot_ && generation_ == other.generation_; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// True when the object exists and is not destroyed (null-safe).
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

}  // namespace engine
