#include "WeekRankImpl.h"

namespace VeyGame {

void WeekRankImpl::RankWeekImageCallBack(const char*, int) {}

}  // namespace VeyGame
