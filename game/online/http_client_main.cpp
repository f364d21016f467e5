/*
 * Turns the public calls into a single coroutine, Transfer, started on this object. The variants
 * differ only in the request they build: POST puts the data in a form, GET appends it to the
 * address, and the short GETFullUrl adds nothing.
 */
#include "game/online/http_client_main.h"

#include "engine/core/log.h"
#include "game/online/web_transfer.h"

namespace game::online {

namespace {

using services::web::Request;

// Parameters are taken by value: they live in the coroutine frame for the whole wait.
engine::routine::Routine Transfer(Request request, HTTPClientMain::Callback callback) {
    WebTransfer transfer(std::move(request));
    co_await transfer.Finished();
    // The body is moved out rather than copied, as the transfer ends with this routine.
    if (callback) callback(HTTPResponseCallback{std::move(transfer.response())});
}

Request PostRequest(std::string url, const HTTPMap& data) {
    Request request = Request::Post(std::move(url), services::web::FormFields(data.begin(), data.end()));
    // Names the data, never its values: form fields may carry secrets.
    engine::core::Log("[HTTPClientMain.class] - POST data : form of " + std::to_string(data.size()) +
                      " fields");
    return request;
}

}  // namespace

frame::RoutineHandle HTTPClientMain::POST(std::string urlPost, HTTPMap data, Callback callback) {
    // The form is built before the coroutine is created, so PostRequest can take data by
    // reference; only the finished request has to last through the wait.
    return StartCoroutine(Transfer(PostRequest(std::move(urlPost), data), std::move(callback)));
}

frame::RoutineHandle HTTPClientMain::POSTFullUrl(std::string urlPost, HTTPMap data, Callback callback) {
    return POST(std::move(urlPost), std::move(data), std::move(callback));
}

frame::RoutineHandle HTTPClientMain::GET(std::string urlPost, HTTPMap data, Callback callback) {
    // urlPost should have no query of its own, since GenerateURL begins with "?". The two-argument
    // overload is essential here: the three-argument one calls GET and would recurse without end.
    return GETFullUrl(urlPost + HTTPData::GenerateURL(data), std::move(callback));
}

frame::RoutineHandle HTTPClientMain::GETFullUrl(std::string urlPost, HTTPMap data, Callback callback) {
    return GET(std::move(urlPost), std::move(data), std::move(callback));
}

frame::RoutineHandle HTTPClientMain::GETFullUrl(std::string urlPost, Callback callback) {
    return StartCoroutine(Transfer(Request::Get(std::move(urlPost)), std::move(callback)));
}

}  // namespace game::online
