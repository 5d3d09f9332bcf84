/*
 * Keeps the signed-in player's pet skills and grids in maps ordered by id, and merges the server's
 * configuration into the local pet-skill tables. The skill configuration creates the skill
 * entries; skill lists and single changes then only update entries that exist, so the
 * configuration has to come first. Grids store just a skill id and resolve it through their owning
 * system, and whether they are open depends on the current pet's level at the moment of asking.
 * Each request holds a serial or mark until its result callback settles it. The weekly free skill
 * is laid over a grid by index and leaves the grid's own skill in place.
 */
#include "PetSkillSystem.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "AttributeRecords.h"
#include "ConfigCenter.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PetRecords.h"
#include "PetSystem.h"
#include "Player.h"
#include "RequestSerial.h"
#include "Services/PetService.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kTimeOut = 10001;

PetSkillConfig* Tables() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr; }

PetSkillSystem* Skills() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSkillSystem() : nullptr;
}

// The level of the pet in the first attack-queue slot, 0 without one.
std::int32_t CurrentPetLevel() {
    // Without a signed-in player or pet system the level is 0, so only grids whose opening level
    // is 0 or less count as open.
    Player* player = SignedInPlayer();
    const PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets == nullptr) return 0;
    return pets->GetPetLevel(pets->GetAttackQueue().GetEquiptPet(0));
}

// Takes a serial on the first attempt; a time-out keeps it for the repeat.
std::uint32_t Serial(std::uint32_t& serial) {
    // With 0 stored, a new serial such as 41 is taken and written back through the reference.
    // After a time-out the failure callback leaves 41 in place and the next call returns it again;
    // any other result resets it to 0, so the next call takes a new one.
    if (serial == 0) serial = RequestSerial::Take();
    return serial;
}

}  // namespace

// ---- PetSkill ----

std::int32_t PetSkill::GetMaxSkillLevel() const {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillMaxLevel(id) : -1;
}

std::int32_t PetSkill::GetSkillExpForUpgrad() const { return PetSkillSystem::GetSkillExpForUpgrad(id, level); }

std::string PetSkill::GetSkillName() const {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillName(id) : std::string();
}

std::string PetSkill::GetSkillDetail() const { return PetSkillSystem::GetSkillDetail(id, level); }

PetSkillEffect* PetSkill::GetSkillEffect() const {
    PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillEffect(id, level) : nullptr;
}

std::string PetSkill::GetSkillClass() const {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillClass(id) : std::string();
}

// Goes through GetPetSkillGridCount, so a skill held in a fourth or later grid is not reported as
// selected. The id check keeps an entry with id 0 from matching empty grids, which also hold 0.
bool PetSkill::IsSelect() const {
    const PetSkillSystem* skills = Skills();
    if (skills == nullptr || id <= 0) return false;
    for (std::int32_t i = 0; i < skills->GetPetSkillGridCount(); ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        if (grid != nullptr && grid->GetSkillId() == id) return true;
    }
    return false;
}

// ---- PetSkillGrid ----

std::int32_t PetSkillGrid::GetOpenLevelReq() const {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillGridOpenLevel(mGridId) : -1;
}

// Computed on each call, so a change of the first attack pet can open or close grids with no
// message about them. Without tables the required level is -1, which even level 0 reaches.
bool PetSkillGrid::IsOpen() const { return CurrentPetLevel() >= GetOpenLevelReq(); }

bool PetSkillGrid::HasPetSkill() const { return IsOpen() && mSkillId > 0 && GetPetSkill() != nullptr; }

const PetSkill* PetSkillGrid::GetPetSkill() const {
    // A default-built grid has no owner and so no skill. Grids stored by PetSkillSystem point back
    // at it, and that pointer holds because the system cannot be copied.
    return mOwner != nullptr ? mOwner->GetPetSkillById(mSkillId) : nullptr;
}

// ---- Look-ups ----

PetSkill* PetSkillSystem::GetPetSkillById(std::int32_t id) {
    auto it = mSkills.find(id);
    return it != mSkills.end() ? &it->second : nullptr;
}

const PetSkill* PetSkillSystem::GetPetSkillById(std::int32_t id) const {
    auto it = mSkills.find(id);
    return it != mSkills.end() ? &it->second : nullptr;
}

PetSkill* PetSkillSystem::GetPetSkillByIndex(std::int32_t i) {
    if (i < 0 || i >= GetPetSkillCount()) return nullptr;
    auto it = mSkills.begin();
    std::advance(it, i);
    return &it->second;
}

std::int32_t PetSkillSystem::GetPetSkillGridCount() const {
    // Three is the limit for the pages, not for storage: mGrids may hold more, and
    // GetCarriedGridCount has its own limit of four.
    return std::min(kMaxGrids, static_cast<std::int32_t>(mGrids.size()));
}

PetSkillGrid* PetSkillSystem::GetPetSkillGridByIndex(std::int32_t i) {
    // Checked against the whole map rather than GetPetSkillGridCount, because
    // GetCarrySkillsWithWeekFree also needs index 3.
    if (i < 0 || i >= static_cast<std::int32_t>(mGrids.size())) return nullptr;
    auto it = mGrids.begin();
    std::advance(it, i);
    return &it->second;
}

const PetSkillGrid* PetSkillSystem::GetPetSkillGridByIndex(std::int32_t i) const {
    return const_cast<PetSkillSystem*>(this)->GetPetSkillGridByIndex(i);
}

std::int32_t PetSkillSystem::GetOpenSkillGridCount() const {
    std::int32_t open = 0;
    for (std::int32_t i = 0; i < GetPetSkillGridCount(); ++i) {
        // No null check is needed, since the count never exceeds the map's size and each index
        // below it exists.
        if (GetPetSkillGridByIndex(i)->IsOpen()) ++open;
    }
    return open;
}

// Walks the whole map, so with five open grids it returns five ids where GetOpenSkillGridCount
// gives 3.
std::vector<std::int32_t> PetSkillSystem::GetOpenPetSkillGridIdList() const {
    std::vector<std::int32_t> ids;
    for (const auto& entry : mGrids) {
        if (entry.second.IsOpen()) ids.push_back(entry.first);
    }
    return ids;
}

std::int32_t PetSkillSystem::GetLearnPetSkillPrice() const {
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    return config != nullptr ? config->GetKernelDataByKey(31) : -1;
}

// With no skills at all the answer is true. A skill with an unknown maximum of -1 never fails the
// test, as even level 0 is not below -1.
bool PetSkillSystem::IsAllPetSkillLevelMax() const {
    for (const auto& entry : mSkills) {
        if (entry.second.level < entry.second.GetMaxSkillLevel()) return false;
    }
    return true;
}

std::int32_t PetSkillSystem::GetSkillExpForUpgrad(std::int32_t id, std::int32_t level) {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillExpForUpGrade(id, level) : -1;
}

std::string PetSkillSystem::GetSkillDetail(std::int32_t id, std::int32_t level) {
    const PetSkillConfig* tables = Tables();
    return tables != nullptr ? tables->GetSkillDetail(id, level) : std::string();
}

// ---- Requests ----

std::uint32_t PetSkillSystem::LearnPetSkill(LearnSkillType) {
    const std::uint32_t serial = Serial(mLearnSerial);
    return HubPets().ReqLearnPetSkill(static_cast<int>(serial));
}

std::uint32_t PetSkillSystem::ExPetSkillList(std::vector<int> skillIds) {
    // The mark is not sent with the request; it only records that a grid change is in flight until
    // a result callback clears it.
    Serial(mGridChangeMark);
    return HubPets().ReqExPetSkillList(GetOpenPetSkillGridIdList(), skillIds);
}

std::uint32_t PetSkillSystem::UpgradePetSkill(std::int32_t skillId) {
    const std::uint32_t serial = Serial(mUpgradeSerial);
    return HubPets().ReqUpgradePetSkill(static_cast<int>(serial), skillId);
}

void PetSkillSystem::OnLearnPetSkillSuccess(int value) {
    mLearnSerial = 0;
    PostPetGuiEventValue(GameEvent_PetSkillLearnt, value);
}

void PetSkillSystem::OnLearnPetSkillFailure(int code, unsigned) {
    if (code != kTimeOut) mLearnSerial = 0;
    PostPetGuiEventValue(GameEvent_PetSkillLearnFailed, code);
}

// Clears the mark and tells the pages, but moves no skill: the grids take their new contents from
// OnPetSkillGridListNtf.
void PetSkillSystem::OnExPetSkillListSuccess() {
    mGridChangeMark = 0;
    PostPetGuiEvent(GameEvent_PetSkillGridsChanged);
}

void PetSkillSystem::OnExPetSkillListFailure(int code, unsigned) {
    if (code != kTimeOut) mGridChangeMark = 0;
    PostPetGuiEventValue(GameEvent_PetSkillGridChangeFailed, code);
}

// The level and experience in mSkills are not touched here; OnPetSkillChangeNtf and
// OnPetSkillListNtf bring those. The two reply words are only passed on to the pages.
void PetSkillSystem::OnUpgradePetSkillSuccess(int value1, int value2) {
    mUpgradeSerial = 0;
    std::int32_t words[2] = {value1, value2};
    PostPetGuiEvent(GameEvent_PetSkillUpgraded, words);
}

void PetSkillSystem::OnUpgradePetSkillFailed(int code, unsigned) {
    if (code != kTimeOut) mUpgradeSerial = 0;
    PostPetGuiEventValue(GameEvent_PetSkillUpgradeFailed, code);
}

// ---- Weekly free skill ----

void PetSkillSystem::SetPetAttr(const PkgCS::petattr& record) { mPetAttr = PetAttr::From(record); }

// The free skill is carried at its maximum level, read from the tables as they stand now; a later
// configuration message does not refresh it. mWeekSlot is left alone too, so a suitable grid for a
// new skill is found only when EnableWeekFreeSkill runs again.
void PetSkillSystem::SetWeekFreeSkillInfo(const PkgCS::weekfreefullskilldata& data) {
    mWeekSkillId = static_cast<std::int32_t>(data.skillId);
    mWeekValue = static_cast<std::int32_t>(data.value3);
    const PetSkillConfig* tables = Tables();
    mWeekSkillLevel = tables != nullptr ? tables->GetSkillMaxLevel(mWeekSkillId) : -1;
    PostPetGuiEvent(GameEvent_WeekFreeSkill);
}

std::int32_t PetSkillSystem::GetCarriedGridCount() const {
    return std::min(kMaxCarriedGrids, static_cast<std::int32_t>(mGrids.size()));
}

// Closed and empty grids are skipped, so a position in the result need not equal the grid index.
// With open grids holding skill 5 at level 3 and skill 8, mWeekSlot 1 and free skill 12 at level
// 10, the result is {5, 3}, {12, 10}: skill 8 sits out but stays in its grid.
std::vector<SkillInfo> PetSkillSystem::GetCarrySkillsWithWeekFree() const {
    std::vector<SkillInfo> carried;
    // A round plays the skill of every grid up to four; the pages show three.
    for (std::int32_t i = 0; i < GetCarriedGridCount(); ++i) {
        const PetSkillGrid* grid = GetPetSkillGridByIndex(i);
        // Tested before the weekly slot, so a closed grid does not carry the free skill either.
        if (grid == nullptr || !grid->IsOpen()) continue;
        if (i == mWeekSlot) {
            carried.push_back({mWeekSkillId, mWeekSkillLevel});
        } else if (const PetSkill* skill = GetPetSkillById(grid->GetSkillId())) {
            carried.push_back({skill->id, skill->level});
        }
    }
    return carried;
}

std::int32_t PetSkillSystem::EnableWeekFreeSkill(bool on) {
    // The slot is chosen once, here, and is not moved when the grids change later; calling again
    // with true chooses anew.
    mWeekSlot = on ? ProvidedSuitableSlotForWeekFreeSkill() : -1;
    return mWeekSlot;
}

// Tries three choices in order: the grid already holding the same skill, the lowest open grid
// without a usable skill, then the highest grid with one. With free skill 12 and open grids
// holding 7, nothing and 9, the answer is 1; if the middle grid held 8, it would be 2. Only the
// first three grids are considered, although a round carries up to four.
std::int32_t PetSkillSystem::ProvidedSuitableSlotForWeekFreeSkill() const {
    const std::int32_t count = GetPetSkillGridCount();
    for (std::int32_t i = 0; i < count; ++i) {
        // Comes first so that the free skill replaces the player's own copy instead of being
        // carried beside it.
        if (GetPetSkillGridByIndex(i)->GetSkillId() == mWeekSkillId) return i;
    }
    if (count == 0) return -1;
    for (std::int32_t i = 0; i < count; ++i) {
        const PetSkillGrid* grid = GetPetSkillGridByIndex(i);
        // HasPetSkill is also false for a skill id that mSkills does not contain, so such a grid
        // counts as free.
        if (grid->IsOpen() && !grid->HasPetSkill()) return i;
    }
    for (std::int32_t i = count - 1; i >= 0; --i) {
        if (GetPetSkillGridByIndex(i)->HasPetSkill()) return i;
    }
    return -1;
}

// ---- Notifications ----

void PetSkillSystem::UpdateSkill(std::int32_t id, std::int32_t level, std::int32_t exp) {
    // Uses find rather than operator[], so a message cannot add a skill the configuration has not
    // created. Only level and experience change; displayValue stays as the configuration set it.
    auto it = mSkills.find(id);
    if (it == mSkills.end()) return;
    it->second.level = level;
    it->second.exp = exp;
}

void PetSkillSystem::OnPetSkillChangeNtf(PkgCS::CSPetSkillChangeNtf* ntf) {
    if (ntf == nullptr) return;
    UpdateSkill(static_cast<std::int32_t>(ntf->skill.skillId), static_cast<std::int32_t>(ntf->skill.skillLevel),
                static_cast<std::int32_t>(ntf->skill.skillValue));
}

// The list comes in pages, gathered in mIncomingSkills and applied once the count reaches the
// total. For a total of 45 in pages of 20, 20 and 5, the first two return early at 20 and 40 and
// the third applies everything. Skills the list leaves out keep their present level.
void PetSkillSystem::OnPetSkillListNtf(PkgCS::CSPetSkillListNtf* ntf) {
    if (ntf == nullptr) return;
    // Page 0 starts a new transfer and discards whatever an unfinished one had gathered.
    if (ntf->pageIndex == 0) {
        mIncomingSkills.clear();
        mSkillsReceived = 0;
    }
    const std::size_t count = std::min<std::size_t>(ntf->skillCount, 20);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::CSPetSkill& entry = ntf->skills[i];
        const std::int32_t id = static_cast<std::int32_t>(entry.skillId);
        // The displayValue of 0 is only a filler: UpdateSkill takes nothing but level and
        // experience from these entries.
        mIncomingSkills[id] =
            PetSkill(id, static_cast<std::int32_t>(entry.skillLevel), static_cast<std::int32_t>(entry.skillValue), 0);
    }
    mSkillsReceived += ntf->skillCount;
    if (mSkillsReceived < ntf->totalCount) return;
    // Skills the configuration does not name are dropped.
    for (const auto& entry : mIncomingSkills) UpdateSkill(entry.first, entry.second.level, entry.second.exp);
    mIncomingSkills.clear();
    mSkillsReceived = 0;
}

void PetSkillSystem::OnPetSkillGridListNtf(PkgCS::CSPetSkillGridListNtf* ntf) {
    if (ntf == nullptr) return;
    // Empties each known grid first, since a grid the message leaves out must not keep its former
    // skill. The grids stay in the map under their ids.
    for (auto& entry : mGrids) entry.second = PetSkillGrid(this, 0, entry.first);
    const std::size_t count = std::min<std::size_t>(ntf->gridCount, 5);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t gridId = static_cast<std::int32_t>(ntf->grids[i].gridId);
        mGrids[gridId] = PetSkillGrid(this, static_cast<std::int32_t>(ntf->grids[i].skillId), gridId);
    }
}

// Paged like the skill list. The finished set is merged into the local skill table and then resets
// the player's skills, so the skill list has to follow it to restore levels and experience.
void PetSkillSystem::OnPetSkillCfgNtf(PkgCS::CSPetSkillCfgNtf* ntf) {
    if (ntf == nullptr) return;
    if (ntf->pageIndex == 0) {
        mIncomingSkillCfgs.clear();
        mSkillCfgsReceived = 0;
    }
    const std::size_t count = std::min<std::size_t>(ntf->skillCount, 20);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::CSPetSkillCfgInfo& info = ntf->skills[i];
        SkillCfgEntry entry;
        entry.skillId = static_cast<std::int32_t>(info.skillId);
        entry.maxLevel = static_cast<std::int32_t>(info.value1);
        entry.spare = static_cast<std::int32_t>(info.value2);
        entry.displayValue = static_cast<std::int32_t>(info.value3);
        mIncomingSkillCfgs[entry.skillId] = entry;
    }
    mSkillCfgsReceived += ntf->skillCount;
    if (mSkillCfgsReceived < ntf->totalCount) return;

    if (PetSkillConfig* tables = Tables()) {
        std::map<std::int32_t, SkillCfg>& rows = tables->Skills();
        for (const auto& entry : mIncomingSkillCfgs) {
            auto row = rows.find(entry.first);
            if (row == rows.end()) {
                SkillCfg fresh;
                // Zeroes the fields the message does not supply. A row that already exists skips
                // this and keeps its other local values, with only maxLevel and value1
                // overwritten.
                std::memset(&fresh, 0, sizeof fresh);
                fresh.skillId = entry.first;
                row = rows.emplace(entry.first, fresh).first;
            }
            row->second.maxLevel = entry.second.maxLevel;
            row->second.value1 = entry.second.displayValue;
        }
    }
    mSkillCfgs = mIncomingSkillCfgs;
    mIncomingSkillCfgs.clear();
    mSkillCfgsReceived = 0;
    // A new configuration leaves every skill unlearnt until the next skill list.
    for (const auto& entry : mSkillCfgs) {
        // Creates missing skills and overwrites existing ones in place. Map nodes do not move, so
        // a PetSkill pointer obtained earlier stays valid but now shows level 0.
        mSkills[entry.first] = PetSkill(entry.first, 0, 0, entry.second.displayValue);
    }
}

// Gathers pages of rows keyed by skill and level, then spreads each finished row over three local
// tables under that same key: conditions, effects and levels.
void PetSkillSystem::OnPetSkillLevelCfgNtf(PkgCS::CSPetSkillLevelCfgNtf* ntf) {
    if (ntf == nullptr) return;
    if (ntf->pageIndex == 0) {
        mIncomingLevelCfgs.clear();
        mLevelCfgsReceived = 0;
    }
    const std::size_t count = std::min<std::size_t>(ntf->rowCount, 50);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::PetSkillLevelCfgInfo& info = ntf->rows[i];
        LevelCfgEntry entry;
        entry.skillId = static_cast<std::int32_t>(info.skillId);
        entry.level = static_cast<std::int32_t>(info.skillLevel);
        // The nineteen array values fill words[0] to words[18], and the two separate fields follow
        // at 19 and 20, so that one index rule covers the whole record.
        for (int k = 0; k < 19; ++k) entry.words[k] = static_cast<std::int32_t>(info.values[k]);
        entry.words[19] = static_cast<std::int32_t>(info.value20);
        entry.words[20] = static_cast<std::int32_t>(info.value21);
        mIncomingLevelCfgs[KeyForIdLevel{entry.skillId, entry.level}] = entry;
    }
    mLevelCfgsReceived += ntf->rowCount;
    if (mLevelCfgsReceived < ntf->totalCount) return;

    if (PetSkillConfig* tables = Tables()) {
        for (const auto& item : mIncomingLevelCfgs) {
            const LevelCfgEntry& e = item.second;
            // Word k of the record is e.words[k - 2].
            auto w = [&e](int k) { return e.words[k - 2]; };

            PetSkillCondition condition;
            std::memset(&condition, 0, sizeof condition);
            condition.skillId = e.skillId;
            condition.level = e.level;
            // Takes words 3 to 10; the condition's last two values come from the end of the
            // record, words 21 and 22. The whole condition row is replaced, unlike the level row
            // further down.
            for (int k = 0; k < 8; ++k) condition.values[k] = w(3 + k);
            condition.values[8] = w(21);
            condition.values[9] = w(22);
            tables->Conditions()[item.first] = condition;

            auto& effects = tables->Effects();
            const bool existed = effects.count(item.first) != 0;
            PetSkillEffect effect;
            std::memset(&effect, 0, sizeof effect);
            effect.skillId = e.skillId;
            effect.level = e.level;
            for (int k = 0; k < 8; ++k) effect.values[k] = w(11 + k);
            effect.values[8] = w(19);
            effect.values[9] = w(20);
            effect.values[10] = existed ? w(12) : 0;
            effects[item.first] = effect;

            auto& levels = tables->Levels();
            // The level row is updated in place, so fields other than the id, the level and the
            // next level's experience survive; a new row starts zeroed.
            auto row = levels.find(item.first);
            if (row == levels.end()) {
                PetSkillLevelCfg fresh;
                std::memset(&fresh, 0, sizeof fresh);
                row = levels.emplace(item.first, fresh).first;
            }
            row->second.skillId = e.skillId;
            row->second.level = e.level;
            row->second.nextLevelExp = w(2);
        }
    }
    // Kept even when no local table was available to merge into.
    mLevelCfgs = mIncomingLevelCfgs;
    mIncomingLevelCfgs.clear();
    mLevelCfgsReceived = 0;
}

// Arrives in one piece, without pages. The grids it creates or resets hold skill 0 until a grid
// list fills them, so that list has to come afterwards.
void PetSkillSystem::OnPetSkillGridCfgNtf(PkgCS::CSPetSkillGridCfgNtf* ntf) {
    if (ntf == nullptr) return;
    const std::size_t count = std::min<std::size_t>(ntf->gridCount, 5);
    for (std::size_t i = 0; i < count; ++i) {
        mGridCfgs[static_cast<std::int32_t>(ntf->grids[i].gridId)] = static_cast<std::int32_t>(ntf->grids[i].value);
    }
    // A grid configuration empties the grids it names.
    for (const auto& entry : mGridCfgs) mGrids[entry.first] = PetSkillGrid(this, 0, entry.first);
}

}  // namespace VeyGame
