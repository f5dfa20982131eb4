#pragma once
// src/ui/SceneColorChanger.h — the scene's side of a colour-set change: its scenery materials take
// the new set's colours.
//
// ChangeColor(index) sets every listed material's named colour property to the set's colour at
// once; materials of the special shader (the scenery shader, its two colours and height) instead
// get a colour task on this component: the first colour and the height at once (one step), the
// second colour one frame later (the start colour when StartColor is 1). Only the first
// min(materials, names) pairs take part; empty materials are skipped; an index without a colour
// changes nothing. SceneColorTwoMgr adds a second list with its own colours, optional alpha and
// an optional brightness boost. The changer made last is Instance(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"

namespace ui {

class SceneColorChanger : public engine::Component {
    ENGINE_COMPONENT(SceneColorChanger)
public:
    std::vector<engine::Color> startColors;
    std::vector<engine::Color> colors;
    int StartColor = 0;
    std::vector<std::shared_ptr<engine::Material>> changeColorMats;
    std::vector<std::string> changeColorNames;
    float startValue = 3.5f;
    float endValue = 2.0f;

    // The changer made last, or null.
    static SceneColorChanger* Instance();
    void ChangeColor(int index);

    void Awake() override;
    static void DeclareFields(engine::FieldList<SceneColorChanger>& f);

protected:
    // Further material lists, recoloured at the end of every ChangeColor.
    virtual void ChangeMoreColor(int /*index*/) {}
    static bool IsSpecial(const std::shared_ptr<engine::Material>& material);
    engine::Task ColorRoutine(std::shared_ptr<engine::Material> material, engine::Color start, engine::Color target,
                              int steps);

private:
    static inline engine::Ref<SceneColorChanger> instance_;
};

// The base's behaviour and defaults, under its own type name.
class SceneColorOneMgr : public SceneColorChanger {
    ENGINE_COMPONENT(SceneColorOneMgr)
};

class SceneColorTwoMgr : public SceneColorChanger {
    ENGINE_COMPONENT(SceneColorTwoMgr)
public:
    std::vector<engine::Color> colors2;
    std::vector<std::shared_ptr<engine::Material>> changeColorMats2;
    std::vector<std::string> changeColorNames2;
    std::vector<bool> useAlpha;  // empty: every material takes the colour's alpha
    std::vector<bool> useHDR;    // not empty: every colour is brightened by 2^Scene09HDRValue
    static void DeclareFields(engine::FieldList<SceneColorTwoMgr>& f);

protected:
    void ChangeMoreColor(int index) override;
};

}  // namespace ui
