#include "src/core/MessageDispatcher.h"

#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"

namespace core {

ENGINE_DEFINE_COMPONENT(MessageDispatcherStub, engine::Component)

namespace {

constexpr std::uint64_t kNotRemoved = std::numeric_limits<std::uint64_t>::max();

struct HandlerSlot {
    MessageHandler handler;
    std::uint64_t removedAt = kNotRemoved;  // the bus's removal count when it was removed
};

// Handlers of one filter, in registration order. A delivery walks the handlers as they were when
// it reached the filter, whatever its handlers register or remove meanwhile: additions go to the
// end (a deque keeps the walked slots in place), and a removal during a walk only stamps its slot,
// which later walks skip and the last walk to finish drops. Adding is amortised O(1).
struct FilterEntry {
    std::string filter;
    std::deque<HandlerSlot> slots;
    std::size_t live = 0;
    int walks = 0;
    bool hasStamped = false;

    void DropStamped() {
        std::erase_if(slots, [](const HandlerSlot& h) { return h.removedAt != kNotRemoved; });
        hasStamped = false;
    }
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The filters of one type in the order of their first registration, found by their exact text
// (registration) and by their case-folded text (delivery), so an addressed message looks up the
// filters it can match instead of comparing every one.
struct TypeEntry {
    std::vector<std::shared_ptr<FilterEntry>> filters;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> byText;
    // Every filter but the everyone filter, by CaseFoldKey, positions ascending.
    std::unordered_map<std::string, std::vector<std::size_t>, TextHash, std::equal_to<>> byKey;
    std::size_t everyone = kNone;

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    void Index(std::size_t at) {
        const std::string& filter = filters[at]->filter;
        byText.emplace(filter, at);
        if (filter == str::kEveryoneFilter) {
            everyone = at;
        } else {
            byKey[engine::CaseFoldKey(filter)].push_back(at);
        }
    }
    void Reindex() {
        byText.clear();
        byKey.clear();
        everyone = kNone;
        for (std::size_t i = 0; i < filters.size(); ++i) Index(i);
    }
};

struct BusState {
    int recipientType = MessageFilterType::NAME;
    std::unordered_map<std::string, std::shared_ptr<TypeEntry>, TextHash, std::equal_to<>> table;
    std::vector<Message*> queue;
    std::vector<MessageListener> pendingAdd;
    std::vector<MessageListener> pendingRemove;
    std::vector<std::unique_ptr<Message>> owned;
    std::vector<Message*> free;
    // Set when a filter's handler list became empty; the pump drops such entries.
    bool cleanupDue = false;
    std::uint64_t removals = 0;
    int deliveries = 0;  // deliveries in progress (nested ones included)
    engine::Ref<MessageDispatcherStub> stub;
};

BusState& S() {
    static BusState state;
    return state;
}

}  // namespace

// Pool access needs the records' private flags.
struct MessagePool {
    static Message& Take() {
        BusState& s = S();
        if (s.free.empty()) {
            s.owned.push_back(std::make_unique<Message>());
            Message* made = s.owned.back().get();
            made->pooled_ = true;
            s.free.push_back(made);
        }
        Message* m = s.free.back();
        s.free.pop_back();
        m->inPool_ = false;
        m->Reset();
        return *m;
    }
    // A record of the pool goes back once, whatever path it leaves by.
    static void Return(Message& m) {
        if (!m.pooled_ || m.inPool_) return;
        m.inPool_ = true;
        S().free.push_back(&m);
    }
    static bool Queued(const Message& m) { return m.queued_; }
    static void SetQueued(Message& m, bool queued) { m.queued_ = queued; }
};

namespace {

Message& Take() { return MessagePool::Take(); }
void ReturnToPool(Message& m) { MessagePool::Return(m); }

void AddNow(std::string_view type, std::string_view filter, const MessageHandler& handler) {
    if (!handler) return;
    BusState& s = S();
    auto it = s.table.find(type);
    if (it == s.table.end()) it = s.table.emplace(std::string(type), std::make_shared<TypeEntry>()).first;
    TypeEntry& entry = *it->second;
    auto found = entry.byText.find(filter);
    if (found == entry.byText.end()) {
        entry.filters.push_back(std::make_shared<FilterEntry>());
        entry.filters.back()->filter = std::string(filter);
        entry.Index(entry.filters.size() - 1);
        found = entry.byText.find(filter);
    }
    FilterEntry& f = *entry.filters[found->second];
    f.slots.push_back({handler});
    ++f.live;
}

void RemoveNow(std::string_view type, std::string_view filter, const MessageHandler& handler) {
    BusState& s = S();
    auto it = s.table.find(type);
    if (it == s.table.end()) return;
    const auto found = it->second->byText.find(filter);
    if (found == it->second->byText.end()) return;
    FilterEntry& f = *it->second->filters[found->second];
    // The latest registration of an equal handler goes, as a delegate removal does.
    for (std::size_t i = f.slots.size(); i-- > 0;) {
        HandlerSlot& slot = f.slots[i];
        if (slot.removedAt != kNotRemoved || !(slot.handler == handler)) continue;
        if (--f.live == 0) s.cleanupDue = true;
        if (f.walks == 0) {
            f.slots.erase(f.slots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            slot.removedAt = ++s.removals;
            f.hasStamped = true;
        }
        return;
    }
}

// Drops filters whose handler lists are empty, and types left without filters. Not while a
// delivery walks the table (a handler pumping the bus): the next pump does it.
void Cleanup() {
    BusState& s = S();
    if (!s.cleanupDue || s.deliveries > 0) return;
    s.cleanupDue = false;
    for (auto it = s.table.begin(); it != s.table.end();) {
        TypeEntry& entry = *it->second;
        const std::size_t before = entry.filters.size();
        std::erase_if(entry.filters, [](const std::shared_ptr<FilterEntry>& f) { return f->live == 0; });
        if (entry.filters.size() != before) entry.Reindex();
        it = entry.filters.empty() ? s.table.erase(it) : std::next(it);
    }
}

// The text a filter must match (folded), or false when only the everyone filter can match.
bool RecipientKey(const MessageRecipient& recipient, int recipientType, std::string& key) {
    if (!recipient.IsObject()) {
        key = engine::CaseFoldKey(recipient.Text());
        return true;
    }
    const engine::GameObject* go = recipient.Object();
    if (go == nullptr) return false;
    if (recipientType == MessageFilterType::NAME) {
        key = engine::CaseFoldKey(go->Name());
        return true;
    }
    if (recipientType == MessageFilterType::TAG) {
        key = engine::CaseFoldKey(go->Tag());
        return true;
    }
    return false;
}

void CallHandler(const MessageHandler& h, Message& m, bool contain) {
    if (!contain) {
        h(m);
        return;
    }
    try {
        h(m);
    } catch (const std::exception& e) {
        GameLog::Error(str::kHandlerFailed, m.Type, e.what());
    } catch (...) {
        GameLog::Error(str::kHandlerFailed, m.Type, "unknown exception");
    }
}

// Calls the handlers the filter had when the walk began; a throw from an immediate send leaves
// through here, so the walk count is kept by a guard.
// A handler whose owner is gone is stamped removed as a removal during a walk would be.
void DropIfOwnerGone(FilterEntry& f, HandlerSlot& slot) {
    if (slot.removedAt != kNotRemoved || slot.handler.OwnerAlive()) return;
    BusState& s = S();
    slot.removedAt = ++s.removals;
    f.hasStamped = true;
    if (--f.live == 0) s.cleanupDue = true;
}

void CallHandlers(const std::shared_ptr<FilterEntry>& filter, Message& m, bool contain) {
    struct Walk {
        FilterEntry& f;
        explicit Walk(FilterEntry& entry) : f(entry) { ++f.walks; }
        ~Walk() {
            if (--f.walks == 0 && f.hasStamped) f.DropStamped();
        }
    } walk(*filter);
    const std::uint64_t since = S().removals;
    const std::size_t count = filter->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        HandlerSlot& slot = filter->slots[i];
        if (slot.removedAt <= since) continue;
        if (!slot.handler.OwnerAlive()) {
            DropIfOwnerGone(*filter, slot);
            continue;
        }
        CallHandler(slot.handler, m, contain);
    }
}

// `contain`: catch and log what a handler throws (the pump) instead of passing it on (a send).
// The filters that can match are the everyone filter and those whose folded text is the
// recipient's; they are visited in registration order, filters registered meanwhile included.
void Deliver(Message& m, bool contain) {
    BusState& s = S();
    auto it = s.table.find(m.Type);
    if (it == s.table.end()) {
        if (GameLog::Enabled(EDebugLevel::Warn)) GameLog::Warn(std::string(str::kNoListener) + m.Type);
        m.IsHandled = true;
        return;
    }
    // Held, so the entry outlives a ClearListeners from inside a handler.
    const std::shared_ptr<TypeEntry> entry = it->second;
    struct Active {
        int& n;
        explicit Active(int& count) : n(count) { ++n; }
        ~Active() { --n; }
    } active(s.deliveries);
    // The recipient's key is made once there is a filter to look up (a type with only the
    // everyone filter, the common case, needs none); a handler may register the first one.
    std::string key;
    bool keyed = false;
    bool addressed = false;
    const std::vector<std::size_t>* matching = nullptr;
    std::size_t next = 0;  // positions below this one are done
    std::size_t inList = 0;
    for (;;) {
        if (!keyed && !entry->byKey.empty()) {
            addressed = RecipientKey(m.Recipient, s.recipientType, key);
            keyed = true;
        }
        if (addressed && matching == nullptr) {
            if (auto found = entry->byKey.find(key); found != entry->byKey.end()) matching = &found->second;
        }
        std::size_t at = TypeEntry::kNone;
        if (matching != nullptr && inList < matching->size()) at = (*matching)[inList];
        const std::size_t everyone = entry->everyone;
        const bool takeEveryone = everyone != TypeEntry::kNone && everyone >= next && everyone < at;
        if (takeEveryone) {
            at = everyone;
        } else if (at == TypeEntry::kNone) {
            break;
        } else {
            ++inList;
        }
        next = at + 1;
        const std::shared_ptr<FilterEntry> filter = entry->filters[at];
        if (filter->live == 0) continue;
        m.IsSent = true;
        CallHandlers(filter, m, contain);
    }
}

}  // namespace

// ---- Records --------------------------------------------------------------------------------

MessageRecipient::MessageRecipient() : text_(str::kEveryoneFilter) {}
MessageRecipient::MessageRecipient(engine::GameObject* object) : object_(object), isObject_(true) {}
MessageRecipient::MessageRecipient(std::string_view text) : text_(text) {}

void MessageRecipient::Assign(const MessageRecipient& other) {
    object_ = other.object_;
    text_.assign(other.text_);
    isObject_ = other.isObject_;
}

void Message::Reset() {
    Type.clear();
    Sender.reset();
    Recipient.Assign(MessageRecipient());
    Delay = MessageDelay::IMMEDIATE;
    Data.reset();
    DataF = 0.0f;
    IsSent = false;
    IsHandled = false;
}

std::uint64_t MessageHandler::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

// ---- Bus ------------------------------------------------------------------------------------

int MessageDispatcher::RecipientType() { return S().recipientType; }
void MessageDispatcher::SetRecipientType(int type) { S().recipientType = type; }

void MessageDispatcher::AddListener(std::string_view rMessageType, MessageHandler rHandler) {
    AddListener(rMessageType, std::move(rHandler), false);
}

void MessageDispatcher::AddListener(std::string_view rMessageType, MessageHandler rHandler, bool rImmediate) {
    EnsureStub();
    if (rImmediate) {
        AddNow(rMessageType, str::kEveryoneFilter, rHandler);
        return;
    }
    S().pendingAdd.push_back({std::string(rMessageType), std::string(str::kEveryoneFilter), std::move(rHandler)});
}

void MessageDispatcher::AddListener(std::string_view rMessageType, std::string_view rFilter, MessageHandler rHandler) {
    EnsureStub();
    S().pendingAdd.push_back({std::string(rMessageType), std::string(rFilter), std::move(rHandler)});
}

namespace {
// The owner's filter text; false when the owner cannot give one (nothing is then registered).
bool OwnerFilter(const engine::GameObject* owner, std::string& filter) {
    if (owner == nullptr || owner->IsDestroyed()) {
        filter = str::kEveryoneFilter;
        return true;
    }
    const int type = S().recipientType;
    if (type == MessageFilterType::NAME) {
        filter = owner->Name();
        return true;
    }
    if (type == MessageFilterType::TAG) {
        filter = owner->Tag();
        return true;
    }
    return false;
}
}  // namespace

void MessageDispatcher::AddListener(const engine::GameObject* rOwner, std::string_view rMessageType,
                                    MessageHandler rHandler) {
    std::string filter;
    if (!OwnerFilter(rOwner, filter)) return;
    EnsureStub();
    S().pendingAdd.push_back({std::string(rMessageType), std::move(filter), std::move(rHandler)});
}

void MessageDispatcher::RemoveListener(std::string_view rMessageType, MessageHandler rHandler) {
    RemoveListener(rMessageType, std::move(rHandler), false);
}

void MessageDispatcher::RemoveListener(std::string_view rMessageType, MessageHandler rHandler, bool rImmediate) {
    if (rImmediate) {
        RemoveNow(rMessageType, str::kEveryoneFilter, rHandler);
        return;
    }
    S().pendingRemove.push_back({std::string(rMessageType), std::string(str::kEveryoneFilter), std::move(rHandler)});
}

void MessageDispatcher::RemoveListener(std::string_view rMessageType, std::string_view rFilter,
                                       MessageHandler rHandler) {
    S().pendingRemove.push_back({std::string(rMessageType), std::string(rFilter), std::move(rHandler)});
}

void MessageDispatcher::RemoveListener(const engine::GameObject* rOwner, std::string_view rMessageType,
                                       MessageHandler rHandler) {
    std::string filter;
    if (!OwnerFilter(rOwner, filter)) return;
    S().pendingRemove.push_back({std::string(rMessageType), std::move(filter), std::move(rHandler)});
}

namespace {
// The convenience forms: a record delivered at once goes straight back to the pool.
void SendPooled(Message& m) {
    try {
        MessageDispatcher::SendMessage(m);
    } catch (...) {
        if (!MessagePool::Queued(m)) ReturnToPool(m);
        throw;
    }
    if (m.Delay == MessageDelay::IMMEDIATE && !MessagePool::Queued(m)) {
        m.IsSent = true;
        m.IsHandled = true;
        ReturnToPool(m);
    }
}
}  // namespace

void MessageDispatcher::SendMessage(std::string_view rType) {
    Message& m = Take();
    m.Type.assign(rType);
    SendPooled(m);
}

void MessageDispatcher::SendMessage(std::string_view rType, float rDelay) {
    Message& m = Take();
    m.Type.assign(rType);
    m.Delay = rDelay;
    SendPooled(m);
}

void MessageDispatcher::SendMessage(std::string_view rType, std::string_view rFilter) {
    Message& m = Take();
    m.Type.assign(rType);
    m.Recipient.Assign(MessageRecipient(rFilter));
    SendPooled(m);
}

void MessageDispatcher::SendMessage(std::any rSender, std::string_view rType, float rDataF, float rDelay) {
    Message& m = Take();
    m.Sender = std::move(rSender);
    m.Type.assign(rType);
    m.DataF = rDataF;
    m.Delay = rDelay;
    SendPooled(m);
}

void MessageDispatcher::SendMessage(std::any rSender, std::string_view rType, std::any rData, float rDelay) {
    Message& m = Take();
    m.Sender = std::move(rSender);
    m.Type.assign(rType);
    m.Data = std::move(rData);
    m.Delay = rDelay;
    SendPooled(m);
}

void MessageDispatcher::SendMessage(std::any rSender, const MessageRecipient& rRecipient, std::string_view rType,
                                    std::any rData, float rDelay) {
    Message& m = Take();
    m.Sender = std::move(rSender);
    m.Recipient.Assign(rRecipient);
    m.Type.assign(rType);
    m.Data = std::move(rData);
    m.Delay = rDelay;
    SendPooled(m);
}

void MessageDispatcher::SendMessage(Message& rMessage) {
    if (rMessage.Delay == MessageDelay::IMMEDIATE) {
        Deliver(rMessage, false);
        return;
    }
    if (MessagePool::Queued(rMessage)) return;
    EnsureStub();
    MessagePool::SetQueued(rMessage, true);
    S().queue.push_back(&rMessage);
}

void MessageDispatcher::ClearMessages() {
    BusState& s = S();
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (Message* m : queue) {
        MessagePool::SetQueued(*m, false);
        ReturnToPool(*m);
    }
}

void MessageDispatcher::ClearListeners() {
    BusState& s = S();
    s.table.clear();
    s.pendingAdd.clear();
    s.pendingRemove.clear();
    s.cleanupDue = false;
}

int MessageDispatcher::ListenerCount(std::string_view rMessageType) {
    BusState& s = S();
    const auto it = s.table.find(rMessageType);
    if (it == s.table.end()) return 0;
    int count = 0;
    for (const std::shared_ptr<FilterEntry>& f : it->second->filters) {
        for (const HandlerSlot& slot : f->slots) {
            if (slot.removedAt == kNotRemoved && slot.handler.OwnerAlive()) ++count;
        }
    }
    return count;
}

namespace {
// Drops the handlers whose owners are gone, so they neither wait for a message nor keep their
// filter alive.
void DropDeadOwners() {
    BusState& s = S();
    if (s.deliveries > 0) return;
    for (auto& [type, entry] : s.table) {
        for (const std::shared_ptr<FilterEntry>& f : entry->filters) {
            if (f->walks > 0) continue;
            for (HandlerSlot& slot : f->slots) DropIfOwnerGone(*f, slot);
            if (f->hasStamped) f->DropStamped();
        }
    }
}
}  // namespace

void MessageDispatcher::Update() {
    BusState& s = S();
    const float dt = engine::Time::DeltaTime();

    // Records queued by handlers during this pass wait for the next one.
    const std::size_t count = s.queue.size();
    for (std::size_t i = 0; i < count && i < s.queue.size(); ++i) {
        Message& m = *s.queue[i];
        m.Delay -= dt;
        if (m.Delay < 0.0f) m.Delay = MessageDelay::IMMEDIATE;
        if (!m.IsSent && m.Delay == MessageDelay::IMMEDIATE) Deliver(m, true);
    }

    // Every record that leaves the queue goes back to the pool, handled or not: the bus owns
    // pooled records, and nobody may keep one past its delivery.
    std::size_t kept = 0;
    for (Message* m : s.queue) {
        if (m->IsSent || m->IsHandled) {
            MessagePool::SetQueued(*m, false);
            ReturnToPool(*m);
        } else {
            s.queue[kept++] = m;
        }
    }
    s.queue.resize(kept);

    for (std::size_t i = s.pendingRemove.size(); i-- > 0;) {
        const MessageListener& l = s.pendingRemove[i];
        RemoveNow(l.MessageType, l.Filter, l.Handler);
    }
    s.pendingRemove.clear();
    DropDeadOwners();
    Cleanup();

    for (std::size_t i = s.pendingAdd.size(); i-- > 0;) {
        const MessageListener& l = s.pendingAdd[i];
        AddNow(l.MessageType, l.Filter, l.Handler);
    }
    s.pendingAdd.clear();
}

void MessageDispatcher::EnsureStub() {
    BusState& s = S();
    if (s.stub || engine::Engine::Instance() == nullptr) return;
    engine::GameObject* go = engine::GameObject::Create(std::string(str::kMessageDispatcherObject));
    go->AddComponent<MessageDispatcherStub>();
}

// ---- Pump component -------------------------------------------------------------------------

void MessageDispatcherStub::Awake() {
    BusState& s = S();
    if (s.stub) return;
    s.stub = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

void MessageDispatcherStub::Update() {
    if (S().stub.Get() == this) MessageDispatcher::Update();
}

void MessageDispatcherStub::OnDisable() {
    if (S().stub.Get() != this) return;
    MessageDispatcher::ClearMessages();
    MessageDispatcher::ClearListeners();
}

}  // namespace core
