#pragma once

#include <string>

#include <curl/curl.h>

// libcurl's functions, taken from the library at the first transfer rather than linked: a start
// that has not sent anything yet does not load libcurl and the thirty-odd libraries it pulls in
// (TLS, Kerberos, LDAP, SSH, IDN...), whose loading and set-up cost every start several milliseconds
// before main.
struct CurlApi {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
};

// libcurl's functions: the library is opened and set up for every protocol (curl_global_init) at
// the first call, from whichever thread makes it, and stays for the whole run. Null when it cannot
// be had, with the reason in *error when one is given; a failure is not tried again and later calls
// give the same reason. Any thread.
const CurlApi* CurlLibrary(std::string* error = nullptr);

// Main thread, before a transfer is handed to a worker and before the caller registers an exit hook
// that stops running transfers: sets up the TLS library's own process state now, without loading
// libcurl, so that its clean-up at exit, registered here, runs after that hook rather than under
// transfers still running.
void CurlPrepareForTransfers();

// The start of the program, before it starts a thread (the environment is not to change while
// others read it) and before the TLS library is set up: the environment libcurl's libraries are to
// be loaded with, and the TLS library set up without its error texts.
void CurlPrepareEnvironment();

// What CurlLibrary does once, from the library of that file name: the functions in *api, or false
// with the reason ("cannot open <name>: ...", "<name> has no <function>", "<name> did not start:
// ..."). Tests name a library that is not there or is not libcurl.
bool OpenCurlLibrary(const char* fileName, CurlApi* api, std::string* error);
