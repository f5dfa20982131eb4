#pragma once
// engine/core/Event.h — multicast events.
//
// Listeners run in the order they were added. Invoke works on the list as it was when the call
// began: a listener added during an invoke is first called by the next invoke; one removed
// during an invoke is not called from then on. Remove by the token Add returned, or every
// listener of an owner at once. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns a token (> 0) for Remove.
    int Add(Handler handler, const void* owner = nullptr) {
        const int token = nextToken_++;
        entries_.push_back(std::make_unique<Entry>(Entry{token, owner, std::move(handler), false}));
        return token;
    }
    // False when no listener has that token.
    bool Remove(int token) {
        for (auto& e : entries_) {
            if (e->token == token && !e->removed) {
                e->removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    // Removes every listener added with that owner; returns how many.
    int RemoveOwner(const void* owner) {
        int n = 0;
        for (auto& e : entries_) {
            if (e->owner == owner && !e->removed) {
                e->removed = true;
                ++n;
            }
        }
        Compact();
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }
    int Count() const {
        int n = 0;
        for (const auto& e : entries_) n += e->removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        struct Depth {
            Event& event;
            explicit Depth(Event& e) : event(e) { ++event.invoking_; }
            ~Depth() {
                --event.invoking_;
                event.Compact();
            }
        } depth(*this);
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry* e = entries_[i].get();
            if (!e->removed) e->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        int token;
        const void* owner;
        Handler handler;
        bool removed;
    };
    // Entries are erased only when no invoke is walking the list.
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int nextToken_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
