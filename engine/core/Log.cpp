/*
 * Passes each line to the registered listeners and then to stderr, through one process-wide state
 * behind one lock. Writing, adding, removing and muting all take that lock, so listeners run on
 * the thread that wrote the line. LogCapture is built on this as a listener that lives as long as
 * the object.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextToken = 1;
    bool muted = false;
};

LogState& State() {
    // Built on first use, so static initialisers in other files can log too.
    static LogState state;
    return state;
}

const char* ChannelTag(LogChannel channel) {
    switch (channel) {
        case LogChannel::Plain: return "";
        case LogChannel::Warning: return "warning: ";
        case LogChannel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogChannel channel, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [token, listener] : s.listeners) {
        (void)token;
        listener(channel, line);
    }
    if (!s.muted) {
        // A string_view need not end in a NUL, so the precision bounds the read.
        std::fprintf(stderr, "%s%.*s\n", ChannelTag(channel), static_cast<int>(line.size()), line.data());
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Removal does not free a number for reuse, so a stale token matches nothing.
    int token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetDefaultSinkMuted(bool muted) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.muted = muted;
}

LogCapture::LogCapture() {
    // The listener holds this object's address, and the view is copied because it may not outlive
    // the call.
    token_ = Log::AddListener([this](LogChannel channel, std::string_view text) {
        lines_.push_back({channel, std::string(text)});
    });
}

// Waits for the lock, so a Write running on another thread is finished with lines_ before it is
// freed.
LogCapture::~LogCapture() { Log::RemoveListener(token_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogChannel channel, std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.channel == channel && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogChannel channel) const {
    int n = 0;
    for (const Line& line : lines_) n += line.channel == channel ? 1 : 0;
    return n;
}

}  // namespace engine
