#pragma once
// src/services/PushMessageReceiver.h — the two components the platform's push messaging calls by
// name: the foreground one logs what arrives and is tapped, the background one ignores it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"

namespace services {

class PushMessageReceiver : public engine::Component {
    ENGINE_COMPONENT(PushMessageReceiver)
public:
    static void DeclareMethods(engine::MethodList<PushMessageReceiver>& m);
    static PushMessageReceiver* instance() { return instance_.Get(); }

    void OnPushMsgReceive(const std::string& eventId);
    void OnPushMsgClick(const std::string& eventId);

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<PushMessageReceiver> instance_;
};

class PushMessageBackgroundReceiver : public engine::Component {
    ENGINE_COMPONENT(PushMessageBackgroundReceiver)
public:
    static void DeclareMethods(engine::MethodList<PushMessageBackgroundReceiver>& m);
    static PushMessageBackgroundReceiver* instance() { return instance_.Get(); }

    void OnPushMsgReceiveForeground(const std::string& /*eventId*/) {}
    void OnPushMsgClickBackground(const std::string& /*eventId*/) {}

protected:
    void Awake() override;
    void Start() override { instance_ = this; }

private:
    static inline engine::Ref<PushMessageBackgroundReceiver> instance_;
};

}  // namespace services
