#pragma once
#include <string>
#include <string_view>

#include "services/web/web_request.h"

namespace services::web {

// Percent-encodes text for use as a key or value of a query string or form body: every byte
// but the unreserved letters, digits and "-._~" becomes %XX, so "&", "=", "+", spaces and
// UTF-8 text all survive decoding unchanged.
std::string EncodeQueryComponent(std::string_view text);

// "k1=v1&k2=v2" in the order given, keys and values encoded.
std::string EncodeForm(const FormFields& fields);

// The URL as it may be logged: scheme, host, port and path, without user name, password,
// query or fragment, which can carry secrets.
std::string LoggableUrl(std::string_view url);

}  // namespace services::web
