// The window registry over real windows: the drawing order and the active window through open,
// show, hide and close; the three bulk closes; the pop-up queues and their waiting lists; the
// window options' arithmetic.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "src/ui/WindowBase.h"
#include "src/ui/WindowOptions.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Test windows: a priority and a cut-off flag to set per case, and a refusing close hook.
template <typename T>
class TestWnd : public WindowBase<T> {
public:
    // Lower numbers come first in a pop-up queue: 50 is placed ahead of 100.
    int priority = 100;
    // When true, windows that sort behind this one go to the waiting list even if the queue has
    // room.
    bool cutOff = false;
    // Changing this takes effect without telling the registry: the active window is worked out
    // again when asked for.
    bool canBeActive = true;
    // Counts OnActive calls on this object; the hook below replaces the base's version and does
    // not call it.
    int activations = 0;
    int PopWndPriority() const override { return priority; }
    bool IsCutOff() const override { return cutOff; }
    bool CanBeActiveWindow() const override { return canBeActive; }

protected:
    void OnActive() override { ++activations; }
};
// The four windows differ only in type and template path. They need separate types because the
// registry holds one entry per class.
class AWnd : public TestWnd<AWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/AWnd";
};
class BWnd : public TestWnd<BWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/BWnd";
};
class CWnd : public TestWnd<CWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/CWnd";
};
class DWnd : public TestWnd<DWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/DWnd";
};

// Gives every test window a template holding nothing but its name, and empties the registry
// afterwards, since its lists are static and shared by all tests.
class WindowRegistryTest : public ::testing::Test {
protected:
    WindowRegistryTest() {
        for (const char* name : {"AWnd", "BWnd", "CWnd", "DWnd"}) {
            world.WriteResource(std::string("Prefabs/UI/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
        }
    }
    ~WindowRegistryTest() override {
        WindowRegistry::CloseAll();
        // Queued windows may never have been opened, so CloseAll does not account for them.
        // Forgetting those in both lists keeps pointers from one test out of the next.
        for (auto type : {PopListType::songlistWnd, PopListType::settlementWnd, PopListType::shopWnd}) {
            for (IWindow* w : WindowRegistry::PopWindows(type)) WindowRegistry::Forget(w);
            for (IWindow* w : WindowRegistry::ReadyPopWindows(type)) WindowRegistry::Forget(w);
        }
    }
    // Cuts the 11 characters of the folder prefix, so Prefabs/UI/AWnd becomes AWnd. A name shorter
    // than the prefix would make substr throw.
    static std::vector<std::string> Names(const std::vector<IWindow*>& windows) {
        std::vector<std::string> names;
        for (IWindow* w : windows) names.push_back(w->PrefabName().substr(std::string("Prefabs/UI/").size()));
        return names;
    }
    static std::string Active() {
        IWindow* w = WindowRegistry::ActiveWindow();
        // Having no active window is turned into the word none, so the step table can compare
        // plain strings.
        return w ? Names({w})[0] : "none";
    }
    core::testing::TestWorld world;
};

TEST_F(WindowRegistryTest, TheActiveWindowFollowsOpenShowHideAndClose) {
    AWnd& a = AWnd::Instance();
    BWnd& b = BWnd::Instance();
    // Each step gives the active window and the full list after its action; later steps build on
    // the state left by earlier ones.
    struct Step {
        std::function<void()> action;
        std::string active;
        std::vector<std::string> listed;
    };
    // The list runs from the bottom window to the top one. Hiding B keeps it listed but passes
    // activity to A; in the step that clears canBeActive, B is still open and listed, yet nothing
    // is active.
    const std::vector<Step> steps = {
        {[&] { a.Open(); }, "AWnd", {"AWnd"}},
        {[&] { b.Open(); }, "BWnd", {"AWnd", "BWnd"}},
        {[&] { b.Hide(); }, "AWnd", {"AWnd", "BWnd"}},
        {[&] { b.Show(); }, "BWnd", {"AWnd", "BWnd"}},
        // Opening A again brings it above B.
        {[&] { a.Open(); }, "AWnd", {"BWnd", "AWnd"}},
        {[&] { a.Close(); }, "BWnd", {"BWnd"}},
        {[&] { b.canBeActive = false; }, "none", {"BWnd"}},
        {[&] { b.Close(); }, "none", {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].action();
        EXPECT_EQ(Active(), steps[i].active) << "step " << i;
        EXPECT_EQ(Names(WindowRegistry::AllWindows()), steps[i].listed) << "step " << i;
    }
    // A became active on its opens and when B was hidden.
    EXPECT_GE(a.activations, 2);
}

TEST_F(WindowRegistryTest, OneEntryPerClassAndNullsIgnored) {
    AWnd::Instance().Open();
    WindowRegistry::Add(&AWnd::Instance());
    WindowRegistry::Add(nullptr);
    // The cast gives the null a window pointer type, which selects that form of Remove.
    WindowRegistry::Remove(static_cast<IWindow*>(nullptr));
    EXPECT_EQ(WindowRegistry::AllWindows().size(), 1u);
    EXPECT_FALSE(WindowRegistry::PopWindosContains(nullptr, PopListType::songlistWnd));
}

TEST_F(WindowRegistryTest, BulkClosesKeepTheNamedClasses) {
    struct Case {
        const char* name;
        std::function<void()> close;
        std::vector<std::string> kept;
    };
    CWnd spareC;  // names a class only; never opened
    // CloseAll with a type keeps that class, while Close with a type closes it. In the list case
    // spareC is a different object from the open CWnd, which is kept all the same because only the
    // class counts; the result follows the registry's order, A then C, not the order of the list.
    const std::vector<Case> cases = {
        {"all", [] { WindowRegistry::CloseAll(); }, {}},
        {"except B", [] { WindowRegistry::CloseAll(std::type_index(typeid(BWnd))); }, {"BWnd"}},
        {"list", [&] { WindowRegistry::CloseAll({&spareC, &AWnd::Instance()}); }, {"AWnd", "CWnd"}},
        {"empty list", [] { WindowRegistry::CloseAll(std::vector<IWindow*>{}); }, {}},
        {"first of class", [] { WindowRegistry::Close(std::type_index(typeid(CWnd))); }, {"AWnd", "BWnd"}},
    };
    // All three are opened afresh for each case, and the CloseAll at the end of the loop clears
    // the survivors, so every case starts from A, B, C.
    for (const Case& c : cases) {
        AWnd::Instance().Open();
        BWnd::Instance().Open();
        CWnd::Instance().Open();
        c.close();
        EXPECT_EQ(Names(WindowRegistry::AllWindows()), c.kept) << c.name;
        EXPECT_EQ(AWnd::Exist(), std::find(c.kept.begin(), c.kept.end(), "AWnd") != c.kept.end()) << c.name;
        WindowRegistry::CloseAll();
    }
}

TEST_F(WindowRegistryTest, QueuesKeepTwoByPriorityAndTheRestWait) {
    const auto type = PopListType::settlementWnd;
    // EnsureInstance gives the singleton without opening it, so the windows can be queued while
    // still closed.
    AWnd& a = AWnd::EnsureInstance();
    BWnd& b = BWnd::EnsureInstance();
    CWnd& c = CWnd::EnsureInstance();
    a.priority = 100;
    b.priority = 50;
    c.priority = 100;
    std::vector<std::string> opened;
    // A enters first, B at 50 goes in front of it, and C ties with A at 100, so it lands third.
    // The queue holds two, which sends C to the waiting list.
    WindowRegistry::AddPopWnd(&a, type, [&] { opened.push_back("A"); });
    WindowRegistry::AddPopWnd(&b, type, [&] { opened.push_back("B"); });
    WindowRegistry::AddPopWnd(&c, type, [&] { opened.push_back("C"); });
    EXPECT_EQ(Names(WindowRegistry::PopWindows(type)), (std::vector<std::string>{"BWnd", "AWnd"}));
    EXPECT_EQ(Names(WindowRegistry::ReadyPopWindows(type)), (std::vector<std::string>{"CWnd"}));
    // The same template again changes nothing; its first callback stays.
    WindowRegistry::AddPopWnd(&a, type, [&] { opened.push_back("A2"); });
    EXPECT_EQ(Names(WindowRegistry::PopWindows(type)), (std::vector<std::string>{"BWnd", "AWnd"}));
    EXPECT_TRUE(WindowRegistry::PopWindosContains(&a, type));
    EXPECT_FALSE(WindowRegistry::PopWindosContains(&c, type));  // the waiting list is not searched

    // A window queued before it opened is the one its class reaches once opened.
    EXPECT_EQ(WindowRegistry::GetPopWnd(type), &b);
    EXPECT_TRUE(BWnd::Exist());
    EXPECT_EQ(&BWnd::Instance(), &b);
    // Taking a window from the queue opens it and runs its own callback; A and C have not been
    // touched yet.
    EXPECT_EQ(opened, (std::vector<std::string>{"B"}));

    // B has left a free place, so C moves up from the waiting list and stands behind A.
    WindowRegistry::ReadyPopWndToNormal(type);
    EXPECT_EQ(Names(WindowRegistry::PopWindows(type)), (std::vector<std::string>{"AWnd", "CWnd"}));
    EXPECT_TRUE(WindowRegistry::ReadyPopWindows(type).empty());
    // Opens everything still queued, in queue order, and leaves the queue empty.
    WindowRegistry::GetAllPopWnd(type);
    EXPECT_EQ(opened, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(WindowRegistry::PopWindows(type).empty());
    EXPECT_TRUE(AWnd::Exist() && CWnd::Exist());
    // An empty queue gives null, both for one that has been used up and for one that was never
    // filled.
    EXPECT_EQ(WindowRegistry::GetPopWnd(type), nullptr);
    EXPECT_EQ(WindowRegistry::GetPopWnd(PopListType::shopWnd), nullptr);
}

TEST_F(WindowRegistryTest, ACutOffWindowEndsItsQueueAndReadyDropsEveryWaitingList) {
    AWnd& a = AWnd::EnsureInstance();
    BWnd& b = BWnd::EnsureInstance();
    DWnd& d = DWnd::EnsureInstance();
    a.priority = 10;
    a.cutOff = true;
    b.priority = 20;
    // A sorts first at 10 and cuts the queue off, so B at 20 has to wait although only one of the
    // two places is taken.
    WindowRegistry::AddPopWnd(&a, PopListType::songlistWnd, {});
    WindowRegistry::AddPopWnd(&b, PopListType::songlistWnd, {});
    EXPECT_EQ(Names(WindowRegistry::PopWindows(PopListType::songlistWnd)), (std::vector<std::string>{"AWnd"}));
    EXPECT_EQ(Names(WindowRegistry::ReadyPopWindows(PopListType::songlistWnd)), (std::vector<std::string>{"BWnd"}));
    // A waiting window can be queued again.
    b.priority = 5;
    // At 5, B now sorts ahead of A, and the cut-off affects only what comes after A, so both fit.
    WindowRegistry::AddPopWnd(&b, PopListType::songlistWnd, {});
    EXPECT_EQ(Names(WindowRegistry::PopWindows(PopListType::songlistWnd)), (std::vector<std::string>{"BWnd", "AWnd"}));

    // D keeps its default priority of 100, so A at 10 goes in front of it and the cut-off leaves D
    // out of the queue.
    WindowRegistry::AddPopWnd(&d, PopListType::settlementWnd, {});
    WindowRegistry::AddPopWnd(&AWnd::EnsureInstance(), PopListType::settlementWnd, {});
    // Only the song list type is named, yet the waiting list of the settlement type must be empty
    // afterwards too.
    WindowRegistry::ReadyPopWndToNormal(PopListType::songlistWnd);
    EXPECT_TRUE(WindowRegistry::ReadyPopWindows(PopListType::settlementWnd).empty());
    a.cutOff = false;
}

TEST(WindowOptionsTest, Arithmetic) {
    EXPECT_EQ((WindowOptions(6) - 4).option, 2);
    const WindowOptions two(2);
    // Adding returns a new value: 2 + 64 gives 66 while the left operand stays 2.
    const WindowOptions sum = two + 64;
    EXPECT_EQ(sum.option, 66);
    EXPECT_EQ(two.option, 2);
    // Subtraction also drops the high bits: taking 0 from 0x30000001 leaves 1.
    EXPECT_EQ((WindowOptions(0x30000001) - 0).option, 1);
    // 197 is 128 + 64 + 4 + 1, so Contains is tried on a value with several flags set, once for a
    // flag it has and once for one it lacks.
    EXPECT_TRUE(WindowOptions(197).Contains(WindowOptions::InRootLayer));
    EXPECT_FALSE(WindowOptions(197).Contains(WindowOptions::ShowResources));
    // 68 is 64 + 4; Clear has to remove both bits at once for IsEmpty to hold.
    WindowOptions cleared(68);
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
}

}  // namespace
}  // namespace ui
