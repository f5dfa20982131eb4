/*
 * Copies status, progress, size and error out of a finished request at construction, while the
 * content stays with the request or file handler, which the result keeps alive. With a handler,
 * success needs both a completed transfer and the handler's acceptance.
 */
#include "src/assets/DownloadResult.h"

#include "engine/net/WebRequest.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/FileDownloadHandler.h"

namespace assets {

namespace {
// Bytes returns a reference, so a failed result needs an empty vector that outlives the call.
const std::vector<std::uint8_t> kNoBytes;
}

DownloadResult::DownloadResult(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<FileDownloadHandler> handler)
    : request_(std::move(request)), handler_(std::move(handler)) {
    if (!request_) {
        error_ = std::string(str::kErrNoRequest);
        return;
    }
    url_ = request_->Url();
    responseCode_ = request_->ResponseCode();
    const bool transferred = request_->Result() == engine::WebRequestResult::Success;
    if (handler_) {
        progress_ = handler_->GetProgress();
        succeeded_ = transferred && handler_->Accepted();
        if (succeeded_) {
            fileSize_ = handler_->DownloadedSize();
            fileHash_ = handler_->FileHash();
        } else if (!handler_->Failure().empty()) {
            error_ = handler_->Failure();
        }
    } else {
        progress_ = request_->DownloadProgress();
        succeeded_ = transferred;
    }
    // A reason given by the handler stands; otherwise the request's own text is used, or the name
    // of its result when that text is empty.
    if (!succeeded_ && error_.empty()) {
        error_ = request_->ErrorText().empty() ? std::string(engine::ToString(request_->Result())) : request_->ErrorText();
    }
}

DownloadResult DownloadResult::Failure(std::string url, std::string error) {
    DownloadResult result;
    result.url_ = std::move(url);
    result.error_ = std::move(error);
    return result;
}

const std::vector<std::uint8_t>& DownloadResult::Bytes() const {
    if (!succeeded_ || !request_) return kNoBytes;
    return handler_ ? handler_->Bytes() : request_->Bytes();
}

std::string DownloadResult::Text() const {
    const auto& bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace assets
