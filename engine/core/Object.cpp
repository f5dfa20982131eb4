#include "engine/core/Object.h"

namespace engine {
namespace detail {

// Never destroyed: objects still held by statics at exit (cached templates) look their slots up
// when they go, after ordinary statics would already be gone.
std::vector<ObjectSlot>& ObjectSlots() {
    static auto* slots = new std::vector<ObjectSlot>(1);
    return *slots;
}

namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}
std::int64_t g_nextInstanceId = 1;
}  // namespace

}  // namespace detail

Object::Object(std::string name) : name_(std::move(name)), instanceId_(detail::g_nextInstanceId++) {
    auto& slots = detail::ObjectSlots();
    auto& free = detail::FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    auto& slot = detail::ObjectSlots()[slot_];
    slot.object = nullptr;
    // Generation 0 is reserved for empty refs.
    if (++slot.generation == 0) slot.generation = 1;
    detail::FreeSlots().push_back(slot_);
}

}  // namespace engine
