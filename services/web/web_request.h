#pragma once
#include <string>
#include <utility>
#include <vector>

namespace services::web {

enum class Method { Get, Post };

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    Method method = Method::Get;
    std::string url;
    // Sent as an application/x-www-form-urlencoded body; only for Post.
    FormFields form;
};

// What came back. A request that got no answer at all (unreachable host, refused connection,
// timeout, failed certificate check) has status 0, an empty body and a non-empty `error`.
// An answer with an error status (404, 500) is still an answer: its body is kept.
struct Response {
    long status = 0;
    std::string body;
    std::string error;

    bool answered() const { return error.empty() && status != 0; }
    bool ok() const { return answered() && status >= 200 && status < 300; }
};

}  // namespace services::web
