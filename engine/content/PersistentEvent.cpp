/*
 * Turns the call lists of a template into bound listeners, runs them and carries them over to
 * clones. Reading resolves the target of a call and checks its type, method and component up
 * front, so a bad entry is reported when the template loads. Invoking repeats those lookups by
 * name, because the target or its component may have gone since. Copying then redirects targets
 * that were cloned along with the event.
 */
#include "engine/content/PersistentEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Type.h"

namespace engine::detail {

// Nothing is kept between invokes: target, type, component and method are found afresh, and the
// first one missing ends the call with false before anything has run.
bool InvokePersistentCall(const PersistentCall& call, const MessageArg& eventArgument) {
    GameObject* target = call.target.Get();
    if (target == nullptr) return false;
    const TypeInfo* type = TypeRegistry::Find(call.component);
    if (type == nullptr) return false;
    Component* component = target->GetComponent(*type);
    if (component == nullptr) return false;
    const MethodInfo* method = component->GetType().FindMethod(call.method);
    if (method == nullptr) return false;
    method->call(*component, call.hasArgument ? call.argument : eventArgument);
    return true;
}

namespace {

bool ReadArgument(const nlohmann::json& j, MessageArg& out, std::string& error) {
    // Booleans become 0 or 1, the same form ToMessageArg gives an event's own bool, so a method
    // sees one convention.
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
    } else if (j.is_number_integer()) {
        // A number that does not fit an int is refused instead of wrapped: with a 32-bit int,
        // 3000000000 is an error.
        const auto number = JsonInteger<int>(j);
        if (!number) {
            error = JsonExcerpt(j) + " is outside the range of a whole-number argument";
            return false;
        }
        out = *number;
    } else if (j.is_number_float()) {
        out = j.get<float>();
    } else if (j.is_string()) {
        out = j.get<std::string>();
    } else {
        error = "an argument is a number, true/false or a text";
        return false;
    }
    return true;
}

// Fills `call` as it goes, so after a failure it may be half set; ReadPersistentCalls throws it
// away then.
bool ReadCall(const nlohmann::json& j, PersistentCall& call, FieldReader& reader, std::string& error) {
    if (!j.is_object()) {
        error = "expected {\"target\", \"component\", \"method\"}";
        return false;
    }
    const auto target = j.find("target");
    if (target == j.end()) {
        error = "no target";
        return false;
    }
    Object* object = reader.ResolveReference(*target, error);
    if (object == nullptr) return false;
    GameObject* go = dynamic_cast<GameObject*>(object);
    const auto* asComponent = dynamic_cast<Component*>(object);
    // A component reference supplies the type name by itself; an explicit "component" read below
    // replaces it.
    if (asComponent != nullptr) {
        go = &asComponent->GetGameObject();
        call.component = asComponent->GetType().Name();
    }
    if (const auto c = j.find("component"); c != j.end()) {
        if (!c->is_string()) {
            error = "component is a type name";
            return false;
        }
        call.component = c->get<std::string>();
    }
    if (call.component.empty()) {
        error = "no component type";
        return false;
    }
    const auto m = j.find("method");
    if (m == j.end() || !m->is_string()) {
        error = "no method name";
        return false;
    }
    call.method = m->get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(call.component);
    if (type == nullptr) {
        error = "unknown component type '" + call.component + "'";
        return false;
    }
    if (type->FindMethod(call.method) == nullptr) {
        error = call.component + " declares no method '" + call.method + "'";
        return false;
    }
    if (go->GetComponent(*type) == nullptr) {
        error = "'" + go->Name() + "' has no " + call.component;
        return false;
    }
    call.target = go;
    if (const auto a = j.find("argument"); a != j.end()) {
        if (!ReadArgument(*a, call.argument, error)) return false;
        call.hasArgument = true;
    }
    return true;
}

}  // namespace

bool ReadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j, FieldReader& reader,
                         std::string& error) {
    if (!j.is_array()) {
        error = "expected a list of calls";
        return false;
    }
    // Calls are built aside and moved to `out` only when the whole list is good, so a failure
    // leaves the old list untouched. The index counts from 0: a second entry without a target
    // gives "call 1: no target".
    std::vector<PersistentCall> calls(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!ReadCall(j[i], calls[i], reader, error)) {
            error = "call " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    out = std::move(calls);
    return true;
}

void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         const CloneMap& map) {
    dst = src;
    for (PersistentCall& call : dst) {
        GameObject* target = call.target.Get();
        if (target == nullptr) continue;
        // A target outside the cloned objects is not in the map and stays shared with the source.
        if (auto it = map.find(target); it != map.end()) call.target = static_cast<GameObject*>(it->second);
    }
}

}  // namespace engine::detail
