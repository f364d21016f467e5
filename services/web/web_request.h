#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services::web {

enum class Method { Get, Post };

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct Response;

struct Request {
    Method method = Method::Get;
    std::string url;
    // Sent as an application/x-www-form-urlencoded body; only for Post.
    FormFields form;
    // Optional costly work on the answer (decoding a picture) done off the main thread once
    // the transfer has finished; what it returns arrives as Response::processed.
    // WARNING: it runs on the client's worker: it may read the response and nothing else.
    std::function<std::any(const Response&)> process;
    // The answer's body, decoded, may hold at most this many bytes: the transfer stops the
    // moment it would hold more, so a huge or endlessly compressed answer costs no memory.
    std::size_t maxBodyBytes = std::size_t{16} << 20;

    static Request Get(std::string url) {
        Request r;
        r.url = std::move(url);
        return r;
    }
    static Request Post(std::string url, FormFields form) {
        Request r;
        r.method = Method::Post;
        r.url = std::move(url);
        r.form = std::move(form);
        return r;
    }
};

// What came back. A request that got no answer at all (unreachable host, refused connection,
// timeout, failed certificate check) has status 0, an empty body and a non-empty `error`.
// An answer with an error status (404, 500) is still an answer: its body is kept.
struct Response {
    long status = 0;
    std::string body;
    std::string error;
    std::any processed;  // what Request::process returned, if there was one

    bool answered() const { return error.empty() && status != 0; }
    bool ok() const { return answered() && status >= 200 && status < 300; }
};

}  // namespace services::web
