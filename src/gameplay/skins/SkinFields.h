#pragma once
// src/gameplay/skins/SkinFields.h — template field support for lists of flags, which the tint
// targets author next to their materials (std::vector<bool> has no element references).

#include <vector>

#include "engine/core/TypeImpl.h"

namespace engine {

template <>
struct FieldTraits<std::vector<bool>> {
    static const char* Name() { return "list of flags"; }
    static void Copy(std::vector<bool>& dst, const std::vector<bool>& src, const CloneMap&) { dst = src; }
    static bool Read(std::vector<bool>& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        std::vector<bool> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_boolean()) {
                error = "item " + std::to_string(i) + ": expected true or false";
                return false;
            }
            out.push_back(j[i].get<bool>());
        }
        dst = std::move(out);
        return true;
    }
};

}  // namespace engine
