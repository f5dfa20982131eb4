/*
 * Receives a download into a temporary file and renames it to the final path once size and hash
 * match. The constructor picks up bytes left by an earlier attempt and asks for the rest;
 * OnContentLength settles whether the server continued there or sent everything; OnData appends
 * and hashes; OnComplete checks and renames. The temp file, hasher_ and downloadedSize_ have to
 * describe the same bytes throughout. Once failure_ is set, OnData refuses data and OnComplete
 * stops before the rename.
 */
#include "src/assets/FileDownloadHandler.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "src/assets/AssetStrings.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// The first byte of a Content-Range answer ("bytes 400-999/1000"); false when unreadable.
bool RangeStart(std::string_view header, std::uint64_t& start) {
    header = engine::Trim(header);
    if (!engine::StartsWith(header, str::kContentRangeUnit)) return false;
    header.remove_prefix(str::kContentRangeUnit.size());
    const std::size_t dash = header.find('-');
    if (dash == std::string_view::npos) return false;
    std::int64_t value = 0;
    if (!engine::TryParseInt64(header.substr(0, dash), value) || value < 0) return false;
    start = static_cast<std::uint64_t>(value);
    return true;
}

// A missing or unreadable file counts as 0 bytes, which means there is nothing to resume.
std::uint64_t FileLength(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

}  // namespace

FileDownloadHandler::FileDownloadHandler(std::filesystem::path savePath,
                                         const std::shared_ptr<engine::WebRequest>& request, ExpectedContent expected)
    : savePath_(std::move(savePath)), request_(request), expected_(std::move(expected)) {
    tempPath_ = savePath_;
    // Added to the full file name, so both files share a folder and the final rename stays within
    // it.
    tempPath_ += std::string(str::kTempSuffix);
    std::error_code ec;
    std::filesystem::create_directories(tempPath_.parent_path(), ec);
    // Measured before OpenTemp, since "wb" would empty the file.
    resumeOffset_ = FileLength(tempPath_);
    // A leftover longer than the whole file cannot be a prefix of it.
    const bool stale = expected_.Known() && resumeOffset_ > expected_.size;
    if (!OpenTemp(stale ? "wb" : "ab")) {
        Fail(engine::Format(str::kErrTempOpen, tempPath_.string()), false);
        return;
    }
    if (stale) resumeOffset_ = 0;
    if (resumeOffset_ > 0 && !HashExisting()) {
        CloseTemp();
        resumeOffset_ = 0;
        if (!OpenTemp("wb")) Fail(engine::Format(str::kErrTempOpen, tempPath_.string()), false);
    }
    downloadedSize_ = resumeOffset_;
    // Set at offset 0 as well, so a fresh download may also be answered with 206, which must then
    // start at 0.
    if (request) request->SetRequestHeader(str::kRangeHeader, engine::Format(str::kRangeValue, resumeOffset_));
}

// Closes the temp file but leaves it on disk, where the next handler for the same path can resume
// from it.
FileDownloadHandler::~FileDownloadHandler() { CloseTemp(); }

bool FileDownloadHandler::OpenTemp(const char* mode) {
    fileStream_ = std::fopen(tempPath_.c_str(), mode);
    if (fileStream_ == nullptr) return false;
    // A buffer of our own: given none, the C library keeps its small default and ignores the size.
    if (!buffer_) buffer_ = std::make_unique<char[]>(kReceiveBufferSize);
    // setvbuf has to come before any other use of the stream, and the buffer must live until
    // fclose; buffer_ is therefore a member, reused on each reopening.
    std::setvbuf(fileStream_, buffer_.get(), _IOFBF, kReceiveBufferSize);
    return true;
}

void FileDownloadHandler::CloseTemp() {
    if (fileStream_ == nullptr) return;
    // fclose writes out what is still buffered, so a write error may show up only here.
    if (std::fclose(fileStream_) != 0 && failure_.empty()) {
        failure_ = engine::Format(str::kErrTempWrite, tempPath_.string());
    }
    fileStream_ = nullptr;
}

// The expected hash covers the whole file, so the bytes already on disk must pass through hasher_
// before new ones do.
bool FileDownloadHandler::HashExisting() {
    std::ifstream in(tempPath_, std::ios::binary);
    if (!in) return false;
    std::vector<char> buffer(kReceiveBufferSize);
    std::uint64_t total = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read comes up short and ends the loop, but gcount still gives the bytes it got.
        const auto got = static_cast<std::size_t>(in.gcount());
        hasher_.Update(buffer.data(), got);
        total += got;
    }
    return total == resumeOffset_;
}

void FileDownloadHandler::Fail(std::string why, bool dropTemp) {
    // The first reason is kept, and it is set before CleanTemp so that an error while closing
    // cannot take its place.
    if (failure_.empty()) failure_ = std::move(why);
    if (dropTemp) CleanTemp();
}

void FileDownloadHandler::OnContentLength(std::uint64_t contentLength) {
    auto request = request_.lock();
    responseCode_ = request ? request->ResponseCode() : 0;
    if (responseCode_ >= 400) {
        // 416 says the requested range lies outside the server's file, so the leftover is no base
        // for resuming.
        if (responseCode_ == 416) restartFromZero_ = true;
        return;
    }
    if (responseCode_ == 206) {
        std::uint64_t start = 0;
        const std::string range = request ? request->GetResponseHeader(str::kContentRangeHeader) : std::string();
        // The answer must begin right after the leftover: with 400 bytes on disk, "bytes
        // 400-999/1000" fits and "bytes 0-999/1000" does not.
        if (!RangeStart(range, start) || start != resumeOffset_) {
            restartFromZero_ = true;
            Fail(engine::Format(str::kErrRangeStart, savePath_.string(), range, resumeOffset_), true);
            return;
        }
    } else if (responseCode_ == 200 || responseCode_ == 0) {
        // The server sent the whole file although part of it was on disk: start over.
        if (resumeOffset_ > 0) {
            // The old stream is closed before OpenTemp replaces the pointer, and the hasher and
            // both counters return to zero together with the file.
            CloseTemp();
            hasher_.Reset();
            resumeOffset_ = 0;
            downloadedSize_ = 0;
            if (!OpenTemp("wb")) Fail(engine::Format(str::kErrTempOpen, tempPath_.string()), false);
        }
    } else {
        Fail(engine::Format(str::kErrUnexpectedStatus, savePath_.string(), responseCode_), false);
        return;
    }
    std::uint64_t length = contentLength;
    if (request) {
        std::int64_t header = 0;
        if (engine::TryParseInt64(request->GetResponseHeader(str::kLengthHeader), header) && header >= 0) {
            length = static_cast<std::uint64_t>(header);
        }
    }
    fileSize_ = length;
    core::GameLog::Debug(str::kLogLengthKnown, fileSize_, resumeOffset_, contentLength);
    // The length covers this answer's body only: resuming at 400 of 1000 gives 600, and adding the
    // offset restores 1000.
    fileSize_ += resumeOffset_;
    if (expected_.Known() && length > 0 && fileSize_ > expected_.size) {
        Fail(engine::Format(str::kErrTooLong, savePath_.string(), expected_.size, fileSize_), true);
        return;
    }
    lastSampleTime_ = engine::Time::TimeSinceStartAsDouble();
    // Starts from the resumed size, so bytes of an earlier attempt do not count as speed.
    lastSampleSize_ = static_cast<double>(downloadedSize_);
    StartDownloadEvent.Invoke();
}

bool FileDownloadHandler::OnData(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) return false;
    if (responseCode_ >= 400) return false;
    if (!failure_.empty() || fileStream_ == nullptr) return false;
    // Checked before writing: with 900 of 1000 bytes stored, a chunk of 200 is refused whole.
    if (expected_.Known() && downloadedSize_ + size > expected_.size) {
        Fail(engine::Format(str::kErrTooLong, savePath_.string(), expected_.size, downloadedSize_ + size), true);
        return false;
    }
    if (std::fwrite(data, 1, size, fileStream_) != size) {
        Fail(engine::Format(str::kErrTempWrite, tempPath_.string()), false);
        return false;
    }
    hasher_.Update(data, size);
    downloadedSize_ += size;
    unflushedBytes_ += size;
    FlushIfDue();
    const double now = engine::Time::TimeSinceStartAsDouble();
    // Speed is averaged over at least one second, so single chunks do not make it jump.
    if (now - lastSampleTime_ >= 1.0) {
        speed_ = static_cast<float>((static_cast<double>(downloadedSize_) - lastSampleSize_) / (now - lastSampleTime_));
        lastSampleTime_ = now;
        lastSampleSize_ = static_cast<double>(downloadedSize_);
    }
    return true;
}

void FileDownloadHandler::OnComplete() {
    speed_ = 0.0f;
    if (fileStream_ != nullptr && std::fflush(fileStream_) != 0) {
        Fail(engine::Format(str::kErrTempWrite, tempPath_.string()), false);
    }
    CloseTemp();
    if (!failure_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(tempPath_, ec)) {
        core::GameLog::Debug(str::kLogTempMissing, tempPath_.string());
        failure_ = engine::Format(str::kErrTempMissing, tempPath_.string());
        return;
    }
    const std::string actualHash = hasher_.FinishBase64();
    // Unknown expectations are refused too, so nothing reaches the final path without a size and
    // hash to compare.
    if (!expected_.Known() || downloadedSize_ != expected_.size || actualHash != expected_.hash) {
        core::GameLog::Error(str::kErrMismatch, savePath_.string(), expected_.size, expected_.hash, downloadedSize_,
                             actualHash);
        Fail(engine::Format(str::kErrMismatch, savePath_.string(), expected_.size, expected_.hash, downloadedSize_,
                            actualHash),
             true);
        return;
    }
    // One rename: the final file is either the old one or the whole new one, never a mix.
    std::filesystem::rename(tempPath_, savePath_, ec);
    if (ec) {
        engine::Log::Error(engine::Format(str::kErrRenameTemp, tempPath_.string(), savePath_.string(), ec.message()));
        Fail(engine::Format(str::kErrRenameTemp, tempPath_.string(), savePath_.string(), ec.message()), true);
        return;
    }
    accepted_ = true;
    fileHash_ = actualHash;
}

const std::vector<std::uint8_t>& FileDownloadHandler::Bytes() const {
    if (accepted_ && !dataRead_) {
        // Set before reading, so a file that cannot be opened is tried once and later calls return
        // the same empty data.
        dataRead_ = true;
        std::ifstream in(savePath_, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return data_;
}

float FileDownloadHandler::GetProgress() const {
    // Also avoids a division by zero while no length is known.
    if (fileSize_ == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(downloadedSize_) / static_cast<double>(fileSize_));
}

float FileDownloadHandler::Speed() const {
    // Bytes per second become KiB per second, cut to two decimals: 1500000 gives 1464.84.
    return std::trunc(speed_ / 1024.0f * 100.0f) / 100.0f;
}

void FileDownloadHandler::FlushIfDue() {
    if (fileStream_ == nullptr || unflushedBytes_ == 0) return;
    const auto now = std::chrono::steady_clock::now();
    // Either limit is enough to flush, the byte count or the time since the last flush; flushed
    // bytes survive if the process ends and can be resumed.
    if (unflushedBytes_ < kFlushBytes && now - lastFlush_ < std::chrono::duration<double>(kFlushSeconds)) return;
    if (std::fflush(fileStream_) != 0) Fail(engine::Format(str::kErrTempWrite, tempPath_.string()), false);
    unflushedBytes_ = 0;
    lastFlush_ = now;
}

// Unlike CleanTemp, keeps the temp file for a later resume.
void FileDownloadHandler::Dispose() {
    speed_ = 0.0f;
    CloseTemp();
}

void FileDownloadHandler::CleanTemp() {
    // Closed first, because some systems refuse to delete an open file.
    CloseTemp();
    std::error_code ec;
    std::filesystem::remove(tempPath_, ec);
}

}  // namespace assets
