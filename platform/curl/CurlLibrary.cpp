#include "CurlLibrary.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <openssl/crypto.h>

#include "LibrarySymbols.h"
#include "SanitizerBuild.h"

namespace {

using LibrarySymbols::Take;

constexpr const char kCurlLibrary[] = "libcurl.so.4";

// libcurl and the libraries it pulls in look up their symbols among themselves first: through the
// whole program's libraries (the software renderer's compiler among them), the opening takes twice
// as long, and the process's other threads wait for the loader meanwhile when they start a thread.
// Sanitizer runtimes refuse that way of opening.
constexpr int kOpenFlags = RTLD_LAZY | RTLD_LOCAL | (SanitizerBuild::kRefusesDeepBind ? 0 : RTLD_DEEPBIND);

// Every function, or false with the first missing name.
bool TakeAll(void* library, CurlApi* api, const char** missing) {
    bool all = true;
    all &= Take(library, "curl_easy_init", &api->easy_init, missing);
    all &= Take(library, "curl_easy_setopt", &api->easy_setopt, missing);
    all &= Take(library, "curl_easy_perform", &api->easy_perform, missing);
    all &= Take(library, "curl_easy_getinfo", &api->easy_getinfo, missing);
    all &= Take(library, "curl_easy_cleanup", &api->easy_cleanup, missing);
    all &= Take(library, "curl_easy_strerror", &api->easy_strerror, missing);
    all &= Take(library, "curl_slist_append", &api->slist_append, missing);
    all &= Take(library, "curl_slist_free_all", &api->slist_free_all, missing);
    all &= Take(library, "curl_url", &api->url, missing);
    all &= Take(library, "curl_url_set", &api->url_set, missing);
    all &= Take(library, "curl_url_get", &api->url_get, missing);
    all &= Take(library, "curl_url_cleanup", &api->url_cleanup, missing);
    all &= Take(library, "curl_free", &api->free, missing);
    return all;
}

}  // namespace

bool OpenCurlLibrary(const char* fileName, CurlApi* api, std::string* error) {
    // Kept open for the whole run: transfers and the library's global state live in it.
    void* library = dlopen(fileName, kOpenFlags);
    if (library == nullptr) {
        const char* reason = dlerror();
        if (error) {
            *error = std::string("cannot open ") + fileName + (reason ? std::string(": ") + reason : std::string());
        }
        return false;
    }
    const char* missing = nullptr;
    CurlApi found{};
    decltype(&curl_global_init) globalInit = nullptr;
    if (!TakeAll(library, &found, &missing) || !Take(library, "curl_global_init", &globalInit, &missing)) {
        if (error) *error = std::string(fileName) + " has no " + missing;
        dlclose(library);
        return false;
    }
    // Its TLS library may have registered its exit clean-up by now: the library stays.
    const CURLcode started = globalInit(CURL_GLOBAL_ALL);
    if (started != CURLE_OK) {
        if (error) *error = std::string(fileName) + " did not start: " + found.easy_strerror(started);
        return false;
    }
    *api = found;
    return true;
}

const CurlApi* CurlLibrary(std::string* error) {
    static CurlApi api;
    static bool opened = false;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] { opened = OpenCurlLibrary(kCurlLibrary, &api, &failure); });
    if (!opened) {
        if (error) *error = failure;
        return nullptr;
    }
    return &api;
}

void CurlPrepareForTransfers() {
    // The TLS library registers its clean-up at exit with its first set-up. Left to libcurl's set-up
    // on a transfer's worker, it would come after the caller's hook and so run first at exit, while
    // transfers may still be running.
    static std::once_flag once;
    // An empty request registers nothing; adding the digests' names, which libcurl's set-up of the
    // TLS library does anyway, does.
    std::call_once(once, [] { OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr); });
}

void CurlPrepareEnvironment() {
    // libcurl's RTMP and LDAP libraries link a second TLS library that sets itself up as it is
    // loaded (its configuration, its key stores, its random source), though transfers go through
    // the first one and those two set it up themselves when they use it. Told not to, it stays
    // 0.7 MB less resident. A value the caller's environment gives stands.
    setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
    // The first TLS library's error texts are never loaded: nothing here reads them (a transfer's
    // failure is told by libcurl's own texts), and libcurl's set-up of the library would have made
    // them and the tables they come from 0.6 MB more resident. Asked before anything else sets the
    // library up, since the first asking decides.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
}
