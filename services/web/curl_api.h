#pragma once
#include <curl/curl.h>

namespace services::web {

// clang-format off
#define ZARN_CURL_FUNCTIONS(X)                                                                  \
    X(global_init) X(global_cleanup)                                                            \
    X(multi_init) X(multi_cleanup) X(multi_wakeup) X(multi_add_handle) X(multi_remove_handle)   \
    X(multi_perform) X(multi_info_read) X(multi_poll)                                           \
    X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) X(easy_strerror)               \
    X(slist_append) X(slist_free_all)
// clang-format on

// libcurl's functions (curl_global_init as global_init, ...), loaded on the first request
// rather than linked: libcurl and the TLS and authentication libraries it brings take 8 MB
// once loaded, which a run that never goes online does without.
struct CurlApi {
#define ZARN_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    ZARN_CURL_FUNCTIONS(ZARN_CURL_MEMBER)
#undef ZARN_CURL_MEMBER
};

// The functions, or null (logged once) when libcurl cannot be loaded. Loaded once, kept for
// the rest of the run.
const CurlApi* Curl();

}  // namespace services::web
