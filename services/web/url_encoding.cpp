/*
 * Percent-encodes text for form bodies and shortens URLs for the log, keeping only scheme, host,
 * port and path.
 */
#include "services/web/url_encoding.h"

namespace services::web {

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string EncodeQueryComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside kHex; byte
        // 0xC3 becomes %C3.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Even an empty key and value add "=", so out is empty only before the first field.
        if (!out.empty()) out.push_back('&');
        out += EncodeQueryComponent(key);
        out.push_back('=');
        out += EncodeQueryComponent(value);
    }
    return out;
}

std::string LoggableUrl(std::string_view url) {
    // Query and fragment go first: a '@' or '/' inside them must not be read as part of the host.
    url = url.substr(0, url.find_first_of("?#"));
    std::string_view scheme;
    if (const auto sep = url.find("://"); sep != std::string_view::npos) {
        scheme = url.substr(0, sep + 3);
        url.remove_prefix(sep + 3);
    }
    // Without a slash this is npos, and the whole rest counts as authority.
    const auto pathStart = url.find('/');
    std::string_view authority = url.substr(0, pathStart);
    const std::string_view path =
        pathStart == std::string_view::npos ? std::string_view{} : url.substr(pathStart);
    // The last '@' ends the user info, so u:p@q@host/a is logged as host/a, with no part of the
    // password left.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string out(scheme);
    out += authority;
    out += path;
    return out;
}

}  // namespace services::web
