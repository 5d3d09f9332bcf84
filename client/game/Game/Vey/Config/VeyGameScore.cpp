// Combo scores, combo increments, combo times, kernel constants, player levels and experience.
#include <algorithm>

#include "VeyGameTableRead.h"

namespace VeyGame {

namespace {

// Counts 0 and 1 read row 0, count n row n - 1, counts past the table the last row.
template <class Field>
int ComboRowValue(const std::vector<ComboScore>& rows, unsigned n, Field field) {
    if (rows.empty()) {
        return 0;
    }
    // Clamping comes before the step down, and 0 is not decremented because the unsigned index
    // would wrap. With 10 rows, 25 becomes 10 and then row 9, while 0 and 1 both give row 0.
    std::size_t k = std::min<std::size_t>(n, rows.size());
    if (k > 0) {
        --k;
    }
    return rows[k].*field;
}

}  // namespace

// The rows must stand in combo order, because the getters go by position and do not compare
// comboCount.
void VeyGameConfig::LoadComboScoreConfig() { LoadRows("ComboScore", comboScores); }

// GetComboTime needs the rows in ascending order of stepCombo.
void VeyGameConfig::LoadComboTimeConfig() { LoadRows("ComboTimeConfig", comboTimes); }

void VeyGameConfig::LoadKernelConfig() { LoadRows("KernelConfig", kernel); }

int VeyGameConfig::GetComboBaseScore(unsigned n) const {
    return ComboRowValue(comboScores, n, &ComboScore::comboBaseScore);
}

int VeyGameConfig::GetBombBaseScore(unsigned n) const {
    return ComboRowValue(comboScores, n, &ComboScore::bombBaseScore);
}

int VeyGameConfig::GetWindBaseScore(unsigned n) const {
    return ComboRowValue(comboScores, n, &ComboScore::windBaseScore);
}

int VeyGameConfig::GetDizzyBaseScore(unsigned n) const {
    return ComboRowValue(comboScores, n, &ComboScore::dizzyBaseScore);
}

int VeyGameConfig::GetComboAdd(int kind) const {
    // The kind is a row position in comboAdds; one outside the table adds nothing to the combo.
    if (kind < 0 || static_cast<std::size_t>(kind) >= comboAdds.size()) {
        return 0;
    }
    return comboAdds[static_cast<std::size_t>(kind)].comboAdd;
}

float VeyGameConfig::GetOneComboTime(int row, ComboTimeType column) const {
    // A negative row or column turns into a huge unsigned number, so one comparison covers both
    // ends.
    if (static_cast<unsigned>(row) >= comboTimes.size() || static_cast<unsigned>(column) > 3) {
        return 0.0f;
    }
    const ComboTimeConfig& r = comboTimes[static_cast<std::size_t>(row)];
    const std::int32_t times[4] = {r.time0, r.time1, r.time2, r.time3};
    // Milliseconds become seconds: 1500 gives 1.5.
    return static_cast<float>(times[column]) / 1000.0f;
}

float VeyGameConfig::GetComboTime(int combo, ComboTimeType column) const {
    if (comboTimes.empty()) {
        // Without a table the timer falls back to two seconds for every column.
        return 2.0f;
    }
    std::size_t i = 0;
    // Stops at the first row that starts above this combo, so the row before it, if there is one,
    // is the row in force.
    while (i < comboTimes.size() && comboTimes[i].stepCombo <= combo) {
        ++i;
    }
    if (i == comboTimes.size()) {
        // Past the last step the time stays at the last row's value instead of being extrapolated.
        return GetOneComboTime(static_cast<int>(i) - 1, column);
    }
    if (i == 0) {
        return GetOneComboTime(0, column);
    }
    const float t0 = GetOneComboTime(static_cast<int>(i) - 1, column);
    const float t1 = GetOneComboTime(static_cast<int>(i), column);
    // Row i - 1 starts at or below the combo and row i above it, so this divisor is at least 1.
    const float step = static_cast<float>(comboTimes[i].stepCombo - comboTimes[i - 1].stepCombo);
    // Linear between the two rows: with 2.0 s at combo 10 and 1.0 s at combo 20, combo 14 gives
    // 2.0 - 1.0 * 4 / 10 = 1.6 s.
    return t0 + (t1 - t0) * static_cast<float>(combo - comboTimes[i - 1].stepCombo) / step;
}

// The first entry with the key wins. A missing key gives -1, which looks the same as a stored -1.
int VeyGameConfig::GetKernelDataByKey(int key) const {
    for (const ConfigData& entry : kernel) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return -1;
}

float VeyGameConfig::GetPropScroeAdd() const {
    // The constant is in ten-thousandths: 500 gives 0.05.
    return static_cast<float>(static_cast<double>(GetKernelDataByKey(14)) / 10000.0);
}

void VeyGameConfig::LoadLevelConfig() {
    levels.clear();
    // The zero row makes a level number its row position.
    levels.push_back(LevelData{0, 0, 0});
    // Rows are appended as they come, so the table must list its levels in order from 1 for the
    // positions to match.
    ReadTable<LevelData>("LevelConfig", [this](const LevelData& unit) { levels.push_back(unit); });
}

// GetComputeExp searches these rows by bisection, so they must ascend by minScore.
void VeyGameConfig::LoadExpConfig() { LoadRows("ExpConfig", expSteps); }

void VeyGameConfig::LoadRankLevelConfig() { LoadRows("RankLevel", rankLevels); }

const LevelData* VeyGameConfig::FindLevel(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        return nullptr;
    }
    return &levels[static_cast<std::size_t>(level)];
}

int VeyGameConfig::GetLevelNeedExp(int level) const {
    const LevelData* row = FindLevel(level);
    return row != nullptr ? row->needExp : 0;
}

float VeyGameConfig::GetLevelAdd(int level) const {
    const LevelData* row = FindLevel(level);
    // A scoreBonus of 250 gives a multiplier of 1.025; an unknown level leaves the score
    // unchanged.
    return row != nullptr ? static_cast<float>(1.0 + row->scoreBonus / 10000.0) : 1.0f;
}

int VeyGameConfig::GetLevelAddPercent(int level) const {
    const LevelData* row = FindLevel(level);
    // Integer division drops the fraction, so 250 shows as 2 percent.
    return row != nullptr ? static_cast<int>(row->scoreBonus / 100u) : 0;
}

int VeyGameConfig::GetMaxLevel() const { return levels.empty() ? 0 : levels.back().level; }

// Raises level in place while the experience lasts and returns the progress within the reached
// level in percent. With needs of 100 and 200 for levels 1 and 2, level 1 with exp 80 and add 70
// has 150: level 2 is reached with 50 left, which returns 25.
int VeyGameConfig::ComputerNewLevel(int& level, int exp, int add) const {
    const unsigned n = static_cast<unsigned>(levels.size());
    if (static_cast<unsigned>(level) >= n) {
        return 100;
    }
    unsigned total = static_cast<unsigned>(exp) + static_cast<unsigned>(add);
    for (;;) {
        const unsigned need = static_cast<unsigned>(levels[static_cast<std::size_t>(level)].needExp);
        // This test also guards the division: a need of 0, as in the zero row, cannot pass it, and
        // that level is simply stepped over.
        if (total < need) {
            return static_cast<int>(100u * total / need);
        }
        level = level + 1;
        total -= need;
        if (static_cast<unsigned>(level) >= n) {
            return 100;
        }
    }
}

int VeyGameConfig::GetComputeExp(int score, int level) const {
    if (expSteps.empty()) {
        return 0;
    }
    // Finds the first row whose minScore is not below the score. Unless it matches exactly, the
    // row before it applies, so a score under the first row has none and earns 0.
    const auto found = std::lower_bound(expSteps.begin(), expSteps.end(), score,
                                        [](const ExpBonusData& row, int s) { return row.minScore < s; });
    if (found == expSteps.begin() && found->minScore != score) {
        return 0;
    }
    const ExpBonusData& row = (found != expSteps.end() && found->minScore == score) ? *found : *(found - 1);
    int e = 0;
    if (row.levelStep != 0) {
        const int s = level + row.levelStep;
        // Rounds up to the next multiple of levelStep above the level: with a step of 5, level 7
        // gives 12 - 2 = 10 and level 10 gives 15.
        e = s - s % row.levelStep;
    }
    e += row.baseExp;
    // The cap applies to levels below capBelowLevel, after the base experience has been added.
    if (row.capBelowLevel > level) {
        e = std::min(e, row.capExp);
    }
    return e;
}

}  // namespace VeyGame
