/*
 * Checks that the fake web client records requests and delivers answers only from Poll, whether
 * they are given by index or made by a responder.
 */
#include "services/web/fake_web_client.h"

#include <gtest/gtest.h>

namespace {

using services::web::FakeWebClient;
using services::web::Request;
using services::web::Response;

// The fake keeps the real client's promise: answers arrive on Poll, never inside Send, once.
TEST(FakeWebClient, RecordsAndAnswersOnPollOnly) {
    FakeWebClient fake;
    std::vector<std::string> bodies;
    auto record = [&](Response r) { bodies.push_back(r.body); };
    fake.Send(Request::Post("http://a/", {{"k", "v"}}), record);
    fake.Send(Request::Get("http://b/"), record);
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[0].form, (services::web::FormFields{{"k", "v"}}));
    EXPECT_EQ(fake.pending(), 2u);

    Response second;
    second.status = 200;
    second.body = "second";
    // The index is the position in requests(), so the second request can be answered while the
    // first stays pending. Answering it twice must still call back once.
    fake.Answer(1, second);
    fake.Answer(1, second);
    EXPECT_TRUE(bodies.empty());
    fake.Poll();
    EXPECT_EQ(bodies, std::vector<std::string>{"second"});
    EXPECT_EQ(fake.pending(), 1u);

    fake.SetResponder([](const Request& r) {
        Response answer;
        answer.status = 200;
        answer.body = r.url;
        return answer;
    });
    Request processed = Request::Get("http://c/");
    processed.process = [](const Response& r) -> std::any { return r.body.size(); };
    fake.Send(std::move(processed),
              [&](Response r) { bodies.push_back(std::to_string(std::any_cast<std::size_t>(r.processed))); });
    fake.Poll();
    EXPECT_EQ(bodies, (std::vector<std::string>{"second", "9"}));
}

}  // namespace
