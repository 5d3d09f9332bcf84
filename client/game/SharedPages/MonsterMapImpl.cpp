/*
 * Runs the boss map page, 31 boss panels along 32 roads, either as a replay of the finished round
 * or for browsing the player's progress. ControlShow sets the boss reached, the climb's distance
 * and its speed steps, then redraws the bosses; OnEventShow arms a replay. Update takes that
 * replay through waiting, climbing and settling, starting a boss's fall as its picture drops past
 * mid-screen. The end of the last fall, or EndScroll when that fall could not be shown, leads to
 * OutPetAccountsPage, which hands over once a showing. mCurMonster and the played flags are shared
 * by all these steps, so ControlShow has to reset them first.
 */
#include "MonsterMapImpl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BossConfig.h"
#include "BossMapSystem.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "MessageInfo.h"
#include "NewGUIActorRef.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetPictureFrames.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "PlayerData.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "RoundResultPageHost.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "VeyRoundServices.h"
#include "ZoConfig.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIScrollable.h"
#include "ZoMemberSlot.h"
#include "ZoRender.h"

namespace VeyGame {

const char* const SPRITE_PATH = "UI/Sprite/Menu/";
const char* const ACTION_PATH = "UI/Action/Menu/";
const char* const BOSS_ACTION_FILE = "pet.zoAction";
const char* const BOSS_GETDOWN_ANIM = "Boss_GetDown_Anim";
const char* const BOSS_STAND_ANIM = "Boss_Stand_Anim";

namespace {

// Seconds the replay waits for the round's boss drops, before the scroll moves, and before the
// view snaps; seconds between two scroll steps.
constexpr float kMapWaitSeconds = 1.5f;
constexpr float kMapStepSeconds = 0.01f;
// A climb of a replay that reached no boss, in pixels; a climb without a distance, in screens.
constexpr float kMapNoBossClimb = 200.0f;
constexpr float kMapEmptyClimbScreens = 0.3f;
// The snapped view puts the boss reached this far (in screens) below the top.
constexpr float kMapSnapScreens = 0.33f;
// The screenshot band's height without the score page's polaroid.
constexpr int kMapBandHeight = 469;
constexpr float kMapPictureScale = 0.8f;
// A control's frame drawn centred in its rectangle at the frame's own size.
constexpr std::uint8_t kMapFrameCentred = 1;
// The message boxes: a boss's friends, the round's boss reward.
constexpr std::uint32_t kMapBossBoxType = 14;
constexpr std::uint32_t kMapRewardBoxType = 20;

// Falls back to the configured desktop width while there is no renderer or it reports no positive
// resolution, so layout sums and the screenshot still get a size.
float MapScreenWidth() {
    if (ZoRender::sInstance != nullptr && ZoRender::sInstance->GetResolutionW() > 0)
        return static_cast<float>(ZoRender::sInstance->GetResolutionW());
    return ZoConfig::mGUIDesktop.x;
}

float MapScreenHeight() {
    if (ZoRender::sInstance != nullptr && ZoRender::sInstance->GetResolutionH() > 0)
        return static_cast<float>(ZoRender::sInstance->GetResolutionH());
    return ZoConfig::mGUIDesktop.y;
}

// Clamps the value to the panel's scroll range, so callers may pass rough targets: in a range of 0
// to 2000, 5000 becomes 2000 and -40 becomes 0. The lower limit is applied last and wins if the
// two cross.
void SetMapScroll(ZoGUIScrollPanel* panel, long value) {
    if (panel == nullptr) return;
    panel->SetVScrollValue(std::max<long>(panel->mVMinScrollValue, std::min<long>(value, panel->mVMaxScrollValue)));
}

// Does nothing when the picture already has the scale, which spares the recursive layout when
// OnBound runs again.
void ScaleMapPicture(ZoGUIPicture* picture) {
    if (picture == nullptr) return;
    const ZoVector2 scale(kMapPictureScale, kMapPictureScale);
    if (picture->mScale.x == scale.x && picture->mScale.y == scale.y) return;
    picture->mScale = scale;
    picture->RecalcRecur();
}

// Returns 0 for anything but one to four decimal digits: "31" gives 31, while "", "-3" and "12345"
// give 0. Bosses count from 1, so callers can treat 0 as no boss, and the length limit keeps atoi
// from overflowing.
int MapNumberOf(const std::string& text) {
    if (text.empty() || text.size() > 4) return 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
    }
    return std::atoi(text.c_str());
}

const std::vector<BossInfo>* MapBossList(MonsterMapShowType type) { return MonterAnimUtil::BossList(type); }

int MapBossFrame(const char* frameTemplate, int bossId) { return MonterAnimUtil::BossFrame(frameTemplate, bossId); }

// A negative frame or a failed lookup leaves the picture's current back frame in place.
void SetMapBossBackFrame(ZoGUIPicture* picture, int frame) {
    if (picture == nullptr || frame < 0) return;
    std::uint32_t file = 0;
    std::int32_t unused = -1;
    // The file's index: any frame of it finds it.
    if (!PetPictureFrames::FindFrame(BOSS_SPRITE_FILE, "Pet_1_Normal_Frame", file, unused)) return;
    picture->SetBackFrame(ZoGUIFrameRef(file, static_cast<std::uint32_t>(frame)));
}

}  // namespace

const ZoRTTI MonsterMapImpl::sRTTI("MonsterMapImpl", &VeyWindow::sRTTI);

// The rows are keyed by how far the player got: ControlShow picks min(boss / 5 + 1, 6), so 12
// bosses use row 3 and 25 or more use row 6. Its fallback for a missing row is the same pair as
// row 1.
MonsterMapImpl::MonsterMapImpl() {
    mSpeedTable[1] = {0.2f, 0.8f};
    mSpeedTable[2] = {0.2f, 1.1f};
    mSpeedTable[3] = {0.2f, 1.3f};
    mSpeedTable[4] = {0.3f, 1.7f};
    mSpeedTable[5] = {0.4f, 2.1f};
    mSpeedTable[6] = {0.5f, 2.5f};
}

// The reward box holds a callback slot bound to this page, so the popup has to drop it before the
// page goes away; otherwise a later press on OK would call into a destroyed object.
MonsterMapImpl::~MonsterMapImpl() {
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// The pointer is only stored. A null owner also resets the kind, so the page can't keep a kind
// without an owner; touches and button clicks are ignored while the owner is null.
void MonsterMapImpl::SetOwner(Talum::GUIComponent* owner, MonsterMapOwner kind) {
    mOwner = owner;
    mOwnerKind = owner != nullptr ? kind : MonsterMapOwner::kNone;
}

// ---- Tables ----

void MonsterMapImpl::BossRecord(int n, MonsterMapShowType type, int& id, std::string& name) {
    // The outputs are cleared first, so a number outside the list leaves id -1 and an empty name.
    // n counts from 1: boss 1 is element 0.
    id = -1;
    name.clear();
    const std::vector<BossInfo>* list = MapBossList(type);
    if (list == nullptr || n < 1 || static_cast<std::size_t>(n) > list->size()) return;
    const BossInfo& boss = (*list)[static_cast<std::size_t>(n - 1)];
    id = boss.bossId;
    name = boss.name;
}

int MonsterMapImpl::GetNormalFrameId(int bossId) { return MapBossFrame("Pet_ID_Normal_Frame", bossId); }

int MonsterMapImpl::GetShadowFrameId(int bossId) { return MapBossFrame("Pet_ID_Shadow_Frame", bossId); }

// Tells whether the first count bosses of the replay list dropped anything. The totals start at -1
// and a total that has moved away from it means a reward: 50 coins give 49, while a coin drop with
// a count of 0 stays at -1 and doesn't count.
bool MonsterMapImpl::IsHaveMonsterReward(int count) {
    const std::vector<BossInfo>* list = MapBossList(kMonsterMapReplay);
    if (count <= 0 || list == nullptr) return false;
    // Coins, diamonds, pets (kinds 2 and 3 together), kind 5; kind 4 counts by its value 1 to 5.
    int coins = -1, diamonds = -1, pets = -1, fifth = -1;
    int byValue[5] = {-1, -1, -1, -1, -1};
    // The round can report more bosses than the list holds, so the walk stops at the shorter of
    // the two.
    const std::size_t last = std::min(static_cast<std::size_t>(count), list->size());
    for (std::size_t i = 0; i < last; ++i) {
        const BossInfo& boss = (*list)[i];
        switch (boss.curDropKind) {
            case 0:
                coins += boss.curDropCount;
                break;
            case 1:
                diamonds += boss.curDropCount;
                break;
            case 2:
            case 3:
                pets += boss.curDropCount;
                break;
            case 5:
                fifth += boss.curDropCount;
                break;
            case 4:
                // For this kind curDropCount selects a slot instead of adding an amount: a value
                // of 3 raises byValue[2] from -1 to 0. Values outside 1 to 5 are dropped, which
                // also keeps the index inside the array.
                if (boss.curDropCount >= 1 && boss.curDropCount <= 5) ++byValue[boss.curDropCount - 1];
                break;
            default:
                break;
        }
    }
    bool any = coins != -1 || diamonds != -1 || pets != -1 || fifth != -1;
    for (int total : byValue) any = any || total != -1;
    return any;
}

int MonsterMapImpl::RoundBossCount() {
    // A negative count from the round counts as none.
    return PlayerData::self != nullptr ? std::max(0, PlayerData::self->userGameVO.bossCount) : 0;
}

// ---- Binding ----

void MonsterMapImpl::OnBound() {
    mBossActorFile = MonterAnimUtil::BossActorFile();
    // The tables are emptied first so that binding again can't append a second set to
    // mPanelAnimInfos, whose positions stand for boss numbers.
    mMonsterPanels.clear();
    mRoadPictures.clear();
    mPanelAnimInfos.clear();
    const BossPanel* bosses[kBossCount] = {
        &mUi.PetPanel1,  &mUi.PetPanel2,  &mUi.PetPanel3,  &mUi.PetPanel4,  &mUi.PetPanel5,  &mUi.PetPanel6,
        &mUi.PetPanel7,  &mUi.PetPanel8,  &mUi.PetPanel9,  &mUi.PetPanel10, &mUi.PetPanel11, &mUi.PetPanel12,
        &mUi.PetPanel13, &mUi.PetPanel14, &mUi.PetPanel15, &mUi.PetPanel16, &mUi.PetPanel17, &mUi.PetPanel18,
        &mUi.PetPanel19, &mUi.PetPanel20, &mUi.PetPanel21, &mUi.PetPanel22, &mUi.PetPanel23, &mUi.PetPanel24,
        &mUi.PetPanel25, &mUi.PetPanel26, &mUi.PetPanel27, &mUi.PetPanel28, &mUi.PetPanel29, &mUi.PetPanel30,
        &mUi.PetPanel31};
    for (int n = 1; n <= kBossCount; ++n) {
        const BossPanel* panel = bosses[n - 1];
        const std::string number = std::to_string(n);
        // The number as text ties a control to its boss: OnEventButtonClick reads it from the
        // button, UpdateMonsterAnim and OnEventAnimStop from the picture.
        panel->Pet_Button->mUserText = number;
        panel->pan_Prize->Hide(true);
        panel->Pet_Picture->mUserText = number;
        ScaleMapPicture(panel->Pet_Picture);
        ScaleMapPicture(panel->Shadow_Picture);
        ScaleMapPicture(panel->Pet_Shadow_Picture);
        // The boss pictures are points at the boss's centre (where its animations are drawn from):
        // their frames are drawn centred there at their own size.
        panel->Pet_Picture->mDrawAlign = kMapFrameCentred;
        panel->Pet_Shadow_Picture->mDrawAlign = kMapFrameCentred;
        mMonsterPanels[n] = panel;
        // Pushed in boss order, so entry i belongs to boss i + 1. The stored pointers refer to
        // members of mUi and stay valid only as long as it does.
        mPanelAnimInfos.push_back({panel, false});
    }
    ZoGUIPicture* roads[kRoadCount] = {mUi.Road1_Picture,  mUi.Road2_Picture,  mUi.Road3_Picture,  mUi.Road4_Picture,
                                       mUi.Road5_Picture,  mUi.Road6_Picture,  mUi.Road7_Picture,  mUi.Road8_Picture,
                                       mUi.Road9_Picture,  mUi.Road10_Picture, mUi.Road11_Picture, mUi.Road12_Picture,
                                       mUi.Road13_Picture, mUi.Road14_Picture, mUi.Road15_Picture, mUi.Road16_Picture,
                                       mUi.Road17_Picture, mUi.Road18_Picture, mUi.Road19_Picture, mUi.Road20_Picture,
                                       mUi.Road21_Picture, mUi.Road22_Picture, mUi.Road23_Picture, mUi.Road24_Picture,
                                       mUi.Road25_Picture, mUi.Road26_Picture, mUi.Road27_Picture, mUi.Road28_Picture,
                                       mUi.Road29_Picture, mUi.Road30_Picture, mUi.Road31_Picture, mUi.Road32_Picture};
    // There is one road more than there are bosses, because the road after the boss reached is
    // shown too: boss 31 leads on to road 32.
    for (int n = 1; n <= kRoadCount; ++n) {
        roads[n - 1]->Hide(true);
        mRoadPictures[n] = roads[n - 1];
    }
}

// Returns null for numbers without a panel, such as 0, -1 or 32. Callers rely on this to detect
// that no boss was reached or that the count runs past the map.
const MonsterMapImpl::BossPanel* MonsterMapImpl::MonsterPanel(int n) const {
    const auto found = mMonsterPanels.find(n);
    return found != mMonsterPanels.end() ? found->second : nullptr;
}

// ---- Showing ----

void MonsterMapImpl::ControlShow(MonsterMapShowType type) {
    // Set before Show, since OnEventShow compares it to decide whether to arm the replay.
    mShowType = static_cast<int>(type);
    mShown = true;
    mLeft = false;
    mReachedFallShown = false;
    // A leave during the last showing's pause would otherwise carry it into this one.
    mSettling = false;
    mSettleTimer = 0.0f;
    if (mUi.ZoGUIScrollPanel_ != nullptr) {
        mUi.ZoGUIScrollPanel_->UpdateInvalid();
        const long bottom =
            mUi.BG_Picture != nullptr ? static_cast<long>(mUi.BG_Picture->GetOwnRealRTAbs().Height()) : 0;
        // The climb starts at the foot of the map. The background's full height may exceed the
        // scroll range; SetMapScroll then cuts it to the range's end.
        SetMapScroll(mUi.ZoGUIScrollPanel_, bottom);
        if (mUi.ZoGUIScrollPanel_->mVScrollCtrl != nullptr) mUi.ZoGUIScrollPanel_->mVScrollCtrl->Clear();
    }
    Show(true);
    // Undoes the last showing: OnEventAnimStop leaves fallen bosses with their frame switched off
    // and their animation held, and the roads shown then are still visible.
    HideAllAnim();
    HideAllRoad();
    mScrollDistance = 0.0f;
    mSnapTarget = 0.0f;
    mCurMonster = -1;
    // Read after the scroll to the bottom, because Update measures the climb as the difference
    // from this value.
    mStartScrollValue =
        mUi.ZoGUIScrollPanel_ != nullptr ? static_cast<float>(mUi.ZoGUIScrollPanel_->mVScrollValue) : 0.0f;
    mDecelerationTimer = 0.0f;
    Player* player = SignedInPlayer();
    if (type == kMonsterMapReplay) {
        HideAllUserImage();
        if (mUi.btn_Back != nullptr) mUi.btn_Back->Hide(true);
        // During a replay nothing inside the scroll panel takes hits. StartPlayAnim turns hits
        // back on when it is asked for a boss beyond the one reached.
        SetAcceptHitsRecursion(mUi.ZoGUIScrollPanel_, false);
        mCurMonster = RoundBossCount();
    } else if (type == kMonsterMapBrowse) {
        HideAllUserImage();
        // Without a signed-in player mCurMonster stays -1, which shows no roads and draws every
        // boss as a shadow.
        if (player != nullptr) mCurMonster = player->GetBossProgress();
        ShowReachRoads();
        if (mUi.btn_Back != nullptr) mUi.btn_Back->Show(true);
    }
    // A boss number of -1 still gives row 1, since -1 / 5 is 0 in integer division.
    const int key = std::min(mCurMonster / 5 + 1, 6);
    const auto speed = mSpeedTable.find(key);
    mDecelerationTime = speed != mSpeedTable.end() ? speed->second.decelerationTime : 0.2f;
    mAccelerationTime = speed != mSpeedTable.end() ? speed->second.accelerationTime : 0.8f;
    const float H = MapScreenHeight();
    const BossPanel* reached = MonsterPanel(mCurMonster);
    ZoGUIPicture* firstPicture = mUi.PetPanel1.Pet_Picture;
    ZoGUIPicture* reachedPicture = reached != nullptr ? reached->Pet_Picture : nullptr;
    if (firstPicture != nullptr && reachedPicture != nullptr) {
        // Boss 1 lies lowest, so the difference is the height to climb. From 20 bosses on (row 5
        // or 6) half a screen is added. Boss 1 itself gives 0 and gets the short default climb
        // below.
        mScrollDistance = firstPicture->GetRenderRealPTAbs().y - reachedPicture->GetRenderRealPTAbs().y;
        if (key >= 5) mScrollDistance += H / 2.0f;
    }
    // Also a boss beyond the map's panels climbs a little, so that its replay ends.
    if (mScrollDistance == 0.0f) mScrollDistance = kMapEmptyClimbScreens * H;
    if (mCurMonster == 0) mScrollDistance = kMapNoBossClimb;
    // Each step is added to the speed at every scroll tick, so it is in pixels per tick. A climb
    // of 1000 pixels with 1.3 s of acceleration and 0.2 s of deceleration gives 600 / 1.69 * 0.01,
    // about 3.55, and 400 / 0.04 * 0.01 = 100, so the climb builds up slowly and brakes hard.
    mAccelerationStep = mScrollDistance * 0.6f / (mAccelerationTime * mAccelerationTime) * 0.01f;
    mDecelerationStep = mScrollDistance * 0.4f / (mDecelerationTime * mDecelerationTime) * 0.01f;
    mCurrentStep = mAccelerationStep;
    mDecelerating = false;
    // On a screen 1000 high a panel at 1500 gives a target of 1170. Without a panel for the boss
    // the target stays 0.
    if (reached != nullptr)
        mSnapTarget = reached->self->mRenderPT.ToReal(reached->self->mAcceptPTLS).y - kMapSnapScreens * H;
    for (MonsterPanelAnimInfo& info : mPanelAnimInfos) info.played = false;
    // Comes last because each boss is drawn by comparing its number with mCurMonster.
    RefreshAllMonster();
}

void MonsterMapImpl::ControlHide() {
    mScrolling = false;
    mShown = false;
    Hide(true);
}

void MonsterMapImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    // Show events of child controls may pass through here, so only the page's own event in replay
    // mode restarts the wait.
    if (args.mSender != this || mShowType != kMonsterMapReplay) return;
    mScrolling = false;
    mWaiting = true;
    mWaitTimer = 0.0f;
}

void MonsterMapImpl::OnEventHide(ZoGUIEventArgs& args) { VeyWindow::OnEventHide(args); }

void MonsterMapImpl::HideAllAnim() {
    for (const auto& entry : mMonsterPanels) {
        ZoGUIPicture* picture = entry.second->Pet_Picture;
        picture->DelFireAnimList();
        // OnEventAnimStop switches the frame off once a boss lies down; without this the boss
        // would be missing from the next showing.
        if (!picture->mDrawFrame) {
            picture->mDrawFrame = true;
            picture->Redraw();
        }
    }
}

void MonsterMapImpl::HideAllRoad() {
    for (const auto& entry : mRoadPictures) entry.second->Hide(true);
}

void MonsterMapImpl::HideAllUserImage() {
    for (const auto& entry : mMonsterPanels) {
        entry.second->pan_User->Hide(true);
    }
}

// With 4 bosses reached, roads 1 to 5 are shown; with -1 the loop doesn't run, and the cap holds
// the last road at 32.
void MonsterMapImpl::ShowReachRoads() {
    const int last = std::min(mCurMonster + 1, kRoadCount);
    for (int n = 1; n <= last; ++n) ShowRoad(n);
}

void MonsterMapImpl::ShowRoad(int n) {
    const auto found = mRoadPictures.find(n);
    if (found != mRoadPictures.end()) found->second->Show(true);
}

void MonsterMapImpl::SetAcceptHitsRecursion(ZoGUIControl* control, bool accept) {
    if (control == nullptr) return;
    control->mAcceptHits = accept;
    for (ZoGUIControl* child : control->mChildren) SetAcceptHitsRecursion(child, accept);
}

void MonsterMapImpl::RefreshAllMonster() {
    for (const auto& entry : mMonsterPanels) {
        // The panel's text holds the open id of the friend shown there. Clearing it keeps a boss
        // that no longer has a friend from receiving the old friend's picture in
        // SetUserImageContent.
        entry.second->self->mUserText.clear();
        RefreshOneMonsterInfo(entry.first);
    }
}

void MonsterMapImpl::RefreshOneMonsterInfo(int n) {
    const BossPanel* panel = MonsterPanel(n);
    if (panel == nullptr) return;
    const int c = mCurMonster;
    // The default portrait stands in until SetUserImageContent passes both pictures to the image
    // manager.
    panel->pic_User->Hide(true);
    panel->pic_Defaule->Show(true);
    Player* player = SignedInPlayer();
    BossMapSystem* friends = player != nullptr ? player->GetBossMapSystem() : nullptr;
    if (friends != nullptr) {
        const BossMapInfo& info = friends->GetBossMapInfoById(n);
        if (info.IsValidInfo() && !info.openIds.empty()) {
            const std::string& openId = info.openIds.front();
            // Stored before the image is requested, because the callback brings back only the open
            // id and finds its panels by this text.
            panel->self->mUserText = openId;
            const LocalPlayerInfo* entry = friends->GetPlayerInfoByOpenId(openId);
            if (UserImageMgr::self != nullptr && entry != nullptr) {
                UserImageMgr::self->SetContent(&MonsterMapImpl::SetUserImage_CallBack, openId,
                                               PlayerUrlUtil::GetPlayerUrl(entry->headUrl, entry->IsNpc(), false));
            }
        }
    }
    int bossId = -1;
    std::string name;
    BossRecord(n, static_cast<MonsterMapShowType>(mShowType), bossId, name);
    panel->pic_RichIcon->Hide(true);
    ZoGUIPicture* picture = panel->Pet_Picture;
    ZoGUIPicture* shadow = panel->Pet_Shadow_Picture;
    // The boss after the last one reached is drawn in full as well: with 4 reached, bosses 1 to 5
    // are normal and from 6 on they are shadows.
    if (n <= c + 1) {
        SetVisibleAtOnce(shadow, false);
        SetVisibleAtOnce(picture, true);
        // A replay draws a still frame, since StartPlayAnim puts the fall on this picture later;
        // the other modes play the standing animation at once.
        if (mShowType == kMonsterMapReplay) {
            SetMapBossBackFrame(picture, GetNormalFrameId(bossId));
        } else {
            picture->DelFireAnimList();
            MonterAnimUtil::AddAnimToPictureCtrl(picture, BOSS_STAND_ANIM, n,
                                                 static_cast<MonsterMapShowType>(mShowType));
            if (mShowType == kMonsterMapBrowse) {
                panel->pan_User->Show(true);
            }
        }
    } else {
        SetVisibleAtOnce(picture, false);
        SetVisibleAtOnce(shadow, true);
        SetMapBossBackFrame(shadow, GetShadowFrameId(bossId));
    }
    SetLabelText(panel->Number_Label, std::to_string(n));
    SetLabelText(panel->Name_Label, name);
    if (ZoGUIPictureCondition* floor = panel->Floor_PictureCondition) {
        if (mShowType == kMonsterMapReplay) {
            // In a replay the floor under each boss reached uses image 1 and the rest image 0, so
            // the boss after the last one is drawn in full yet keeps floor 0.
            floor->SetIndex(n <= c ? 1 : 0);
        } else if (mShowType == kMonsterMapBrowse) {
            floor->SetIndex(0);
        }
    }
}

// ---- The replay ----

void MonsterMapImpl::Update(float dt) {
    VeyWindow::Update(dt);
    if (!mVisible) return;
    if (mWaiting) {
        Player* player = SignedInPlayer();
        const bool dropsHere = player != nullptr && !player->GetBossDrops().empty();
        // The wait ends as soon as the drops are there, or after 1.5 seconds without them, so a
        // missing reply can't hold the replay up.
        if (!dropsHere && mWaitTimer < kMapWaitSeconds) {
            mWaitTimer += dt;
            return;
        }
        mScrolling = true;
        mWaiting = false;
        mWaitTimer = 0.0f;
        // Clears a kSnapped left by an earlier snap, which would otherwise block every scroll
        // step.
        mScrollSpeed = 0.0f;
        return;
    }
    if (mSettling) {
        if (mSettleTimer < kMapWaitSeconds) {
            mSettleTimer += dt;
            return;
        }
        // Has to be cleared before the call, since SetMaxMonsterPos returns at once while
        // mSettling is set.
        mSettling = false;
        mSettleTimer = 0.0f;
        SetMaxMonsterPos();
        return;
    }
    if (!mScrolling || mUi.ZoGUIScrollPanel_ == nullptr) return;
    // This delay starts only after the wait for drops is over, so the first movement may come
    // about three seconds after the page is shown. EndScroll zeroes it for the next replay.
    if (mStartDelay < kMapWaitSeconds) {
        mStartDelay += dt;
        return;
    }
    const float v = static_cast<float>(mUi.ZoGUIScrollPanel_->mVScrollValue);
    // At most one step is taken per frame, whatever its length, so the climb runs slower at low
    // frame rates. The scroll value falls as the view climbs, hence the subtraction.
    if (mStepTimer > kMapStepSeconds && mScrollSpeed > kSnapped) {
        SetMapScroll(mUi.ZoGUIScrollPanel_, static_cast<long>(v - mScrollSpeed));
        mStepTimer = 0.0f;
        mScrollSpeed += mDecelerating ? -mCurrentStep : mCurrentStep;
    }
    mStepTimer += dt;
    // Checked only while braking, because the speed is also 0 on the first tick of the climb.
    if (mDecelerating && mScrollSpeed <= 0.0000001f) {
        EndScroll();
        return;
    }
    // A single frame as long as the deceleration itself ends the climb as well.
    mDecelerationTimer += dt;
    if (mDecelerating && mDecelerationTimer >= mDecelerationTime) {
        EndScroll();
        return;
    }
    // For a climb of 1000 pixels braking begins once more than 750 are covered. The block runs
    // again in each later frame and restarts the timer, so the timer can't add up over frames: the
    // climb ends when the speed runs out or one frame lasts the whole deceleration time.
    if (mStartScrollValue - v > 0.75f * mScrollDistance) {
        mCurrentStep = mDecelerationStep;
        mDecelerating = true;
        mDecelerationTimer = 0.0f;
    }
    if (mScrollSpeed > 0.000001f) UpdateMonsterAnim();
}

void MonsterMapImpl::EndScroll() {
    mScrolling = false;
    mStepTimer = 0.0f;
    mScrollSpeed = 0.0f;
    // Starts the pause after which Update snaps the view to the boss reached.
    mSettling = true;
    mStartDelay = 0.0f;
    // Has to run before the test of mReachedFallShown below, because the last boss's fall may only
    // start here.
    StartClosingFalls();
    ShowRoad(mCurMonster + 1);
    // The leave step follows the fall of the boss reached; when none could be shown it runs now.
    if (mCurMonster <= 0 || !mReachedFallShown) OutPetAccountsPage(true);
}

void MonsterMapImpl::StartClosingFalls() {
    const int length = static_cast<int>(mPanelAnimInfos.size());
    for (int k = 4; k >= 0; --k) {
        // The position is an index from 0, while bosses count from 1: with 10 reached, positions 6
        // to 10 are bosses 7 to 11. Boss 11 lies beyond the count, so StartPlayAnim just shows
        // road 11 and lets the map take hits again. Bosses whose fall has already started are
        // skipped.
        const int position = mCurMonster - k;
        if (position < 1 || position >= length) continue;
        MonsterPanelAnimInfo& info = mPanelAnimInfos[static_cast<std::size_t>(position)];
        if (info.played) continue;
        info.played = true;
        StartPlayAnim(MapNumberOf(info.panel->Pet_Picture->mUserText));
    }
}

// As the view climbs, the bosses slide down the screen, and each starts its fall once when its
// picture passes below the middle. The flag is set first, so a boss is not tried again even if its
// animation can't be attached.
void MonsterMapImpl::UpdateMonsterAnim() {
    const float middle = MapScreenHeight() / 2.0f;
    for (MonsterPanelAnimInfo& info : mPanelAnimInfos) {
        if (info.played) continue;
        ZoGUIPicture* picture = info.panel->Pet_Picture;
        if (picture->GetRenderRealPTAbs().y <= middle) continue;
        info.played = true;
        StartPlayAnim(MapNumberOf(picture->mUserText));
    }
}

void MonsterMapImpl::StartPlayAnim(int n) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const int c = mCurMonster;
    const std::vector<BossInfo>* primitive = MapBossList(kMonsterMapBrowse);
    const int known = primitive != nullptr ? static_cast<int>(primitive->size()) : 0;
    // A boss the list doesn't know, or one beyond those reached, doesn't fall; the call only opens
    // the road ahead and gives the map its hits back.
    if (n > known || c < n) {
        ShowRoad(c + 1);
        SetAcceptHitsRecursion(mUi.ZoGUIScrollPanel_, true);
        return;
    }
    const BossPanel* panel = MonsterPanel(n);
    if (panel == nullptr) {
        ShowRoad(n);
        return;
    }
    // The fall shows the boss in its layer 0.
    ZoGUIPicture* picture = panel->Pet_Picture;
    const int bossId = MonterAnimUtil::BossIdOf(n, static_cast<MonsterMapShowType>(mShowType));
    if (mBossActorFile >= 0 && MonterAnimUtil::AttachBossAnim(picture, BOSS_GETDOWN_ANIM, bossId, 0) != nullptr) {
        // Records that the end of this animation will trigger the leave step in OnEventAnimStop;
        // EndScroll leaves at once when it is not set.
        if (n >= c) mReachedFallShown = true;
    }
    ZoGUIPanel* prize = panel->pan_Prize;
    const std::vector<PkgCS::BossDrop>& drops = player->GetBossDrops();
    // Drops are listed in boss order, so boss n uses entry n - 1. Fewer drops than bosses, or none
    // yet, means no prize is shown.
    if (static_cast<std::size_t>(n) > drops.size()) {
        prize->Hide(true);
    } else {
        const PkgCS::BossDrop& drop = drops[static_cast<std::size_t>(n - 1)];
        int index = -1;
        std::uint32_t amount = 0;
        // The second list speaks only when it holds a drop; else the first list's rule.
        if (drop.value3 == 1 && drop.drops2.dropsCount > 0) {
            index = 0;
            amount = drop.drops2.drops[0].dropAmount;
        } else if (drop.drops.dropsCount > 0) {
            index = 1;
            amount = drop.drops.drops[0].dropAmount;
        }
        // When neither list holds a drop the index stays -1 and the prize panel is left as it was.
        if (index >= 0) {
            panel->picc_prize->SetIndex(index);
            SetLabelText(panel->lab_prizenumber, std::to_string(amount));
            prize->Show(true);
            prize->SetShowAnimPlay();
        }
    }
    // The boss number itself travels in the pointer argument, so a receiver has to cast it back to
    // an integer and must not dereference it.
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_BossFall,
                       reinterpret_cast<void*>(static_cast<std::intptr_t>(n)));
    event.mFlag = false;
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
    ShowRoad(n);
}

void MonsterMapImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    // Only the bosses' pictures carry a number and fall.
    if (sender == nullptr || sender->mName != "Pet_Picture" || sender->mUserText.empty()) return;
    const ZoGUIActorRef* stopped = static_cast<ZoGUIAnimEventArgs&>(args).mAnim;
    // Animations started by another event are ignored; a stop without an animation object still
    // counts as the end of a fall.
    if (stopped != nullptr && stopped->mFireEvent != ZoGUIEvent_Show) return;
    const int n = MapNumberOf(sender->mUserText);
    if (const BossPanel* panel = MonsterPanel(n)) {
        ZoGUIPicture* picture = panel->Pet_Picture;
        if (auto* down = ZoDynamicCast<NewGUIActorRef>(FireAnim(picture, 0))) {
            // The boss stays down: held on its last frame.
            down->mPlay = false;
            down->mHold = true;
        }
        // With its own frame off, only the held last frame of the fall remains, so the standing
        // boss isn't drawn along with it. HideAllAnim switches the frame on again.
        if (picture->mDrawFrame) {
            picture->mDrawFrame = false;
            picture->Redraw();
        }
    }
    // Only the end of the last boss's fall leads on; earlier ones just stay lying.
    if (n >= mCurMonster) {
        ShowRoad(mCurMonster + 1);
        OutPetAccountsPage(true);
    }
}

// Jumps to the boss reached, on a touch during the replay or after the settling pause. It does
// nothing below 6 bosses, during that pause, or when the view has already been snapped.
void MonsterMapImpl::SetMaxMonsterPos() {
    if (mCurMonster < 6 || mScrollSpeed <= kSnapped || mSettling) return;
    SetMapScroll(mUi.ZoGUIScrollPanel_, static_cast<long>(mSnapTarget));
    // Update takes a scroll step only above this value, so the jump isn't followed by more
    // climbing, and a second touch returns at the check above.
    mScrollSpeed = kSnapped;
    // A round can count more bosses than there are panels; the number is cut to 31 so that the
    // closing falls land on real bosses.
    mCurMonster = std::min(mCurMonster, static_cast<int>(mPanelAnimInfos.size()));
    StartClosingFalls();
}

// ---- Leaving ----

void MonsterMapImpl::OutPetAccountsPage(bool flag) {
    // The round is handed over once a showing.
    if (mLeft) return;
    // The end of the last fall and EndScroll can both get here, so the flag is set before anything
    // else happens. ControlShow clears it.
    mLeft = true;
    if (mShowType == kMonsterMapBrowse) {
        __OutPetAccountsPage();
        return;
    }
    const int v = RoundBossCount();
    const SkillGlabolData* skills = SkillGlabolData::self;
    // The gold skill makes the reward box appear even without drops, but only if at least one boss
    // was beaten.
    const bool skill = skills != nullptr && skills->goldIncreaseOn && v > 0;
    if ((skill || IsHaveMonsterReward(v)) && PopupGUI::self != nullptr) {
        MessageInfo box;
        box.type = kMapRewardBoxType;
        box.texts = {std::to_string(v)};
        box.goldIncrease = skills != nullptr ? skills->mGoldIncrease : 0;
        box.kind1 = kMessageButtonOk;
        box.userData = reinterpret_cast<void*>(static_cast<std::intptr_t>(flag ? 1 : 0));
        box.buttonCallback = new ZoMemberSlot2<MonsterMapImpl, int, void*>(this, &MonsterMapImpl::DiamondRewardConfirm);
        PopupGUI::self->ShowMessage(box);
        // The hand-over waits here for the box: DiamondRewardConfirm completes it. Without a popup
        // manager the page hands over directly.
        return;
    }
    __OutPetAccountsPage();
}

void MonsterMapImpl::DiamondRewardConfirm(int, void*) { __OutPetAccountsPage(); }

void MonsterMapImpl::__OutPetAccountsPage() {
    // Nothing happens unless the owner obtained for the result kind is a RoundResultPageHost.
    if (auto* result = dynamic_cast<RoundResultPageHost*>(OwnerOf(MonsterMapOwner::kResult)))
        result->OutPetAccountsPage(true);
}

// ---- Touches and buttons ----

bool MonsterMapImpl::TouchTakenByReplay() {
    // True means the touch goes no further: without an owner or while hidden it is dropped, and in
    // a replay it only asks for the snap. When browsing, the window gets it as usual.
    if (mOwner == nullptr || !mVisible) return true;
    if (mShowType != kMonsterMapReplay) return false;
    SetMaxMonsterPos();
    return true;
}

void MonsterMapImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    if (!TouchTakenByReplay()) VeyWindow::OnEventMouseDown(args);
}

void MonsterMapImpl::OnEventMouseDrag(ZoGUIEventArgs& args) {
    if (!TouchTakenByReplay()) VeyWindow::OnEventMouseDrag(args);
}

void MonsterMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    if (mOwner == nullptr || !mVisible || args.mSender == nullptr) return;
    if (mShowType == kMonsterMapReplay) {
        SetMaxMonsterPos();
        return;
    }
    // The back button is tested before the number, since it stands for no boss. The result page is
    // told through the leave step, the pet pages through an entity event.
    if (args.mSender == mUi.btn_Back) {
        OutPetAccountsPage(true);
        if (mOwnerKind == MonsterMapOwner::kPetPages) PostPetEntityEvent(GameEvent_PetBack);
        return;
    }
    const int n = MapNumberOf(args.mSender->mUserText);
    if (n >= 1 && n <= kRoadCount) PopFriendInfo(n);
}

void MonsterMapImpl::PopFriendInfo(int n) {
    if (PopupGUI::self == nullptr) return;
    MessageInfo box;
    box.type = kMapBossBoxType;
    box.kind1 = kMessageButtonOk;
    box.userData = reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
    PopupGUI::self->ShowMessage(box);
}

// ---- Friends' pictures ----

void MonsterMapImpl::SetUserImage_CallBack(const char* openId, int) {
    // The image may arrive long after the request, so the callback is static and looks the page up
    // by type instead of keeping a pointer; if the lookup gives no page, the picture is skipped.
    if (openId == nullptr || PanelCenter::self == nullptr) return;
    auto* page = ZoDynamicCast<MonsterMapImpl>(PanelCenter::self->GetPanel(PanelType_MonsterMap, false));
    if (page != nullptr) page->SetUserImageContent(openId);
}

void MonsterMapImpl::SetUserImageContent(const std::string& openId) {
    if (UserImageMgr::self == nullptr || openId.empty()) return;
    // The loop doesn't stop at the first match, because the same friend can stand at several
    // bosses.
    for (const auto& entry : mMonsterPanels) {
        if (entry.second->self->mUserText != openId) continue;
        UserImageMgr::self->setPic(openId, entry.second->pic_User, entry.second->pic_Defaule);
    }
}

// ---- The screenshot ----

int MonsterMapImpl::GetMaxBossRenderPosY() const {
    // Uses the boss after the one reached, the next goal. With no such panel, as after boss 31, it
    // returns 0, which ScreenshotTop turns into a band at the top of the screen.
    const BossPanel* next = MonsterPanel(mCurMonster + 1);
    return next != nullptr ? static_cast<int>(next->Pet_Picture->GetRenderRealPTAbs().y) : 0;
}

// Centres the band on the boss and keeps it on the screen. With a height of 1136 and a band of
// 469, a boss at 500 gives 266, one at 100 gives 0 and one at 1000 gives 667. A boss off the
// screen, say at 1300, gives the middle position 333.
int MonsterMapImpl::ScreenshotTop(int screenHeight, int bossY, int bandHeight) {
    if (bossY < 0 || bossY > screenHeight) return (screenHeight - bandHeight) / 2;
    const int top = bossY - bandHeight / 2;
    if (top < 0) return 0;
    if (bossY + bandHeight / 2 > screenHeight) return screenHeight - bandHeight;
    return top;
}

bool MonsterMapImpl::Screenshot(const ZoRect& frame) {
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo == nullptr) return false;
    const int y = GetMaxBossRenderPosY();
    const int W = static_cast<int>(MapScreenWidth());
    const int H = static_cast<int>(MapScreenHeight());
    int band = kMapBandHeight;
    // A frame without width keeps the default band.
    if (frame.Width() > 0) band = frame.Height() * W / frame.Width();
    const int top = ScreenshotTop(H, y, band);
    mLastShotRect = ZoRect(0, top, W, top + band);
    // The page has to be drawn between Begin and End, as that drawing is what End cuts the band
    // from.
    photo->Begin();
    Render();
    photo->End(mLastShotRect);
    photo->ReleaseProcessor();
    // An empty photo counts as a failure, so the caller learns whether there is a picture to use.
    return photo->GetPhoto().GetLength() > 0;
}

}  // namespace VeyGame
