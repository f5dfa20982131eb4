/*
 * Checks how JSON object trees become hidden template originals and then live copies, with small
 * components declared here to receive the data. A typical test writes a file under Prefabs, loads
 * it through Resources, and compares the original or its copies, or matches the messages logged
 * for refused parts. The names in DeclareFields and DeclareMethods are those the files use, so the
 * JSON and these lists must agree. The event test reads a static log that it has to clear itself.
 * The last test creates its own Engine objects so that a template can outlive one.
 */
#include "engine/content/Template.h"

#include <gtest/gtest.h>

#include "engine/content/PersistentEvent.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/content/internal/ContentState.h"
#include "engine/content/internal/TreeReader.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeImpl.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;
using testing::ExpectedErrors;

class TemplateTest : public ContentFixture {};

enum class Spin { Left, Right };
// The parameter's value is unused; its type selects this overload. The texts are what a file may
// write for the enum, so "Right" is accepted while "Up" is logged as unknown.
inline auto EnumNames(Spin) {
    return std::array<std::pair<const char*, Spin>, 2>{{{"Left", Spin::Left}, {"Right", Spin::Right}}};
}

// Carries one field for each kind of value the tests feed in: numbers, text, enum, colour, list,
// references and an asset. The two members that DeclareFields leaves out, awakes and
// partnerSpeedSeen, are observations made by the hooks.
class Wheel : public Component {
    ENGINE_COMPONENT(Wheel)
public:
    float speed = 1.0f;
    int spokes = 0;
    std::string label;
    Spin spin = Spin::Left;
    Color tint = Color::White();
    std::vector<int> steps;
    Ref<GameObject> hub;
    Ref<Wheel> partner;
    Ref<Transform> axle;
    std::shared_ptr<TextAsset> notes;
    // Tells a loaded original, which stays at 0, from an instantiated copy, which reaches 1.
    int awakes = 0;
    // What OnAfterDeserialize saw of the partner: every field of the tree is set by then.
    float partnerSpeedSeen = -1.0f;

    void Awake() override { ++awakes; }
    void OnAfterDeserialize() override {
        // Reads another component's field, so the result depends on that component being filled in
        // already. With no partner the value stays at -1.
        if (partner) partnerSpeedSeen = partner->speed;
    }
    static void DeclareFields(FieldList<Wheel>& f) {
        // A key in a file that is missing from this list, such as "colour", is logged as an
        // unknown field and the other fields are still read.
        f.Add("speed", &Wheel::speed)
            .Add("spokes", &Wheel::spokes)
            .Add("label", &Wheel::label)
            .Add("spin", &Wheel::spin)
            .Add("tint", &Wheel::tint)
            .Add("steps", &Wheel::steps)
            .Add("hub", &Wheel::hub)
            .Add("partner", &Wheel::partner)
            .Add("axle", &Wheel::axle)
            .Add("notes", &Wheel::notes);
    }
};
ENGINE_DEFINE_COMPONENT(Wheel, Component)

TEST_F(TemplateTest, TemplateLoadsHiddenAndInstantiatesAsACopy) {
    // A single number for scale fills all three axes, so 2 becomes (2, 2, 2). The rotation is
    // given as Euler angles in degrees.
    Write("Prefabs/Cart.json", R"({
        "name": "Cart", "tag": "Vehicle", "layer": 3,
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
        "components": [{"type": "Wheel", "fields": {"speed": 4.5, "label": "front"}}],
        "children": [{"name": "Seat", "active": false}]
    })");

    auto cart = Resources::Load<Template>("Prefabs/Cart");
    ASSERT_NE(cart, nullptr);
    // The loaded original never runs.
    EXPECT_FALSE(cart->Root()->ActiveInHierarchy());
    EXPECT_EQ(cart->Root()->GetComponent<Wheel>()->awakes, 0);

    GameObject* parent = GameObject::Create("Track");
    // The copy goes under Track in the active scene and is active there, although the original it
    // came from is hidden.
    GameObject* copy = cart->Instantiate(&parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScene(), Scene::Active());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->Tag(), "Vehicle");
    EXPECT_EQ(copy->Layer(), 3);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Compared with a small tolerance because the angle need not come back bit for bit after being
    // stored as a rotation.
    EXPECT_NEAR(copy->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2));
    auto* wheel = copy->GetComponent<Wheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->speed, 4.5f);
    EXPECT_EQ(wheel->label, "front");
    EXPECT_EQ(wheel->awakes, 1);
    Transform* seat = copy->GetTransform().Find("Seat");
    ASSERT_NE(seat, nullptr);
    // The child's own inactive flag survives the copy even though its parent is active.
    EXPECT_FALSE(seat->GetGameObject().ActiveSelf());
}

TEST_F(TemplateTest, TemplateReadsEveryFieldTypeAndRemapsReferencesIntoEachCopy) {
    Write("Notes/Song.txt", "n");
    // Shows the forms of a reference: an object id, a component id such as "b", or an object id
    // with "component" to pick one of its parts. The root refers to ids that appear further down,
    // and the child refers back up to the root.
    Write("Prefabs/Pair.json", R"({
        "name": "Pair", "id": "pair",
        "components": [{"type": "Wheel", "id": "a", "fields": {
            "speed": 2, "spokes": 7, "spin": "Right", "tint": "#FF000080", "steps": [1, 2, 3],
            "hub": {"ref": "hub"}, "partner": {"ref": "b"}, "axle": {"ref": "hub", "component": "Transform"},
            "notes": "Notes/Song"}}],
        "children": [
            {"name": "Hub", "id": "hub", "components": [{"type": "Wheel", "id": "b", "fields": {
                "speed": 9, "partner": {"ref": "pair", "component": "Wheel"}}}]}
        ]
    })");
    auto pair = Resources::Load<Template>("Prefabs/Pair");
    ASSERT_NE(pair, nullptr);

    // Two copies are made so that a reference leaking from one into the other would show up.
    GameObject* first = pair->Instantiate();
    GameObject* second = pair->Instantiate();
    for (GameObject* copy : {first, second}) {
        auto* a = copy->GetComponent<Wheel>();
        GameObject* hub = &copy->GetTransform().GetChild(0)->GetGameObject();
        auto* b = hub->GetComponent<Wheel>();
        EXPECT_EQ(a->spokes, 7);
        EXPECT_EQ(a->spin, Spin::Right);
        // The last two hex digits are the alpha: 80 in hex is 128, so the colour is red at
        // 128/255, about half opaque.
        EXPECT_EQ(a->tint, Color(1, 0, 0, 128.0f / 255.0f));
        EXPECT_EQ(a->steps, (std::vector<int>{1, 2, 3}));
        // Assets are shared and not cloned, so both copies hold the same object that a direct load
        // of that path returns.
        EXPECT_EQ(a->notes, Resources::Load<TextAsset>("Notes/Song"));
        // References point into this copy, not into the template or the other copy.
        EXPECT_EQ(a->hub.Get(), hub);
        EXPECT_EQ(a->partner.Get(), b);
        EXPECT_EQ(a->axle.Get(), &hub->GetTransform());
        EXPECT_EQ(b->partner.Get(), a);
    }
    EXPECT_NE(first->GetComponent<Wheel>()->partner.Get(), second->GetComponent<Wheel>()->partner.Get());

    // OnAfterDeserialize ran on the original once all fields were set, whatever the file order.
    auto* original = pair->Root()->GetComponent<Wheel>();
    // The root's component comes first in the file, yet its hook saw the child's speed of 9, not
    // the default of 1.
    EXPECT_EQ(original->partnerSpeedSeen, 9.0f);
}

TEST_F(TemplateTest, BadPartsOfATemplateAreLoggedWithFileObjectAndFieldAndTheRestLoads) {
    // Faults are mixed with good data at each level. 2.5 is not a whole number, 1e30 is whole but
    // too large for an int, and Arm has a name but no id, so the reference to "arm" finds nothing.
    Write("Prefabs/Messy.json", R"({
        "name": "Messy",
        "components": [
            {"type": "Wheel", "fields": {"speed": "fast", "spokes": 2.5, "label": "kept", "hub": {"ref": "nobody"},
                                          "colour": 1, "notes": "Notes/Missing", "spin": "Up"}},
            {"type": "Gearbox"},
            {"type": "Transform"}
        ],
        "children": [
            {"name": "Arm", "layer": 99, "components": [{"type": "Wheel", "fields": {"partner": {"ref": "arm"}, "spokes": 1e30}}],
             "children": [{"name": "Tip", "components": [{"type": "Wheel", "fields": {"spokes": 5}}]}]},
            7
        ],
        "color": "red"
    })");
    // Has to exist before the load, because the messages are logged while the file is read.
    ExpectedErrors errors;
    auto messy = Resources::Load<Template>("Prefabs/Messy");
    ASSERT_NE(messy, nullptr);

    // A message names the file, the path of the object in the tree and the part at fault. The
    // stray 7 in the child list has no name of its own, so it is reported under its parent, Messy.
    const char* expected[] = {
        "[content] bad field: Prefabs/Messy.json Messy Wheel.speed (expected a number)",
        "[content] bad field: Prefabs/Messy.json Messy Wheel.spokes (expected a whole number)",
        "[content] broken reference: Prefabs/Messy.json Messy Wheel.hub (unknown id 'nobody')",
        "[content] unknown field: Prefabs/Messy.json Messy Wheel.colour",
        "[content] bad field: Prefabs/Messy.json Messy Wheel.notes (resource not found, no TextAsset file)",
        "[content] bad field: Prefabs/Messy.json Messy Wheel.spin (unknown enum value 'Up')",
        "[content] unknown component type: Prefabs/Messy.json Messy (Gearbox)",
        "[content] bad component: Prefabs/Messy.json Messy Transform",
        "[content] bad key: Prefabs/Messy.json Messy/Arm layer",
        "[content] broken reference: Prefabs/Messy.json Messy/Arm Wheel.partner (unknown id 'arm')",
        "[content] bad field: Prefabs/Messy.json Messy/Arm Wheel.spokes (number out of range)",
        "[content] bad object: Prefabs/Messy.json Messy (expected a JSON object)",
        "[content] unknown key ignored: Prefabs/Messy.json Messy (color)",
    };
    for (const char* line : expected) EXPECT_TRUE(errors.Contains(line)) << line << "\n" << errors.All();

    GameObject* root = messy->Root();
    // Neither the unknown Gearbox nor the Transform listed as a component adds a Wheel, so one
    // remains.
    ASSERT_EQ(root->GetComponents<Wheel>().size(), 1u);
    EXPECT_EQ(root->GetComponent<Wheel>()->label, "kept");
    // A refused value leaves the member at its initial value, here 1.
    EXPECT_EQ(root->GetComponent<Wheel>()->speed, 1.0f);
    // The stray 7 was dropped and did not become an empty child, so Arm is the single child.
    ASSERT_EQ(root->GetTransform().ChildCount(), 1);
    // Tip sits below an object with three faults of its own and is still built and filled.
    Transform* tip = root->GetTransform().Find("Arm/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetGameObject().GetComponent<Wheel>()->spokes, 5);
}

TEST_F(TemplateTest, NodePathReferencesReachIntoSubtreesAndRemapIntoEachCopy) {
    // The "node" path starts at the object that "ref" names and does not include it, so "Arm/Tip"
    // from body means Body/Arm/Tip as seen from the root. A "component" key then picks a part of
    // the object found there.
    Write("Prefabs/Rig.json", R"({
        "name": "Rig",
        "components": [{"type": "Wheel", "fields": {
            "hub": {"ref": "body", "node": "Arm/Tip"},
            "axle": {"ref": "body", "node": "Arm", "component": "Transform"},
            "partner": {"ref": "body", "node": "Arm/Tip", "component": "Wheel"}}}],
        "children": [{"name": "Body", "id": "body", "children": [
            {"name": "Arm", "children": [{"name": "Tip", "components": [{"type": "Wheel"}]}]}]}]
    })");
    auto rig = Resources::Load<Template>("Prefabs/Rig");
    ASSERT_NE(rig, nullptr);
    GameObject* a = rig->Instantiate();
    GameObject* b = rig->Instantiate();
    for (GameObject* copy : {a, b}) {
        const Wheel* wheel = copy->GetComponent<Wheel>();
        // Looked up afresh in each copy, so a reference still pointing into the template or the
        // other copy fails the comparisons.
        Transform* tip = copy->GetTransform().Find("Body/Arm/Tip");
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(wheel->hub.Get(), &tip->GetGameObject());
        EXPECT_EQ(wheel->axle.Get(), copy->GetTransform().Find("Body/Arm"));
        EXPECT_EQ(wheel->partner.Get(), tip->GetGameObject().GetComponent<Wheel>());
    }

    // Covers a path with no matching child, a path that is not text, a model key that is not text
    // and a model that cannot be loaded.
    Write("Prefabs/BadRig.json", R"({
        "name": "BadRig", "model": 3,
        "components": [{"type": "Wheel", "fields": {"hub": {"ref": "leg", "node": "Foot"}, "axle": {"ref": "leg", "node": 1}}}],
        "children": [{"name": "Leg", "id": "leg", "model": "Models/Nope"}]
    })");
    ExpectedErrors errors;
    // None of these faults stops the load; the template comes back without the broken parts.
    ASSERT_NE(Resources::Load<Template>("Prefabs/BadRig"), nullptr);
    const char* expected[] = {
        "[content] bad key: Prefabs/BadRig.json BadRig model (expected a resource path)",
        "[content] bad model: Prefabs/BadRig.json BadRig/Leg model (Models/Nope: ",
        "[content] broken reference: Prefabs/BadRig.json BadRig Wheel.hub ('leg' has no node 'Foot')",
        "[content] broken reference: Prefabs/BadRig.json BadRig Wheel.axle (node is a path of object names)",
    };
    for (const char* line : expected) EXPECT_TRUE(errors.Contains(line)) << line << "\n" << errors.All();
}

TEST_F(TemplateTest, UnreadableTemplateFilesFailTheLoad) {
    // The first text breaks off in the middle of an object. The second is valid JSON with a list
    // at the top, where a template needs an object.
    struct Case {
        std::string text, expected;
    } cases[] = {
        {R"({"name": "Half", )", "[content] cannot parse template: Prefabs/Bad.json ([json.exception.parse_error"},
        {R"([{"name": "List"}])", "[content] cannot parse template: Prefabs/Bad.json (the top level is not an object)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write("Prefabs/Bad.json", c.text);
        // The same path is reused for each case, so anything Resources may still hold for it is
        // let go before the new text is loaded.
        Resources::UnloadUnusedAssets();
        ExpectedErrors errors;
        EXPECT_EQ(Resources::Load<Template>("Prefabs/Bad"), nullptr);
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.All();
        // A failed load logs two messages: the specific cause, and a general one naming the type
        // and file.
        EXPECT_TRUE(errors.Contains("[content] cannot load Template: Prefabs/Bad.json"));
    }
}

class Holder : public Component {
    ENGINE_COMPONENT(Holder)
public:
    // A field of this type makes the load of one template start the load of another, which is how
    // a file can come to refer to itself.
    std::shared_ptr<Template> inner;
    static void DeclareFields(FieldList<Holder>& f) { f.Add("inner", &Holder::inner); }
};
ENGINE_DEFINE_COMPONENT(Holder, Component)

TEST_F(TemplateTest, TemplateFieldsLoadOtherTemplatesButNotThemselves) {
    Write("Prefabs/Outer.json", R"({"components": [{"type": "Holder", "fields": {"inner": "Prefabs/Inner"}}]})");
    Write("Prefabs/Inner.json", R"({"name": "Inner"})");
    // Loop asks for itself while it is still being read, so following the reference would never
    // end.
    Write("Prefabs/Loop.json", R"({"components": [{"type": "Holder", "fields": {"inner": "Prefabs/Loop"}}]})");

    auto outer = Resources::Load<Template>("Prefabs/Outer");
    ASSERT_NE(outer, nullptr);
    // The nested load and the direct one yield the same shared template, not two separate readings
    // of the file.
    EXPECT_EQ(outer->Root()->GetComponent<Holder>()->inner, Resources::Load<Template>("Prefabs/Inner"));

    ExpectedErrors errors;
    auto loop = Resources::Load<Template>("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    // The self-reference is left null and logged, while the rest of the template loads as usual.
    EXPECT_EQ(loop->Root()->GetComponent<Holder>()->inner, nullptr);
    EXPECT_TRUE(errors.Contains("Holder.inner (cannot load Template, it refers to itself)")) << errors.All();
}

// A transform type of its own, as the interface module's rect transform is.
class PanelTransform : public Transform {
    ENGINE_COMPONENT(PanelTransform)
public:
    Vector2 size{0.0f};
    // Lists the added field alone; position, rotation and scale are read from the transform's own
    // keys, next to "fields".
    static void DeclareFields(FieldList<PanelTransform>& f) { f.Add("size", &PanelTransform::size); }
};
ENGINE_DEFINE_COMPONENT(PanelTransform, Transform)

TEST_F(TemplateTest, TransformOfAGivenTypeKeepsItsPlacementAndFields) {
    // The id "pt" belongs to the transform itself, so the Wheel can refer to it without a
    // "component" key.
    Write("Prefabs/Panel.json", R"({"name": "Panel", "id": "p",
        "transform": {"type": "PanelTransform", "id": "pt", "position": [5, 0, 0], "fields": {"size": [300, 80]}},
        "components": [{"type": "Wheel", "fields": {"axle": {"ref": "pt"}}}]})");
    auto panel = Resources::Load<Template>("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    GameObject* copy = panel->Instantiate();
    // The cast succeeds only if the copy's transform was created as a PanelTransform and not as a
    // plain Transform.
    auto* t = dynamic_cast<PanelTransform*>(&copy->GetTransform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size, Vector2(300, 80));
    EXPECT_EQ(t->LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(copy->GetComponent<Wheel>()->axle.Get(), t);
}

// ---- Persistent events ----

std::vector<std::string>& Heard() {
    // Keeps its entries from one call to the next and across tests, so a test that compares the
    // contents clears it first.
    static std::vector<std::string> heard;
    return heard;
}

class Clicker : public Component {
    ENGINE_COMPONENT(Clicker)
public:
    // Calls bound in a file and listeners added from code share this one event, and Invoke hands
    // its int to them.
    PersistentEvent<int> onClick;
    static void DeclareFields(FieldList<Clicker>& f) { f.Add("onClick", &Clicker::onClick); }
};
ENGINE_DEFINE_COMPONENT(Clicker, Component)

class Counter : public Component {
    ENGINE_COMPONENT(Counter)
public:
    int total = 0;
    // The log entry includes the object's name, so it shows whether a copy, whose name ends in
    // "(Clone)", or the original was called.
    void Add(int n) {
        total += n;
        Heard().push_back(GetGameObject().Name() + ".Add(" + std::to_string(n) + ")");
    }
    // Takes no argument although the event carries an int, so it shows that such a method can be
    // bound too.
    void Close() { Heard().push_back(GetGameObject().Name() + ".Close"); }
    // A file can bind a method by the names listed here. A name that is absent, such as "Explode",
    // is logged and the call is dropped.
    static void DeclareMethods(MethodList<Counter>& m) { m.Add("Add", &Counter::Add).Add("Close", &Counter::Close); }
};
ENGINE_DEFINE_COMPONENT(Counter, Component)

TEST_F(TemplateTest, PersistentListenersBoundInATemplateFireBeforeRunTimeOnes) {
    Heard().clear();
    // The three calls differ on purpose. The first passes on the event's own value, the second has
    // a fixed argument of 10 that replaces it, and the third calls a method that takes none.
    Write("Prefabs/Dialog.json", R"({"name": "Dialog", "id": "dialog",
        "components": [{"type": "Counter", "id": "counter"}],
        "children": [{"name": "Button", "components": [{"type": "Clicker", "fields": {"onClick": [
            {"target": {"ref": "dialog"}, "component": "Counter", "method": "Add"},
            {"target": {"ref": "counter"}, "method": "Add", "argument": 10},
            {"target": {"ref": "dialog"}, "component": "Counter", "method": "Close"}]}}]}]})");
    auto dialog = Resources::Load<Template>("Prefabs/Dialog");
    ASSERT_NE(dialog, nullptr);
    GameObject* copy = dialog->Instantiate();
    auto* clicker = copy->GetTransform().GetChild(0)->GetGameObject().GetComponent<Clicker>();
    ASSERT_NE(clicker, nullptr);
    EXPECT_EQ(clicker->onClick.PersistentCount(), 3);
    // Added after the bound calls and expected to run after them, so its entry must come last.
    clicker->onClick.AddListener([](int n) { Heard().push_back("code(" + std::to_string(n) + ")"); });

    clicker->onClick.Invoke(3);

    // The copy's calls target the copy's own objects.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Dialog(Clone).Add(3)", "Dialog(Clone).Add(10)",
                                                 "Dialog(Clone).Close", "code(3)"}));
    // The first call adds the invoked 3 and the second its fixed 10, which makes 13.
    EXPECT_EQ(copy->GetComponent<Counter>()->total, 13);
    // The original's counter is untouched, so instantiating also redirected the targets of the
    // bound calls.
    EXPECT_EQ(dialog->Root()->GetComponent<Counter>()->total, 0);

    // A destroyed target is skipped; the rest still hear the event.
    Heard().clear();
    // The component is removed at once, with no frame in between, and it was the target of all
    // three bound calls. The Clicker sits on the child object and survives.
    DestroyImmediate(copy->GetComponent<Counter>());
    clicker->onClick.Invoke(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"code(1)"}));
}

TEST_F(TemplateTest, BrokenPersistentListenersAreLogged) {
    // The call text is pasted into the file below as the single entry of onClick, which is why the
    // messages speak of call 0.
    struct Case {
        std::string call, expected;
    } cases[] = {
        {R"({"target": {"ref": "ghost"}, "component": "Counter", "method": "Add"})",
         "broken reference: Prefabs/Button.json Button Clicker.onClick (call 0: unknown id 'ghost')"},
        {R"({"target": {"ref": "self"}, "component": "Counter", "method": "Explode"})",
         "bad field: Prefabs/Button.json Button Clicker.onClick (call 0: Counter declares no method 'Explode')"},
        {R"({"target": {"ref": "self"}, "component": "Wheel", "method": "Add"})",
         "(call 0: Wheel declares no method 'Add')"},
        {R"({"target": {"ref": "self"}, "component": "Counter", "method": "Add", "argument": [1]})",
         "(call 0: an argument is a number, true/false or a text)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Write("Prefabs/Button.json", R"({"name": "Button", "id": "self", "components": [{"type": "Counter"},
            {"type": "Clicker", "fields": {"onClick": [)" + c.call + "]}}]}");
        // Each case rewrites the same file, so the previous Button must not be handed out again.
        Resources::UnloadUnusedAssets();
        ExpectedErrors errors;
        auto button = Resources::Load<Template>("Prefabs/Button");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.All();
        // A call that cannot be bound is left out of the list entirely, while the Button and its
        // components still load.
        EXPECT_EQ(button->Root()->GetComponent<Clicker>()->onClick.PersistentCount(), 0);
    }
}

// ---- Curves, gradients, layer masks ----

class Fader : public Component {
    ENGINE_COMPONENT(Fader)
public:
    AnimationCurve curve;
    Gradient colours;
    LayerMask mask;
    static void DeclareFields(FieldList<Fader>& f) {
        f.Add("curve", &Fader::curve).Add("colours", &Fader::colours).Add("mask", &Fader::mask);
    }
};
ENGINE_DEFINE_COMPONENT(Fader, Component)

TEST_F(TemplateTest, TemplateReadsCurvesGradientsAndLayerMasks) {
    // Curve keys are [time, value] pairs, so the curve runs from 0 to 2 as time goes from 0 to 1.
    // The gradient keeps colour and alpha in separate key lists, and the mask is written as layer
    // names.
    Write("Prefabs/Fade.json", R"({"components": [{"type": "Fader", "fields": {
        "curve": [[0, 0], [1, 2]],
        "colours": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}],
                    "alphaKeys": [{"alpha": 1, "time": 0}]},
        "mask": ["Default", "UI"]}}]})");
    auto fade = Resources::Load<Template>("Prefabs/Fade");
    ASSERT_NE(fade, nullptr);
    auto* f = fade->Instantiate()->GetComponent<Fader>();
    EXPECT_EQ(f->curve.Length(), 2);
    EXPECT_EQ(f->curve.Evaluate(1.0f), 2.0f);
    // The red comes from the first colour key and the alpha of 1 from the lone alpha key.
    EXPECT_EQ(f->colours.Evaluate(0.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(f->colours.Evaluate(1.0f), Color(0, 0, 1, 1));
    // "Default" stands for layer 0 and "UI" for layer 5. Layer 1 was not named, so it must stay
    // out of the mask.
    EXPECT_TRUE(f->mask.Contains(0));
    EXPECT_TRUE(f->mask.Contains(5));
    EXPECT_FALSE(f->mask.Contains(1));
}

// The types the shipped sample template uses.
class Lamp;
class Spinner : public Component {
    ENGINE_COMPONENT(Spinner)
public:
    float speed = 0.0f;
    Vector3 axis{0.0f};
    Color tint = Color::White();
    Ref<GameObject> target;
    // Carries no value, so a bound method that takes a parameter needs a fixed argument in the
    // template.
    PersistentEvent<> onTurn;
    static void DeclareFields(FieldList<Spinner>& f) {
        f.Add("speed", &Spinner::speed)
            .Add("axis", &Spinner::axis)
            .Add("tint", &Spinner::tint)
            .Add("target", &Spinner::target)
            .Add("onTurn", &Spinner::onTurn);
    }
};
ENGINE_DEFINE_COMPONENT(Spinner, Component)

class Lamp : public Component {
    ENGINE_COMPONENT(Lamp)
public:
    // Points back at the Spinner that targets this lamp, so the sample has references in both
    // directions to resolve.
    Ref<Spinner> owner;
    int flashes = 0;
    int level = 0;
    void Flash() { ++flashes; }
    // Since onTurn passes nothing, the level of 3 expected below has to come from the argument
    // written in the template.
    void SetLevel(int l) { level = l; }
    static void DeclareFields(FieldList<Lamp>& f) { f.Add("owner", &Lamp::owner); }
    static void DeclareMethods(MethodList<Lamp>& m) { m.Add("Flash", &Lamp::Flash).Add("SetLevel", &Lamp::SetLevel); }
};
ENGINE_DEFINE_COMPONENT(Lamp, Component)

TEST_F(TemplateTest, ShippedSampleTemplateLoadsWithoutAComplaint) {
    // Loads from the resources folder of the source tree, so the real sample file is read and not
    // one written by the test.
    Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    ExpectedErrors log;
    auto sample = Resources::Load<Template>("Prefabs/Sample");
    ASSERT_NE(sample, nullptr);
    // The load must log nothing at all. A field or method name in the sample that differs from the
    // declarations above would show here.
    EXPECT_EQ(log.All(), "");

    GameObject* copy = sample->Instantiate();
    auto* spinner = copy->GetComponent<Spinner>();
    auto* lamp = copy->GetTransform().Find("Lamp")->GetGameObject().GetComponent<Lamp>();
    EXPECT_EQ(spinner->speed, 90.0f);
    EXPECT_EQ(spinner->target.Get(), &lamp->GetGameObject());
    EXPECT_EQ(lamp->owner.Get(), spinner);
    // One Invoke reaches both bound methods: Flash raises the count to 1 and SetLevel stores 3.
    spinner->onTurn.Invoke();
    EXPECT_EQ(lamp->flashes, 1);
    EXPECT_EQ(lamp->level, 3);
}

// A few thousand nested children used to overflow the stack; now the file is refused by name.
TEST_F(TemplateTest, DeepNestingIsRefusedNamingTheFile) {
    // Opens 3000 objects, each inside the child list of the one before, puts an empty object in
    // the middle and closes them in turn. The result is valid JSON, so depth is the sole reason to
    // refuse it.
    std::string deep;
    for (int i = 0; i < 3000; ++i) deep += R"({"name": "n", "children": [)";
    deep += "{}";
    for (int i = 0; i < 3000; ++i) deep += "]}";
    Write("Prefabs/Deep.json", deep);
    ExpectedErrors errors;
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Deep"), nullptr);
    EXPECT_TRUE(errors.Contains("Prefabs/Deep.json (nested deeper than 256 levels)")) << errors.All();

    // A description made in code skips the text check: the builder keeps its own limit.
    nlohmann::json description = nlohmann::json::object();
    // Each round wraps the tree so far as the single child of a new object. Starting from one
    // empty object, this ends 41 objects deeper than kMaxTreeDepth.
    for (int i = 0; i < content_detail::kMaxTreeDepth + 40; ++i) {
        description = {{"name", "n"}, {"children", nlohmann::json::array({std::move(description)})}};
    }
    // Forgets the messages from the file load, so the count checked below covers the builder
    // alone.
    errors.Clear();
    GameObject* root =
        content_detail::BuildObject(description, content_detail::Current()->HiddenScene(), "made in code");
    ASSERT_NE(root, nullptr);
    int depth = 1;
    // Starts at 1 to count the root, then follows the first child. No object here has more than
    // one, so this measures the whole tree.
    for (Transform* t = &root->GetTransform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    // The builder cuts the tree off at its limit and keeps what lies above, unlike the file load,
    // which returns nothing.
    EXPECT_EQ(depth, content_detail::kMaxTreeDepth);
    // The cut is reported once, not once for each of the objects left out.
    EXPECT_EQ(errors.Errors(), 1);
    EXPECT_TRUE(errors.Contains("object tree too deep: made in code")) << errors.All().substr(0, 300);
    // This root was built directly and no Template holds it, so the test has to destroy it.
    DestroyImmediate(root);
}

// Uses no fixture because it needs to control when the engine starts and ends. The template is
// declared outside the inner block, so it is still held after the first engine is gone.
TEST(TemplateLifetimeTest, TemplateOutlivingItsEngineRefusesToInstantiate) {
    std::shared_ptr<Template> kept;
    {
        Engine engine;
        kept = Template::FromJson(R"({"name": "Ghost"})", "inline");
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(kept->Root(), nullptr);
    }
    // A second engine is running when the old template is asked again, and the root must still be
    // null: the tree belonged to the first engine and does not carry over.
    Engine next;
    ExpectedErrors errors;
    EXPECT_EQ(kept->Root(), nullptr);
    // Instantiating without a root logs an error and returns null, so callers have to check the
    // result.
    EXPECT_EQ(kept->Instantiate(), nullptr);
    EXPECT_TRUE(errors.Contains("[content] cannot instantiate template")) << errors.All();
}

}  // namespace
}  // namespace engine
