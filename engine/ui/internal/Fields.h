#pragma once
// Template field types of the UI module that the core does not know.

#include "engine/core/Json.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Layout.h"

namespace engine {

// A rectangle in templates: [x, y, width, height].
template <>
struct FieldTraits<Rect> {
    static const char* Name() { return "rect"; }
    static void Copy(Rect& dst, const Rect& src, const CloneMap&) { dst = src; }
    static bool Read(Rect& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        float v[4];
        if (!detail::ReadFloats<4>(j, v, error, "a rect")) return false;
        dst = Rect(v[0], v[1], v[2], v[3]);
        return true;
    }
};

// Padding in templates: [left, right, top, bottom].
template <>
struct FieldTraits<ui::RectOffset> {
    static const char* Name() { return "padding"; }
    static void Copy(ui::RectOffset& dst, const ui::RectOffset& src, const CloneMap&) { dst = src; }
    static bool Read(ui::RectOffset& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (!j.is_array() || j.size() != 4) {
            error = "expected padding as [left, right, top, bottom]";
            return false;
        }
        int sides[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto number = JsonInteger<int>(j[i]);
            if (!number || !j[i].is_number_integer()) {
                error = "expected padding as whole numbers";
                return false;
            }
            sides[i] = *number;
        }
        dst = {sides[0], sides[1], sides[2], sides[3]};
        return true;
    }
};

}  // namespace engine
