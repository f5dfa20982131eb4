#pragma once
// engine/core/Type.h — stable type names, fields and methods of components.
//
// Every component class names itself once, in its class body and in its source file:
//
//     class Spinner : public engine::Component {
//         ENGINE_COMPONENT(Spinner)
//     public:
//         float speed = 90.0f;
//         static void DeclareFields(engine::FieldList<Spinner>& f) { f.Add("speed", &Spinner::speed); }
//         static void DeclareMethods(engine::MethodList<Spinner>& m) { m.Add("Reverse", &Spinner::Reverse); }
//         void Reverse();
//     };
//     ENGINE_DEFINE_COMPONENT(Spinner, engine::Component)      // in Spinner.cpp
//
// The name is the class's own short name (never typeid text). Templates create components by that
// name and read their fields by name; Instantiate copies the declared fields (and nothing else)
// with references inside the copied tree remapped; SendMessage and invokes by name call the
// declared methods. Fields and methods of a base class are inherited. Names are looked up in the
// TypeRegistry, which holds every type that has been registered (RegisterType<T>() or the
// type's first use).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class Component;
class Asset;

// The argument of a message or an invoke by method name.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// Source object -> its copy, for remapping references while cloning a tree.
using CloneMap = std::unordered_map<const Object*, Object*>;

// What a template loader offers while fields are read from JSON.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // An object or component of the template being loaded; null with `error` set when broken.
    virtual Object* ResolveReference(const nlohmann::json& reference, std::string& error) = 0;
    // An asset by resource path and kind; null with `error` set when missing or of another kind.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::string& kind, std::string& error) = 0;
};

struct FieldInfo {
    std::string name;
    std::string typeName;
    // Copies the field from src to dst (same type), remapping references through the map.
    std::function<void(Component& dst, const Component& src, const CloneMap& map)> copy;
    // Reads the field from JSON; false with `error` set on a wrong type or a broken reference.
    std::function<bool(Component& dst, const nlohmann::json& value, FieldReader& reader, std::string& error)> read;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component& target, const MessageArg& arg)> call;
};

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    // True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    // A new default-made component, or null for an abstract type.
    std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
    bool IsAbstract() const { return !factory_; }

    // Own fields first in declaration order, then the bases' fields.
    const std::vector<const FieldInfo*>& AllFields() const { return allFields_; }
    // A field by name, also of a base; null when unknown.
    const FieldInfo* FindField(const std::string& name) const;
    // A method by name, also of a base; null when unknown.
    const MethodInfo* FindMethod(const std::string& name) const;

    // Which per-frame calls the type overrides; types that do not are kept out of those passes.
    bool HasUpdate() const { return hasUpdate_; }
    bool HasLateUpdate() const { return hasLateUpdate_; }
    bool HasFixedUpdate() const { return hasFixedUpdate_; }
    bool HasOnGUI() const { return hasOnGUI_; }

    // Builds the record; used by ENGINE_DEFINE_COMPONENT.
    TypeInfo(std::string name, const TypeInfo* base, std::function<std::unique_ptr<Component>()> factory,
             std::vector<FieldInfo> fields, std::vector<MethodInfo> methods, bool update, bool lateUpdate,
             bool fixedUpdate, bool onGUI);

private:
    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<const FieldInfo*> allFields_;
    std::vector<MethodInfo> methods_;
    bool hasUpdate_ = false, hasLateUpdate_ = false, hasFixedUpdate_ = false, hasOnGUI_ = false;
};

class TypeRegistry {
public:
    // Adds a type under its name; a second type of the same name is logged and ignored.
    static void Register(const TypeInfo& type);
    // The type of that name, or null.
    static const TypeInfo* Find(const std::string& name);
    // Every registered type, in registration order.
    static const std::vector<const TypeInfo*>& All();
};

template <typename T>
class FieldList;
template <typename T>
class MethodList;

namespace detail {
template <typename T, typename Base>
const TypeInfo& MakeType(const char* name);
}  // namespace detail

}  // namespace engine

// In the class body of every component: declares its type record.
#define ENGINE_COMPONENT(Type)                                   \
public:                                                          \
    using ThisType = Type;                                       \
    static const ::engine::TypeInfo& StaticType();               \
    const ::engine::TypeInfo& GetType() const override;          \
    template <typename, typename>                                \
    friend const ::engine::TypeInfo& ::engine::detail::MakeType(const char*); \
                                                                 \
private:

// In the source file of every component (include "engine/core/TypeImpl.h"): defines the record.
#define ENGINE_DEFINE_COMPONENT(Type, BaseType)                                                \
    const ::engine::TypeInfo& Type::StaticType() {                                             \
        static const ::engine::TypeInfo& info = ::engine::detail::MakeType<Type, BaseType>(#Type); \
        return info;                                                                           \
    }                                                                                          \
    const ::engine::TypeInfo& Type::GetType() const { return StaticType(); }                   \
    static const bool engine_registered_##Type [[maybe_unused]] = (Type::StaticType(), true);
