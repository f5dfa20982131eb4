#include "src/core/MessageDispatcher.h"

#include <exception>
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

// Handlers of one filter. The list is replaced, never changed in place, so a delivery walks the
// list as it was when the delivery began, whatever its handlers register or remove meanwhile.
struct FilterEntry {
    std::string filter;
    std::shared_ptr<const std::vector<MessageHandler>> handlers;
};

struct TypeEntry {
    std::vector<FilterEntry> filters;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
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
    auto& filters = it->second->filters;
    FilterEntry* entry = nullptr;
    for (auto& f : filters) {
        if (f.filter == filter) {
            entry = &f;
            break;
        }
    }
    if (entry == nullptr) {
        filters.push_back({std::string(filter), nullptr});
        entry = &filters.back();
    }
    auto next = entry->handlers ? std::make_shared<std::vector<MessageHandler>>(*entry->handlers)
                                : std::make_shared<std::vector<MessageHandler>>();
    next->push_back(handler);
    entry->handlers = std::move(next);
}

void RemoveNow(std::string_view type, std::string_view filter, const MessageHandler& handler) {
    BusState& s = S();
    auto it = s.table.find(type);
    if (it == s.table.end()) return;
    for (auto& f : it->second->filters) {
        if (f.filter != filter || !f.handlers) continue;
        const auto& list = *f.handlers;
        // The latest registration of an equal handler goes, as a delegate removal does.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!(list[i] == handler)) continue;
            auto next = std::make_shared<std::vector<MessageHandler>>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            if (next->empty()) s.cleanupDue = true;
            f.handlers = std::move(next);
            return;
        }
        return;
    }
}

// Drops filters whose handler lists are empty, and types left without filters.
void Cleanup() {
    BusState& s = S();
    if (!s.cleanupDue) return;
    s.cleanupDue = false;
    for (auto it = s.table.begin(); it != s.table.end();) {
        auto& filters = it->second->filters;
        std::erase_if(filters, [](const FilterEntry& f) { return !f.handlers || f.handlers->empty(); });
        it = filters.empty() ? s.table.erase(it) : std::next(it);
    }
}

bool RecipientMatches(const MessageRecipient& recipient, std::string_view filter, int recipientType) {
    if (!recipient.IsObject()) return engine::EqualsIgnoreCase(filter, recipient.Text());
    const engine::GameObject* go = recipient.Object();
    if (go == nullptr) return false;
    if (recipientType == MessageFilterType::NAME) return engine::EqualsIgnoreCase(filter, go->Name());
    if (recipientType == MessageFilterType::TAG) return engine::EqualsIgnoreCase(filter, go->Tag());
    return false;
}

void CallHandlers(const std::vector<MessageHandler>& handlers, Message& m, bool contain) {
    for (const MessageHandler& h : handlers) {
        if (!contain) {
            h(m);
            continue;
        }
        try {
            h(m);
        } catch (const std::exception& e) {
            GameLog::Error(str::kHandlerFailed, m.Type, e.what());
        } catch (...) {
            GameLog::Error(str::kHandlerFailed, m.Type, "unknown exception");
        }
    }
}

// `contain`: catch and log what a handler throws (the pump) instead of passing it on (a send).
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
    for (std::size_t i = 0; i < entry->filters.size(); ++i) {
        const std::shared_ptr<const std::vector<MessageHandler>> handlers = entry->filters[i].handlers;
        if (!handlers || handlers->empty()) {
            s.cleanupDue = true;
            continue;
        }
        const std::string_view filter = entry->filters[i].filter;
        if (filter == str::kEveryoneFilter || RecipientMatches(m.Recipient, filter, s.recipientType)) {
            m.IsSent = true;
            CallHandlers(*handlers, m, contain);
        }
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
