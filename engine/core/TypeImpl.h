/*
 * Turns a component class's declarations into the record that copies, reads and calls its members
 * by name. MakeType hands the class a FieldList and a MethodList to fill, takes their contents and
 * registers one static record per type. Each list entry is a lambda that casts the Component back
 * to the declaring class and passes the member to FieldTraits, chosen at compile time by the
 * member's type. A failed read sets the error text, returns false and leaves the destination
 * member as it was. Copying passes the clone map down so that references, also inside lists, can
 * be remapped.
 */
#pragma once
// engine/core/TypeImpl.h — how declared fields are copied and read; include it in the source file
// that holds ENGINE_DEFINE_COMPONENT. Field types supported out of the box: bool, integers, floats,
// std::string, vectors, quaternions, Color, enums (by number, or by name where an
// `EnumNames(E)` function is found next to the enum), std::vector of any of these, Ref<T> to an
// object or component of the same template, std::shared_ptr<A> to an asset loaded by path.
// More types: specialise engine::FieldTraits<T> with Copy, Read and a Name.

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine {

// Left undefined on purpose: declaring a field of an unsupported type stops the build instead of
// failing at run time. Enable is the slot for specialisations that match a whole family of types
// through enable_if.
template <typename T, typename Enable = void>
struct FieldTraits;

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Name() { return std::is_floating_point_v<T> ? "number" : "integer"; }
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
    static bool Read(T& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (!j.is_number()) {
            error = "expected a number";
            return false;
        }
        // Whole numbers written with a decimal point are accepted for integer fields: 3.0 reads as
        // 3, while 3.5 gives "expected a whole number".
        if constexpr (std::is_integral_v<T>) {
            if (j.is_number_float()) {
                const double d = j.get<double>();
                // Compared as it is: casting a huge or infinite value to an integer is undefined.
                if (!std::isfinite(d) || std::trunc(d) != d) {
                    error = std::isfinite(d) ? "expected a whole number" : "number out of range";
                    return false;
                }
            }
            // The three JSON number forms are widened separately, so an unsigned value above the
            // signed 64-bit range is not read as negative. The limits are then tested before the
            // cast: for an 8-bit unsigned field, 300 exceeds 255 and -1 is below 0, so both are
            // refused rather than wrapped.
            const long double v = j.is_number_float() ? static_cast<long double>(j.get<double>())
                                  : j.is_number_unsigned() ? static_cast<long double>(j.get<unsigned long long>())
                                                           : static_cast<long double>(j.get<long long>());
            if (v < static_cast<long double>(std::numeric_limits<T>::lowest()) ||
                v > static_cast<long double>(std::numeric_limits<T>::max())) {
                error = "number out of range";
                return false;
            }
            dst = static_cast<T>(v);
        } else {
            dst = j.get<T>();
        }
        return true;
    }
};

template <>
struct FieldTraits<bool> {
    static const char* Name() { return "bool"; }
    static void Copy(bool& dst, const bool& src, const CloneMap&) { dst = src; }
    static bool Read(bool& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (!j.is_boolean()) {
            error = "expected true or false";
            return false;
        }
        dst = j.get<bool>();
        return true;
    }
};

template <>
struct FieldTraits<std::string> {
    static const char* Name() { return "text"; }
    static void Copy(std::string& dst, const std::string& src, const CloneMap&) { dst = src; }
    static bool Read(std::string& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (!j.is_string()) {
            error = "expected a text";
            return false;
        }
        dst = j.get<std::string>();
        return true;
    }
};

namespace detail {
// Needs an array of exactly N numbers. Elements are written as they are checked, so a bad third
// element leaves the first two in `out`; callers therefore pass a local buffer, not the field
// itself.
template <std::size_t N>
bool ReadFloats(const nlohmann::json& j, float* out, std::string& error, const char* what) {
    if (!j.is_array() || j.size() != N) {
        error = std::string("expected ") + what + " as an array of " + std::to_string(N) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) {
            error = std::string("expected ") + what + " as numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <glm::length_t L>
struct FieldTraits<glm::vec<L, float, glm::defaultp>> {
    using V = glm::vec<L, float, glm::defaultp>;
    static const char* Name() { return "vector"; }
    static void Copy(V& dst, const V& src, const CloneMap&) { dst = src; }
    static bool Read(V& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        // Read into a buffer first, so that a bad element cannot leave dst half changed.
        float v[L];
        if (!detail::ReadFloats<L>(j, v, error, "a vector")) return false;
        for (glm::length_t i = 0; i < L; ++i) dst[i] = v[i];
        return true;
    }
};

template <>
struct FieldTraits<Quaternion> {
    static const char* Name() { return "rotation"; }
    static void Copy(Quaternion& dst, const Quaternion& src, const CloneMap&) { dst = src; }
    // Three numbers are Euler degrees; four are x, y, z, w.
    static bool Read(Quaternion& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        float v[4];
        // The array length picks the form. Any other length or kind of value falls through to the
        // four-number read, which reports the mismatch.
        if (j.is_array() && j.size() == 3) {
            if (!detail::ReadFloats<3>(j, v, error, "a rotation")) return false;
            dst = QuaternionEuler(v[0], v[1], v[2]);
            return true;
        }
        if (!detail::ReadFloats<4>(j, v, error, "a rotation")) return false;
        // The constructor takes w first while the JSON has it last, hence v[3] in front.
        // Normalising lets a template give any scale: [0, 0, 0, 2] becomes the identity rotation.
        dst = glm::normalize(Quaternion(v[3], v[0], v[1], v[2]));
        return true;
    }
};

template <>
struct FieldTraits<Color> {
    static const char* Name() { return "colour"; }
    static void Copy(Color& dst, const Color& src, const CloneMap&) { dst = src; }
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool Read(Color& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
                unsigned long v = 0;
                try {
                    v = std::stoul(s.substr(1), nullptr, 16);
                } catch (...) {
                    error = "bad colour text";
                    return false;
                }
                // Six digits lack alpha, so they are shifted up and given full opacity, after
                // which both forms unpack alike. "#FF8000" parses to 0xFF8000, becomes 0xFF8000FF
                // and splits into 255, 128, 0, 255.
                if (s.size() == 7) v = (v << 8) | 0xFFu;
                dst = ToColor(Color32{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                      static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
                return true;
            }
            error = "bad colour text";
            return false;
        }
        // Alpha starts at 1 because the three-number form fills only the first three slots and
        // must give an opaque colour.
        float v[4] = {0, 0, 0, 1};
        if (j.is_array() && j.size() == 3) {
            if (!detail::ReadFloats<3>(j, v, error, "a colour")) return false;
        } else if (!detail::ReadFloats<4>(j, v, error, "a colour")) {
            return false;
        }
        dst = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
};

// True when a call to EnumNames with a value of the enum compiles. Argument-dependent lookup finds
// the function in the enum's own namespace, so it needs no registration here.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    static void Copy(E& dst, const E& src, const CloneMap&) { dst = src; }
    static bool Read(E& dst, const nlohmann::json& j, FieldReader&, std::string& error) {
        using U = std::underlying_type_t<E>;
        if (j.is_number_integer()) {
            dst = static_cast<E>(j.get<U>());
            return true;
        }
        // Discarded at compile time for enums without EnumNames, where the call below would not
        // build. For those a text value falls through to the final error.
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const std::string s = j.get<std::string>();
                for (const auto& [name, value] : EnumNames(E{})) {
                    if (s == name) {
                        dst = value;
                        return true;
                    }
                }
                error = "unknown enum value '" + s + "'";
                return false;
            }
        }
        error = "expected an enum value";
        return false;
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static const char* Name() { return "list"; }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.resize(src.size());
        // Copied item by item rather than by vector assignment, because items may be references
        // that have to go through the clone map.
        for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(dst[i], src[i], map);
    }
    static bool Read(std::vector<T>& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        // The list is built aside and moved in only when every item was read, so one bad item
        // keeps the old contents.
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldTraits<T>::Read(out[i], j[i], reader, error)) {
                // Prefixes the item's position, counted from 0. Nested lists stack their prefixes,
                // as in "item 2: item 0: expected a number".
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        dst = std::move(out);
        return true;
    }
};

template <typename T>
struct FieldTraits<Ref<T>> {
    static const char* Name() { return "reference"; }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        T* target = src.Get();
        if (target != nullptr) {
            // A target inside the cloned tree is swapped for its own copy, so the clone refers to
            // itself and not to the source. The unchecked cast relies on the map pairing an object
            // with a copy of the same type.
            auto it = map.find(target);
            if (it != map.end()) {
                dst = static_cast<T*>(it->second);
                return;
            }
        }
        // Reached for an empty reference or a target outside the cloned tree; the copy then refers
        // to the same object as the source.
        dst = src;
    }
    static bool Read(Ref<T>& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (j.is_null()) {
            dst.Reset();
            return true;
        }
        Object* object = reader.ResolveReference(j, error);
        // The reader has already filled in the error here, so it is passed on unchanged.
        if (object == nullptr) return false;
        // The reader returns a plain Object, so the declared type is checked at run time; a
        // reference to another component type is refused instead of stored.
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) {
            error = "reference is of another type";
            return false;
        }
        dst = typed;
        return true;
    }
};

template <typename A>
struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static const char* Name() { return "asset"; }
    // Copies the pointer, not the asset: source and clone share one instance.
    static void Copy(std::shared_ptr<A>& dst, const std::shared_ptr<A>& src, const CloneMap&) { dst = src; }
    // A resource path, or null for none.
    static bool Read(std::shared_ptr<A>& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (j.is_null()) {
            dst.reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a resource path";
            return false;
        }
        // The kind goes to the reader as a request; the cast below still confirms the class before
        // the pointer is stored.
        std::shared_ptr<Asset> asset = reader.LoadAsset(j.get<std::string>(), A::StaticKind(), error);
        if (!asset) return false;
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) {
            error = "resource is not a " + std::string(A::StaticKind());
            return false;
        }
        dst = std::move(typed);
        return true;
    }
};

// Collects a class's fields in declaration order, which is the order AllFields later gives. Add
// returns the list itself so that calls can be chained.
template <typename T>
class FieldList {
public:
    // Declares a member as a field named `name`.
    template <typename M>
    FieldList& Add(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<M>::Name();
        f.copy = [member](Component& dst, const Component& src, const CloneMap& map) {
            // The casts are unchecked, so both components must be a T or derive from it. That
            // holds when the record was reached through the component's own type.
            FieldTraits<M>::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, map);
        };
        f.read = [member](Component& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
            return FieldTraits<M>::Read(static_cast<T&>(dst).*member, j, reader, error);
        };
        fields_.push_back(std::move(f));
        return *this;
    }
    // Declares a field read and copied through a getter and a setter.
    template <typename V>
    FieldList& AddProperty(const char* name, V (T::*getter)() const, void (T::*setter)(V)) {
        using D = std::remove_cvref_t<V>;
        // D is V without const and reference, so a getter returning a const reference still gets a
        // value that can be filled in.
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<D>::Name();
        f.copy = [getter, setter](Component& dst, const Component& src, const CloneMap& map) {
            // The value goes through a temporary so that references in it are remapped before the
            // setter sees it. Assigning through the setter also runs whatever else it does.
            D value{};
            FieldTraits<D>::Copy(value, (static_cast<const T&>(src).*getter)(), map);
            (static_cast<T&>(dst).*setter)(value);
        };
        f.read = [setter](Component& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
            D value{};
            // On a failed read the setter is not called at all.
            if (!FieldTraits<D>::Read(value, j, reader, error)) return false;
            (static_cast<T&>(dst).*setter)(value);
            return true;
        };
        fields_.push_back(std::move(f));
        return *this;
    }
    // Moves the entries out, so it is called once, after the last declaration.
    std::vector<FieldInfo> Take() { return std::move(fields_); }

private:
    std::vector<FieldInfo> fields_;
};

// Wraps member functions of four signatures behind one call form. The overload is picked from the
// method's parameter, and the argument's type is tested only when the call is made.
template <typename T>
class MethodList {
public:
    MethodList& Add(const char* name, void (T::*method)()) {
        // A method without parameters ignores whatever argument was sent.
        methods_.push_back({name, [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    MethodList& Add(const char* name, void (T::*method)(const std::string&)) {
        methods_.push_back({name, [method](Component& c, const MessageArg& arg) {
                                const std::string* s = std::get_if<std::string>(&arg);
                                (static_cast<T&>(c).*method)(s ? *s : std::string());
                            }});
        return *this;
    }
    MethodList& Add(const char* name, void (T::*method)(int)) {
        methods_.push_back({name, [method](Component& c, const MessageArg& arg) {
                                const int* i = std::get_if<int>(&arg);
                                (static_cast<T&>(c).*method)(i ? *i : 0);
                            }});
        return *this;
    }
    MethodList& Add(const char* name, void (T::*method)(float)) {
        methods_.push_back({name, [method](Component& c, const MessageArg& arg) {
                                // get_if matches the exact alternative and converts nothing: an
                                // int 5 sent to a float method arrives as 0.0f, just like a
                                // message without an argument. The text and int forms fall back in
                                // the same way, to an empty string and 0.
                                const float* f = std::get_if<float>(&arg);
                                (static_cast<T&>(c).*method)(f ? *f : 0.0f);
                            }});
        return *this;
    }
    std::vector<MethodInfo> Take() { return std::move(methods_); }

private:
    std::vector<MethodInfo> methods_;
};

namespace detail {

// Builds the record on the first call for a type and returns that same record afterwards. The name
// comes from the macro, which spells out the class name as text.
template <typename T, typename Base>
const TypeInfo& MakeType(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // Stays empty for a type that is abstract or cannot be default-constructed; the record then
    // reports IsAbstract and Create returns null.
    std::function<std::unique_ptr<Component>()> factory;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        factory = [] { return std::unique_ptr<Component>(new T()); };
    }
    std::vector<FieldInfo> fields;
    // Tests whether the class accepts its own FieldList<T>. A DeclareFields inherited from a base
    // takes the base's list type and does not match, so base fields are not declared twice; they
    // arrive through the base record.
    if constexpr (requires(FieldList<T>& f) { T::DeclareFields(f); }) {
        FieldList<T> list;
        T::DeclareFields(list);
        fields = list.Take();
    }
    std::vector<MethodInfo> methods;
    if constexpr (requires(MethodList<T>& m) { T::DeclareMethods(m); }) {
        MethodList<T> list;
        T::DeclareMethods(list);
        methods = list.Take();
    }
    const TypeInfo* base = nullptr;
    // Asking for the base's StaticType builds and registers the base first, so its field list is
    // ready when this record appends it. The root type names itself as Base and gets none, which
    // also ends the chain.
    if constexpr (!std::is_same_v<T, Base>) base = &Base::StaticType();
    // A per-frame call is overridden when lookup finds it below Component.
    constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    // The type of &T::LateUpdate names the class that declares the function. If T overrides it, or
    // inherits an override from a class between, the type differs from Component's and the flag is
    // true, so grandchildren keep their passes.
    constexpr bool lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    constexpr bool fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    constexpr bool onGUI = !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    // Static because the registry and derived records keep its address for the rest of the run.
    static TypeInfo info(name, base, std::move(factory), std::move(fields), std::move(methods), update, lateUpdate,
                         fixedUpdate, onGUI);
    TypeRegistry::Register(info);
    return info;
}

}  // namespace detail
}  // namespace engine

// Field traits of the curve, gradient and layer-mask types.
#include "engine/core/CurveFields.h"
