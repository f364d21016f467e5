#pragma once
#include <string>

#include "services/web/web_request.h"

namespace game::online {

// The finished request as a callback sees it. `text` is the body the server sent, whatever
// its status (a 404 page is text too); a request that got no answer at all (unreachable,
// timed out, refused certificate) has an empty text, and `data` says why.
struct HTTPResponseCallback {
    services::web::Response data;

    const std::string& text() const { return data.body; }
};

}  // namespace game::online
