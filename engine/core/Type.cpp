/*
 * Builds the type records and keeps the name table through which they are found. A record flattens
 * its own and its bases' fields into one pointer list when constructed, so the base record must be
 * complete by then and must outlive it. Methods are not flattened; their lookup climbs the base
 * chain instead.
 */
#include "engine/core/Type.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::function<std::unique_ptr<Component>()> factory,
                   std::vector<FieldInfo> fields, std::vector<MethodInfo> methods, bool update, bool lateUpdate,
                   bool fixedUpdate, bool onGUI)
    : name_(std::move(name)),
      base_(base),
      factory_(std::move(factory)),
      fields_(std::move(fields)),
      methods_(std::move(methods)),
      hasUpdate_(update),
      hasLateUpdate_(lateUpdate),
      hasFixedUpdate_(fixedUpdate),
      hasOnGUI_(onGUI) {
    // These pointers aim into this object's own fields_, so the vector must not change afterwards.
    // Own fields come first, which lets FindField return a derived field before a base field of
    // the same name.
    for (const FieldInfo& f : fields_) allFields_.push_back(&f);
    if (base_ != nullptr) {
        for (const FieldInfo* f : base_->AllFields()) allFields_.push_back(f);
    }
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (t == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
    for (const FieldInfo* f : allFields_) {
        if (f->name == name) return f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        for (const MethodInfo& m : t->methods_) {
            if (m.name == name) return &m;
        }
    }
    return nullptr;
}

namespace {
struct Registry {
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::vector<const TypeInfo*> all;
};
// Created on first use, because types register during static initialisation, before main.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo& type) {
    Registry& r = GetRegistry();
    auto [it, inserted] = r.byName.emplace(type.Name(), &type);
    // Registering the same record again is silent; only a different record under a taken name is
    // logged.
    if (!inserted) {
        if (it->second != &type) Log::Error("[core] two component types are named '" + type.Name() + "'");
        return;
    }
    r.all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() { return GetRegistry().all; }

}  // namespace engine
