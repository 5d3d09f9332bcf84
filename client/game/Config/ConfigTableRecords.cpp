/*
 * Gives nine of the table records a construct() that zeroes the whole record through one shared
 * template and returns 0.
 */
#include "ConfigTableRecords.h"

#include <cstring>

namespace VeyGame {

namespace {

template <typename T>
int zero(T* record) {
    // T must stay trivially copyable: a std::string or virtual function in a record would be
    // overwritten here.
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    return 0;
}

}  // namespace

int BoardInfo::construct() { return zero(this); }
int PetTypeCfg::construct() { return zero(this); }
int ShopDiamondData::construct() { return zero(this); }
int BackFlowPlayerRewardCfg::construct() { return zero(this); }
int StoreBuyScore_C::construct() { return zero(this); }
int SkillCfg::construct() { return zero(this); }
int PetSkillLevelCfg::construct() { return zero(this); }
int PetSkillCondition::construct() { return zero(this); }
int PetSkillEffect::construct() { return zero(this); }

}  // namespace VeyGame
