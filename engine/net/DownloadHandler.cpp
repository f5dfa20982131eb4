/*
 * Supplies the keep-nothing defaults of the handler interface and the in-memory handler, which
 * reserves space, appends chunks up to its limit, and remembers an overrun for the error text.
 */
#include "engine/net/DownloadHandler.h"

#include <algorithm>

namespace engine {
namespace {

// A response may announce any length; reserving more than this up front is not worth the risk.
constexpr std::uint64_t kMaxReserveBytes = 64ull * 1024 * 1024;

}  // namespace

const std::vector<std::uint8_t>& DownloadHandler::Bytes() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::uint8_t> empty;
    return empty;
}

std::string DownloadHandler::Text() const {
    const std::vector<std::uint8_t>& bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
}

void BufferDownloadHandler::OnContentLength(std::uint64_t length) {
    bytes_.reserve(static_cast<std::size_t>(std::min({length, maxBytes_, kMaxReserveBytes})));
}

bool BufferDownloadHandler::OnData(const std::uint8_t* data, std::size_t size) {
    // Checked before inserting: with a limit of 10 and 8 bytes held, a 3-byte chunk is refused
    // whole and 8 bytes remain.
    if (bytes_.size() + size > maxBytes_) {
        overLimit_ = true;
        return false;
    }
    bytes_.insert(bytes_.end(), data, data + size);
    return true;
}

std::string BufferDownloadHandler::RefusalReason() const {
    return overLimit_ ? "body larger than " + std::to_string(maxBytes_) + " bytes" : std::string();
}

}  // namespace engine
