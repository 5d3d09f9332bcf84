#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// Head-image URLs of players.
class PlayerUrlUtil {
public:
    // Platform flag of a guest (no head image size to choose).
    static constexpr std::int32_t kGuestPlatform = 5;

    // The URL to download: unchanged for guests, for an empty URL or when raw; else with the
    // platform's image-size suffix.
    static std::string GetPlayerUrl(const std::string& url, std::int32_t platform, bool raw);
};

}  // namespace VeyGame
