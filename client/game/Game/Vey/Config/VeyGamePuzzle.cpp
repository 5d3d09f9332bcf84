// The level mode's props, offers, pass texts, rewards and gold bonuses.
#include <cinttypes>

#include "ConfigCenter.h"
#include "VeyGameTableRead.h"
#include "ubxDebug.h"

namespace VeyGame {

// Fills the level mode's rows from the generated tables, lets server messages replace or amend
// them, and answers lookups by id. The Load methods empty their container before reading a table,
// and the Update methods write to the same containers, so the getters see the outcome of whichever
// ran last. Prop, offer and stage score messages replace the loaded rows, while the two gold
// messages merge into them by id. The data getters hand out pointers into these containers, so a
// pointer must not be kept across a later load or update of the same rows. A null message changes
// nothing.
void VeyGameConfig::LoadPuzzlePropConfig() {
    puzzleProps.clear();
    ReadTable<PuzzlePropUnit>("PuzzlePropConfig", [this](const PuzzlePropUnit& unit) {
        // maxHold is the last field of the record but the fourth value here, so the values cannot
        // simply follow the record's order.
        puzzleProps.push_back(
            PuzzlePropData{unit.propId, unit.nameText, unit.infoText, unit.maxHold, unit.extra, unit.useLimit});
    });
}

void VeyGameConfig::LoadPuzzleShopPropConfig() { LoadRows("PuzzleShopPropConfig", puzzleShopProps); }

void VeyGameConfig::LoadBuyLastStepConfig() {
    puzzleBuySteps.clear();
    ReadTable<BuyLastStepUnit>("PuzzleBuyLastStepConfig", [this](const BuyLastStepUnit& unit) {
        // Kind 2 offers are the kind 0 offers.
        const std::int32_t kind = unit.kind == 2 ? 0 : unit.kind;
        std::vector<PuzzleBuyStepData> offers;
        for (int g = 0; g < 5; ++g) {
            // Group g starts at g * 3, so the fifth group covers values 12 to 14, the end of the
            // array.
            const std::int32_t* group = &unit.groups[g * 3];
            // A negative price marks a slot without an offer; a price of 0 is kept.
            if (group[1] >= 0) {
                offers.push_back(PuzzleBuyStepData{kind, group[0], group[1], group[2]});
            }
        }
        // The kind is handed over even when its list is empty, unlike in
        // UpdatePuzzleBuyStepConfig.
        puzzleBuySteps.emplace(kind, offers);
    });
}

void VeyGameConfig::LoadStageScoreConfig() { LoadRows("StageScoreConfig", stageScores); }

void VeyGameConfig::LoadPuzzlePassConfig() {
    puzzlePasses.clear();
    ReadTable<PuzzlePassUnit>("PuzzlePassConfig", [this](const PuzzlePassUnit& unit) {
        puzzlePasses.push_back(
            PuzzlePassConfigData{unit.passId, FixedText(unit.passText), FixedText(unit.failText), unit.priority});
    });
}

void VeyGameConfig::LoadPuzzleFirstPassRewardCfg() {
    firstPassRewards.clear();
    ReadTable<FirstFinishRewardUnit>("PuzzleFirstFinishReward", [this](const FirstFinishRewardUnit& unit) {
        PuzzleFirstPassRewardCfg row{unit.stageId, {}};
        for (int i = 0; i < 6; ++i) {
            row.reward[i] = unit.reward[i];
        }
        // Table order matters: GetPuzzleFirstPassRewardByStageID uses the first row for stages
        // that have none of their own.
        firstPassRewards.push_back(row);
    });
}

void VeyGameConfig::LoadPuzzleStageBonusConfig() {
    puzzleStageBonuses.clear();
    ReadTable<PuzzleStageGoldUnit>("PuzzleStageGoldBonus", [this](const PuzzleStageGoldUnit& unit) {
        // The table has no third value, so it stays 0 until UpdatePuzzleStageBonus supplies one.
        // emplace keeps the first row if a stage is listed twice.
        puzzleStageBonuses.emplace(unit.stageId, PuzzleStageBonusData{unit.stageId, unit.gold, 0});
    });
}

void VeyGameConfig::LoadPuzzleBonusConfig() {
    puzzleBonuses.clear();
    ReadTable<PuzzleGoldBonusUnit>("PuzzleGoldBonus", [this](const PuzzleGoldBonusUnit& unit) {
        puzzleBonuses.emplace(unit.bonusId, PuzzleBonusData{unit.bonusId, FixedText(unit.bonusText1),
                                                            FixedText(unit.bonusText2), unit.factor, unit.bonusExtra});
    });
}

// Null means that no row has this id; with duplicate ids the earliest row wins.
const VeyGameConfig::PuzzlePropData* VeyGameConfig::GetPuzzlePropDataByPropID(int propId) const {
    return FindFirst(puzzleProps, [propId](const PuzzlePropData& prop) { return prop.propId == propId; });
}

const VeyGameConfig::PuzzleShopPropData* VeyGameConfig::GetPuzzleShopPropDataByPropID(int propId) const {
    return FindFirst(puzzleShopProps, [propId](const PuzzleShopPropData& prop) { return prop.propId == propId; });
}

namespace {

// Passes is deduced together with its constness, so the const getters below receive a pointer to
// const and share this one search.
template <class Passes>
auto FindPass(Passes& passes, int id) -> decltype(&*passes.begin()) {
    return FindFirst(passes, [id](const VeyGameConfig::PuzzlePassConfigData& pass) { return pass.passId == id; });
}

}  // namespace

// An unknown id gives an empty string, which a caller cannot tell from a row whose text is empty.
std::string VeyGameConfig::GetPuzzlePassTextByID(int id) const {
    const PuzzlePassConfigData* pass = FindPass(puzzlePasses, id);
    return pass != nullptr ? pass->passText : std::string();
}

std::string VeyGameConfig::GetPuzzlePassFailTextByID(int id) const {
    const PuzzlePassConfigData* pass = FindPass(puzzlePasses, id);
    return pass != nullptr ? pass->failText : std::string();
}

// An unknown id gives 0, the same as a row stored with priority 0.
int VeyGameConfig::GetPuzzlePassPriorityByID(int id) const {
    const PuzzlePassConfigData* pass = FindPass(puzzlePasses, id);
    return pass != nullptr ? pass->priority : 0;
}

// A stage without its own row gets the first row, so the stageId in the result may differ from the
// one asked for. Null is returned only while the list is empty.
const VeyGameConfig::PuzzleFirstPassRewardCfg* VeyGameConfig::GetPuzzleFirstPassRewardByStageID(int stageId) const {
    const PuzzleFirstPassRewardCfg* row = FindFirst(
        firstPassRewards, [stageId](const PuzzleFirstPassRewardCfg& entry) { return entry.stageId == stageId; });
    if (row != nullptr) {
        return row;
    }
    return firstPassRewards.empty() ? nullptr : &firstPassRewards.front();
}

const VeyGameConfig::PuzzleStageBonusData* VeyGameConfig::GetPuzzleStageBonus(int stageId) const {
    // find, unlike operator[], works in a const method and adds no entry for a missing stage.
    const auto found = puzzleStageBonuses.find(stageId);
    return found == puzzleStageBonuses.end() ? nullptr : &found->second;
}

const VeyGameConfig::PuzzleBonusData* VeyGameConfig::GetPuzzleBonus(int bonusId) const {
    const auto found = puzzleBonuses.find(bonusId);
    return found == puzzleBonuses.end() ? nullptr : &found->second;
}

void VeyGameConfig::UpdatePuzzlePropConfig(const PkgCS::CSStageItemDataNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    // This happens before the count is looked at, so a message with no items leaves the prop list
    // empty.
    puzzleProps.clear();
    // The cap holds whatever count the message states: with an itemsCount of 25, the first 20
    // items are read.
    for (unsigned i = 0; i < ntf->itemsCount && i < 20; ++i) {
        const PkgCS::StageItem& item = ntf->items[i];
        // value4 comes before value3 because the fourth member is maxHold and the fifth is extra,
        // as in LoadPuzzlePropConfig.
        puzzleProps.push_back(
            PuzzlePropData{static_cast<std::int32_t>(item.itemId), static_cast<std::int32_t>(item.value1),
                           static_cast<std::int32_t>(item.value2), static_cast<std::int32_t>(item.value4),
                           static_cast<std::int32_t>(item.value3), static_cast<std::int32_t>(item.value5)});
    }
}

void VeyGameConfig::UpdatePuzzleShopPropConfig(const PkgCS::CSStageItemShopNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    puzzleShopProps.clear();
    for (unsigned i = 0; i < ntf->itemsCount && i < 20; ++i) {
        const PkgCS::StageItemShop& item = ntf->items[i];
        PuzzleShopPropData row{static_cast<std::int32_t>(item.itemId),
                               static_cast<std::int32_t>(item.value1),
                               static_cast<std::int32_t>(item.value2),
                               {},
                               {}};
        // Index p ties a pack's count to its price, so both arrays must be filled in the same
        // order.
        for (int p = 0; p < 3; ++p) {
            row.packCounts[p] = static_cast<std::int32_t>(item.values1[p]);
            row.packPrices[p] = static_cast<std::int32_t>(item.values2[p]);
        }
        puzzleShopProps.push_back(row);
    }
}

void VeyGameConfig::UpdatePuzzleBuyStepConfig(const PkgCS::CSBuyLastStepCfgNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    puzzleBuySteps.clear();
    for (unsigned i = 0; i < ntf->configsCount && i < 32; ++i) {
        const PkgCS::BuyLastStepConfig& config = ntf->configs[i];
        // The same folding as in LoadBuyLastStepConfig, so offers are found under the same kind
        // whether they came from the table or from a message.
        const std::int32_t kind = config.value1 == 2 ? 0 : static_cast<std::int32_t>(config.value1);
        std::vector<PuzzleBuyStepData> offers;
        // The three lists run in parallel: entry j takes its currency, price and amount from
        // position j of list1, list2 and list3. entryCount decides how many are used; prices are
        // not tested here.
        for (unsigned j = 0; j < config.entryCount && j < 5; ++j) {
            offers.push_back(PuzzleBuyStepData{kind, static_cast<std::int32_t>(config.list1[j]),
                                               static_cast<std::int32_t>(config.list2[j]),
                                               static_cast<std::int32_t>(config.list3[j])});
        }
        // A kind without entries gets no key at all.
        if (!offers.empty()) {
            puzzleBuySteps.emplace(kind, offers);
        }
    }
}

void VeyGameConfig::UpdatePuzzleStageScoreConfig(const PkgCS::CSStageScoreDataNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    // The row starts zeroed, and rowId stays 0 because the message brings no value for it.
    StageScoreData row{};
    for (int i = 0; i < 16; ++i) {
        row.params[i] = static_cast<std::int32_t>(ntf->scoreValues[i]);
    }
    // The loop filled positions 0 to 15; these four single values complete the 20 parameters.
    row.params[16] = static_cast<std::int32_t>(ntf->value1);
    row.params[17] = static_cast<std::int32_t>(ntf->value2);
    row.params[18] = static_cast<std::int32_t>(ntf->value3);
    row.params[19] = static_cast<std::int32_t>(ntf->value4);
    // One row replaces whatever the table had loaded.
    stageScores.assign(1, row);
}

void VeyGameConfig::UpdatePuzzleFirstPassRewardCfg(const PkgCS::CSStageFirstPassRewardCfgNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    // A zero value2 starts a new list and any other value adds to the current one, so a list can
    // span messages: 40 stages fit as 32 rows with value2 at 0, then 8 more with it at 1.
    if (ntf->value2 == 0) {
        firstPassRewards.clear();
    }
    for (unsigned i = 0; i < ntf->rewardsCount && i < 32; ++i) {
        const PkgCS::StageFirstPassRewardCfg& reward = ntf->rewards[i];
        const std::uint32_t values[6] = {reward.value1, reward.value2, reward.value3,
                                         reward.value4, reward.value5, reward.value6};
        PuzzleFirstPassRewardCfg row{static_cast<std::int32_t>(reward.stageId), {}};
        for (int k = 0; k < 6; ++k) {
            row.reward[k] = static_cast<std::int32_t>(values[k]);
        }
        firstPassRewards.push_back(row);
    }
}

void VeyGameConfig::UpdatePuzzleStageBonus(const PkgCS::CSStageMoneyNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    for (unsigned i = 0; i < ntf->entriesCount && i < 100; ++i) {
        const PkgCS::StageMoneyData& entry = ntf->entries[i];
        const std::int32_t stageId = static_cast<std::int32_t>(entry.value1);
        // Assignment overwrites an existing stage, where emplace would keep the old gold. Stages
        // the message does not name keep their values.
        puzzleStageBonuses[stageId] = PuzzleStageBonusData{stageId, static_cast<std::int32_t>(entry.value2),
                                                           static_cast<std::int32_t>(entry.value3)};
    }
}

void VeyGameConfig::UpdatePuzzleBonus(const PkgCS::CSStageMoneyAdditionNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    for (unsigned i = 0; i < ntf->entriesCount && i < 20; ++i) {
        const PkgCS::StageMoneyAdditionData& entry = ntf->entries[i];
        const std::int32_t id = static_cast<std::int32_t>(entry.value1);
        auto found = puzzleBonuses.find(id);
        if (found == puzzleBonuses.end()) {
            // An id that the table lacks starts with empty texts; taking the iterator from emplace
            // lets both cases share the lines below.
            found = puzzleBonuses.emplace(id, PuzzleBonusData{id, std::string(), std::string(), 0, 0}).first;
        }
        found->second.bonusId = id;
        // Only the factor is refreshed, so the texts and bonusExtra loaded from the table survive.
        found->second.factor = static_cast<std::int32_t>(entry.value3);
    }
}

void VeyGameConfig::UpdateWeekGameEnterTimeConfig(const PkgCS::CSWeekMatchTimeNtf* ntf) {
    // The window is passed on through a callback, and no member of this class changes. The null
    // tests must come first, since the call reads the message; a missing or refusing callback also
    // skips the log.
    if (ntf == nullptr || ConfigCenter::sPlayerWeekGameWindow == nullptr ||
        !ConfigCenter::sPlayerWeekGameWindow(ntf->startTime, ntf->endTime, ntf->weekGameId, ntf->maxStageId)) {
        return;
    }
    ubxLog("VeyGameConfig::UpdateWeekGameEnterTimeConfig StartTime:%" PRIu64 " EndTime:%" PRIu64
           ", WeekGameID:%u,MaxStageID:%u",
           ntf->startTime, ntf->endTime, ntf->weekGameId, ntf->maxStageId);
}

}  // namespace VeyGame
