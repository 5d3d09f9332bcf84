/*
 * Turns boss events into flags and animation types, and types into actors played by screen items.
 * Most events append to mQueue, and UpdateAnimationVec takes one entry per call to replace the
 * boss item; hits and shield changes skip the queue. When a hit, attack or entrance ends, the
 * item's callback starts the next entry or, if none waits, queues the pose that fits the flags.
 * InitBossAnimationItem must run before the boss is shown, as it fetches the position MakeFigure
 * uses, and status changes are ignored until BossEnterBattleField.
 */
#include "WeekGameBossAnimationController.h"

#include <cstdlib>

#include "AnimationItem.h"
#include "ConfigCenter.h"
#include "ControlData.h"
#include "DeviceAdaptor.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "Zo2DSActorFileMgr.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// One depth for each of the four items; the figure and the extra layer lie between the two
// backgrounds.
constexpr float kBossDepth = 0.0f;
constexpr float kExtraDepth = 1.0f;
constexpr float kBgUpDepth = -1.0f;
constexpr float kBgDownDepth = 2.0f;

// One row per BossAnimationType value. Rows are found by index, so a new type needs its row at the
// same place.
struct BossActor {
    const char* name;
    bool loop;
    bool variant;  // a hit: a digit 1 to 3 is appended
};

// By BossAnimationType.
const BossActor kBossActors[] = {
    {"", false, false},
    {"boss1_daiji", true, false},
    {"boss1_ruchang", false, false},
    {"boss1_xuli", true, false},
    {"boss1_gongji", false, false},
    {"boss1_shouji0", false, true},
    {"boss1_yun", true, false},
    {"boss1_shibai", false, false},
    {"boss1_yunshouji", false, true},
    {"boss1_xulishouji", false, true},
    {"boss1B_daiji", true, false},
    {"boss1B_xuli", true, false},
    {"boss1B_gongji", false, false},
    {"boss1B_shouji0", false, true},
    {"boss1B_yun", true, false},
    {"boss1B_yunshouji", false, true},
    {"boss1B_xulishouji", false, true},
    {"wudi", true, false},
    {"", false, false},
    {"wudi_shouji", false, true},
};

// Ends of these start what waits in the queue: hits, attacks and the entrance.
const char* const kEndingNames[] = {"boss1_shouji0",  "boss1_yunshouji",  "boss1_xulishouji",
                                    "boss1B_shouji0", "boss1B_yunshouji", "boss1B_xulishouji",
                                    "boss1_gongji",   "boss1B_gongji",    "boss1_ruchang"};

// The constructor stores the result and nothing asks again, so a controller built before the file
// manager exists keeps kInvalidIndex for its whole life.
std::uint32_t BossFileId() {
    Zo2DSAssetFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    if (!actors) return Zo2DSAssetFileMgr::kInvalidIndex;
    const std::uint32_t id = actors->GetFileID("UI/Action/", "boss.zoAction", false);
    if (id == Zo2DSAssetFileMgr::kInvalidIndex)
        ubxDebug("WeekGameBossAnimationController: \"UI/Action/boss.zoAction\" is not in the resource table");
    return id;
}

// Null while there is no ConfigCenter, so callers must test the result.
const DeviceAdaptor* Adaptor() { return ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr; }

}  // namespace

WeekGameBossAnimationController::WeekGameBossAnimationController()
    : mBgUpItem(nullptr),
      mBgDownItem(nullptr),
      mBossItem(nullptr),
      mExtraItem(nullptr),
      mBossFileId(BossFileId()),
      mCharging(false),
      mAngry(false),
      mDizzy(false),
      mShield(false),
      mDead(false),
      mEntered(false),
      mBossPosX(0),
      mBossPosY(0),
      mAttackPosX(0),
      mAttackPosY(0) {}

// The boss item carries a callback bound to this controller, so the item must not outlive it.
WeekGameBossAnimationController::~WeekGameBossAnimationController() {
    delete mBgUpItem;
    delete mBgDownItem;
    delete mBossItem;
    delete mExtraItem;
}

// BOSS_ANIM_HIT is 5 and gives "boss1_shouji0"; if rand() returns 7, then 7 % 3 + 1 = 2 and the
// name becomes "boss1_shouji02".
void WeekGameBossAnimationController::GetBossAnimationInfo(BossAnimationType type, std::string& name, bool& loop) {
    const std::int32_t index = static_cast<std::int32_t>(type);
    // The table has 20 rows, so -1 or 20 ends here with an empty name, which MakeFigure treats as
    // nothing to play.
    if (index < 0 || index >= static_cast<std::int32_t>(sizeof kBossActors / sizeof kBossActors[0])) {
        name.clear();
        loop = false;
        return;
    }
    const BossActor& actor = kBossActors[index];
    name = actor.name;
    loop = actor.loop;
    // Three variants of a hit alternate; decoration only, so the C library's generator.
    if (actor.variant) name += std::to_string(std::rand() % 3 + 1);
}

// The query lives on this stack frame, so its answer has to be written before OnEvent returns.
// With no entity manager, x and y get the values a new Control_Data starts with.
void WeekGameBossAnimationController::QueryControlPos(const char* name, std::int32_t& x, std::int32_t& y) {
    Control_Data query;
    query.pageType = kHudPageType;
    query.name = name;
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_ControlPositionQuery, &query);
    if (Talum::EntityManager::self) Talum::EntityManager::self->OnEvent(&event);
    x = static_cast<std::int32_t>(query.x);
    y = static_cast<std::int32_t>(query.y);
}

void WeekGameBossAnimationController::InitBossAnimationItem(std::int32_t unused) {
    (void)unused;
    mCharging = mAngry = mDizzy = mShield = mDead = mEntered = false;
    // Both positions are read before ChangeBossAnimation, because MakeFigure places the new item
    // from mBossPosX and mBossPosY.
    QueryControlPos("lab_WeeklyBoss_Pos", mBossPosX, mBossPosY);
    QueryControlPos("lab_WeeklyFruit_Pos", mAttackPosX, mAttackPosY);
    ChangeBossAnimation(BOSS_ANIM_NONE);
}

void WeekGameBossAnimationController::InitBackgroundAnimationItem() {
    const DeviceAdaptor* adaptor = Adaptor();
    // The middle of the screen: 1080 by 1920 gives (540, 960). It is used without
    // AnimationItemScreenScale, unlike the figure's position. Without an adaptor both layers stand
    // at (0, 0).
    const Talum::Vec2D<float> centre(adaptor ? static_cast<float>(adaptor->GetScreenWidth()) / 2.0f : 0.0f,
                                     adaptor ? static_cast<float>(adaptor->GetScreenHeight()) / 2.0f : 0.0f);
    // Holds the address of the member pointer, so that one loop can delete and replace either
    // background.
    struct Layer {
        AnimationItem** item;
        const char* name;
        float depth;
    };
    const Layer layers[] = {{&mBgUpItem, "BGup", kBgUpDepth}, {&mBgDownItem, "BGdown", kBgDownDepth}};
    for (const Layer& layer : layers) {
        // Null on the first call; on a later one the previous layer goes before its successor is
        // made.
        delete *layer.item;
        AnimationItem* item = new AnimationItem();
        item->SetCurGrid(-1, -1);
        item->Init(-1, -1, false, false);
        item->SetFielId(mBossFileId);
        item->SetActorName(layer.name);
        item->mLoop = true;
        item->SetTransPosition(centre, 0.0f);
        item->mNoAnimNotice = true;
        item->mNoWalkNotice = true;
        item->mPosMode = AnimationItem::ITEM_POS_SCREEN;
        item->PlayAnim();
        item->SetDepth(layer.depth);
        *layer.item = item;
    }
}

// Only builds the item. The caller deletes the previous one and stores the result, which it then
// owns.
AnimationItem* WeekGameBossAnimationController::MakeFigure(BossAnimationType type, float depth, bool withCallBack) {
    AnimationItem* item = new AnimationItem();
    item->Init(-1, -1, false, false);
    item->SetFielId(mBossFileId);
    std::string name;
    bool loop = false;
    GetBossAnimationInfo(type, name, loop);
    item->SetActorName(name);
    item->mLoop = loop;
    const float s = AnimationItemScreenScale();
    // The members keep the display's unscaled numbers and the scale is applied here: x = 300 at a
    // scale of 1.5 stands at 450.
    item->SetTransPosition(Talum::Vec2D<float>(static_cast<float>(mBossPosX) * s, static_cast<float>(mBossPosY) * s),
                           0.0f);
    item->mNoAnimNotice = true;
    item->mNoWalkNotice = true;
    // An empty name leaves the item without an animation: an empty layer.
    if (!name.empty()) item->PlayAnim();
    item->SetDepth(depth);
    item->mPosMode = AnimationItem::ITEM_POS_SCREEN;
    // Only the boss figure asks for this, so the end of a shield animation never moves the queue
    // on.
    if (withCallBack) {
        item->SetAnimatonCallBack(new AnimationCallBackClass<WeekGameBossAnimationController>(
            this, &WeekGameBossAnimationController::OnAnimationOver));
    }
    return item;
}

// Replaces the figure at once and leaves mQueue alone, so entries already waiting are still played
// afterwards.
void WeekGameBossAnimationController::ChangeBossAnimation(BossAnimationType type) {
    // The old figure may be the one whose end is being reported: its entity's components live to
    // the frame's end, so deleting the item here is safe.
    delete mBossItem;
    // Cleared first, so the member never points at a deleted item while MakeFigure runs.
    mBossItem = nullptr;
    mBossItem = MakeFigure(type, kBossDepth, true);
}

void WeekGameBossAnimationController::ChangeBossExtraAnimation(BossAnimationType type) {
    delete mExtraItem;
    mExtraItem = nullptr;
    mExtraItem = MakeFigure(type, kExtraDepth, false);
}

// Takes one entry per call, whatever the figure is playing: with ATTACK and IDLE waiting, the
// first call starts ATTACK and the next one IDLE.
bool WeekGameBossAnimationController::UpdateAnimationVec() {
    if (mQueue.empty()) return false;
    const BossAnimationType next = mQueue.front();
    mQueue.erase(mQueue.begin());
    ChangeBossAnimation(next);
    return true;
}

void WeekGameBossAnimationController::OnAnimationOver(std::string name) {
    bool ending = false;
    // A substring search, because hit names end in a variant digit: "boss1_shouji02" contains
    // "boss1_shouji0".
    for (const char* part : kEndingNames) ending = ending || name.find(part) != std::string::npos;
    // Looping poses and the defeat are not listed, so their ends start nothing and a beaten boss
    // does not go back to idling.
    if (!ending) return;
    // The refresh only queues a pose; the next UpdateAnimationVec call starts it.
    if (!UpdateAnimationVec()) RefreshBossState();
}

// Death outranks all other flags, then dizziness outranks charging; mAngry only picks the second
// set of actors. Angry and charging but not dizzy gives BOSS_ANIM_ANGRY_CHARGE, "boss1B_xuli". The
// defeat waits in the queue, while the shield layer is emptied at once.
void WeekGameBossAnimationController::RefreshBossState() {
    if (mDead) {
        mQueue.push_back(BOSS_ANIM_DEFEAT);
        ChangeBossExtraAnimation(BOSS_ANIM_SHIELD_OFF);
        return;
    }
    if (mAngry) {
        mQueue.push_back(mDizzy ? BOSS_ANIM_ANGRY_DIZZY : (mCharging ? BOSS_ANIM_ANGRY_CHARGE : BOSS_ANIM_ANGRY_IDLE));
    } else {
        mQueue.push_back(mDizzy ? BOSS_ANIM_DIZZY : (mCharging ? BOSS_ANIM_CHARGE : BOSS_ANIM_IDLE));
    }
}

void WeekGameBossAnimationController::ChangeWeekGameBossLogicState(WeekGameBossStatus status) {
    if (!mEntered) return;
    switch (status) {
        case WEEK_BOSS_NORMAL:
            mAngry = mDizzy = mDead = false;
            break;
        case WEEK_BOSS_DIZZY:
            // mAngry is kept, so an angry boss shows BOSS_ANIM_ANGRY_DIZZY; likewise
            // WEEK_BOSS_ANGRY keeps mDizzy.
            mDizzy = true;
            mDead = false;
            break;
        case WEEK_BOSS_ANGRY:
            mAngry = true;
            mDead = false;
            break;
        case WEEK_BOSS_DEAD:
            mDead = true;
            mAngry = mDizzy = false;
            break;
        default:
            break;
    }
    // Queues a pose on each accepted call, even when no flag changed.
    RefreshBossState();
}

void WeekGameBossAnimationController::SetBossShield(bool on) {
    mShield = on;
    ChangeBossExtraAnimation(on ? BOSS_ANIM_SHIELD : BOSS_ANIM_SHIELD_OFF);
}

void WeekGameBossAnimationController::AttackBoss() {
    // A hit would replace the defeat animation.
    if (mDead) return;
    BossAnimationType hit;
    if (mAngry) {
        hit = mDizzy ? BOSS_ANIM_ANGRY_DIZZY_HIT : (mCharging ? BOSS_ANIM_ANGRY_CHARGE_HIT : BOSS_ANIM_ANGRY_HIT);
    } else {
        hit = mDizzy ? BOSS_ANIM_DIZZY_HIT : (mCharging ? BOSS_ANIM_CHARGE_HIT : BOSS_ANIM_HIT);
    }
    // The queue is untouched; the end of the hit brings OnAnimationOver, which resumes it or
    // returns to the pose for the flags.
    ChangeBossAnimation(hit);
}

// Only a count of exactly 1 starts charging. Any other value clears the flag without queuing a
// pose, so the figure changes at the next refresh.
void WeekGameBossAnimationController::UpdateBossUseSkillStatus(std::int32_t stepsLeft) {
    if (stepsLeft != 1) {
        mCharging = false;
        return;
    }
    // A dizzy boss gets the flag but no charge pose, since dizziness outranks charging; the pose
    // can follow once mDizzy is cleared.
    if (!mDizzy) mQueue.push_back(mAngry ? BOSS_ANIM_ANGRY_CHARGE : BOSS_ANIM_CHARGE);
    mCharging = true;
}

// Both flags are cleared as the attack is queued, so when it ends with nothing waiting, the
// refresh picks the idle pose, angry or not.
void WeekGameBossAnimationController::BossUseSkill() {
    mQueue.push_back(mAngry ? BOSS_ANIM_ANGRY_ATTACK : BOSS_ANIM_ATTACK);
    mCharging = false;
    mDizzy = false;
}

// The entrance is queued once; further calls change nothing until InitBossAnimationItem clears
// mEntered. The result is true either way.
bool WeekGameBossAnimationController::BossEnterBattleField() {
    if (mEntered) return true;
    mQueue.push_back(BOSS_ANIM_ENTER);
    mEntered = true;
    return true;
}

void WeekGameBossAnimationController::GetWeekGameBossPos(std::int32_t& x, std::int32_t& y) const {
    x = mBossPosX;
    y = mBossPosY;
}

void WeekGameBossAnimationController::GetWeekGameAttackBossPos(std::int32_t& x, std::int32_t& y) const {
    x = mAttackPosX;
    y = mAttackPosY;
}

}  // namespace VeyGame
