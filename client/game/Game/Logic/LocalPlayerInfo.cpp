#include "LocalPlayerInfo.h"

namespace VeyGame {

LocalPlayerInfo LocalPlayerInfoLBS::NullLBSPlayerInfo;

std::int64_t LocalPlayerInfo::GetWeekScore() const {
    auto it = attributes.find(kAttrWeekScore);
    return it != attributes.end() ? it->second : 0;
}

}  // namespace VeyGame
