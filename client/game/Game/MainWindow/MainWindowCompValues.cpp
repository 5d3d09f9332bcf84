// The lobby controller's achievement values, as the profile pages and the master list show them.

#include <cstdio>
#include <string>

#include "MainWindowComp.h"
#include "ScoreRecords.h"
#include "StringHelpers.h"
#include "UIText.h"

namespace VeyGame {

namespace {

// Achievement type whose values count thousandths.
constexpr int kTypeThousandths = 15;
// The unit word for ten thousand.
constexpr std::int32_t kTextTenThousand = 100131;

std::string OneDecimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

std::string MainWindowComp::GetAchievementValueStr(int type, int value, int flag) {
    if (type == kTypeThousandths) {
        if (value <= 99) return "0.1";
        if (flag != 0) return std::to_string(value / 1000);
        return OneDecimal(static_cast<float>(value / 1000.0));
    }
    if (flag != 0 || value <= 10000) return addSplit(value, 3);
    return OneDecimal(static_cast<float>(value / 10000.0)) + UIText(kTextTenThousand);
}

int MainWindowComp::GetAchievementUnlockLevel(const PkgCS::achievementdata& record) {
    const int grades = static_cast<int>(record.valuesCount < 5 ? record.valuesCount : 5);
    for (int i = grades - 1; i >= 0; --i) {
        if (record.values[i] == 1) return i;
    }
    return -1;
}

bool MainWindowComp::CheckAchievementHideFlag(int mask, int bit) {
    if (bit < 0 || bit > 31) return true;
    return ((static_cast<std::uint32_t>(mask) >> bit) & 1u) == 0;
}

}  // namespace VeyGame
