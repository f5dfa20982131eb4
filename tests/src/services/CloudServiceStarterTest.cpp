/*
 * Runs the cloud starter against desktop services whose dependency answers, and the thread they
 * come on, can be set beforehand, then reads the starter's status and store. The test keeps the
 * desktop object itself, while the platform owns a front that forwards to it and counts completed
 * checks. The order is world, cloud, Obtain, StartTask, and the outcome of a start is read after
 * the world has been stepped. The last test follows download requests through the same stages: no
 * instance, no store, ready store.
 */
#include "src/services/CloudServiceStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ThreadPool.h"
#include "engine/platform/Platform.h"
#include "src/services/AnalyticHelper.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using engine::DependencyStatus;
using Answering = engine::DesktopCloudServices::Answering;

// The desktop services, watched: how often the check completed and on which thread.
class WatchedCloud final : public engine::ICloudServices {
public:
    // Keeps only a reference, so the desktop services must outlive the calls made through this
    // front.
    explicit WatchedCloud(engine::DesktopCloudServices& inner) : inner_(inner) {}
    int completions = 0;
    // Overwritten by each completion, so it describes the latest one.
    bool offMainThread = false;

    std::shared_ptr<engine::AsyncResult<DependencyStatus>> CheckDependencies() override {
        auto op = inner_.CheckDependencies();
        // Hooked on before the operation is returned, and so ahead of anything the caller
        // attaches. The hook captures this, so the front must still exist when the check
        // completes.
        op->OnCompleted([this](engine::AsyncOperation&) {
            ++completions;
            offMainThread = !engine::MainThread::IsMainThread();
        });
        return op;
    }
    std::shared_ptr<engine::AsyncOperation> FixDependencies() override { return inner_.FixDependencies(); }
    std::shared_ptr<engine::AsyncResult<std::string>> GetDownloadUrl(const std::string& path) override {
        return inner_.GetDownloadUrl(path);
    }
    void Poll() override { inner_.Poll(); }

private:
    engine::DesktopCloudServices& inner_;
};

// The desktop services, kept by the test and reached through a watching front.
struct Cloud {
    // Built before the constructor body runs, so the front can refer to it. Tests set the answers
    // here, since the front is moved into the platform.
    engine::DesktopCloudServices desktop;
    WatchedCloud* watched = nullptr;
    Cloud() {
        auto front = std::make_unique<WatchedCloud>(desktop);
        // Taken before the move, which leaves front null. The pointer is good only while the
        // platform keeps this front.
        watched = front.get();
        engine::Platform::SetCloud(std::move(front));
    }
};

TEST(CloudServiceStarterTest, TheDependencyAnswersDecideTheStatusTheStoreAndTheSenders) {
    struct Case {
        const char* what;
        DependencyStatus first;
        DependencyStatus afterFix;
        Answering answering;
        CloudServiceStatus expected;
    };
    const auto ok = DependencyStatus::Available;
    const auto off = DependencyStatus::UnavailableDisabled;
    // Each row gives the answer to the first check, the answer once a fix has run, and how answers
    // arrive. "fixed" starts disabled, turns available after the fix and must end READY, while
    // "still unavailable" gets the same second refusal and must end FAILED.
    const Case cases[] = {
        {"available", ok, ok, Answering::MainThread, CloudServiceStatus::READY},
        {"fixed", off, ok, Answering::MainThread, CloudServiceStatus::READY},
        {"still unavailable", off, off, Answering::MainThread, CloudServiceStatus::FAILED},
        {"failed", DependencyStatus::UnavailableOther, DependencyStatus::UnavailableOther, Answering::MainThread,
         CloudServiceStatus::FAILED},
        {"never answered", ok, ok, Answering::Never, CloudServiceStatus::INIT},
        {"fixed on a worker", off, ok, Answering::WorkerThread, CloudServiceStatus::READY},
    };
    for (const Case& c : cases) {
        // Rebuilt for each row. The world comes first, so it is there before the cloud is
        // installed and is destroyed after it.
        core::testing::TestWorld world;
        Cloud cloud;
        cloud.desktop.SetStatus(c.first);
        cloud.desktop.SetStatusAfterFix(c.afterFix);
        cloud.desktop.SetAnswering(c.answering);
        CloudServiceStarter& starter = CloudServiceStarter::Obtain();
        starter.StartTask(CloudServiceStarter::InitStart());
        // One budget for all rows: long enough for check, fix and recheck by way of a worker, and
        // long enough to show that an unanswered check leaves INIT in place.
        world.Step(120);
        EXPECT_EQ(starter.cloudStatus, c.expected) << c.what;
        EXPECT_EQ(starter.storage != nullptr, c.expected == CloudServiceStatus::READY) << c.what;
        AnalyticHelper::FireEvent("probe", nullptr, false, true, false);
        const auto analytics = testing::EventLines("event-analytics");
        // A row that does not reach READY may have no analytics line, and back() on an empty
        // vector is undefined, so emptiness is tested first.
        const bool probed = !analytics.empty() && analytics.back()["name"] == "probe";
        EXPECT_EQ(probed, c.expected == CloudServiceStatus::READY) << c.what;
        // Attribution does not wait for the cloud: the probe must be its last line in the FAILED
        // and INIT rows too.
        EXPECT_EQ(testing::EventLines("attribution").back()["name"], "probe") << c.what;
    }
}

// No status is set, so the test relies on the desktop services answering available by default. The
// loop ends with the step that saw the completion, which pins the change to the very next frame.
TEST(CloudServiceStarterTest, AWorkerThreadsAnswerWaitsForTheMainThread) {
    core::testing::TestWorld world;
    Cloud cloud;
    cloud.desktop.SetAnswering(Answering::WorkerThread);
    CloudServiceStarter& starter = CloudServiceStarter::Obtain();
    starter.StartTask(CloudServiceStarter::InitStart());
    while (cloud.watched->completions == 0) world.Step();
    EXPECT_TRUE(cloud.watched->offMainThread);
    EXPECT_EQ(starter.cloudStatus, CloudServiceStatus::INIT) << "nothing changes in the worker's frame";
    EXPECT_EQ(starter.storage, nullptr);
    world.Step();
    EXPECT_EQ(starter.cloudStatus, CloudServiceStatus::READY);
}

TEST(CloudServiceStarterTest, DownloadAddressesComeOnlyFromAReadyStore) {
    core::testing::TestWorld world;
    Cloud cloud;
    // Stored before the starter exists, so the empty addresses further down come from the missing
    // store and not from a missing file.
    ASSERT_TRUE(cloud.desktop.Put("models/a.bin", "bytes"));
    auto early = CloudServiceStarter::GetDownloadUrl("models/a.bin");
    EXPECT_TRUE(early->Succeeded()) << "no instance: completed at once";
    EXPECT_TRUE(early->Value().empty());
    CloudServiceStarter& starter = CloudServiceStarter::Obtain();
    auto before = CloudServiceStarter::GetDownloadUrl("models/a.bin");
    EXPECT_TRUE(before->Succeeded() && before->Value().empty()) << "no store yet";
    starter.StartTask(CloudServiceStarter::InitStart());
    world.Step(60);
    auto ready = CloudServiceStarter::GetDownloadUrl("models/a.bin");
    // The address arrives asynchronously even from a ready store, so the world is stepped again
    // before the result is read.
    world.Step(60);
    ASSERT_TRUE(ready->Succeeded()) << ready->Error();
    EXPECT_EQ(ready->Value().rfind("file://", 0), 0u);
}

}  // namespace
}  // namespace services
