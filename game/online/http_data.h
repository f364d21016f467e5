#pragma once
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

namespace game::online {

// Request data: keys to values in the order they were added, which is the order of the form
// fields and query pairs sent.
using HTTPMap = nlohmann::ordered_map<std::string, std::string>;

class HTTPData {
  public:
    // Pairs keys[i] with values[i]; arrays of different lengths give an empty map. A repeated
    // key keeps its first value (a caller's mistake, logged).
    static HTTPMap CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // "?" then "key=value" pairs joined by "&", keys and values percent-encoded as query
    // components; an empty map gives "?" alone.
    static std::string GenerateURL(const HTTPMap& data);
};

}  // namespace game::online
