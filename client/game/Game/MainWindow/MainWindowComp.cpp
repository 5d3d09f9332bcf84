#include "MainWindowComp.h"

namespace VeyGame {

void MainWindowComp::BackSetting(std::int32_t step) { mBackSettingSteps.push_back(step); }

}  // namespace VeyGame
