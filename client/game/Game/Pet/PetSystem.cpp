/*
 * Fills the pet tables from notifications, answers look-ups over them, and sends pet requests
 * whose outcomes come back as callbacks. Species, owned pets and level rows arrive in pages: page
 * 0 restarts the count, and the running count decides when the completion event goes out. Look-ups
 * join the tables, from pet id to type id and level and from there to the species and level rows,
 * and fall back to a neutral value when a link is missing. A summon serial or synthesis request id
 * is held from the request until a callback settles it.
 */
#include "PetSystem.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "AttributeRecords.h"
#include "ConfigCenter.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PageHooks.h"
#include "PetEvents.h"
#include "PetRecords.h"
#include "RequestSerial.h"
#include "VeyGameConfig.h"
#include "ZoGUIControl.h"

namespace VeyGame {

namespace {

// After this code the outcome of a request is unknown, so the failure callbacks keep its serial or
// mark; other codes settle it.
constexpr std::int32_t kTimeOut = 10001;
constexpr std::size_t kMaxMaterials = 20;
// Ten words of 32 bits, matching the ten that PetAttr::From copies; IsEverHavePet needs this limit
// to stay inside them.
constexpr PetTypeID kOwnedSpeciesBits = 320;

// A name may fill its array with no terminator; strnlen stops at N, so the copy never reads past
// the end.
template <std::size_t N>
std::string Text(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

// Gives -1 while there is no config centre or no config, so callers must deal with a negative
// value before using it.
std::int32_t KernelConstant(int key) {
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    return config != nullptr ? config->GetKernelDataByKey(key) : -1;
}

}  // namespace

PetAttr PetAttr::From(const PkgCS::petattr& record) {
    PetAttr attr;
    attr.flags = record.value1;
    for (int i = 0; i < 10; ++i) attr.ownedSpecies[i] = record.values[i];
    attr.freeGoldSummons = static_cast<std::int32_t>(record.value2);
    attr.freeDiamondSummons = static_cast<std::int32_t>(record.value3);
    attr.freeSkillLearns = static_cast<std::int32_t>(record.value4);
    return attr;
}

// ---- Look-ups ----

PetInfo* PetSystem::FindPetInfo(std::int32_t petId) {
    auto it = mPets.find(petId);
    return it != mPets.end() ? &it->second : nullptr;
}

// A slot may name a pet that mPets does not hold, for example before the owned list is complete;
// that gives 0 just like an empty slot.
PetTypeID PetSystem::GetFrontPetType() const {
    const std::int32_t id = mQueue.GetEquiptPet(0);
    if (id == -1) return 0;
    auto it = mPets.find(id);
    return it != mPets.end() ? it->second.typeId : 0;
}

PetSpecies* PetSystem::FindPetSpecies(PetTypeID type) {
    auto it = mSpecies.find(type);
    return it != mSpecies.end() ? &it->second : nullptr;
}

// Walks the map from its start, so the cost grows with i. Adding or removing a pet shifts the
// indices after it; keep the pet id, not the index, across changes.
PetInfo* PetSystem::GetPetInfoByIndex(std::int32_t i) {
    if (i < 0 || i >= GetPetCount()) return nullptr;
    auto it = mPets.begin();
    std::advance(it, i);
    return &it->second;
}

PetSpecies* PetSystem::GetPetSpeciesByIndex(std::int32_t i) {
    if (i < 0 || i >= GetPetSpeciesCount()) return nullptr;
    auto it = mSpecies.begin();
    std::advance(it, i);
    return &it->second;
}

// Erasing makes pointers to this pet from FindPetInfo or GetPetInfoByIndex invalid. The loop must
// end with the erase, because its iterator is gone too.
bool PetSystem::RemoveBackpackPet(std::int32_t petId) {
    for (auto it = mPets.begin(); it != mPets.end(); ++it) {
        if (it->second.petId == petId) {
            mPets.erase(it);
            return true;
        }
    }
    return false;
}

std::int32_t PetSystem::GetPetAvatarIndex(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    if (pet == mPets.end()) return -1;
    auto species = mSpecies.find(pet->second.typeId);
    return species != mSpecies.end() ? species->second.avatarIndex : -1;
}

std::int32_t PetSystem::GetPetLevel(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    return pet != mPets.end() ? pet->second.level : 0;
}

std::int32_t PetSystem::GetLevelUpExp(std::int32_t level) const {
    auto row = mLevels.find(level);
    return row != mLevels.end() ? row->second.levelUpExp : 0;
}

// With base attack 100 and growth 5, level 1 gives 100 and level 3 gives 100 + 2 x 5 = 110. An
// unknown species gives 0.
std::int32_t PetSystem::GetPetAttackPower(PetTypeID type, std::int32_t level) const {
    auto species = mSpecies.find(type);
    if (species == mSpecies.end()) return 0;
    return species->second.baseAttack + (level - 1) * species->second.attackGrow;
}

std::int32_t PetSystem::GetPetAttackPower(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    return pet != mPets.end() ? GetPetAttackPower(pet->second.typeId, pet->second.level) : 0;
}

std::int32_t PetSystem::GetPetAttackGrow(PetTypeID type) const {
    auto species = mSpecies.find(type);
    return species != mSpecies.end() ? species->second.attackGrow : 0;
}

// The species is required but the level row is optional: species 30 with row 20 gives 50, without
// the row 30, and an unknown species gives 0 even if the row exists.
std::int32_t PetSystem::GetSpeciesLevelMoneyAdd(PetTypeID type, std::int32_t level) const {
    auto species = mSpecies.find(type);
    if (species == mSpecies.end()) return 0;
    auto row = mLevels.find(level);
    return species->second.moneyAdd + (row != mLevels.end() ? row->second.moneyAdd : 0);
}

std::int32_t PetSystem::GetSpeciesLevelScoreAdd(PetTypeID type, std::int32_t level) const {
    auto species = mSpecies.find(type);
    if (species == mSpecies.end()) return 0;
    auto row = mLevels.find(level);
    return species->second.scoreAdd + (row != mLevels.end() ? row->second.scoreAdd : 0);
}

std::int32_t PetSystem::GetPetMoneyAdd(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    return pet != mPets.end() ? GetSpeciesLevelMoneyAdd(pet->second.typeId, pet->second.level) : 0;
}

std::int32_t PetSystem::GetPetScoreAdd(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    return pet != mPets.end() ? GetSpeciesLevelScoreAdd(pet->second.typeId, pet->second.level) : 0;
}

// Unlike the money and score bonuses, either part counts alone here: a missing species still
// leaves the level row's share, and the reverse.
std::int32_t PetSystem::GetPetProvidExp(std::int32_t petId) const {
    auto pet = mPets.find(petId);
    if (pet == mPets.end()) return 0;
    auto species = mSpecies.find(pet->second.typeId);
    auto row = mLevels.find(pet->second.level);
    return (species != mSpecies.end() ? species->second.provideExp : 0) +
           (row != mLevels.end() ? row->second.provideExp : 0);
}

std::int32_t PetSystem::GetPetStarLevel(PetTypeID type) const {
    auto species = mSpecies.find(type);
    return species != mSpecies.end() ? species->second.starLevel : 0;
}

// Tests the furthest stage first, since the bits can be set together: flags 0x19 hold all three
// bits and give stage 3, while 0x9 gives stage 2. Other bits do not affect the stage.
NEWBIESTAGE PetSystem::GetNewbieStage() const {
    if (mAttr.flags & 0x10u) return kNewbieStage3;
    if (mAttr.flags & 0x8u) return kNewbieStage2;
    if (mAttr.flags & 0x1u) return kNewbieStage1;
    return kNewbieStageNone;
}

bool PetSystem::IsEverHavePet(PetTypeID type) const {
    // Also keeps a negative type from reaching the division and shift below, where it would give a
    // negative index.
    if (type < 0 || type >= kOwnedSpeciesBits) return false;
    // Type 70 is word 70 / 32 = 2, bit 70 % 32 = 6.
    return ((mAttr.ownedSpecies[type / 32] >> (type % 32)) & 1u) != 0;
}

// Changes no flag itself: GetNewbieStage moves on only when SetPetAttr brings a new record.
void PetSystem::CompletePetNewbieStage(NEWBIESTAGE stage) {
    if (stage != kNewbieStage2 && stage != kNewbieStage3) return;
    // Only a lobby that already exists is told; it runs the prompts the next time it shows.
    if (PageHooks* pages = PageHooks::Get()) pages->RecheckLobbyPrompts();
}

// ---- Requests ----

std::int32_t PetSystem::GetSummonPrice(SummonPetType type) const {
    int key = 0;
    switch (type) {
        case 0:
            key = 28;
            break;
        case 1:
            key = 27;
            break;
        case 2:
            key = 32;
            break;
        default:
            return 0;
    }
    const std::int32_t price = KernelConstant(key);
    // A missing config ends up as 0 as well, so a price of 0 does not prove that the summon costs
    // nothing.
    return price < 0 ? 0 : price;
}

// Single and batch summons share this one serial. It is taken on the first request and handed out
// again until a result callback sets it back to 0.
std::uint32_t PetSystem::TakeSummonSerial() {
    // A serial survives only a time-out, so that the repeated summon is known as the same one.
    if (mSummonSerial == 0) mSummonSerial = RequestSerial::Take();
    return mSummonSerial;
}

std::uint32_t PetSystem::SummonPet(SummonPetType type) {
    const std::uint32_t serial = TakeSummonSerial();
    return GameNetHandler::GetInstance()->ReqSummonPet(static_cast<std::uint8_t>(type), serial);
}

std::uint32_t PetSystem::SummonBatchPet(SummonPetType type) {
    const std::uint32_t serial = TakeSummonSerial();
    return GameNetHandler::GetInstance()->ReqSummonBatchPet(static_cast<std::uint8_t>(type), serial);
}

// Leaves mQueue as it is; the slot's new state and pet are written when OnPetColumnNtf arrives.
std::uint32_t PetSystem::EquiptPet(std::int32_t slotId, std::int32_t petId) {
    if (!mQueue.IsOpened(slotId)) return 0;
    return GameNetHandler::GetInstance()->ReqPetColumnSet(petId, slotId, kPetColumnEquip, 0, -1, 0, 0, -1, 0);
}

std::uint32_t PetSystem::PetSynthesis(std::int32_t hostPetId, std::vector<std::int32_t>& materials) {
    if (materials.size() > kMaxMaterials) return 0;
    // Kept as a copy because the success callback brings only a request id, and the pets to remove
    // must be known then.
    mSynthesisMaterials = materials;
    const std::uint32_t id = GameNetHandler::GetInstance()->ReqPetSynthesis(hostPetId, materials);
    // The same synthesis asked again while it is under way does not go out (0): the one under way
    // stays the one whose answer counts.
    if (id != 0) mSynthesisRequest = id;
    return id;
}

// The event goes out even for an unknown species, then with voice index 0.
void PetSystem::OnNewPetBeBorn(PetTypeID type) {
    const PetSpecies* species = FindPetSpecies(type);
    PostPetGuiEventValue(GameEvent_NewPetShown, species != nullptr ? species->voiceIndex : 0);
}

// ---- Results ----

void PetSystem::OnSummonPetSuccess(int petId) {
    // Cleared before the event, so that a summon started while the event is handled takes a new
    // serial instead of repeating the finished one.
    mSummonSerial = 0;
    PostPetGuiEventValue(GameEvent_PetSummoned, petId);
}

void PetSystem::OnSummonPetFailure(int code, unsigned) {
    // After a time-out the summon may still have been carried out; keeping the serial lets the
    // next request repeat it rather than count as a second one.
    if (code != kTimeOut) mSummonSerial = 0;
    PostPetGuiEventValue(GameEvent_PetSummonFailed, code);
}

void PetSystem::OnSummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    mSummonSerial = 0;
    PostPetGuiEvent(GameEvent_PetBatchSummoned, reply);
}

void PetSystem::OnSummonBatchPetFailure(int code, unsigned) {
    if (code != kTimeOut) mSummonSerial = 0;
    PostPetGuiEventValue(GameEvent_PetBatchSummonFailed, code);
}

// Reports only that the request succeeded; the queue contents come separately through
// OnPetColumnNtf.
void PetSystem::OnAttackQueueSetSuccess() { PostPetGuiEvent(GameEvent_PetEquipped); }

void PetSystem::OnAttackQueueSetFailure(int code, unsigned) { PostPetGuiEventValue(GameEvent_PetEquipFailed, code); }

void PetSystem::OnPetSynthesisSucess(unsigned reqId) {
    // A late reply of an earlier synthesis must not take this one's materials.
    if (reqId != mSynthesisRequest) return;
    // The pets go before the event, so pages that redraw on it no longer find them in the
    // look-ups. An id that is already gone is passed over.
    for (std::int32_t petId : mSynthesisMaterials) RemoveBackpackPet(petId);
    // The event carries a pointer to the member list, which is emptied right after; a receiver
    // that needs the ids later must copy them.
    PostPetGuiEvent(GameEvent_PetSynthesized, &mSynthesisMaterials);
    mSynthesisMaterials.clear();
    mSynthesisRequest = 0;
}

void PetSystem::OnPetSynthesisFailure(int code, unsigned) {
    mSynthesisMaterials.clear();
    if (code != kTimeOut) mSynthesisRequest = 0;
    PostPetGuiEventValue(GameEvent_PetSynthesisFailed, code);
}

void PetSystem::OnPetRenameSuccess(int value) {
    mRenameMark = 0;
    PostPetGuiEventValue(GameEvent_PetRenamed, value);
}

// The rename, slot and backpack marks follow the summon serial's rule: success or a definite
// failure clears them, a time-out does not.
void PetSystem::OnPetRenameFailure(int code, unsigned) {
    if (code != kTimeOut) mRenameMark = 0;
    PostPetGuiEventValue(GameEvent_PetRenameFailed, code);
}

void PetSystem::OnAQSlotUnlockSuccess(int value) {
    mSlotUnlockMark = 0;
    PostPetGuiEventValue(GameEvent_PetSlotUnlocked, value);
}

void PetSystem::OnAQSlotUnlockFailure(int code, unsigned) {
    if (code != kTimeOut) mSlotUnlockMark = 0;
    PostPetGuiEventValue(GameEvent_PetSlotUnlockFailed, code);
}

// Neither backpack result posts an event; they only settle the mark.
void PetSystem::OnBackPackLevelUpSuccess() { mPackLevelUpMark = 0; }

void PetSystem::OnBackPackLevelUpFailure(int code, unsigned) {
    if (code != kTimeOut) mPackLevelUpMark = 0;
}

// ---- Notifications ----

void PetSystem::OnPetTypeListNtf(PkgCS::CSPetConfigListNtf* ntf) {
    if (ntf != nullptr) AddPetTypePage(*ntf);
}

void PetSystem::OnPetListNtf(PkgCS::CSPetListNtf* ntf) {
    if (ntf != nullptr) AddTmpPetListPage(*ntf);
}

void PetSystem::OnPetTypeLevelConfigNtf(PkgCS::CSPetLevelConfigListNtf* ntf) {
    if (ntf != nullptr) AddPetLevelConfPage(*ntf);
}

// Writes straight into the owned pets, adding the pet or replacing its whole entry, without going
// through the paged list.
void PetSystem::OnPetChangeNotify(PkgCS::CSPetChangeNtf* ntf) {
    if (ntf == nullptr) return;
    const PkgCS::PetInfo& pet = ntf->pet;
    std::string name = Text(pet.name);
    const std::int32_t petId = static_cast<std::int32_t>(pet.petId);
    AddPetInfo(petId, pet.petType, pet.level, static_cast<std::int32_t>(pet.exp), name);
    PostPetGuiEventValue(GameEvent_PetChanged, petId);
}

void PetSystem::OnPetColumnConfNtf(PkgCS::CSPetColConfigNtf* ntf) {
    if (ntf == nullptr) return;
    // The stated count is capped at five before it is used as a loop bound, so a larger number in
    // the message cannot drive the read further.
    const std::size_t count = std::min<std::size_t>(ntf->slotCount, 5);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::PetColConfig& slot = ntf->slots[i];
        mQueue.AddSlot(slot.slotIndex, slot.state, slot.value);
    }
}

void PetSystem::OnPetColumnNtf(PkgCS::CSPetColumnNtf* ntf) {
    if (ntf == nullptr) return;
    const std::size_t count = std::min<std::size_t>(ntf->columnCount, 5);
    std::int32_t equipped = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::PetColumn& column = ntf->columns[i];
        // Slots are addressed by the index in the message, not by their position in it.
        mQueue.SetSlotStateAndPetID(column.slotIndex, static_cast<SlotState>(column.state),
                                    static_cast<std::int32_t>(column.petId));
        if (column.state == kSlotEquipped) ++equipped;
    }
    // Replaces the old count instead of adding to it, so it covers just the columns of this
    // message: two equipped out of four sets it to 2.
    mQueue.mEquippedCount = equipped;
    PostPetGuiEvent(GameEvent_PetQueueChanged);
}

// Fills the live table page by page, so between page 0 and the last page look-ups see only part of
// the species. Wait for GameEvent_PetSpeciesComplete before relying on the whole table.
void PetSystem::AddPetTypePage(const PkgCS::CSPetConfigListNtf& ntf) {
    if (ntf.pageIndex == 0) {
        mSpecies.clear();
        mSpeciesReceived = 0;
    }
    const std::size_t count = std::min<std::size_t>(ntf.typeCount, 20);
    for (std::size_t i = 0; i < count; ++i) {
        PetSpecies species(ntf.types[i]);
        // Keyed by type id, so a species sent twice replaces its earlier entry.
        mSpecies[species.typeId] = species;
    }
    mSpeciesReceived += ntf.typeCount;
    // For a total of 45 sent as 20, 20 and 5, the count runs 20, 40, 45 and only the third page
    // gets past this line.
    if (mSpeciesReceived < ntf.totalCount) return;
    PostPetGuiEvent(GameEvent_PetSpeciesComplete);
    mSpeciesReceived = 0;
}

// Collects pages in mIncomingPets, apart from the pets in use, while the header values take effect
// with each page.
void PetSystem::AddTmpPetListPage(const PkgCS::CSPetListNtf& ntf) {
    if (ntf.pageIndex == 0) {
        // Drops what an unfinished earlier list left behind, so its pets do not mix with the new
        // ones.
        mIncomingPets.clear();
        mPetsReceived = 0;
    }
    mPackCapacity = ntf.value1;
    mHeaderB = ntf.value2;
    mHeaderC = ntf.value3;
    mHeaderD = ntf.value4;
    mHeaderE = ntf.value5;
    const std::size_t count = std::min<std::size_t>(ntf.petCount, 20);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::PetInfo& pet = ntf.pets[i];
        std::string name = Text(pet.name);
        AddTmpPetInfo(static_cast<std::int32_t>(pet.petId), pet.petType, pet.level, static_cast<std::int32_t>(pet.exp),
                      name);
    }
    mPetsReceived += ntf.petCount;
    // The owned pets stay as they are until the whole list has arrived.
    if (mPetsReceived < ntf.totalCount) return;
    // Replaces every owned pet, so PetInfo pointers obtained earlier are no longer valid; look the
    // pet up again by id. Pets absent from the new list disappear here.
    mPets = mIncomingPets;
    mIncomingPets.clear();
    PostPetGuiEvent(GameEvent_PetsComplete);
    mPetsReceived = 0;
}

void PetSystem::AddTmpPetInfo(std::int32_t petId, PetTypeID type, std::int32_t level, std::int32_t exp,
                              std::string& name) {
    mIncomingPets[petId] = PetInfo(petId, type, level, exp, name);
}

void PetSystem::AddPetInfo(std::int32_t petId, PetTypeID type, std::int32_t level, std::int32_t exp,
                           std::string& name) {
    mPets[petId] = PetInfo(petId, type, level, exp, name);
}

// Works on the live table like the species pages: until the last page, GetLevelUpExp can give 0
// for levels still to come.
void PetSystem::AddPetLevelConfPage(const PkgCS::CSPetLevelConfigListNtf& ntf) {
    if (ntf.pageIndex == 0) {
        mLevels.clear();
        mLevelsReceived = 0;
    }
    const std::size_t count = std::min<std::size_t>(ntf.rowCount, 50);
    for (std::size_t i = 0; i < count; ++i) {
        PetLevelConfigInfo row(ntf.rows[i]);
        // Keyed by the row's own level, so rows may come in any order.
        mLevels[row.level] = row;
    }
    mLevelsReceived += ntf.rowCount;
    if (mLevelsReceived < ntf.totalCount) return;
    PostPetGuiEvent(GameEvent_PetLevelsComplete);
    mLevelsReceived = 0;
}

}  // namespace VeyGame
