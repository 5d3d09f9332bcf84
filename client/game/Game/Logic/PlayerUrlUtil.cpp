#include "PlayerUrlUtil.h"

namespace VeyGame {

std::string PlayerUrlUtil::GetPlayerUrl(const std::string& url, std::int32_t platform, bool raw) {
    if (raw || url.empty() || platform == kGuestPlatform) {
        return url;
    }
    // The chat service serves its heads by edge length, the IM service by a size word.
    return platform == 1 ? url + "/96" : url + "/100";
}

}  // namespace VeyGame
