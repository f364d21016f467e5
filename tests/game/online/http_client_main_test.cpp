/*
 * Checks how request data is paired and URL-encoded, then sends requests through HTTPClientMain to
 * a loopback server and compares what the server received with what the callbacks got. A worker
 * finishes each request, but its callback runs only in a later frame, so the tests call Settle, or
 * WaitIdle and then Frames, before they look for a result. Failures come back through the same
 * callback as successes; a request whose object has died stays silent.
 */
#include "game/online/http_client_main.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/clock.h"
#include "game/online/download_texture_custom.h"
#include "tests/game/online/online_fixture.h"

namespace {

using game::online::HTTPClientMain;
using game::online::HTTPData;
using game::online::HTTPMap;
using game::online::HTTPResponseCallback;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the map in its own iteration order, so comparing two results checks order as well as
// content.
Pairs ToPairs(const HTTPMap& map) {
    return Pairs(map.begin(), map.end());
}

TEST(HTTPData, CreateDataPairsInOrderOrGivesNothing) {
    EXPECT_EQ(ToPairs(HTTPData::CreateData({"b", "a", "c"}, {"2", "1", "3"})),
              (Pairs{{"b", "2"}, {"a", "1"}, {"c", "3"}}));
    // Lists of unequal length give an empty map, whichever is longer, instead of pairing as far as
    // they go.
    EXPECT_TRUE(HTTPData::CreateData({"a", "b"}, {"1", "2", "3"}).empty());
    EXPECT_TRUE(HTTPData::CreateData({"a", "b", "c"}, {"1"}).empty());
    // A repeated key keeps its first value; the second is dropped.
    EXPECT_EQ(ToPairs(HTTPData::CreateData({"k", "k"}, {"first", "second"})), (Pairs{{"k", "first"}}));
}

TEST(HTTPData, GenerateURLEncodesKeysAndValues) {
    EXPECT_EQ(HTTPData::GenerateURL({}), "?");
    EXPECT_EQ(HTTPData::GenerateURL(HTTPData::CreateData({"a", "b"}, {"1", "2"})), "?a=1&b=2");
    // A space becomes %20 rather than +, é is encoded as its two UTF-8 bytes C3 A9, and ~ stays as
    // it is.
    EXPECT_EQ(HTTPData::GenerateURL(HTTPData::CreateData({"a&b", "s p"}, {"x=y", "é+~"})),
              "?a%26b=x%3Dy&s%20p=%C3%A9%2B~");
}

class HTTPClientMainTest : public testing_support::OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        world().CreateObject("HTTPClientMain")->AddBehaviour<HTTPClientMain>();
    }
};

TEST_F(HTTPClientMainTest, PostFormFieldsArriveInTheMapsOrder) {
    // The keys are not in alphabetical order, so a map or body that sorted them would fail the
    // comparison below.
    const HTTPMap data = HTTPData::CreateData({"zeta", "alpha", "mid"}, {"3", "1 & 2", "x=y ✓"});
    using Post =
        game::frame::RoutineHandle (HTTPClientMain::*)(std::string, HTTPMap, HTTPClientMain::Callback);
    routes_["/form"] = {200, "text/plain", "stored", {}, false};
    for (Post post : {&HTTPClientMain::POST, &HTTPClientMain::POSTFullUrl}) {
        std::optional<HTTPResponseCallback> got;
        (HTTPClientMain::Instance()->*post)(server_.Url("/form"), data,
                                            [&](HTTPResponseCallback r) { got = r; });
        Settle();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->text(), "stored");
        const auto last = server_.received().back();
        EXPECT_EQ(last.method, "POST");
        EXPECT_EQ(testing_support::DecodeForm(last.body), ToPairs(data));
    }
    EXPECT_EQ(server_.received().size(), 2u);
}

TEST_F(HTTPClientMainTest, GetQueryDecodesToTheOriginalValues) {
    const HTTPMap data = HTTPData::CreateData({"q", "név", "a=b&c"},
                                              {"fish & chips = lunch", "árvíztűrő tükörfúrógép ✓", "1+1"});
    using Get =
        game::frame::RoutineHandle (HTTPClientMain::*)(std::string, HTTPMap, HTTPClientMain::Callback);
    // GETFullUrl is overloaded, so the cast names the form that takes a map; the list could not
    // deduce its type without it.
    for (Get get : {&HTTPClientMain::GET, static_cast<Get>(&HTTPClientMain::GETFullUrl)}) {
        bool called = false;
        (HTTPClientMain::Instance()->*get)(server_.Url("/search"), data,
                                           [&](HTTPResponseCallback) { called = true; });
        Settle();
        EXPECT_TRUE(called);
        const auto last = server_.received().back();
        EXPECT_EQ(last.method, "GET");
        EXPECT_EQ(last.Path(), "/search");
        EXPECT_EQ(testing_support::DecodeForm(last.Query()), ToPairs(data));
    }
    // The two-argument form leaves the URL alone.
    std::string text;
    HTTPClientMain::Instance()->GETFullUrl(server_.Url("/raw?already=done%20here&x"),
                                           [&](HTTPResponseCallback r) { text = r.text(); });
    Settle();
    EXPECT_EQ(server_.received().back().target, "/raw?already=done%20here&x");
    // No route matches, so the server echoes method, target and body; the empty body leaves the
    // trailing space.
    EXPECT_EQ(text, "GET /raw?already=done%20here&x ");
}

TEST_F(HTTPClientMainTest, FailuresReachTheCallbackInALaterFrame) {
    testing_support::RefusingPort refusing;
    routes_["/missing"] = {404, "text/plain", "no such page", {}, false};
    struct Case {
        std::string url;
        std::string text;
        long status;
    };
    for (const Case& c :
         {Case{server_.Url("/missing"), "no such page", 404}, Case{refusing.Url("/x?k=v"), "", 0}}) {
        SCOPED_TRACE(c.url);
        std::optional<HTTPResponseCallback> got;
        const auto sentFrame = engine().clock().FrameCount();
        std::int64_t calledFrame = -1;
        HTTPClientMain::Instance()->GETFullUrl(c.url, [&](HTTPResponseCallback r) {
            got = r;
            calledFrame = engine().clock().FrameCount();
        });
        // The worker is done after this but no frame has run, so a callback by now would have come
        // from outside the frame loop.
        client_.WaitIdle();
        EXPECT_FALSE(got) << "called back outside a frame";
        Frames(1);
        ASSERT_TRUE(got);
        EXPECT_GT(calledFrame, sentFrame);
        EXPECT_EQ(got->text(), c.text);
        EXPECT_EQ(got->data.status, c.status);
        // An error status is still an answer: 404 leaves the error empty, while the refused
        // connection gives status 0 and an error text.
        EXPECT_EQ(got->data.error.empty(), c.status != 0);
    }
}

TEST_F(HTTPClientMainTest, WithoutAWebClientTheRequestFailsAFrameLater) {
    // With no current client the callback must still come, carrying an error, and not from inside
    // GET itself.
    services::web::WebClient::SetCurrent(nullptr);
    std::optional<HTTPResponseCallback> got;
    HTTPClientMain::Instance()->GET(server_.Url("/"), {}, [&](HTTPResponseCallback r) { got = r; });
    EXPECT_FALSE(got);
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text(), "");
    EXPECT_FALSE(got->data.error.empty());
}

// The object running the request dies before the answer is handed over: by destruction or
// with its scene. Nothing may call back, and the late answer must not touch freed memory.
TEST_F(HTTPClientMainTest, ARoutineWhoseObjectDiedDoesNotCallBack) {
    enum class Death { Destroyed, SceneLoaded };
    for (Death death : {Death::Destroyed, Death::SceneLoaded}) {
        world().LoadSceneNow("Test");
        int calls = 0;
        auto* client = world().CreateObject("Client")->AddBehaviour<HTTPClientMain>();
        auto* viewer = world().CreateObject("Viewer")->AddBehaviour<game::frame::MonoBase>();
        // Neither path has a route, so the server echoes both without delay; the answers are late
        // because no frame runs before the objects die.
        client->GET(server_.Url("/slow"), {}, [&](HTTPResponseCallback) { ++calls; });
        viewer->StartCoroutine(game::online::DownloadTextureCustom::Download(
            server_.Url("/picture.png"), [&](std::shared_ptr<game::online::Texture2D>) { ++calls; }));
        if (death == Death::Destroyed) {
            world().Destroy(&client->object());
            world().Destroy(&viewer->object());
        } else {
            world().LoadSceneNow("Other");
        }
        Settle();
        Frames(2);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(client_.pending(), 0u);
    }
}

}  // namespace
