#pragma once
#include <filesystem>
#include <string>

namespace services::remote_config {

// Where the remote configuration comes from: an http(s) URL, or a JSON file (a relative path
// is taken in the data folder). Read from "analytics.json" of the data folder with the other
// analytics settings; the command line may override it.
struct RemoteConfigSettings {
    std::string source = "remote_config.json";
    double throttleSeconds = 60.0;  // how long a "too many requests" answer holds fetches off
};

}  // namespace services::remote_config
