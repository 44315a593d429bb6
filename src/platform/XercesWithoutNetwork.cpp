// Linked after a static Xerces-C that was built with its libcurl net accessor. The program
// never opens a network resource (mirt::xml::XercesRuntime drops the net accessor as soon as
// Xerces starts), so libcurl and the dozens of libraries it brings are not loaded at start:
// these entry points stand in for it. The two that Xerces calls at start and at exit succeed;
// every other one fails as libcurl fails without a connection.
#include <cstddef>

extern "C" {

namespace {
constexpr int kFailedInit = 2;     // CURLE_FAILED_INIT
constexpr int kMultiInternal = 4;  // CURLM_INTERNAL_ERROR
}  // namespace

int curl_global_init(long) { return 0; }
void curl_global_cleanup() {}

void* curl_easy_init() { return nullptr; }
void curl_easy_cleanup(void*) {}
int curl_easy_setopt(void*, int, ...) { return kFailedInit; }
int curl_easy_getinfo(void*, int, ...) { return kFailedInit; }

void* curl_multi_init() { return nullptr; }
int curl_multi_cleanup(void*) { return 0; }
int curl_multi_add_handle(void*, void*) { return kMultiInternal; }
int curl_multi_remove_handle(void*, void*) { return 0; }
int curl_multi_perform(void*, int* running) {
    if (running) *running = 0;
    return kMultiInternal;
}
int curl_multi_fdset(void*, void*, void*, void*, int* maxFd) {
    if (maxFd) *maxFd = -1;
    return kMultiInternal;
}
int curl_multi_timeout(void*, long* timeout) {
    if (timeout) *timeout = -1;
    return kMultiInternal;
}
void* curl_multi_info_read(void*, int* left) {
    if (left) *left = 0;
    return nullptr;
}

void* curl_slist_append(void*, const char*) { return nullptr; }
void curl_slist_free_all(void*) {}

}  // extern "C"
