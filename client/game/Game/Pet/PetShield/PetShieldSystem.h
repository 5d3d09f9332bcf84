#pragma once

#include <cstdint>

class Zo2DSActorRef;
class ZoGUIControl;

namespace VeyGame {

// One shield level; the table questions read the local shield table by its id.
class PetShield {
public:
    // Seconds from the table's tenths; -1.0 for an id the table does not know.
    float GetDropDyeTime() const;
    float GetDropDyeIntervalTime() const;
    float GetDyeTime() const;
    float GetDyeAddTime() const;
    float GetDropLockTime() const;
    float GetDropLockIntervalTime() const;
    float GetLockTime() const;
    float GetLockAddTime() const;
    // Counts; -1 for an id the table does not know.
    std::int32_t GetDyeCountLimit() const;
    std::int32_t GetLockCount() const;
    std::int32_t GetLockCountLimit() const;

    // The shield's level, its key in the shield table.
    std::int32_t mId = -1;
    std::int32_t mValue = -1;
    std::int32_t mCurValue = -1;

private:
    float Seconds(int column) const;
    std::int32_t Count(int column) const;
};

// What the request hub hands the shield model: the shield notification and the upgrade results.
class PetShieldCallBack {
public:
    virtual void OnShieldUpgradeNtf(int level, int value, int c, int nextValue) = 0;
    virtual void OnShieldUpgradeSuccess() = 0;
    virtual void OnShieldUpgradeFailure(int code, unsigned reqId) = 0;

protected:
    // The owner deletes the system itself, never through this interface.
    ~PetShieldCallBack() = default;
};

// The player's shield records (previous, current, next and top level) and the paid upgrade. The
// player model owns it; only a shield notification changes the records.
class PetShieldSystem : public PetShieldCallBack {
public:
    // Knows only the top level of the shield table until the first notification.
    PetShieldSystem();
    PetShieldSystem(const PetShieldSystem&) = delete;
    PetShieldSystem& operator=(const PetShieldSystem&) = delete;

    // Sends the upgrade with the serial in flight (taken on the first attempt); the request id.
    std::uint32_t ReqShieldUpgrade();
    // The shield's frame of "shield" as the control's picture (six levels share one); nothing for
    // an id of 0 or less.
    static void SetPicWithShieldAvatar(ZoGUIControl* control, std::int32_t shieldId);
    // The same frame name in frameFile of "UI/Sprite/Menu/", which holds the shields drawn at another size.
    static void SetPicWithShieldAvatar(ZoGUIControl* control, std::int32_t shieldId, const char* frameFile);
    // Fills the records; GameEvent_PetShieldUpgraded to the entity manager.
    void OnShieldUpgradeNtf(int level, int value, int c, int nextValue) override;
    // Game event 767 to the entity manager and the GUI manager.
    void OnShieldUpgradeSuccess() override;
    // A time-out keeps the serial for the repeat; GameEvent_PetShieldUpgradeFailed to the entity manager.
    void OnShieldUpgradeFailure(int code, unsigned reqId) override;

    PetShield mPrevious;
    PetShield mCurrent;
    // Id 0 at the top level.
    PetShield mNext;
    PetShield mMax;
    PetShield mSpare;
    // The serial of the upgrade in flight, 0: none.
    std::uint32_t mSerial = 0;
    // The last notification's four words, as received.
    std::int32_t mLastNtf[4] = {0, 0, 0, 0};

    // Turns a shield or pet picture about a point across its width: the actor's horizontal pivot
    // goes to (fraction - 0.5) x its local width. Defined with the battle's PvP actors, its only
    // callers, so that the player model needs no sprite library.
    static void RotateActorHorizonal(Zo2DSActorRef* actor, float fraction);
};

}  // namespace VeyGame
