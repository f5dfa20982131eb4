#pragma once
// engine/content/PersistentEvent.h — an event whose listeners can be bound in a template.
//
// What it is for
//   Buttons, toggles and links raise events that a template wires to methods of other objects
//   ("on click, call Close on the panel"), and that code may listen to as well. A
//   PersistentEvent<Args...> is a component field with two lists:
//   - persistent calls, read from the template: a target object, a component type name and a
//     method declared on that type (Type.h DeclareMethods), optionally with a fixed argument;
//   - run-time listeners, std::functions added in code.
//   Invoke calls the persistent calls in template order, then the run-time listeners in the
//   order they were added (engine::Event rules).
//
// In a template, the field holds a list of calls:
//     "onClick": [{"target": {"ref": "panel"}, "component": "Panel", "method": "Close"},
//                 {"target": {"ref": "score"}, "component": "Score", "method": "Add", "argument": 10}]
//   A call without "argument" passes the event's own argument when the event has exactly one
//   argument of an integer, enum, bool (as 0/1), floating-point or text type, else nothing. A
//   target that is a component reference may leave out "component" (its own type is taken).
//
// Ownership and lifetime
//   Instantiate copies the persistent calls with their targets remapped into the copy;
//   run-time listeners are not copied. A call whose target has been destroyed, or whose target
//   no longer has the component, is skipped. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"

namespace engine {

// One listener bound in a template (or with AddPersistentListener).
struct PersistentCall {
    Ref<GameObject> target;
    // A registered component type name, and a method it declares.
    std::string component;
    std::string method;
    // A fixed argument from the template; when unset the event's own argument is passed.
    bool hasArgument = false;
    MessageArg argument;
};

namespace detail {
// Calls the method on the target's component of that type; false when any of them is gone.
bool InvokePersistentCall(const PersistentCall& call, const MessageArg& eventArgument);
// Reads a template's list of calls; false with `error` set on the first bad one.
bool ReadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j, FieldReader& reader,
                         std::string& error);
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         const CloneMap& map);

template <typename... Args>
MessageArg ToMessageArg(const Args&... args) {
    if constexpr (sizeof...(Args) == 1) {
        const auto& a = (args, ...);
        using A = std::remove_cvref_t<decltype(a)>;
        if constexpr (std::is_same_v<A, bool>) {
            return MessageArg(a ? 1 : 0);
        } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
            return MessageArg(static_cast<int>(a));
        } else if constexpr (std::is_floating_point_v<A>) {
            return MessageArg(static_cast<float>(a));
        } else if constexpr (std::is_convertible_v<const A&, std::string>) {
            return MessageArg(std::string(a));
        } else {
            return MessageArg();
        }
    } else {
        return MessageArg();
    }
}
}  // namespace detail

template <typename... Args>
class PersistentEvent {
public:
    using Handler = std::function<void(Args...)>;

    PersistentEvent() = default;
    PersistentEvent(const PersistentEvent&) = delete;
    PersistentEvent& operator=(const PersistentEvent&) = delete;
    ~PersistentEvent() { *alive_ = false; }

    // Adds a run-time listener; returns a token for RemoveListener.
    int AddListener(Handler handler, const void* owner = nullptr) { return runtime_.Add(std::move(handler), owner); }
    // False when no run-time listener has that token.
    bool RemoveListener(int token) { return runtime_.Remove(token); }
    // Removes the run-time listeners of an owner; returns how many.
    int RemoveListeners(const void* owner) { return runtime_.RemoveOwner(owner); }
    // Removes every run-time listener; the persistent calls stay.
    void RemoveAllListeners() { runtime_.Clear(); }

    // Binds a persistent call in code, as a template does (not validated until invoked).
    void AddPersistentListener(GameObject* target, std::string component, std::string method) {
        PersistentCall call;
        call.target = target;
        call.component = std::move(component);
        call.method = std::move(method);
        calls_.push_back(std::move(call));
    }
    const std::vector<PersistentCall>& PersistentCalls() const { return calls_; }
    void SetPersistentCalls(std::vector<PersistentCall> calls) { calls_ = std::move(calls); }
    int PersistentCount() const { return static_cast<int>(calls_.size()); }
    int RuntimeCount() const { return runtime_.Count(); }

    // Calls the persistent calls, then the run-time listeners. A listener that destroys the
    // event's owner ends the invoke.
    void Invoke(Args... args) {
        const MessageArg argument = detail::ToMessageArg(args...);
        const std::shared_ptr<bool> alive = alive_;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const PersistentCall call = calls_[i];
            detail::InvokePersistentCall(call, argument);
            if (!*alive) return;
        }
        runtime_.Invoke(args...);
    }

private:
    std::vector<PersistentCall> calls_;
    Event<Args...> runtime_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <typename... Args>
struct FieldTraits<PersistentEvent<Args...>> {
    static const char* Name() { return "event"; }
    static void Copy(PersistentEvent<Args...>& dst, const PersistentEvent<Args...>& src, const CloneMap& map) {
        std::vector<PersistentCall> calls;
        detail::CopyPersistentCalls(calls, src.PersistentCalls(), map);
        dst.SetPersistentCalls(std::move(calls));
    }
    static bool Read(PersistentEvent<Args...>& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        std::vector<PersistentCall> calls;
        if (!detail::ReadPersistentCalls(calls, j, reader, error)) return false;
        dst.SetPersistentCalls(std::move(calls));
        return true;
    }
};

}  // namespace engine
