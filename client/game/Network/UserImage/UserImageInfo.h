#pragma once

#include <cstdint>
#include <string>

// Index record of a cached picture.
struct UserImageInfo {
    std::string key;
    std::string url;
    std::string ext;
    std::int64_t saveTime = 0;  // seconds since 1970
    int contentLength = -1;     // -1 when not known
};
