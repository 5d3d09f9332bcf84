#pragma once

#include <cstring>

// One host of a session.
struct ZoHostInfo {
    char host[256];  // NUL-terminated name or address
    int port;
    int timeOut;  // connect time-out, seconds

    ZoHostInfo() : port(0), timeOut(0) { host[0] = '\0'; }
    ZoHostInfo(const char* name, int hostPort, int seconds) : port(hostPort), timeOut(seconds) { SetHost(name); }

    // Copies at most 255 characters of name; null is empty.
    void SetHost(const char* name) {
        host[0] = '\0';
        if (name) {
            std::strncpy(host, name, sizeof(host) - 1);
            host[sizeof(host) - 1] = '\0';
        }
    }
};
