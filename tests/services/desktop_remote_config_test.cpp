/*
 * Checks how DesktopRemoteConfig fetches values from a file or an HTTP address, reports the result
 * and makes the values active. A fetch does its work in the background, its callback runs in a
 * later frame, and the fetched values can be read only after ActivateAsync. The fixture installs a
 * web client for the HTTP cases and polls it each frame. Tests wait for the background work and
 * then run one frame, so they need no sleeps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "services/remote_config/desktop_remote_config.h"
#include "services/web/curl_web_client.h"
#include "tests/services/loopback_http_server.h"
#include "tests/services/services_fixture.h"

namespace {

using services::remote_config::DesktopRemoteConfig;
using services::remote_config::FetchFailureReason;
using services::remote_config::LastFetchStatus;
using services::remote_config::RemoteConfigSettings;
using services::remote_config::TaskStatus;

class RemoteConfigTest : public testing_support::ServicesTest {
  protected:
    // The base set-up runs first because PollEachFrame needs the engine.
    void SetUp() override {
        ServicesTest::SetUp();
        services::web::WebClient::SetCurrent(&web);
        services::web::PollEachFrame(engine());
    }
    // The base tear-down runs while the web client is still installed. The slot is cleared
    // afterwards, before the member web is destroyed with the fixture.
    void TearDown() override {
        ServicesTest::TearDown();
        services::web::WebClient::SetCurrent(nullptr);
    }
    // Fetches and waits for the answer on the main thread.
    std::optional<TaskStatus> FetchNow(DesktopRemoteConfig& remote,
                                       std::chrono::seconds age = std::chrono::seconds(0)) {
        std::optional<TaskStatus> result;
        remote.FetchAsync(age, [&](TaskStatus s) { result = s; });
        remote.WaitForWorker();
        web.WaitIdle();
        Frames(1);
        return result;
    }
    RemoteConfigSettings Source(std::string source) {
        RemoteConfigSettings s;
        s.source = std::move(source);
        return s;
    }

    services::web::CurlWebClient web{services::web::CurlWebClient::Options{2000, 3000, 3, "ZarnTest", ""}};
};

TEST_F(RemoteConfigTest, ALocalFileIsFetchedOnAWorkerAndActivatedOnRequest) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the fetch reads it.
    std::ofstream(dir_.path() / "remote_config.json") << R"({"TimeShowInter": 45, "Chapter2": "on"})";
    DesktopRemoteConfig remote(Source("remote_config.json"), dir_.path(), queue);
    std::optional<TaskStatus> result;
    remote.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { result = s; });
    // Pending is expected even if the worker has already finished, because the outcome is taken
    // over on the main thread.
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
    remote.WaitForWorker();
    EXPECT_FALSE(result);  // only the main thread hears the answer
    Frames(1);
    EXPECT_EQ(result, TaskStatus::Completed);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(remote.GetValue("Chapter2"));  // fetched, not yet active
    remote.ActivateAsync({});
    EXPECT_EQ(remote.GetValue("Chapter2"), std::optional<std::string>("on"));
    // Values are read back as text, so the JSON number 45 becomes "45".
    EXPECT_EQ(remote.GetValue("TimeShowInter"), std::optional<std::string>("45"));
    // A cache age keeps the fresh values without fetching again.
    std::filesystem::remove(dir_.path() / "remote_config.json");
    // The file is gone by now, so completing shows that the values fetched moments ago were
    // accepted as younger than 3600 seconds. The next call uses age zero, has to read the source
    // again and fails.
    EXPECT_EQ(FetchNow(remote, std::chrono::seconds(3600)), TaskStatus::Completed);
    EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted);
}

TEST_F(RemoteConfigTest, BadSourcesEndAsFailedFetches) {
    std::ofstream(dir_.path() / "list.json") << "[1, 2, 3]";
    std::ofstream(dir_.path() / "broken.json") << "{\"a\": ";
    // These cover a missing file, valid JSON that is not an object, JSON that is cut off, and an
    // address where no server is expected to listen.
    for (const char* source :
         {"missing.json", "list.json", "broken.json", "http://127.0.0.1:9/config.json"}) {
        // A new object for each source keeps the status of one failure from passing for that of
        // the next.
        DesktopRemoteConfig remote(Source(source), dir_.path(), queue);
        EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted) << source;
        EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure) << source;
        EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error) << source;
    }
    EXPECT_TRUE(Logged("cannot reach the configuration server"));
}

TEST_F(RemoteConfigTest, AnHttpSourceIsFetchedAndATooManyRequestsAnswerThrottles) {
    // The handler reads this by reference on the server's thread. The test changes it only between
    // fetches, after FetchNow has waited for the exchange to end.
    int status = 200;
    testing_support::LoopbackHttpServer server([&](const testing_support::HttpExchange&) {
        testing_support::HttpReply reply;
        reply.status = status;
        reply.contentType = "application/json";
        reply.body = status == 200 ? R"({"Rate": 4})" : "slow down";
        return reply;
    });
    DesktopRemoteConfig remote(Source(server.Url("/config.json")), dir_.path(), queue);
    EXPECT_EQ(FetchNow(remote), TaskStatus::Completed);
    remote.ActivateAsync({});
    EXPECT_EQ(remote.GetValue("Rate"), std::optional<std::string>("4"));

    status = 429;
    EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted);
    const auto info = remote.Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_GT(info.throttledEndTime, std::chrono::system_clock::now() + std::chrono::seconds(30));
    // While throttled, no request leaves the machine.
    status = 200;
    EXPECT_EQ(FetchNow(remote), TaskStatus::Faulted);
    // The two requests are the 200 and the 429. The server would answer 200 again by now, so a
    // third request would show up both in this count and as a completed fetch.
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_EQ(remote.GetValue("Rate"), std::optional<std::string>("4"));  // the active values stay
}

TEST_F(RemoteConfigTest, ASilentServerEndsAsAFailedFetchNotAHang) {
    testing_support::LoopbackHttpServer server([](const testing_support::HttpExchange&) {
        testing_support::HttpReply reply;
        reply.silent = true;
        return reply;
    });
    // Has shorter limits than the fixture's client, so the test does not wait long for a server
    // that never replies.
    services::web::CurlWebClient quick{services::web::CurlWebClient::Options{300, 300, 3, "ZarnTest", ""}};
    services::web::WebClient::SetCurrent(&quick);
    DesktopRemoteConfig remote(Source(server.Url("/config.json")), dir_.path(), queue);
    std::optional<TaskStatus> result;
    remote.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { result = s; });
    // FetchNow would wait on the fixture's client, which has no part in this request, so the steps
    // are written out with quick.
    quick.WaitIdle();  // ends with the client's timeout
    Frames(1);
    EXPECT_EQ(result, TaskStatus::Faulted);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
    // quick ends with this test but TearDown still runs after it, so the fixture's client takes
    // the slot back first.
    services::web::WebClient::SetCurrent(&web);
}

}  // namespace
