/*
 * Answers timing and count questions about a shield level from the local table, and keeps the
 * player's shield records and the paid upgrade. The table getters look their row up again on each
 * call and keep no copy of it. An upgrade runs from ReqShieldUpgrade to a success or failure
 * callback, which settles the serial, while the previous, current and next records change only in
 * OnShieldUpgradeNtf.
 */
#include "PetShieldSystem.h"

#include "ConfigCenter.h"
#include "GameEvent.h"
#include "PetConfigTables.h"
#include "PetEvents.h"
#include "RequestSerial.h"
#include "Services/PetService.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kTimeOut = 10001;

// Columns of a shield row.
enum Column {
    // These values index ShieldData::values directly, so they must follow the table's layout;
    // index 2 has no name here.
    kId = 0,
    kValue = 1,
    kDropDyeTime = 3,
    kDropDyeInterval = 4,
    kDyeTime = 5,
    kDyeAddTime = 6,
    kDyeCountLimit = 7,
    kDropLockTime = 8,
    kDropLockInterval = 9,
    kLockCount = 10,
    kLockTime = 11,
    kLockAddTime = 12,
    kLockCountLimit = 13,
};

const PetShieldConfig* Table() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetShieldConfig() : nullptr;
}

bool Row(std::int32_t id, ShieldData& row) {
    const PetShieldConfig* table = Table();
    return table != nullptr && table->GetPetShieldData(id, row);
}

}  // namespace

// A stored 25 becomes 2.5 seconds; a missing table or row gives -1.0 without any division.
float PetShield::Seconds(int column) const {
    ShieldData row;
    return Row(mId, row) ? static_cast<float>(row.values[column]) / 10.0f : -1.0f;
}

std::int32_t PetShield::Count(int column) const {
    ShieldData row;
    return Row(mId, row) ? row.values[column] : -1;
}

float PetShield::GetDropDyeTime() const { return Seconds(kDropDyeTime); }
float PetShield::GetDropDyeIntervalTime() const { return Seconds(kDropDyeInterval); }
float PetShield::GetDyeTime() const { return Seconds(kDyeTime); }
float PetShield::GetDyeAddTime() const { return Seconds(kDyeAddTime); }
float PetShield::GetDropLockTime() const { return Seconds(kDropLockTime); }
float PetShield::GetDropLockIntervalTime() const { return Seconds(kDropLockInterval); }
float PetShield::GetLockTime() const { return Seconds(kLockTime); }
float PetShield::GetLockAddTime() const { return Seconds(kLockAddTime); }
std::int32_t PetShield::GetDyeCountLimit() const { return Count(kDyeCountLimit); }
std::int32_t PetShield::GetLockCount() const { return Count(kLockCount); }
std::int32_t PetShield::GetLockCountLimit() const { return Count(kLockCountLimit); }

// The top level is read just once, so the shield table has to be loaded before this object is
// built; otherwise mMax keeps its -1 values.
PetShieldSystem::PetShieldSystem() {
    ShieldData top;
    const PetShieldConfig* table = Table();
    if (table != nullptr && table->GetMaxPetShieldData(top)) {
        mMax.mId = top.values[kId];
        mMax.mValue = top.values[kValue];
        mMax.mCurValue = top.values[kValue];
    }
}

std::uint32_t PetShieldSystem::ReqShieldUpgrade() {
    if (mSerial == 0) mSerial = RequestSerial::Take();
    return HubPets().ReqShieldUpgrade(static_cast<int>(mSerial));
}

// The sign test works because a bitwise AND is negative only when both operands are: -1 and -1
// give next id 0, while -1 and 30 give 30 and so level + 1.
void PetShieldSystem::OnShieldUpgradeNtf(int level, int value, int c, int nextValue) {
    mLastNtf[0] = level;
    mLastNtf[1] = value;
    mLastNtf[2] = c;
    mLastNtf[3] = nextValue;
    mCurrent.mId = level;
    mCurrent.mValue = value;
    mCurrent.mCurValue = value;
    // Both last words negative: there is no higher level.
    mNext.mId = (c & nextValue) < 0 ? 0 : level + 1;
    mNext.mValue = nextValue;
    mNext.mCurValue = nextValue;
    // Level 5 has 4 as its previous level; level 1 has none below it and names itself.
    mPrevious.mId = level < 2 ? 1 : level - 1;
    ShieldData row;
    if (Row(mPrevious.mId, row)) {
        mPrevious.mValue = row.values[kValue];
        mPrevious.mCurValue = row.values[kValue];
    }
    PostPetEntityEvent(GameEvent_PetShieldUpgraded);
}

void PetShieldSystem::OnShieldUpgradeSuccess() {
    // Cleared before the events go out, so an upgrade requested in response takes a fresh serial.
    mSerial = 0;
    PostPetEntityEvent(GameEvent_PetShieldUpgradeAnswered);
    PostPetGuiPlainEvent(GameEvent_PetShieldUpgradeAnswered);
}

void PetShieldSystem::OnShieldUpgradeFailure(int code, unsigned) {
    // A refusal ends the upgrade: only a time-out leaves it to be repeated with the same serial.
    if (code != kTimeOut) mSerial = 0;
    PostPetEntityEvent(GameEvent_PetShieldUpgradeFailed);
}

}  // namespace VeyGame
