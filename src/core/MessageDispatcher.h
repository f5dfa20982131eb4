#pragma once
// src/core/MessageDispatcher.h — the message bus: components notify each other by message name.
//
//     core::MessageDispatcher::AddListener(core::EventNames::GameOver, core::MessageHandler(this, &Hud::OnGameOver));
//     core::MessageDispatcher::SendMessage(core::EventNames::GameOver);                       // at once
//     core::MessageDispatcher::SendMessage(core::EventNames::Revive, core::MessageDelay::NEXT_UPDATE);
//
// Delivery
//   A message of delay IMMEDIATE (0) is delivered inside the send call. Any other delay queues the
//   record: NEXT_UPDATE (-1) is delivered by the next pump, whatever the time scale; a positive
//   delay by the first pump at which that many seconds of scaled game time have passed (it
//   freezes while the time scale is 0). Every listener registered for the message's type whose
//   filter admits the recipient is called: the everyone filter admits all; any other filter is
//   compared, ignoring case, with the recipient object's name (or tag, see RecipientType) or with
//   the recipient text. Listeners of one filter run in the order they were registered. A queued
//   record that no filter admits stays queued and is offered again at every pump. A type without
//   listeners is logged as a warning and the message dropped.
//
// Registration
//   The plain AddListener and RemoveListener forms are deferred to the next pump (removals are
//   applied before additions, each list from its last entry to its first), so they are safe from
//   inside a handler; the forms with rImmediate = true change the table at once.
//
// The pump
//   A MessageDispatcherStub component, on an object made on first use that survives scene loads,
//   pumps once a frame in the engine's Update pass. When it is disabled (the object destroyed, the
//   engine shut down) the queue and every listener are cleared. A handler that throws during the
//   pump is logged and the pump goes on; one that throws during an immediate send stops that
//   message's delivery and the exception reaches the sender.
//
// Lifetime
//   A handler made from a scene object and a member function (or from an owner and a callable)
//   keeps a weak handle of the object, checked before every call: once the owner is destroyed the
//   handler is never called again and no longer counts as a listener, whether or not the owner
//   removed it (the pump drops it). Handlers without an owner (a free function, a plain callable)
//   live until they are removed.
//
// Records
//   Message records come from a pool and go back to it after delivery: a handler must not keep
//   the record it is given. In steady state sending and pumping allocate nothing (payloads small
//   enough for std::any's own storage, type and filter texts within the records' kept capacity).
//   A record made by the caller (not pooled) and sent with a delay must outlive its delivery.
//
// Main thread only; no locks.

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace core {

struct MessageDelay {
    static constexpr float IMMEDIATE = 0.0f;
    static constexpr float NEXT_UPDATE = -1.0f;
    static constexpr float ONE_SECOND = 1.0f;
};

struct MessageFilterType {
    static constexpr int NAME = 0;
    static constexpr int TAG = 1;
};

// Whom a message is for: a scene object, or a text; by default the everyone filter text.
class MessageRecipient {
public:
    MessageRecipient();
    MessageRecipient(engine::GameObject* object);  // NOLINT: implicit, as the bus's callers pass either
    MessageRecipient(std::string_view text);       // NOLINT
    MessageRecipient(const char* text) : MessageRecipient(std::string_view(text ? text : "")) {}  // NOLINT
    MessageRecipient(const std::string& text) : MessageRecipient(std::string_view(text)) {}        // NOLINT

    bool IsObject() const { return isObject_; }
    // The recipient object; null when the recipient is a text or the object is gone.
    engine::GameObject* Object() const { return object_.Get(); }
    // The recipient text; empty when the recipient is an object.
    const std::string& Text() const { return text_; }

    // Copies `other` into this one, keeping this text's storage.
    void Assign(const MessageRecipient& other);

private:
    engine::Ref<engine::GameObject> object_;
    std::string text_;
    bool isObject_ = false;
};

// A message record, as handlers receive it.
class Message {
public:
    Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    std::string Type;
    std::any Sender;
    MessageRecipient Recipient;
    float Delay = MessageDelay::IMMEDIATE;  // MessageDelay value or a positive number of seconds
    std::any Data;
    float DataF = 0.0f;
    bool IsSent = false;
    bool IsHandled = false;

    // Back to an empty record (type cleared, recipient the everyone filter, delay IMMEDIATE).
    void Reset();

private:
    friend struct MessagePool;
    bool pooled_ = false;  // made by the bus's pool
    bool inPool_ = false;  // waiting in the pool
    bool queued_ = false;  // in the bus's queue
};

// A handler: a callable taking the record. Two handlers are equal when they are copies of one
// another, or are made from the same object and member function (or the same function), so a
// listener can be removed with the handler it was added with. A handler with an owner (an
// engine::Object) is callable only while its owner lives.
class MessageHandler {
public:
    MessageHandler() = default;

    template <typename F>
        requires(std::invocable<F&, Message&> && !std::same_as<std::decay_t<F>, MessageHandler> &&
                 !std::is_pointer_v<std::decay_t<F>>)
    MessageHandler(F f)  // NOLINT: implicit, so lambdas pass as handlers
        : fn_(std::move(f)), id_(NextId()) {}

    // A callable that may use `owner`: never called once the owner is destroyed.
    template <typename F>
        requires std::invocable<F&, Message&>
    MessageHandler(const engine::Object* owner, F f) : fn_(std::move(f)), id_(NextId()) {
        Own(owner);
    }

    MessageHandler(void (*fn)(Message&))  // NOLINT
        : fn_(fn) {
        std::memcpy(key_.data(), &fn, sizeof(fn));
    }

    template <typename C>
    MessageHandler(C* object, void (C::*method)(Message&))
        : fn_([object, method](Message& m) { (object->*method)(m); }), object_(object) {
        static_assert(sizeof(method) <= sizeof(Key));
        std::memcpy(key_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, C>) Own(object);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // False once the handler's owner is destroyed; true for a handler without one.
    bool OwnerAlive() const { return !owned_ || engine::IsAlive(owner_.Get()); }
    void operator()(Message& message) const { fn_(message); }
    bool operator==(const MessageHandler& other) const {
        if (id_ != 0 || other.id_ != 0) return id_ == other.id_;
        return object_ == other.object_ && key_ == other.key_;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    static std::uint64_t NextId();
    void Own(const engine::Object* owner) {
        owner_ = const_cast<engine::Object*>(owner);
        owned_ = true;
    }

    std::function<void(Message&)> fn_;
    const void* object_ = nullptr;
    Key key_{};
    std::uint64_t id_ = 0;
    engine::Ref<engine::Object> owner_;
    bool owned_ = false;
};

// One registration, as the pending lists keep it.
struct MessageListener {
    std::string MessageType;
    std::string Filter;
    MessageHandler Handler;
};

class MessageDispatcher {
public:
    // Which property of a recipient object a filter is compared with (MessageFilterType).
    static int RecipientType();
    static void SetRecipientType(int type);

    // ---- Registering (deferred to the next pump unless rImmediate is true) ----
    static void AddListener(std::string_view rMessageType, MessageHandler rHandler);
    static void AddListener(std::string_view rMessageType, MessageHandler rHandler, bool rImmediate);
    static void AddListener(std::string_view rMessageType, std::string_view rFilter, MessageHandler rHandler);
    // The filter is the owner's name (or tag); the everyone filter when the owner is missing.
    static void AddListener(const engine::GameObject* rOwner, std::string_view rMessageType, MessageHandler rHandler);

    static void RemoveListener(std::string_view rMessageType, MessageHandler rHandler);
    static void RemoveListener(std::string_view rMessageType, MessageHandler rHandler, bool rImmediate);
    static void RemoveListener(std::string_view rMessageType, std::string_view rFilter, MessageHandler rHandler);
    static void RemoveListener(const engine::GameObject* rOwner, std::string_view rMessageType,
                               MessageHandler rHandler);

    // ---- Sending (a pooled record; delay IMMEDIATE unless given) ----
    static void SendMessage(std::string_view rType);
    static void SendMessage(std::string_view rType, float rDelay);
    // The recipient is the filter text.
    static void SendMessage(std::string_view rType, std::string_view rFilter);
    static void SendMessage(std::any rSender, std::string_view rType, float rDataF, float rDelay);
    static void SendMessage(std::any rSender, std::string_view rType, std::any rData, float rDelay);
    static void SendMessage(std::any rSender, const MessageRecipient& rRecipient, std::string_view rType,
                            std::any rData, float rDelay);
    // Sends a filled record: delivered now when its delay is IMMEDIATE, else queued once.
    static void SendMessage(Message& rMessage);

    // Empties the queue (pooled records go back to the pool).
    static void ClearMessages();
    // Empties the listener table and both pending lists.
    static void ClearListeners();
    // The handlers registered for `rMessageType` that can still be called (not removed, owner
    // alive); pending additions are not counted.
    static int ListenerCount(std::string_view rMessageType);

    // One pass of the pump; the stub calls it once a frame.
    static void Update();

private:
    friend class MessageDispatcherStub;
    static void EnsureStub();
};

// Pumps the bus once a frame.
class MessageDispatcherStub : public engine::Component {
    ENGINE_COMPONENT(MessageDispatcherStub)
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace core
