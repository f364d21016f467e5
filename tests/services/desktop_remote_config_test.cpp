#include <gtest/gtest.h>

#include <fstream>

#include "services/remote_config/desktop_remote_config.h"
#include "tests/services/services_fixture.h"

namespace {

using services::remote_config::DesktopRemoteConfig;
using services::remote_config::FetchFailureReason;
using services::remote_config::LastFetchStatus;
using services::remote_config::RemoteConfigSettings;
using services::remote_config::TaskStatus;

class RemoteConfigTest : public testing_support::ServicesTest {
protected:
    // Fetches and waits for the answer on the main thread.
    std::optional<TaskStatus> FetchNow(DesktopRemoteConfig& remote, std::chrono::seconds age = std::chrono::seconds(0)) {
        std::optional<TaskStatus> result;
        remote.FetchAsync(age, [&](TaskStatus s) { result = s; });
        remote.WaitForWorker();
        Frames(1);
        return result;
    }
    RemoteConfigSettings Source(std::string source) {
        RemoteConfigSettings s;
        s.source = std::move(source);
        s.timeoutSeconds = 2.0;
        return s;
    }
};

TEST_F(RemoteConfigTest, ALocalFileIsFetchedOnAWorkerAndActivatedOnRequest) {
    std::ofstream(dir_.path() / "remote_config.json") << R"({"TimeShowInter": 45, "Chapter2": "on"})";
    DesktopRemoteConfig remote(Source("remote_config.json"), dir_.path(), queue);
    std::optional<TaskStatus> result;
    remote.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { result = s; });
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
    remote.WaitForWorker();
    EXPECT_FALSE(result);  // only the main thread hears the answer
    Frames(1);
    EXPECT_EQ(result, TaskStatus::Completed);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(remote.GetValue("Chapter2"));  // fetched, not yet active
    remote.ActivateAsync({});
    EXPECT_EQ(remote.GetValue("Chapter2"), std::optional<std::string>("on"));
    EXPECT_EQ(remote.GetValue("TimeShowInter"), std::optional<std::string>("45"));
    // A cache age keeps the fresh values without fetching again.
    std::filesystem::remove(dir_.path() / "remote_config.json");
    EXPECT_EQ(FetchNow(remote, std::chrono::seconds(3600)), TaskStatus::Completed);
    EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted);
}

TEST_F(RemoteConfigTest, BadSourcesEndAsFailedFetches) {
    std::ofstream(dir_.path() / "list.json") << "[1, 2, 3]";
    std::ofstream(dir_.path() / "broken.json") << "{\"a\": ";
    for (const char* source : {"missing.json", "list.json", "broken.json", "http://127.0.0.1:9/config.json"}) {
        DesktopRemoteConfig remote(Source(source), dir_.path(), queue);
        EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted) << source;
        EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure) << source;
        EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error) << source;
    }
    EXPECT_TRUE(Logged("cannot reach the configuration server"));
}

TEST_F(RemoteConfigTest, ShuttingDownDuringAFetchDoesNotWaitForTheServer) {
    // A non-routable address: the connection would hang until the timeout.
    RemoteConfigSettings s = Source("http://10.255.255.1/config.json");
    s.timeoutSeconds = 60;
    auto remote = std::make_unique<DesktopRemoteConfig>(s, dir_.path(), queue);
    bool answered = false;
    remote->FetchAsync(std::chrono::seconds(0), [&](TaskStatus) { answered = true; });
    remote.reset();  // joins at once: the transfer is aborted
    Frames(1);
    EXPECT_FALSE(answered);
}

}  // namespace
