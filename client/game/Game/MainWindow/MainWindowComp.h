#pragma once

#include <cstdint>
#include <vector>

namespace VeyGame {

// The lobby's controller. So far it records the returns to the lobby's settings that its pages
// ask for.
class MainWindowComp {
public:
    // Returns to the lobby's settings from a page; step says which (5: the about page).
    void BackSetting(std::int32_t step);

    std::vector<std::int32_t> mBackSettingSteps;
};

}  // namespace VeyGame
