#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class ZoHTTPClient;

// What a download's worker hands over to the main thread. The task and the worker each hold it
// (shared), so a worker that ends after the avatar manager is gone writes only here. Everything
// below the lock is guarded by it.
struct UserImageDownload {
    ZoHTTPClient* client = nullptr;  // not owned; set before the transfer starts
    std::mutex lock;
    bool done = false;
    bool ok = false;
    std::string body;
    int contentLength = -1;
    std::uint32_t requestSize = 0;
    std::uint32_t headerSize = 0;
    double contentSize = 0.0;
};
