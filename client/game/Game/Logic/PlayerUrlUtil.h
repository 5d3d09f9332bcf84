#pragma once

#include <string>

namespace VeyGame {

// Head-picture URLs of players.
class PlayerUrlUtil {
public:
    // Size texts appended to a stored picture URL: the IM service's small, large and
    // high-definition pictures, then the chat service's.
    static const char* const c_KoImageSizeLow;
    static const char* const c_KoImageSizeHigh;
    static const char* const c_KoImageSizeHD;
    static const char* const c_CpImageSizeLow;
    static const char* const c_CpImageSizeHigh;
    static const char* const c_CpImageSizeHD;

    // The URL to download. asIs (callers pass an entry's non-player flag) and a guest log-in keep the
    // URL as stored; otherwise the log-in platform's size text follows it: high definition when hd,
    // else the large picture on Wi-Fi and the small one on any other network or none. An empty URL
    // (no head picture) stays empty.
    static std::string GetPlayerUrl(const std::string& url, bool asIs, bool hd);
};

}  // namespace VeyGame
