// The model tool's outputs as the game meets them: committed and up to date, every item row's
// model loading without a complaint with the nodes the skins read, colour assets where the skin
// changers look for them, the player's controller with every parameter the player and the level
// set, its clips on the rig, and the 3020 cloth parts fitting the actor's bones by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/content/Texture.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "tests/support/LogLines.h"
#include "tests/tools/models/ModelFixture.h"
#include "tools/models/Rig.h"

namespace models::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogChannel;

// Binary mode keeps every byte as stored, line endings included, so the result can be compared
// with generated bytes. A file that cannot be opened gives an empty string and no error, so a
// missing file shows up only through what the caller does with the empty text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using test_support::Complaints;

// MakeAll returns its files as paths and bytes in memory, so the check needs neither a started
// engine nor a scratch folder. The first run is held against a second one for repeatability, then
// against the source tree for staleness, and at last the source tree is held against its list of
// paths.
TEST(ModelToolTest, CommittedFilesAreWhatTheToolMakesAndTwoRunsAgree) {
    std::string error;
    const auto first = MakeAll(kSource, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto second = MakeAll(kSource, error);
    // Fatal, because the loop below indexes the second list with positions of the first.
    ASSERT_EQ(first.size(), second.size());
    std::size_t stale = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Files are paired by position, so the order of the outputs has to repeat as well as their
        // contents. A differing path ends the test, as comparing the bytes of two unrelated files
        // would tell nothing.
        ASSERT_EQ(first[i].path, second[i].path);
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, which
        // EXPECT_EQ would print.
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].path << " differs between two runs";
        // A missing file reads as empty and so counts as stale too, unless the tool's output is
        // itself empty. The loop goes on after a failure, so one run lists every stale path.
        if (ReadFile(kSource / first[i].path) != first[i].bytes) {
            ADD_FAILURE() << "stale: " << first[i].path << " (run build/tools/models/model_tool --source .)";
            ++stale;
        }
    }
    EXPECT_EQ(stale, 0u);

    // The folders the tool fills hold nothing it no longer makes (a row taken out of a table).
    std::set<std::string> made;
    // Keyed by the path as the tool gives it, relative to the source root. The walk below brings
    // each file on disk to the same form, with forward slashes on every platform, since the lookup
    // compares plain strings.
    for (const Output& f : first) made.insert(f.path);
    for (const char* folder : {"resources/Models/Actors", "resources/Models/Cloths", "resources/Models/Skates",
                               "resources/Models/Swords", "resources/Models/Scenery", "resources/Animations/Player",
                               "resources/Materials/Environments", "resources/Materials/Characters",
                               "resources/Materials/Effects", "resources_remote/sources/models"}) {
        // Checked first because the recursive iterator throws on a folder that does not exist.
        ASSERT_TRUE(fs::is_directory(kSource / folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string path = fs::relative(entry.path(), kSource).generic_string();
            EXPECT_TRUE(made.contains(path)) << "left over: " << path << " (the tool makes it no more)";
        }
    }
}

// Materials on shaders the game registers, every property one the shader declares, textures
// resolving; models, clips and images readable.
class ToolOutputTest : public ::testing::Test, public ModelFixture {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }
};

// Loads the bytes MakeAll has just returned, not the committed copies, so a failure here points at
// the tool's output itself. Whether the committed copies match is left to the test above.
TEST_F(ToolOutputTest, EveryModelMaterialClipAndImageLoadsWithoutAComplaint) {
    std::string error;
    const auto files = MakeAll(kSource, error);
    ASSERT_TRUE(error.empty()) << error;
    int materials = 0;
    for (const Output& f : files) {
        // A new capture for each output ties a complaint to the file that caused it.
        LogCapture log;
        // The path's ending picks the loader. An output with none of the four endings is not
        // loaded at all and passes the log check with nothing done, so a new kind of output needs
        // its own branch here.
        if (f.path.ends_with(".mat.json")) {
            ++materials;
            auto material = engine::Material::FromJson(f.bytes, f.path);
            ASSERT_NE(material, nullptr) << f.path;
            ASSERT_NE(material->GetShader(), nullptr) << f.path;
            // Goes from the material to the shader: each property the material sets must be
            // declared. A property that the shader declares and the material leaves alone is not
            // reported.
            for (int id : material->SetPropertyIds())
                EXPECT_NE(material->GetShader()->FindProperty(id), nullptr) << f.path << " " << engine::Shader::IDToName(id);
        } else if (f.path.ends_with(".glb")) {
            auto model = engine::Model::LoadFromMemory(f.bytes.data(), f.bytes.size(), "glb", f.path);
            ASSERT_NE(model, nullptr) << f.path;
            EXPECT_NE(model->Instantiate(), nullptr) << f.path;
        } else if (f.path.ends_with(".anim.json")) {
            EXPECT_NE(engine::AnimationClip::LoadFromJson(f.bytes, f.path), nullptr) << f.path;
        } else if (f.path.ends_with(".png")) {
            EXPECT_NE(engine::Texture::LoadFromMemory(reinterpret_cast<const std::uint8_t*>(f.bytes.data()), f.bytes.size(), f.path),
                      nullptr)
                << f.path;
        }
        EXPECT_EQ(Complaints(log), "") << f.path;
    }
    // Without this the test would still pass if no path ended in .mat.json and the shader checks
    // never ran.
    EXPECT_GT(materials, 0);
}

// ---- Item rows ----------------------------------------------------------------------------

std::vector<ItemRow> AllItemRows() {
    // Called by the suite instantiation below while the tests are being registered, before any
    // SetUp has started the engine. Reading the rows must therefore not depend on a running
    // engine.
    std::vector<ItemRow> rows;
    for (const char* table : {"Actors", "Cloths", "Skates", "Swords"}) {
        auto part = ReadRows(table);
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

// Gives the folder that ItemRow::File takes to find the row's model. The last return serves every
// table not named above it, which among the rows of AllItemRows means Swords; a fifth table would
// need its own line.
const char* FolderOf(const ItemRow& row) {
    if (row.table == "Actors") return kActorFolder;
    if (row.table == "Cloths") return "Models/Cloths/Model";
    if (row.table == "Skates") return "Models/Skates";
    return "Models/Swords";
}

// Each table row becomes a test of its own, with the engine started and stopped around it, so one
// broken model does not hide the others and nothing instantiated carries over to the next row.
class ItemModelTest : public ::testing::TestWithParam<ItemRow>, public ModelFixture {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }

    // Every bone of a skinned renderer resolves to an object of the rig's bone names.
    static void ExpectBonesOnRig(const engine::SkinnedMeshRenderer& r, const std::string& what) {
        // The bone count must equal the whole rig's, even for a part that moves with a few bones.
        // Only membership of the name is tested here, not the order. A fatal failure leaves just
        // this helper, so the calling test carries on with its next part.
        std::set<std::string> rig;
        for (const BoneDef& b : Bones()) rig.insert(b.name);
        ASSERT_EQ(r.Bones().size(), Bones().size()) << what;
        for (const auto& bone : r.Bones()) {
            ASSERT_NE(bone.Get(), nullptr) << what << ": a bone left unbound";
            EXPECT_TRUE(rig.contains(bone->GetGameObject().Name())) << what << ": " << bone->GetGameObject().Name();
        }
    }

    // A material file of the row's folder, its shader registered and every property known to it.
    void ExpectCleanMaterial(const ItemRow& row, const std::string& path) {
        LogCapture log;
        // Load mode 1 looks under the remote root, any other value under the shipped one. The path
        // comes without its ending: "Models/Skates/Colors/" plus the model name plus "_0" is read
        // from that name with ".mat.json" added.
        const fs::path file = kSource / (row.loadMode == 1 ? kRemoteRoot : kShippedRoot) / (path + ".mat.json");
        auto material = engine::Material::FromJson(ReadFile(file), file.string());
        ASSERT_NE(material, nullptr) << path;
        EXPECT_NE(material->GetShader(), nullptr) << path;
        EXPECT_EQ(Complaints(log), "") << path;
    }
};

TEST_P(ItemModelTest, LoadsCleanlyWithTheNodesItsSkinsRead) {
    const ItemRow& row = GetParam();
    // Opened before the model is loaded, so it covers loading and instantiating. It is checked
    // right after both and once more at the end, when the table's own checks have run.
    LogCapture log;
    auto model = LoadModel(row.File(FolderOf(row)));
    ASSERT_NE(model, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* top = model->Instantiate(&holder->GetTransform());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Complaints(log), "");

    if (row.table == "Actors") {
        EXPECT_EQ(top->Name(), kRigTop);
        // BonePath gives a path from the model's top object, so this checks the parent chain of
        // each bone and not merely that the name occurs somewhere.
        for (std::size_t b = 0; b < Bones().size(); ++b)
            EXPECT_NE(Child(*top, BonePath(static_cast<int>(b))), nullptr) << BonePath(static_cast<int>(b));
        for (const char* anchor : {"SkateMount/SkatePoint", "ClothPoint", "ExplodePoint", "Hips/Spine/Chest/Neck/Head/HeadTop",
                                   "Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponPoint"})
            EXPECT_NE(Child(*top, anchor), nullptr) << anchor;
        for (const char* part : {"Body", "Hair", "Top", "Bottom", "Shoes"}) {
            GameObject* go = Child(*top, part);
            ASSERT_NE(go, nullptr) << part;
            auto* skinned = go->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_NE(skinned, nullptr) << part;
            ExpectBonesOnRig(*skinned, part);
        }
    } else if (row.table == "Cloths") {
        // One child per cloth body part, in the actor's order, each a skinned renderer.
        const auto& children = top->GetTransform().Children();
        // The count is fatal because kClothParts is indexed with the child's position below.
        ASSERT_EQ(children.size(), std::size(kClothParts));
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject& part = children[i]->GetGameObject();
            EXPECT_EQ(part.Name(), kClothParts[i]);
            auto* skinned = part.GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_NE(skinned, nullptr) << part.Name();
            ExpectBonesOnRig(*skinned, part.Name());
            ASSERT_NE(skinned->GetSharedMaterial(), nullptr);
            EXPECT_NE(skinned->GetSharedMaterial()->MainTexture(), nullptr) << "combining packs each part's texture";
        }
        // The cell is text, so the id is compared as a string. Cloths of other players get no
        // check of a separate material file here.
        if (row.cells.at("PlayerId") == "3001") ExpectCleanMaterial(row, "Materials/Cloths/" + row.model);
    } else if (row.table == "Skates") {
        // Fatal, since the next line reads a component from the same node.
        ASSERT_NE(Child(*top, "Board/Deck"), nullptr);
        EXPECT_NE(Child(*top, "Board/Deck")->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(Child(*top, "Trail"), nullptr);
        EXPECT_NE(Child(*top, "ShopEffect"), nullptr);
        if (row.id == 5107) {
            EXPECT_NE(Child(*top, "Board/Rocket"), nullptr);
            EXPECT_NE(Child(*top, "Board/Flame"), nullptr);
        }
        // Colour materials 0..3: every board's array holds its default index + 1 and more.
        for (int i = 0; i < 4; ++i) ExpectCleanMaterial(row, "Models/Skates/Colors/" + row.model + "_" + std::to_string(i));
    } else {
        GameObject* edge = Child(*top, "Blade/Edge");
        ASSERT_NE(edge, nullptr);
        ASSERT_NE(edge->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(Child(*top, "Blade/Hilt"), nullptr);
        // The Color cell decides what has to exist. With 1 the loop below checks nothing; with 3
        // each name is a material in a folder named by the row's own id; with any other value it
        // is a PNG in the folder that TextureIdOf gives, which may serve several rows. A cell that
        // does not start with a number throws and fails the test.
        const int color = std::stoi(row.cells.at("Color"));
        const fs::path root = kSource / (row.loadMode == 1 ? kRemoteRoot : kShippedRoot) / "Textures/Swords";
        for (const std::string name : {"1", "2", "3", "4", "default"}) {
            if (color == 1) continue;
            if (color == 3) {
                ExpectCleanMaterial(row, "Textures/Swords/" + std::to_string(row.id) + "/" + name);
            } else {
                const fs::path file = root / std::to_string(gameplay::skins::SwordSkinChanger::TextureIdOf(row.id)) / (name + ".png");
                EXPECT_NE(engine::Texture::LoadFromFile(file.string()), nullptr) << file;
            }
        }
    }
    EXPECT_EQ(Complaints(log), "");
}

// The table and id name the test, so Skates row 5107 runs as Skates_5107 and can be picked with a
// filter. Test names must be unique, so an id may occur only once within a table.
INSTANTIATE_TEST_SUITE_P(EveryRow, ItemModelTest, ::testing::ValuesIn(AllItemRows()),
                         [](const auto& info) { return info.param.table + "_" + std::to_string(info.param.id); });

TEST(ItemRowsTest, EverySwordVariantSitsOnOneSwordAndTheNamedRowsExist) {
    std::set<int> swords, skates, actors;
    for (const ItemRow& r : ReadRows("Swords")) swords.insert(r.id);
    for (const ItemRow& r : ReadRows("Skates")) skates.insert(r.id);
    for (const ItemRow& r : ReadRows("Actors")) actors.insert(r.id);
    std::set<std::string> variants;
    // The range is inclusive, 4135 - 4101 + 1 = 35 ids. The variants go into a set, so if two ids
    // shared a name its size would fall to 34 and the count below would fail.
    for (int id = 4101; id <= 4135; ++id) {
        EXPECT_TRUE(swords.contains(id)) << id;
        variants.insert(SwordVariant(id));
    }
    EXPECT_EQ(variants.size(), 35u);
    EXPECT_TRUE(variants.contains("Sower0") && variants.contains("Sword34"));
    for (int id : {5114, 5115}) EXPECT_TRUE(skates.contains(id)) << id;
    for (int id : {3001, 3020, 3025, 3031, 3033}) EXPECT_TRUE(actors.contains(id)) << id;
}

// ---- The player's animations -----------------------------------------------------------------

class PlayerAnimationTest : public ::testing::Test, public ModelFixture {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use controller_ and
    // holder_ without checking them again. The model is put under the holder, which later carries
    // the animator, so paths looked up from the holder begin with the model's top object.
    void SetUp() override {
        StartEngine();
        controller_ = engine::Resources::Load<engine::AnimatorController>(std::string(kClipFolder) + kControllerName);
        ASSERT_NE(controller_, nullptr);
        auto model = LoadModel(kSource / "resources" / kActorFolder / "actor_tala.glb");
        ASSERT_NE(model, nullptr);
        holder_ = GameObject::Create("Holder");
        model->Instantiate(&holder_->GetTransform());
    }
    void TearDown() override { StopEngine(); }

    // The zero-length advance runs the animator once without letting time pass, before a test
    // reads its state or sets a trigger.
    engine::Animator* Animate() {
        auto* animator = holder_->AddComponent<engine::Animator>();
        animator->SetController(controller_);
        animator->Advance(0.0f);
        return animator;
    }
    // The state info carries only a hash, so the name is looked up among the states of layer 0.
    // The question mark matches no expected name, so an unknown state fails a comparison readably.
    static std::string StateName(const engine::AnimatorController& c, const engine::AnimatorStateInfo& info) {
        for (const auto& s : c.layers[0].states)
            if (s.nameHash == info.shortNameHash) return s.name;
        return "?";
    }
    // The state playing now, or the one a running transition goes to.
    std::string Playing(const engine::Animator& a) const {
        // A next-state hash of 0 is taken as no transition running. Otherwise the target counts as
        // playing from the first frame of the cross-fade, before the old state has faded out.
        const auto next = a.GetNextAnimatorStateInfo(0);
        return StateName(*controller_, next.shortNameHash != 0 ? next : a.GetCurrentAnimatorStateInfo(0));
    }
    // Time moves only through these calls, at 60 frames a second: 30 frames are half a second of
    // animation, however fast the test itself runs.
    void Frames(engine::Animator& a, int n) {
        for (int i = 0; i < n; ++i) a.Advance(1.0f / 60.0f);
    }

    std::shared_ptr<engine::AnimatorController> controller_;
    GameObject* holder_ = nullptr;
};

TEST_F(PlayerAnimationTest, ControllerDefinesEveryParameterOfTheKindThePlayerSets) {
    using P = gameplay::PlayerAnimParams;
    using T = engine::AnimatorParameterType;
    // The names come from the constants in the gameplay code, so renaming one there without
    // rebuilding the controller fails here. The kind is checked as well as the name.
    const std::pair<std::string_view, T> expected[] = {
        {P::ATTACK, T::Trigger},      {P::ATTACKUP, T::Trigger},     {P::AttackNormal, T::Trigger},
        {P::AttackUpNormal, T::Trigger}, {P::ATTACKRoll, T::Trigger}, {P::LEFT, T::Trigger},
        {P::RIGHT, T::Trigger},       {P::RUN, T::Trigger},          {P::Win, T::Trigger},
        {P::Fail, T::Trigger},        {P::IdleFail, T::Trigger},     {P::IdleWin, T::Trigger},
        {P::IdleNormal, T::Trigger},  {P::surfaceStart, T::Trigger}, {P::surfaceEnd, T::Trigger},
        {P::Die, T::Bool},            {P::Sprint, T::Bool},          {P::atkRollSpeed, T::Float},
        {gameplay::str::kAnimAttackSpeed, T::Float},
    };
    for (const auto& [name, type] : expected) {
        const int index = controller_->FindParameter(engine::Animator::StringToHash(std::string(name)));
        // Fatal because a negative index, cast to an unsigned type below, would read far outside
        // the parameter list.
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(controller_->parameters[static_cast<std::size_t>(index)].type, type) << name;
    }
    // The two speeds multiply their states' speed: they start at 1.
    for (const auto& p : controller_->parameters) {
        if (p.type == T::Float) {
            EXPECT_EQ(p.defaultValue, 1.0f) << p.name;
        }
    }
}

// Curve paths are resolved from the holder, the object the animator is added to in Animate. A path
// that finds nothing there has no object to move.
TEST_F(PlayerAnimationTest, EveryStateHasAClipThatBindsOnlyPathsOnTheRig) {
    for (const auto& state : controller_->layers[0].states) {
        ASSERT_NE(state.clip, nullptr) << state.name;
        EXPECT_GT(state.clip->Length(), 0.0f) << state.name;
        for (const auto& curve : state.clip->Curves())
            EXPECT_NE(holder_->GetTransform().Find(curve.binding.path), nullptr) << state.name << " " << curve.binding.path;
    }
}

TEST_F(PlayerAnimationTest, EveryTriggerAndFlagPlaysItsStateHeadless) {
    LogCapture log;
    // The order matters: each trigger is fired from the state the one before it reached. The
    // controller starts in Idle, so idlenormal stands last, where reaching Idle takes a real
    // change of state.
    const std::pair<const char*, const char*> triggers[] = {
        {"attack", "Attack"}, {"attackup", "AttackUp"}, {"attacknormal", "AttackNormal"},
        {"attackupnormal", "AttackUpNormal"}, {"attackRoll", "AttackRoll"}, {"left", "Left"}, {"right", "Right"},
        {"run", "Run"}, {"win", "Win"}, {"fail", "Fail"}, {"idlefail", "IdleFail"}, {"idlewin", "IdleWin"},
        {"surfaceStart", "SurfaceStart"}, {"surfaceEnd", "SurfaceEnd"}, {"idlenormal", "Idle"},
    };
    engine::Animator* a = Animate();
    EXPECT_EQ(Playing(*a), "Idle");
    engine::Transform* arm = holder_->GetTransform().Find("Rig/" + BonePath(static_cast<int>(Bone::UpperArmR)));
    ASSERT_NE(arm, nullptr);
    for (const auto& [trigger, state] : triggers) {
        a->SetTrigger(trigger);
        // A running cross-fade finishes before the next one starts.
        Frames(*a, 8);
        EXPECT_EQ(Playing(*a), state) << trigger;
    }
    // The strikes move the sword arm and ride on when they end; the flags hold their states.
    a->SetTrigger("run");
    // Half a second lets the cross-fade into Run pass before the arm's pose is taken as the
    // reference.
    Frames(*a, 30);
    // Held by value, so the pose stays as it was while the animator goes on turning the arm.
    const engine::Quaternion riding = arm->LocalRotation();
    a->SetTrigger("attack");
    Frames(*a, 10);
    // For unit quaternions the dot product is the cosine of half the angle between them, so equal
    // poses give 1. A shortfall of 0.001 is a turn of about 5 degrees, well above rounding noise.
    EXPECT_GT(std::abs(glm::dot(riding, arm->LocalRotation()) - 1.0f), 1e-3f) << "the strike swings the arm";
    // With the 10 frames above this makes 50, about 0.83 seconds since the strike began. No
    // trigger is set in between, so the return to Run has to come from the controller itself.
    Frames(*a, 40);
    EXPECT_EQ(Playing(*a), "Run");
    a->SetBool("sprint", true);
    Frames(*a, 30);
    EXPECT_EQ(Playing(*a), "Sprint");
    // Both flags change before the next advance, so the animator meets them together and must end
    // in Die, whether or not it passes through another state on the way.
    a->SetBool("sprint", false);
    a->SetBool("die", true);
    Frames(*a, 30);
    EXPECT_EQ(Playing(*a), "Die");
    Frames(*a, 60);
    EXPECT_EQ(Playing(*a), "Die") << "the die flag holds its state";
    // Clearing the flag is enough to leave Die; the way out leads to Run without any trigger.
    a->SetBool("die", false);
    Frames(*a, 30);
    EXPECT_EQ(Playing(*a), "Run");
    EXPECT_EQ(Complaints(log), "");
}

// ---- Cloth parts on the 3020 actor ----------------------------------------------------------

class ClothBindingTest : public ::testing::Test, public ModelFixture {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }
};

TEST_F(ClothBindingTest, ClothPartsOf3020BindToTheActorsRigByBoneName) {
    // Keeps its default id if the table has no such row, which the check after the loop catches
    // before the model is loaded.
    ItemRow actor;
    for (const ItemRow& r : ReadRows("Actors")) {
        if (r.id == 3020) actor = r;
    }
    ASSERT_EQ(actor.id, 3020);
    auto actorModel = LoadModel(actor.File(kActorFolder));
    ASSERT_NE(actorModel, nullptr);
    GameObject* holder = GameObject::Create("Actor");
    GameObject* rig = actorModel->Instantiate(&holder->GetTransform());

    // Every object of the actor by name, as mesh combining searches them.
    std::map<std::string, engine::Transform*> byName;
    // Visits a parent before its children, and emplace keeps the first entry for a name, so of two
    // objects with one name the one met first is found. It is a std::function because the lambda
    // has to call itself.
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        byName.emplace(t.GetGameObject().Name(), &t);
        for (engine::Transform* c : t.Children()) walk(*c);
    };
    walk(rig->GetTransform());

    int cloths = 0;
    for (const ItemRow& cloth : ReadRows("Cloths")) {
        if (cloth.cells.at("PlayerId") != "3020") continue;
        ++cloths;
        auto clothModel = LoadModel(cloth.File("Models/Cloths/Model"));
        ASSERT_NE(clothModel, nullptr) << cloth.id;
        GameObject* carrier = clothModel->Instantiate();
        const auto& parts = carrier->GetTransform().Children();
        // Child i of the cloth is paired with the actor's part named kClothParts[i], so this
        // relies on the cloth's children standing in that order, which the item row test checks.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto* piece = parts[i]->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>();
            auto* body = Child(*rig, kClothParts[i])->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_NE(piece, nullptr);
            ASSERT_NE(body, nullptr);
            const auto& pieceBinds = piece->GetSharedMesh()->Bindposes();
            const auto& bodyBinds = body->GetSharedMesh()->Bindposes();
            // Both counts are fatal because one index b runs through the bones and bind poses of
            // both renderers.
            ASSERT_EQ(piece->Bones().size(), body->Bones().size());
            ASSERT_EQ(pieceBinds.size(), bodyBinds.size());
            for (std::size_t b = 0; b < piece->Bones().size(); ++b) {
                const std::string name = piece->Bones()[b]->GetGameObject().Name();
                auto it = byName.find(name);
                ASSERT_NE(it, byName.end()) << cloth.id << " " << kClothParts[i] << ": bone " << name << " not on the actor";
                EXPECT_NE(it->second, &rig->GetTransform()) << name << " fell back to the root";
                // The actor's renderer keeps its bones: bone b must be the same bone in the same
                // place for the piece's mesh to fit it.
                EXPECT_EQ(body->Bones()[b].Get(), it->second) << name;
                // Compares all 16 numbers of the bind matrix, with a small tolerance for float
                // rounding. Matching names alone would not do: with another bind pose the piece
                // would be skinned out of place on the actor's bones.
                for (int c = 0; c < 4; ++c)
                    for (int r = 0; r < 4; ++r)
                        EXPECT_NEAR(pieceBinds[b][c][r], bodyBinds[b][c][r], 1e-4f) << cloth.id << " " << name;
            }
        }
        // Removes this cloth before the next is made, while the actor stays in place for all of
        // them.
        engine::DestroyImmediate(carrier);
    }
    // Pins the number of cloths for this actor, and also fails if the filter matched no row and
    // the loop compared nothing.
    EXPECT_EQ(cloths, 2);
}

}  // namespace
}  // namespace models::testing
