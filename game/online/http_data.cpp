/*
 * Builds request data from two parallel arrays and writes such data out as a query string, keeping
 * insertion order in both.
 */
#include "game/online/http_data.h"

#include "engine/core/log.h"
#include "services/web/url_encoding.h"

namespace game::online {

HTTPMap HTTPData::CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    HTTPMap data;
    // Checked first because the loop indexes values by the length of keys.
    if (keys.size() != values.size()) return data;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // NOTE: the key itself is not logged: request data may carry secrets.
        if (!data.emplace(keys[i], std::string(values[i])).second)
            engine::core::Log("[HTTPData.class] - repeated key ignored");
    }
    return data;
}

std::string HTTPData::GenerateURL(const HTTPMap& data) {
    std::string url = "?";
    for (const auto& [key, value] : data) {
        // A length above 1 means a pair already follows the "?", so {a: 1, b: 2} gives "?a=1&b=2".
        if (url.size() > 1) url.push_back('&');
        url += services::web::EncodeQueryComponent(key);
        url.push_back('=');
        url += services::web::EncodeQueryComponent(value);
    }
    return url;
}

}  // namespace game::online
