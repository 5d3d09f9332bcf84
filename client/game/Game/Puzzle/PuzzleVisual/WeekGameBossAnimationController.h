#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PanelType.h"
#include "RemoveLogic/WeekGame/WeekGameBossComputer.h"

namespace VeyGame {

class AnimationItem;

// What the boss figure (or the shield layer) plays.
enum BossAnimationType : std::int32_t {
    BOSS_ANIM_NONE = 0,
    BOSS_ANIM_IDLE = 1,
    BOSS_ANIM_ENTER = 2,
    BOSS_ANIM_CHARGE = 3,
    BOSS_ANIM_ATTACK = 4,
    BOSS_ANIM_HIT = 5,
    BOSS_ANIM_DIZZY = 6,
    BOSS_ANIM_DEFEAT = 7,
    BOSS_ANIM_DIZZY_HIT = 8,
    BOSS_ANIM_CHARGE_HIT = 9,
    BOSS_ANIM_ANGRY_IDLE = 10,
    BOSS_ANIM_ANGRY_CHARGE = 11,
    BOSS_ANIM_ANGRY_ATTACK = 12,
    BOSS_ANIM_ANGRY_HIT = 13,
    BOSS_ANIM_ANGRY_DIZZY = 14,
    BOSS_ANIM_ANGRY_DIZZY_HIT = 15,
    BOSS_ANIM_ANGRY_CHARGE_HIT = 16,
    BOSS_ANIM_SHIELD = 17,
    BOSS_ANIM_SHIELD_OFF = 18,
    BOSS_ANIM_SHIELD_HIT = 19,
};

// Draws the weekly-contest boss: a two-layer background behind the board, the boss figure and a
// shield layer over it. It keeps the boss's visible state, turns the rules' boss events into
// animations and queues them, one start per frame, so that a state change waits for a hit to end.
// Owns its four items; all stand on screen points and send no finish reports.
class WeekGameBossAnimationController {
public:
    // Page type of the level head-up display, which answers the position queries.
    static constexpr PanelType kHudPageType = PanelType_PuzzleGameUI;

    WeekGameBossAnimationController();
    ~WeekGameBossAnimationController();
    WeekGameBossAnimationController(const WeekGameBossAnimationController&) = delete;
    WeekGameBossAnimationController& operator=(const WeekGameBossAnimationController&) = delete;

    // The actor of a type and its loop flag; hits get a random variant digit 1 to 3.
    static void GetBossAnimationInfo(BossAnimationType type, std::string& name, bool& loop);

    // Resets the visible state, asks the display where the boss and its hit point stand, and puts
    // up an empty boss figure. The argument is not used.
    void InitBossAnimationItem(std::int32_t unused);
    void InitBackgroundAnimationItem();
    void ChangeBossAnimation(BossAnimationType type);
    void ChangeBossExtraAnimation(BossAnimationType type);
    // One frame: the oldest queued animation starts; false when the queue was empty.
    bool UpdateAnimationVec();
    // The boss figure's callback: a hit, attack or entrance ended.
    void OnAnimationOver(std::string name);
    void RefreshBossState();
    void ChangeWeekGameBossLogicState(WeekGameBossStatus status);
    void SetBossShield(bool on);
    // A bullet reached the boss: the hit plays at once, past the queue.
    void AttackBoss();
    void UpdateBossUseSkillStatus(std::int32_t stepsLeft);
    void BossUseSkill();
    bool BossEnterBattleField();
    // Screen points as the display gave them (not scaled).
    void GetWeekGameBossPos(std::int32_t& x, std::int32_t& y) const;
    void GetWeekGameAttackBossPos(std::int32_t& x, std::int32_t& y) const;

    // ---- Read by tests ----
    const AnimationItem* GetBossItem() const { return mBossItem; }
    const AnimationItem* GetExtraItem() const { return mExtraItem; }
    const AnimationItem* GetBgUpItem() const { return mBgUpItem; }
    const AnimationItem* GetBgDownItem() const { return mBgDownItem; }
    const std::vector<BossAnimationType>& GetQueue() const { return mQueue; }
    bool IsCharging() const { return mCharging; }
    bool IsAngry() const { return mAngry; }
    bool IsDizzy() const { return mDizzy; }
    bool IsShield() const { return mShield; }
    bool IsDead() const { return mDead; }
    bool IsEntered() const { return mEntered; }

private:
    // A new item on a screen point playing the type's actor; the old one is deleted.
    AnimationItem* MakeFigure(BossAnimationType type, float depth, bool withCallBack);
    static void QueryControlPos(const char* name, std::int32_t& x, std::int32_t& y);

    AnimationItem* mBgUpItem;
    AnimationItem* mBgDownItem;
    AnimationItem* mBossItem;
    AnimationItem* mExtraItem;
    std::uint32_t mBossFileId;
    bool mCharging;
    bool mAngry;
    bool mDizzy;
    bool mShield;
    bool mDead;
    bool mEntered;
    std::int32_t mBossPosX;
    std::int32_t mBossPosY;
    std::int32_t mAttackPosX;
    std::int32_t mAttackPosY;
    std::vector<BossAnimationType> mQueue;
};

}  // namespace VeyGame
