#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "services/analytics/desktop_analytics.h"
#include "services/attribution/desktop_attribution.h"
#include "services/messaging/desktop_messaging.h"
#include "tests/services/services_fixture.h"

namespace {

using services::analytics::DependencyStatus;

// Parses line by line, and nlohmann throws on malformed text, so a record broken over two lines
// fails the test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class SinksTest : public testing_support::ServicesTest {};

TEST_F(SinksTest, AnalyticsEventsBecomeOneJsonLineEachWithTypedParameters) {
    services::analytics::DesktopAnalytics sdk(dir_.path(), queue);
    std::optional<DependencyStatus> status;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);  // answered on the main thread at the next frame
    Frames(1);
    EXPECT_EQ(status, DependencyStatus::Available);

    sdk.LogEvent("Play_3");
    // The C++ type of the argument decides the "type" that is written: int64 becomes "int", text
    // becomes "string" and a double stays "double".
    sdk.LogEvent("PlayLevel", "Play", std::int64_t{3});
    // The quotes and the line break must be escaped in the file. A raw line break would split this
    // record in two and ReadLines would fail to parse it.
    sdk.LogEvent("Win", "WinWithLives", std::string_view("3_\"7\"\n"));
    sdk.LogEvent("ad_impression", {{"ad_source", std::string("Net")}, {"value", 0.0125}});
    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.LogEvent("dropped");

    // The SDK is still alive here, so its records must reach the file as they are logged and not
    // only on destruction. Five events were sent, and the one after collection was switched off
    // leaves four.
    const auto lines = ReadLines(dir_.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "Play_3");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"][0], (nlohmann::json{{"name", "Play"}, {"type", "int"}, {"value", 3}}));
    EXPECT_EQ(lines[2]["params"][0]["type"], "string");
    EXPECT_EQ(lines[2]["params"][0]["value"], "3_\"7\"\n");
    EXPECT_EQ(lines[3]["params"][1],
              (nlohmann::json{{"name", "value"}, {"type", "double"}, {"value", 0.0125}}));
    const std::string time = lines[0]["time"];
    // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
    EXPECT_EQ(time.size(), 24u);  // 2026-12-22T23:40:00.123Z
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(SinksTest, AnUnwritableFolderMakesTheDependenciesUnavailableAndNeverThrows) {
    // The parent folders do not exist either, and the SDK is expected to report that instead of
    // creating them.
    services::analytics::DesktopAnalytics sdk(dir_.path() / "no" / "such" / "folder", queue);
    std::optional<DependencyStatus> status;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    Frames(1);
    EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
    sdk.LogEvent("x");
    sdk.LogEvent("y");
    // Two events are lost but the warning appears once, so a broken folder does not flood the log.
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [](const std::string& l) { return l.find("records are dropped") != std::string::npos; }),
              1);
}

TEST_F(SinksTest, AttributionEventsAreWrittenWithoutTheDeveloperKey) {
    services::attribution::DesktopAttribution sdk(dir_.path());
    // Sent before InitSdk and StartSdk on purpose: the event is still recorded, with "started"
    // false.
    sdk.SendEvent("af_inters_api_called", {{"af_currency", "USD"}});
    sdk.InitSdk("dev-key-123", "", nullptr);
    sdk.StartSdk();
    sdk.SendEvent("af_inters_displayed", {{"af_currency", "USD"}});
    const auto lines = ReadLines(dir_.path() / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "af_inters_api_called");
    EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"af_currency", "USD"}}));
    EXPECT_EQ(lines[0]["started"], false);
    EXPECT_EQ(lines[1]["started"], true);
    EXPECT_FALSE(Logged("dev-key-123"));
    // The raw text is searched as well, so the key would be found under whatever field it was
    // written.
    std::ifstream in(dir_.path() / "attribution.jsonl");
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("dev-key-123"), std::string::npos);
}

TEST_F(SinksTest, MessagingGivesTheFirstTokenListenerOneTokenAndNothingMore) {
    services::messaging::DesktopMessaging sdk(queue, 1);
    std::vector<std::string> tokens;
    int messages = 0;
    auto m = sdk.OnMessageReceived([&](const services::messaging::Message&) { ++messages; });
    auto t = sdk.OnTokenReceived([&](const std::string& token) { tokens.push_back(token); });
    // Subscribing must not call the listener from inside OnTokenReceived; the token comes with a
    // later frame.
    EXPECT_TRUE(tokens.empty());
    // One second is about sixty frames, enough to show that the token is not delivered again.
    Run(1.0);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(tokens[0].starts_with("desktop-"));
    EXPECT_EQ(messages, 0);
}

}  // namespace
