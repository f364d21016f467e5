#include "services/web/curl_api.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace services::web {

namespace {
// The file of the library the headers came from (its ABI version 4).
constexpr const char* kLibrary = "libcurl.so.4";

bool Load(CurlApi& api) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        engine::core::Log(std::string("[WebClient] - cannot load ") + kLibrary + ": " + (why ? why : "?"));
        return false;
    }
#define ZARN_CURL_LOAD(name)                                                                \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, "curl_" #name));         \
    if (!api.name) {                                                                        \
        engine::core::Log(std::string("[WebClient] - ") + kLibrary + " lacks curl_" #name); \
        return false;                                                                       \
    }
    ZARN_CURL_FUNCTIONS(ZARN_CURL_LOAD)
#undef ZARN_CURL_LOAD
    // NOTE: never unloaded: curl's own threads (name resolution) may outlive any one client.
    return true;
}
}  // namespace

const CurlApi* Curl() {
    static const CurlApi* const api = [] {
        static CurlApi loaded;
        return Load(loaded) ? &loaded : nullptr;
    }();
    return api;
}

}  // namespace services::web
