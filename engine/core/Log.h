#pragma once
// engine/core/Log.h — the engine's log.
//
// Three channels (plain, warning, error), as a phone engine has. Every line goes to the
// listeners in the order they were added, then to the default sink (stderr) unless it is muted.
// Main thread and worker threads may both write: lines are serialised by a lock, and listeners
// are called under it (keep them short, never log from inside a listener).
//
// Line convention: "[module] what failed: where (detail)".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogChannel : std::uint8_t { Plain, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogChannel, std::string_view)>;

    static void Write(LogChannel channel, std::string_view line);
    static void Info(std::string_view line) { Write(LogChannel::Plain, line); }
    static void Warning(std::string_view line) { Write(LogChannel::Warning, line); }
    static void Error(std::string_view line) { Write(LogChannel::Error, line); }

    // Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    // Silences the stderr sink (tests that capture lines keep their output clean).
    static void SetDefaultSinkMuted(bool muted);
};

// Collects log lines while alive; for tests that assert on expected errors.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogChannel channel;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of the channel contains the fragment.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogChannel channel, std::string_view fragment) const;
    int Count(LogChannel channel) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int token_ = 0;
};

}  // namespace engine
