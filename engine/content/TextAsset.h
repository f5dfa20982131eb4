#pragma once
// engine/content/TextAsset.h — text and data files shipped as resources.
//
// A TextAsset holds a file's bytes as they are (no byte-order mark removed, no line endings
// changed): text tables, note tables, CSV grids, raw bytes. A DataAsset is a JSON file parsed once
// at load, for data that code reads as a document. Both are shared assets (std::shared_ptr),
// immutable after load, so any thread may read them once they are handed out.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
    ENGINE_ASSET(TextAsset)
public:
    // A text asset made in code (an own song's note table read from storage, a test fixture).
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    // The whole file as text (the bytes unchanged).
    const std::string& Text() const { return text_; }
    // The same bytes, for binary files (.bytes).
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

class DataAsset : public Asset {
    ENGINE_ASSET(DataAsset)
public:
    // A data asset over a document made in code.
    explicit DataAsset(nlohmann::json data) : data_(std::move(data)) {}
    // Parses JSON text; null (logged with `where`) when malformed.
    static std::shared_ptr<DataAsset> Parse(std::string_view text, const std::string& where);

    // The parsed document.
    const nlohmann::json& Data() const { return data_; }

private:
    nlohmann::json data_;
};

}  // namespace engine
