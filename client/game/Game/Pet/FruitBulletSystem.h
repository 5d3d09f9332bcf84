#pragma once

#include <cstdint>

class ZoGUIControl;

namespace VeyGame {

// What the request hub hands the fruit model: the fruit notification and the level-up results.
class FruitBulletCallBack {
public:
    virtual void OnFruitInfoNtf(int level, int attack, int nextCost, int nextAttack) = 0;
    virtual void OnFruitLevelUpSuccess() = 0;
    virtual void OnFruitLevelUpFailure(int code, unsigned reqId) = 0;
    virtual ~FruitBulletCallBack() = default;
};

// The fruit the pets fire: its level, attack power and next-level figures as the server sends
// them, and the paid level-up. The player model owns it.
class FruitBulletSystem : public FruitBulletCallBack {
public:
    // Stores the four values (the extra attack stays); GameEvent_FruitInfo.
    void OnFruitInfoNtf(int level, int attack, int nextCost, int nextAttack) override;
    // Sends the level-up with the serial in flight (taken on the first attempt); the request id.
    std::uint32_t FruitBulletLevelUp();
    void OnFruitLevelUpSuccess() override;
    // A time-out keeps the serial for the repeat; GameEvent_FruitLevelUpFailed with the code.
    void OnFruitLevelUpFailure(int code, unsigned reqId) override;
    std::int32_t GetCurLevelAvatarNameIndex() const { return mLevel; }
    // The bullet frame n of "fruit" in frameSlot of the control's fire animation.
    void SetAnimationWithFruitAvatar(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n);
    // The current level's bullet frame as the control's picture; the number is not used.
    void SetPicWithFruitAvatar(ZoGUIControl* control, std::int32_t n);
    std::int32_t GetFruitAvatar(std::int32_t n) const { return n; }
    // The attack power in rounds: the level's plus the level scene's extra.
    std::int32_t GetFruitAttackPower() const { return mAttackPower + mExtraAttack; }
    // The next attack power is 0 or -1 at the top level.
    bool IsTopLevel() const { return mNextAttackPower == 0 || mNextAttackPower == -1; }

    std::int32_t mLevel = 0;
    std::int32_t mAttackPower = 0;
    // Set and cleared by the level scene for the level being played.
    std::int32_t mExtraAttack = 0;
    std::int32_t mNextCost = 0;
    std::int32_t mNextAttackPower = 0;
    // The serial of the level-up in flight, 0: none.
    std::uint32_t mSerial = 0;
};

}  // namespace VeyGame
