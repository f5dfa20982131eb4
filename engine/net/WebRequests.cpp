// engine/net/WebRequests.cpp — the multi handle, the queue and the per-frame loop.

#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

struct NetState {
    CURLM* multi = nullptr;
    // Sent since the last Poll; they start at the next one.
    std::vector<std::shared_ptr<WebRequest>> queued;
    // Started and not yet completed; holding them here keeps fire-and-forget requests alive.
    std::vector<std::shared_ptr<WebRequest>> active;
    // Inside Poll or Shutdown: callbacks are running and the lists must not be walked again.
    bool busy = false;
    bool shutdownPending = false;
};

NetState& State() {
    static NetState state;
    return state;
}

CURLM* Multi() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) Log::Error(std::string("[net] cannot start libcurl: ") + curl_easy_strerror(code));
    });
    NetState& s = State();
    if (s.multi == nullptr) {
        s.multi = curl_multi_init();
        if (s.multi == nullptr) Log::Error("[net] cannot start libcurl (no multi handle)");
    }
    return s.multi;
}

// Marks the module busy for the length of a walk, also when a callback throws through it.
struct BusyScope {
    BusyScope() { State().busy = true; }
    ~BusyScope() { State().busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

void WebRequests::Submit(std::shared_ptr<WebRequest> request) { State().queued.push_back(std::move(request)); }

void WebRequests::Poll() {
    NetState& s = State();
    if (s.busy) {
        Log::Error("[net] Poll called from inside a web callback (ignored)");
        return;
    }
    {
        BusyScope busy;
        if (!s.queued.empty()) {
            CURLM* multi = Multi();
            for (auto& request : std::exchange(s.queued, {})) {
                request->Begin(multi);
                s.active.push_back(std::move(request));
            }
        }
        if (s.multi != nullptr && !s.active.empty()) {
            int running = 0;
            CURLMcode code = curl_multi_perform(s.multi, &running);
            if (code != CURLM_OK) {
                Log::Error(std::string("[net] transfer step failed (") + curl_multi_strerror(code) + ")");
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                WebRequest* request = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
                if (request != nullptr) request->NoteTransferDone(message->data.result);
            }
        }
        // Walk a copy: a callback may abort a request further down, which then completes in
        // this same Poll, or send new ones, which wait in the queue.
        std::vector<std::shared_ptr<WebRequest>> snapshot = s.active;
        for (auto& request : snapshot) {
            if (!request->ReadyToComplete()) continue;
            auto it = std::find(s.active.begin(), s.active.end(), request);
            if (it == s.active.end()) continue;
            s.active.erase(it);
            request->Complete();
        }
    }
    if (s.shutdownPending) Shutdown();
}

void WebRequests::Shutdown() {
    NetState& s = State();
    if (s.busy) {
        s.shutdownPending = true;
        return;
    }
    {
        BusyScope busy;
        // A callback of an aborted request may send another; that one is aborted in turn.
        while (!s.active.empty() || !s.queued.empty()) {
            std::vector<std::shared_ptr<WebRequest>> all = std::exchange(s.active, {});
            for (auto& request : std::exchange(s.queued, {})) all.push_back(std::move(request));
            for (auto& request : all) {
                request->Abort();
                request->Complete();
            }
        }
        Workers::WaitIdle(Workers::kAudioDecode);
        if (s.multi != nullptr) {
            curl_multi_cleanup(s.multi);
            s.multi = nullptr;
        }
    }
    s.shutdownPending = false;
}

}  // namespace engine
