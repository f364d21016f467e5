#pragma once
#include <functional>
#include <string>

#include "game/base/singleton_game.h"
#include "game/online/http_data.h"
#include "game/online/http_response_callback.h"

namespace game::online {

// Sends GET and POST requests, each as a timed routine on this object that ends once its
// callback has run. The callback runs on the main thread in a frame after the request
// finished, answered or not; it never runs once this object is gone.
class HTTPClientMain : public frame::SingletonGame<HTTPClientMain> {
  public:
    using Callback = std::function<void(HTTPResponseCallback)>;

    // Sends `data` as form fields, in the map's order.
    frame::RoutineHandle POST(std::string urlPost, HTTPMap data, Callback callback = {});
    frame::RoutineHandle POSTFullUrl(std::string urlPost, HTTPMap data, Callback callback = {});
    // Requests `urlPost` followed by the query string of `data`.
    frame::RoutineHandle GET(std::string urlPost, HTTPMap data, Callback callback = {});
    frame::RoutineHandle GETFullUrl(std::string urlPost, HTTPMap data, Callback callback = {});
    // Requests `urlPost` as it is.
    frame::RoutineHandle GETFullUrl(std::string urlPost, Callback callback = {});
};

}  // namespace game::online
