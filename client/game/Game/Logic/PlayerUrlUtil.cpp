#include "PlayerUrlUtil.h"

#include "CvPlatformUtil.h"
#include "ZoNetWorkUtils.h"

namespace VeyGame {

const char* const PlayerUrlUtil::c_KoImageSizeLow = "/40";
const char* const PlayerUrlUtil::c_KoImageSizeHigh = "/100";
const char* const PlayerUrlUtil::c_KoImageSizeHD = "/140";
const char* const PlayerUrlUtil::c_CpImageSizeLow = "/64";
const char* const PlayerUrlUtil::c_CpImageSizeHigh = "/132";
const char* const PlayerUrlUtil::c_CpImageSizeHD = "/0";

namespace {

constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;
constexpr int kNetworkWiFi = 0;

}  // namespace

std::string PlayerUrlUtil::GetPlayerUrl(const std::string& url, bool asIs, bool hd) {
    // A player without a head picture has no address to size: a size text alone would be fetched.
    if (asIs || url.empty()) {
        return url;
    }
    const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
    if (platform == kPlatformGuest) {
        return url;
    }
    const bool chat = platform == kPlatformChat;
    if (hd) {
        return url + (chat ? c_CpImageSizeHD : c_KoImageSizeHD);
    }
    // Large pictures only where the traffic costs nothing.
    if (ZoNetWorkUtils::GetCurrentNetworkType() == kNetworkWiFi) {
        return url + (chat ? c_CpImageSizeHigh : c_KoImageSizeHigh);
    }
    return url + (chat ? c_CpImageSizeLow : c_KoImageSizeLow);
}

}  // namespace VeyGame
