/*
 * Drives the scrolling level map of the normal world: ControlShow scrolls to the place that suits
 * the world type, then opens another page or starts the pass animation. The loaded maps live in
 * mSmallMaps, which is also handed to the scroll helper, and the refresh methods redraw them from
 * the player's progress record. mPassAniStep guards the animation: -1 means idle, 0 to 5 name the
 * running step, and RefreshStageUI does nothing until it is -1 again. Steps are chained by
 * animation stop events and timers, or by a direct call where nothing can play or no timer starts.
 * Avatar pictures arrive later through a static callback that finds its control through
 * mAvatarTargets.
 */
#include "PuzzleScrollMapImpl.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "LevelMapStages.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

using LevelMapStages::FriendOn;
using LevelMapStages::HeartState;
using LevelMapStages::Model;
using LevelMapStages::PlayHide;
using LevelMapStages::ReplayShow;
using LevelMapStages::SetIndex;

// The player's progress in the normal world; false without a player or a record.
bool NormalRecord(CurPuzzleInfo& record) {
    // The 0 is the activity id used for the normal world, the same one that MapIDStruct{0, mapId}
    // carries elsewhere in this page.
    PuzzleSystem* model = Model();
    return model != nullptr && model->GetSelfCurPuzzleInfo(0, record);
}

// World types in which the map is shown to play the pass animation. In these the refreshes draw
// the map as it stood before the step forward, and the animation steps then bring it up to date.
bool PassWorld(std::int32_t world) { return world == 3 || world == 4 || world == 8; }

// A control counts for a refresh when it exists and, for onlyNew, was attached since the last one;
// it is marked refreshed.
bool Qualifies(ZoGUIControl* control, bool onlyNew) {
    if (control == nullptr) return false;
    if (onlyNew && control->mUserValue != ScrollMapHelper::kMarkAttached) return false;
    // Because the mark changes here, a second question about the same control within an onlyNew
    // refresh answers false. Ask once per control and keep the answer.
    control->mUserValue = ScrollMapHelper::kMarkRefreshed;
    return true;
}

void PostSound(std::int32_t id) { PostPetEntityEvent(id); }

// Turns the control's own frame drawing on or off, and redraws when the value really changes. The
// pass animation switches it off while a road plays and must switch it on again on both ways out:
// the stop event, or a replay that did not start.
void SetDrawFrame(ZoGUIControl* control, bool on) {
    if (control != nullptr && control->mDrawFrame != on) {
        control->mDrawFrame = on;
        control->Redraw();
    }
}

// Layout is recalculated for the panel and its children only when the scale differs, so repeated
// calls with the same values cost nothing.
void SetAvatarScale(ZoGUIControl* panel, float x, float y) {
    if (panel != nullptr && (panel->mScale.x != x || panel->mScale.y != y)) {
        panel->mScale = ZoVector2(x, y);
        panel->RecalcRecur();
    }
}

}  // namespace

const ZoRTTI PuzzleScrollMapImpl::sRTTI("PuzzleScrollMapImpl", &VeyWindow::sRTTI);

// The timers are started with this page and one of its member functions, so those still pending
// must be cancelled before the object goes away. A handle of 0 means that no timer is running.
PuzzleScrollMapImpl::~PuzzleScrollMapImpl() {
    LevelMapStages::CancelTimer(mStep4Timer);
    LevelMapStages::CancelTimer(mStep5Timer);
    LevelMapStages::CancelTimer(mAllPassTimer);
}

void PuzzleScrollMapImpl::OnBound() {
    m_ScrollMapHelper.Initialize(this, mUi, mSmallMaps);
    mSmallMaps.clear();
}

// The heart list is checked on every update, so an icon turns as soon as its friend can be sent a
// heart again, without a full refresh of the stages.
void PuzzleScrollMapImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    m_ScrollMapHelper.Update(seconds);
    UpdateSendHeartList();
}

// ---- Showing ----

void PuzzleScrollMapImpl::ControlShow(int worldType) {
    // An earlier animation may have stopped halfway, for example when the unlock page took over in
    // step 1. Going back to -1 lets refreshes run again, and clearing the targets drops avatar
    // requests that belong to the previous showing.
    mPassAniStep = -1;
    mAvatarTargets.clear();
    LockMap(false);
    mWorldType = worldType;
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    if (model == nullptr || !NormalRecord(record)) {
        if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->RollBack();
        return;
    }
    Show(true);
    // Before the first map is shown the model holds no activity (-1): that is the normal world.
    const int a = std::max(model->mCurMapID.activityId, 0);
    // These values are copied now because the scroll branches below may overwrite mCurMapID. The
    // switch further down still needs the activity and map the player came from.
    const int m = model->mCurMapID.mapId;
    const int s = model->mCurStageID.stageId;
    const int M = record.curMapId;
    const int top = record.maxStageId;
    const int last = record.lastStageId;
    // World type 4 means a lock was just passed, so the record already names the new map M. The
    // view starts at the lock of map M - 1, whose cloud ShowScrollMapAfterPass then lifts.
    if (a == 0 && worldType == 4) {
        m_ScrollMapHelper.ScrollToLock(M - 1, true);
    } else if (a == 0 && worldType == 2) {
        m_ScrollMapHelper.ScrollToLastPoint();
    } else if (a != 0 || worldType == 0) {
        // Coming from an activity or a fresh opening, the model is pointed back at the normal
        // world first. The scroll target is the highest passed stage, but never one before the
        // first stage of the current map: with last 30, stageNum 15 and top 15 it is max(15, 16) =
        // 16, and with top 20 it is 20.
        model->mCurMapID = MapIDStruct{0, M};
        m_ScrollMapHelper.ScrollToLevel(M, std::max(top, last - record.stageNum + 1), true);
    } else {
        const int stage = std::max(s, 1);
        const int map = std::max(m, 1);
        // The remembered stage and map are raised to at least 1 and used only if they belong
        // together. If the stage lies in another map, the view falls back to the last point.
        if (model->GetMapIdByStageId(stage) == map) {
            m_ScrollMapHelper.ScrollToLevel(map, stage, true);
        } else {
            m_ScrollMapHelper.ScrollToLastPoint();
        }
    }
    KeepAllPassTipInView();
    // Everything below works on loaded maps. If the scrolling above left none, the page is rolled
    // back instead of starting an animation with nothing to show.
    if (mSmallMaps.empty()) {
        if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->RollBack();
        return;
    }
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    switch (worldType) {
        case 0:
        case 1:
        case 2:
            if (a != 0 && owner != nullptr) owner->EnterActivityMap(kActivityId, 1, worldType, true, true);
            break;
        case 3:
        case 8:
            if (a != 0) {
                if (owner != nullptr) owner->EnterActivityMap(kActivityId, m, worldType, true, true);
            } else if (IsPassMaxPuzzle()) {
                NewPassMaxPuzzleAniStep1();
            } else {
                NewPassAniStep1();
            }
            break;
        case 4:
            if (a != 0) {
                if (owner != nullptr) owner->EnterActivityMap(kActivityId, m, 4, true, true);
            } else {
                ShowScrollMapAfterPass();
            }
            break;
        case 5:
            if (owner == nullptr) break;
            if (a != 0) {
                owner->EnterActivityMap(kActivityId, m, 5, true, true);
            } else {
                owner->EnterPuzzleDetail(s, 5, true);
            }
            break;
        case 6: {
            const int stages = model->GetActivityStageNum(kActivityId);
            // The activity map needs simple info for all of its stages. With 7 of 10 cached, the
            // head, the bottom bar and this page are hidden and the list is requested; with 10 of
            // 10 the activity map opens directly.
            if (model->GetActivityStageSimpleInfoCount(kActivityId) < stages) {
                if (owner != nullptr) {
                    owner->SetShowCommonDown(false);
                    owner->SetShowCommonHead(false, 0);
                }
                Hide(false);
                const PageAsking asking(PanelType_PuzzleScrollMap);
                GameNetHandler::GetInstance()->ReqActivityStageSimpleInfo(1, stages, kActivityId);
            } else if (owner != nullptr) {
                owner->EnterActivityMap(kActivityId, 1, 0, false, true);
            }
            break;
        }
        case 7:
            if (owner == nullptr) break;
            if (a != 0) {
                owner->EnterActivityMap(kActivityId, m, 7, true, true);
            } else {
                // Goes on to the stage after the one just played, but no further than the first
                // one not yet passed. With top 20 and last 30, replaying stage 12 leads to 13, and
                // passing 20 leads to 21. With top, s and last all 30 the result is 31, which lies
                // beyond the lock, so the unlock page opens, or the all-pass panel if no stage is
                // left at all.
                const int next = std::min(top + 1, s + 1);
                if (next > last) {
                    if (IsPassMaxPuzzle()) {
                        ShowNewPassMaxPuzzleUI(0);
                    } else {
                        owner->EnterPuzzleMapUnlock(true);
                    }
                } else {
                    owner->EnterPuzzleDetail(next, 7, true);
                }
            }
            break;
        default:
            break;
    }
}

void PuzzleScrollMapImpl::ControlHide() { Hide(true); }

void PuzzleScrollMapImpl::CheckShowNewbie() {
    PuzzleSystem* model = Model();
    if (model != nullptr && model->NeedPuzzleNewbieGuid()) SetVisibleAtOnce(mUi.pan_PuzzleGuide, true);
}

void PuzzleScrollMapImpl::LockMonsterMap(bool lock) { LockMap(lock); }

// Blocks or frees input during the animation by way of the cover picture and the owner. Paths that
// lock the map rely on a later step, or on the next ControlShow, to free it.
void PuzzleScrollMapImpl::LockMap(bool lock) { LevelMapStages::LockMap(mUi.pic_Passuntouch, mPuzzleWindowComp, lock); }

void PuzzleScrollMapImpl::StopScrollMap() { m_ScrollMapHelper.StopScrollMap(); }

void PuzzleScrollMapImpl::SwipSmallMap(int mapId) {
    // The map becomes the current one in the model before the owner is told, so code that the
    // owner runs already sees the new map id.
    if (PuzzleSystem* model = Model()) model->mCurMapID = MapIDStruct{0, mapId};
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->SwipSmallMap(mapId);
}

void PuzzleScrollMapImpl::ReqMapStageBestReank(int mapId) {
    // A named local lives until the end of the block, so it covers the request made below. As an
    // unnamed temporary it would be gone before that request.
    const PageAsking asking(PanelType_PuzzleScrollMap);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->ReqStageBestRank(MapIDStruct{0, mapId});
}

void PuzzleScrollMapImpl::KeepAllPassTipInView() {
    if (mAllPassTip == nullptr || !mAllPassTip->mVisible || !IsPassMaxPuzzle()) return;
    // The view that stands on the last lock may leave the tip above the screen, where no tap reaches
    // it: the map scrolls down until the tip stands below the head bar.
    ZoGUIControl* headPage =
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr;
    const auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(headPage);
    // Without a head bar the limit is 0, the top edge of the screen.
    m_ScrollMapHelper.BringIntoViewBelow(mAllPassTip, head != nullptr ? head->GetBarBottom() : 0.0f);
}

// True when the highest passed stage is the final stage of the game. The record is read again on
// each call, and the animation steps 2 to 6 use the answer as a guard, so the normal steps and the
// all-pass steps cannot run into each other.
bool PuzzleScrollMapImpl::IsPassMaxPuzzle() const {
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    return model != nullptr && NormalRecord(record) && model->IsMaxStage(record.maxStageId);
}

// ---- Lookups ----

SmallMapUI* PuzzleScrollMapImpl::FindMap(int mapId) {
    auto found = mSmallMaps.find(mapId);
    return found != mSmallMaps.end() ? &found->second : nullptr;
}

// Stage ids are not tied to a map here, so the loaded maps are searched one after another; null
// means the stage is not loaded. The result points into mSmallMaps: use it at once and do not keep
// it across scrolling.
StageUI* PuzzleScrollMapImpl::FindStage(int stageId) {
    for (auto& map : mSmallMaps) {
        auto found = map.second.m_StageUIs.find(stageId);
        if (found != map.second.m_StageUIs.end()) return &found->second;
    }
    return nullptr;
}

// A friend who waits at the lock of a map is filed under the stage that follows its last one. If
// map 2 ends at stage 30, the friend is looked up under 31. A last stage of 0 or less means the
// map's range is not known, and no friend is returned.
LocalPlayerInfo* PuzzleScrollMapImpl::FriendAtLock(int mapId) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) return nullptr;
    const int last = player->GetPuzzleSystem().GetSmallMapInfo(MapIDStruct{0, mapId}).lastStage;
    return last > 0 ? FriendOn(last + 1) : nullptr;
}

// The map on which the pass animation plays. After a lock was passed (world type 4) the record
// already points to the next map, so the animation belongs to the one before; otherwise it is the
// model's current map, or -1 without a model.
int PuzzleScrollMapImpl::PassMapId(const CurPuzzleInfo& record) const {
    if (mWorldType == 4) return record.curMapId - 1;
    PuzzleSystem* model = Model();
    return model != nullptr ? model->mCurMapID.mapId : -1;
}

// ---- Refreshing ----

void PuzzleScrollMapImpl::RefreshStageUI(bool onlyNew, bool skipRoadsAndClouds) {
    // While the pass animation runs, a refresh would draw the final state over a half-finished
    // step, so it is dropped and not queued.
    if (Model() == nullptr || mPassAniStep != -1) return;
    // Runs one part and logs the processor time it took, in seconds. The road and cloud lines are
    // logged even when those parts are skipped, and then show about zero.
    auto timed = [](const char* text, auto&& part) {
        const std::clock_t start = std::clock();
        part();
        ubxDebug(text, double(std::clock() - start) / CLOCKS_PER_SEC);
    };
    timed("RefreshStageItem end %f \n", [&] { RefreshStageItem(onlyNew); });
    timed("RefreshStageRoad end %f \n", [&] {
        if (!skipRoadsAndClouds) RefreshStageRoad(onlyNew);
    });
    timed("RefreshStageLock end %f \n", [&] { RefreshStageLock(onlyNew); });
    timed("RefreshStageCloud end %f \n", [&] {
        if (!skipRoadsAndClouds) RefreshStageCloud(onlyNew);
    });
}

// Each person has a single entry, so a later request for the same openId moves the picture to the
// newer place. The target is stored before the image is asked for, so that it is already there
// should the callback come during that call.
void PuzzleScrollMapImpl::RequestAvatar(const LocalPlayerInfo& entry, AvatarLocal target) {
    mAvatarTargets[entry.openId] = target;
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&PuzzleScrollMapImpl::UserImage_CallBack, entry.openId,
                                       PlayerUrlUtil::GetPlayerUrl(entry.headUrl, entry.IsNpc(), false));
    }
}

void PuzzleScrollMapImpl::RefreshStageItem(bool onlyNew, bool) {
    Player* player = SignedInPlayer();
    CurPuzzleInfo record;
    if (player == nullptr || !NormalRecord(record)) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const int top = record.maxStageId;
    // L is the stage on which the player stands. With top 12 and last 15, a normal showing gives L
    // = 13: stage 12 shows its stars, 13 is current and 14 is locked. In world type 3 the same
    // record gives L = 12, so the player still stands on the stage just passed until the animation
    // moves the avatar to 13.
    const int L = PassWorld(mWorldType) ? top : top + 1;
    const int U = mWorldType == 4 ? L + 1 : L;
    LocalPlayerInfo* own = player->GetPlayerBaseInfoByUin(player->GetOpenId());
    for (auto& map : mSmallMaps) {
        for (auto& entry : map.second.m_StageUIs) {
            const int s = entry.first;
            StageUI& stage = entry.second;
            if (!Qualifies(stage.m_pStagePanel, onlyNew)) continue;
            LocalPlayerInfo* F = FriendOn(s);
            const std::string number = std::to_string(s);
            if (s < U) {
                PkgCS::StageData data{};
                const int stars = model.GetStageData(StageIDStruct{0, s}, data) ? static_cast<int>(data.stars) : 0;
                SetStageUI(stage, false, false, number, stars);
            } else {
                SetStageUI(stage, true, false, number, 0);
            }
            // The player can be the entry found for a stage too. That counts as no friend here,
            // because the player's own avatar is placed by the check for L below.
            if (F != nullptr && F->openId != player->GetOpenId()) {
                SetAvatarPanel(stage, true, false, 0);
                RequestAvatar(*F, AvatarLocal{0, s});
            } else {
                HideControl(stage.m_pan_pMapAvatar);
            }
            // Overrides the state set above for the one stage at L. When top equals last in a
            // normal showing, L lies beyond the lock and the stage stays locked without the
            // player's avatar, which RefreshStageLock puts on the lock instead.
            if (s == L) {
                if (top == record.lastStageId) {
                    SetStageUI(stage, true, false, number, 0);
                } else {
                    SetStageUI(stage, false, true, number, 0);
                    SetAvatarPanel(stage, true, true, 0);
                    if (own != nullptr) RequestAvatar(*own, AvatarLocal{0, s});
                }
            }
            // Comes last because the SetAvatarPanel calls above pass 0 as the heart state; the
            // real state for the friend has to replace it.
            if (F != nullptr) SetIndex(stage.m_PicCon_giveheart, HeartState(*player, *F));
        }
    }
}

void PuzzleScrollMapImpl::RefreshStageRoad(bool onlyNew) {
    CurPuzzleInfo record;
    if (!NormalRecord(record)) return;
    const int top = record.maxStageId;
    // A road is keyed by the stage it leaves from and is visible below L. With top 12 and last 15,
    // a normal showing draws roads up to 12. In a pass world L is 12 and road 12 stays hidden,
    // because step 1 of the animation plays it in. At the lock the road from the last stage stays
    // hidden as well.
    const int L = PassWorld(mWorldType) || top == record.lastStageId ? top : top + 1;
    for (auto& map : mSmallMaps) {
        for (auto& road : map.second.m_RoadPanels) {
            if (Qualifies(road.second, onlyNew)) SetVisibleAtOnce(road.second, road.first < L);
        }
    }
}

// Sorts the maps into three cases: before the current map the lock is gone, on the current map
// with all its stages passed the player stands at the lock, and elsewhere the lock is closed, with
// a friend in front of it if one waits there.
void PuzzleScrollMapImpl::RefreshStageLock(bool onlyNew, bool) {
    Player* player = SignedInPlayer();
    CurPuzzleInfo record;
    if (player == nullptr || !NormalRecord(record)) return;
    const int M = record.curMapId;
    const int top = record.maxStageId;
    LocalPlayerInfo* own = player->GetPlayerBaseInfoByUin(player->GetOpenId());
    for (auto& entry : mSmallMaps) {
        const int k = entry.first;
        SmallMapUI& map = entry.second;
        if (map.m_pLockPanel == nullptr) continue;
        // Locks already passed are hidden without asking Qualifies, so they are hidden on every
        // refresh, even an onlyNew one, and their mark stays as it was.
        if (k < M) {
            SetVisibleAtOnce(map.m_pLockPanel, false);
            continue;
        }
        if (!Qualifies(map.m_pLockPanel, onlyNew)) continue;
        mFriendAtLock = false;
        LocalPlayerInfo* E = FriendAtLock(k);
        if (E != nullptr) mFriendAtLock = true;
        if (k == M && top == record.lastStageId) {
            // In a pass world the lock gets the look of the current one but stays closed, since
            // the animation or the unlock page comes next. Otherwise it opens, carries the
            // player's own avatar, and the heart controls meant for a friend are put away.
            if (mWorldType == 3 || mWorldType == 8) {
                SetLockStageUI(map, true, true);
            } else {
                SetLockStageUI(map, false, true);
                HideControl(map.m_PicCon_giveheart);
                SetControlActive(map.m_btn_giveheart, false);
                if (own != nullptr) RequestAvatar(*own, AvatarLocal{1, k});
            }
        } else if (E != nullptr) {
            SetLockStageUI(map, true, false);
            SetControlActive(map.m_btn_giveheart, true);
            // SetLockStageUI has just hidden the avatar panel because the lock is closed, so it
            // must be shown again after that call and not before.
            ShowControlIf(map.m_pan_pMapAvatar, true);
            RequestAvatar(*E, AvatarLocal{1, k});
            // Beyond the current map the friend is not drawn, only the heart state is kept.
            if (k > M) HideControl(map.m_pan_pMapAvatar);
        } else {
            SetLockStageUI(map, true, false);
        }
        if (E != nullptr) SetIndex(map.m_PicCon_giveheart, HeartState(*player, *E));
    }
}

void PuzzleScrollMapImpl::RefreshStageCloud(bool onlyNew) {
    CurPuzzleInfo record;
    if (!NormalRecord(record)) return;
    // Clouds cover the maps from C on. With current map 3 the cloud of map 3 and those after it
    // are visible; after passing a lock (world type 4) C is 2, so the cloud of map 2 is still
    // there for the animation to lift.
    const int C = mWorldType == 4 ? record.curMapId - 1 : record.curMapId;
    for (auto& map : mSmallMaps) {
        ZoGUIPanel* cloud = map.second.m_pCloudPanel;
        if (Qualifies(cloud, onlyNew)) SetVisibleAtOnce(cloud, map.first >= C);
    }
}

void PuzzleScrollMapImpl::SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars) {
    LevelMapStages::SetStageUI(stage, locked, current, number, stars);
}

void PuzzleScrollMapImpl::SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState) {
    LevelMapStages::SetAvatarPanel(stage, show, own, heartState);
}

// Puts the whole lock panel into one state. The avatar panel follows the lock: shown when open,
// hidden when closed, so callers that want something else must change it afterwards.
void PuzzleScrollMapImpl::SetLockStageUI(SmallMapUI& map, bool locked, bool current) {
    if (map.m_pLockPanel == nullptr) return;
    ShowControlIf(map.m_pLockPanel, true);
    ShowControlIf(map.m_btn_puzzleft, true);
    SetControlActive(map.m_btn_puzzleft, !locked);
    ChangePuzzleBtnBackFrame(map.m_btn_puzzleft, current);
    ShowControlIf(map.m_pan_pMapAvatar, !locked);
    if (IsPassMaxPuzzle() && current) {
        HideControl(map.m_lab_lock);
        ShowControlIf(map.m_pic_AllPassTips, true);
        // Remembered for two users: OnEventMouseClick compares the clicked control with it, and
        // KeepAllPassTipInView scrolls the map so that it can be reached.
        mAllPassTip = map.m_pic_AllPassTips;
    } else {
        ShowControlIf(map.m_lab_lock, true);
        HideControl(map.m_pic_AllPassTips);
    }
    SetIndex(map.m_picc_AvatarBG, current ? 0 : 1);
}

void PuzzleScrollMapImpl::ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current) {
    LevelMapStages::ChangePuzzleBtnBackFrame(button, current);
}

// Hides the cloud, optionally exchanges its show and hide animations, and optionally plays the
// show slot. The exchange lets the hide animation run as a show animation. swapState flips between
// 0 and 1 with each exchange, so a later call can tell which animation sits in which slot and put
// them back.
void PuzzleScrollMapImpl::SetCloudAniPlay(ZoGUIPanel* cloud, bool show, bool swap) {
    if (cloud == nullptr) return;
    SetVisibleAtOnce(cloud, false);
    if (swap) {
        std::swap(cloud->mAnimData[ZoGUIControl::kAnimShow], cloud->mAnimData[ZoGUIControl::kAnimHide]);
        if (TemplateItemInfo* info = ScrollMapHelper::GetItemRecord(cloud)) info->swapState ^= 1;
    }
    if (show) cloud->SetShowAnimPlay();
}

// ---- Hearts ----

void PuzzleScrollMapImpl::UpdateSendHeartList() {
    Player* player = SignedInPlayer();
    CurPuzzleInfo record;
    if (player == nullptr || !NormalRecord(record)) return;
    auto ready = [&](const LocalPlayerInfo* e) { return LevelMapStages::HeartReady(*player, e); };
    for (auto& entry : mSmallMaps) {
        for (auto& stage : entry.second.m_StageUIs) {
            if (stage.second.m_PicCon_giveheart != nullptr && ready(FriendOn(stage.first))) {
                SetIndex(stage.second.m_PicCon_giveheart, 0);
            }
        }
        // Before the current map the locks are already passed and hidden, so no friend is looked
        // up at them.
        if (entry.first < record.curMapId) continue;
        if (entry.second.m_pLockPanel == nullptr) break;
        if (ready(FriendAtLock(entry.first))) SetIndex(entry.second.m_PicCon_giveheart, 0);
    }
}

// The shared helper does the work; the function passed in creates the slot through which the
// answer to its question comes back to UnAcceptHeartConform on this page.
void PuzzleScrollMapImpl::HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button) {
    LevelMapStages::HeartAction(entry, button, PanelType_PuzzleScrollMap, [this] {
        return new ZoMemberSlot2<PuzzleScrollMapImpl, int, void*>(this, &PuzzleScrollMapImpl::UnAcceptHeartConform);
    });
}

void PuzzleScrollMapImpl::UnAcceptHeartConform(int button, void*) {
    LevelMapStages::AnswerHeartOption(button, PanelType_PuzzleScrollMap);
}

// Applies the answer for one friend to each place where that friend is drawn: a stage, a lock, or
// both. Locks count from the current map on, and need a readable record to know which map that is.
// A status other than 0 changes nothing.
void PuzzleScrollMapImpl::UpdateRankStatus(const std::string& openId, int status) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    CurPuzzleInfo record;
    const bool readable = NormalRecord(record);
    auto apply = [&](LocalPlayerInfo* entry, ZoGUIPictureCondition* icon, ZoGUIButton* button) {
        if (status != 0) return;
        SetIndex(icon, HeartState(*player, *entry, false));
        // The player's own entry gets its icon updated, but its heart button is not enabled, since
        // a heart is meant for someone else.
        if (entry->openId != player->GetOpenId()) SetControlActive(button, true);
    };
    for (auto& entry : mSmallMaps) {
        for (auto& stage : entry.second.m_StageUIs) {
            if (stage.second.m_pan_pMapAvatar == nullptr) continue;
            LocalPlayerInfo* F = FriendOn(stage.first);
            if (F == nullptr || F->openId != openId) continue;
            apply(F, stage.second.m_PicCon_giveheart, stage.second.m_btn_giveheart);
            break;
        }
        if (entry.second.m_pLockPanel != nullptr && readable && record.curMapId <= entry.first) {
            LocalPlayerInfo* E = FriendAtLock(entry.first);
            if (E != nullptr && E->openId == openId)
                apply(E, entry.second.m_PicCon_giveheart, entry.second.m_btn_giveheart);
        }
    }
}

// After a failed request the icon stays as it is and the button next to that friend is enabled
// again, so the player can have another try.
void PuzzleScrollMapImpl::UpdateRankStatusError(const std::string& openId) {
    for (auto& entry : mSmallMaps) {
        for (auto& stage : entry.second.m_StageUIs) {
            LocalPlayerInfo* F = FriendOn(stage.first);
            if (F != nullptr && F->openId == openId) SetControlActive(stage.second.m_btn_giveheart, true);
        }
        LocalPlayerInfo* E = entry.second.m_pLockPanel != nullptr ? FriendAtLock(entry.first) : nullptr;
        if (E != nullptr && E->openId == openId) SetControlActive(entry.second.m_btn_giveheart, true);
    }
}

// ---- Clicks ----

void PuzzleScrollMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    // With sender known to be non-null, controls that a map does not have (null fields) can never
    // match in the comparisons below.
    if (owner == nullptr || !mVisible || sender == nullptr) return;
    if (sender == mUi.btn_NormalMode) {
        PostSound(GameEvent_UiCloseSound);
        owner->RollBack();
        return;
    }
    for (auto& entry : mSmallMaps) {
        SmallMapUI& map = entry.second;
        if (sender == map.m_btn_puzzleft) {
            PostSound(GameEvent_UiCloseSound);
            m_ScrollMapHelper.StopScrollMap();
            owner->EnterPuzzleMapUnlock(true);
            return;
        }
        if (sender == map.m_btn_giveheart) {
            PostSound(GameEvent_UiClickSound);
            HeartAction(FriendAtLock(entry.first), map.m_btn_giveheart);
            return;
        }
        for (auto& stage : map.m_StageUIs) {
            if (sender == stage.second.m_btn_puzzleft) {
                PostSound(GameEvent_UiClickSound);
                // The map of the clicked stage is made current before the detail page opens.
                // ControlShow later compares this map with the stage to decide where to scroll.
                if (PuzzleSystem* model = Model()) model->mCurMapID = MapIDStruct{0, entry.first};
                owner->EnterPuzzleDetail(stage.first, 1, true);
                return;
            }
            if (sender == stage.second.m_btn_giveheart) {
                PostSound(GameEvent_UiClickSound);
                HeartAction(FriendOn(stage.first), stage.second.m_btn_giveheart);
                return;
            }
        }
    }
}

void PuzzleScrollMapImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    if (mAllPassTip != nullptr && args.mSender == mAllPassTip && mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->ShowAllPassPanel();
    }
}

// ---- Avatars ----

void PuzzleScrollMapImpl::UserImage_CallBack(const char* openId, int) {
    // The callback is static and carries no page pointer, so the page is looked up again when the
    // picture arrives. If it is gone by then, the picture is dropped.
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<PuzzleScrollMapImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleScrollMap, false));
    if (page != nullptr) page->SetUserImageContent(openId);
}

void PuzzleScrollMapImpl::SetUserImageContent(const char* openId) {
    auto found = mAvatarTargets.find(openId);
    if (found == mAvatarTargets.end() || UserImageMgr::self == nullptr) return;
    const AvatarLocal target = found->second;
    // Kind 1 means the id is a map and the picture belongs to its lock; otherwise the id is a
    // stage. If the place is not loaded the entry is kept, and it is erased only once the picture
    // has been set.
    if (target.kind == 1) {
        SmallMapUI* map = FindMap(target.id);
        if (map == nullptr) return;
        UserImageMgr::self->setPic(openId, map->m_pic_User, map->m_pic_Defaule);
    } else {
        StageUI* stage = FindStage(target.id);
        if (stage == nullptr) return;
        UserImageMgr::self->setPic(openId, stage->m_pic_User, stage->m_pic_Defaule);
    }
    mAvatarTargets.erase(found);
}

// ---- The pass animation ----

void PuzzleScrollMapImpl::ShowScrollMapAfterPass() {
    LockMap(true);
    mPassAniStep = 0;
    CurPuzzleInfo record;
    if (SignedInPlayer() == nullptr || !NormalRecord(record)) return;
    SmallMapUI* map = FindMap(record.curMapId - 1);
    ZoGUIPanel* cloud = map != nullptr ? map->m_pCloudPanel : nullptr;
    if (cloud == nullptr) return;
    const TemplateItemInfo* info = ScrollMapHelper::GetItemInfo(cloud);
    bool keyed;
    if (info == nullptr || info->swapState == 0) {
        // Must be read before the exchange, while the hide animation still sits in the hide slot.
        // If it has no key frames nothing will play and no stop event will come, so CloudGone is
        // called directly below.
        keyed = !std::as_const(cloud->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty();
        SetCloudAniPlay(cloud, true, true);
    } else {
        keyed = ReplayShow(cloud);
    }
    if (!keyed) CloudGone(*map);
}

// Leaves the cloud hidden. If its animations are still exchanged they are swapped back, so the
// next showing of this map finds them in their usual slots. Then the road step begins.
void PuzzleScrollMapImpl::CloudGone(SmallMapUI& map) {
    const TemplateItemInfo* info = ScrollMapHelper::GetItemInfo(map.m_pCloudPanel);
    if (info == nullptr || info->swapState == 0) {
        SetVisibleAtOnce(map.m_pCloudPanel, false);
    } else {
        SetCloudAniPlay(map.m_pCloudPanel, false, true);
    }
    NewPassAniStep1();
}

// Starts the walk to the next stage. With stage 12 just passed: the road from 12 plays, the avatar
// on 12 disappears, 12 gets its stars, 13 opens, and the player's avatar appears on 13. Here the
// road is played, and step 2 follows at once if a needed part is missing.
void PuzzleScrollMapImpl::NewPassAniStep1() {
    LockMap(true);
    if (!PassWorld(mWorldType)) return;
    mPassAniStep = 1;
    CurPuzzleInfo record;
    SmallMapUI* map = nullptr;
    if (!NormalRecord(record) || (map = FindMap(PassMapId(record))) == nullptr) {
        NewPassAniStep2();
        return;
    }
    const int top = record.maxStageId;
    // In world type 4 PassMapId is one below the current map, so this case can only be met in
    // types 3 and 8.
    if (PassMapId(record) == record.curMapId && top == record.lastStageId) {
        // The player stands at the lock: the unlock comes next, and refreshes wait for the next show.
        LockMap(false);
        if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterPuzzleMapUnlock(true);
        return;
    }
    auto road = map->m_RoadPanels.find(top);
    ZoGUIPanel* roadPanel = road != map->m_RoadPanels.end() ? road->second : nullptr;
    if (mWorldType == 4) {
        if (map->m_pLockPanel == nullptr) {
            NewPassAniStep2();
            return;
        }
        SetVisibleAtOnce(map->m_pan_pMapAvatar, false);
    } else if (roadPanel == nullptr) {
        NewPassAniStep2();
        return;
    }
    if (roadPanel == nullptr) {
        NewPassAniStep2();
        return;
    }
    // The frame is off while the road plays. OnEventAnimStop turns it on again, or the lines below
    // do so if the replay did not start.
    SetDrawFrame(roadPanel, false);
    if (!ReplayShow(roadPanel)) {
        SetDrawFrame(roadPanel, true);
        NewPassAniStep2();
    }
}

// Plays the avatar away from the passed stage. Like the later steps it checks that the step before
// it is the running one, so a stop event that comes twice or late is ignored. If no avatar is
// visible there, or it has no animation to play, step 3 follows directly.
void PuzzleScrollMapImpl::NewPassAniStep2() {
    if (mPassAniStep != 1 || IsPassMaxPuzzle()) return;
    PostPetEntityEvent(GameEvent_PassStep2);
    mPassAniStep = 2;
    CurPuzzleInfo record;
    SmallMapUI* map = NormalRecord(record) ? FindMap(PassMapId(record)) : nullptr;
    StageUI* stage = nullptr;
    if (map != nullptr) {
        auto found = map->m_StageUIs.find(record.maxStageId);
        if (found != map->m_StageUIs.end() && found->second.m_pan_pMapAvatar != nullptr) stage = &found->second;
    }
    if (stage == nullptr || !stage->m_pan_pMapAvatar->mVisible || !PlayHide(stage->m_pan_pMapAvatar)) NewPassAniStep3();
}

void PuzzleScrollMapImpl::NewPassAniStep3() {
    if (mPassAniStep != 2 || IsPassMaxPuzzle()) return;
    mPassAniStep = 3;
    CurPuzzleInfo record;
    if (!NormalRecord(record)) {
        NewPassAniStep4(0);
        return;
    }
    const int top = record.maxStageId;
    // The passed stage can be the last one of the previous map or lie in the current one, so both
    // are tried. If map 1 ends at 15 and the current map is 2, stage 15 is found in map 1 and
    // stage 16 in map 2; the first hit ends the search.
    for (int k : {record.curMapId - 1, record.curMapId}) {
        SmallMapUI* map = FindMap(k);
        if (map == nullptr) continue;
        auto found = map->m_StageUIs.find(top);
        if (found == map->m_StageUIs.end()) continue;
        StageUI& stage = found->second;
        SetStageUI(stage, false, false, std::to_string(top), record.stars);
        // With the player's avatar gone from this stage, a friend who stands on it can be shown
        // again.
        LocalPlayerInfo* F = FriendOn(top);
        if (F == nullptr) {
            SetVisibleAtOnce(stage.m_pan_pMapAvatar, false);
        } else {
            Player* player = SignedInPlayer();
            SetAvatarPanel(stage, true, false, player != nullptr ? HeartState(*player, *F) : 5);
            if (UserImageMgr::self != nullptr)
                UserImageMgr::self->setPic(F->openId, stage.m_pic_User, stage.m_pic_Defaule);
        }
        break;
    }
    // A timer left from an earlier run is cancelled before its handle is overwritten, since it
    // could not be cancelled afterwards. If no timer could be started, the step is called directly
    // with 0 so that the map does not stay locked.
    LevelMapStages::CancelTimer(mStep4Timer);
    mStep4Timer = LevelMapStages::StartTimer(this, 1.0f, &PuzzleScrollMapImpl::NewPassAniStep4);
    if (mStep4Timer == 0) NewPassAniStep4(0);
}

void PuzzleScrollMapImpl::NewPassAniStep4(unsigned timerId) {
    // A timer that has fired clears its own handle, so the destructor does not cancel a finished
    // one. Direct calls pass 0 and leave the handle alone.
    if (timerId != 0 && timerId == mStep4Timer) mStep4Timer = 0;
    if (mPassAniStep != 3 || IsPassMaxPuzzle()) return;
    mPassAniStep = 4;
    CurPuzzleInfo record;
    SmallMapUI* map = NormalRecord(record) ? FindMap(record.curMapId) : nullptr;
    if (map == nullptr) {
        NewPassAniStep5(0);
        return;
    }
    const int next = record.maxStageId + 1;
    auto found = map->m_StageUIs.find(next);
    // If the current map has no stage after top, the player has reached its end, and the lock is
    // opened instead of a stage. If top is 30 and the map holds 16 to 30, then 31 is not found. In
    // both cases the avatar stays hidden until step 5.
    if (found == map->m_StageUIs.end()) {
        if (map->m_pLockPanel == nullptr) {
            NewPassAniStep5(0);
            return;
        }
        SetLockStageUI(*map, false, true);
        SetVisibleAtOnce(map->m_pan_pMapAvatar, false);
    } else {
        SetStageUI(found->second, false, true, std::to_string(next), 0);
        SetVisibleAtOnce(found->second.m_pan_pMapAvatar, false);
    }
    LevelMapStages::CancelTimer(mStep5Timer);
    mStep5Timer = LevelMapStages::StartTimer(this, 0.5f, &PuzzleScrollMapImpl::NewPassAniStep5);
    if (mStep5Timer == 0) NewPassAniStep5(0);
}

// Brings the player's avatar onto the newly opened stage and plays its show animation. If that
// stage does not exist, as at a lock, or the animation cannot play, step 6 follows directly.
void PuzzleScrollMapImpl::NewPassAniStep5(unsigned timerId) {
    if (timerId != 0 && timerId == mStep5Timer) mStep5Timer = 0;
    if (mPassAniStep != 4 || IsPassMaxPuzzle()) return;
    PostPetEntityEvent(GameEvent_PassStep5);
    mPassAniStep = 5;
    Player* player = SignedInPlayer();
    CurPuzzleInfo record;
    SmallMapUI* map = player != nullptr && NormalRecord(record) ? FindMap(record.curMapId) : nullptr;
    auto found = map != nullptr ? map->m_StageUIs.find(record.maxStageId + 1) : std::map<int, StageUI>::iterator();
    if (map == nullptr || found == map->m_StageUIs.end()) {
        NewPassAniStep6();
        return;
    }
    StageUI& stage = found->second;
    if (UserImageMgr::self != nullptr)
        UserImageMgr::self->setPic(player->GetOpenId(), stage.m_pic_User, stage.m_pic_Defaule);
    const bool keyed = ReplayShow(stage.m_pan_pMapAvatar);
    SetAvatarScale(stage.m_pan_pMapAvatar, 0.1f, 0.2f);
    // The panel may have held a friend before, so the heart controls are put away and the
    // background is set to index 0, which SetLockStageUI also uses for the player's own place.
    HideControl(stage.m_PicCon_giveheart);
    SetControlActive(stage.m_btn_giveheart, false);
    SetIndex(stage.m_picc_AvatarBG, 0);
    if (!keyed) NewPassAniStep6();
}

// Ends the animation: refreshes are allowed again and the map is freed before the owner may open
// the next page.
void PuzzleScrollMapImpl::NewPassAniStep6() {
    if (mPassAniStep != 5 || IsPassMaxPuzzle()) return;
    mPassAniStep = -1;
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    if (model == nullptr || !NormalRecord(record)) return;
    LockMap(false);
    const int top = record.maxStageId;
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    if (mWorldType == 8) {
        const int s = model->mCurStageID.stageId;
        if (s == record.lastStageId) {
            if (owner != nullptr) owner->EnterPuzzleMapUnlock(true);
        } else {
            model->mCurMapID = MapIDStruct{0, record.curMapId};
            // With top 29 and s 29 this opens stage 30; after a replay of stage 12 it opens 13. If
            // s was the last stage before the lock, the branch above opens the unlock page
            // instead.
            if (owner != nullptr) owner->EnterPuzzleDetail(std::min(top + 1, s + 1), 8, true);
        }
    } else if (mWorldType == 3) {
        if (top == record.lastStageId && owner != nullptr) owner->EnterPuzzleMapUnlock(true);
    } else if (mWorldType == 4) {
        // The new map is now shown as usual. With type 0 the refreshes count the stage after top
        // as the current one, and further animation stops are ignored.
        mWorldType = 0;
    }
}

// First half of the all-pass animation, for types 3 and 8: plays the road from the final stage to
// the lock. It goes straight on to the second half if the map, its lock panel or the road is
// missing, or the road has nothing to play.
void PuzzleScrollMapImpl::NewPassMaxPuzzleAniStep1() {
    LockMap(true);
    if (mWorldType != 3 && mWorldType != 8) return;
    mPassAniStep = 1;
    PuzzleSystem* model = Model();
    SmallMapUI* map = model != nullptr ? FindMap(model->mCurMapID.mapId) : nullptr;
    CurPuzzleInfo record;
    if (map == nullptr || map->m_pLockPanel == nullptr || !NormalRecord(record) ||
        record.maxStageId != record.lastStageId) {
        NewPassMaxPuzzleAniStep2();
        return;
    }
    auto road = map->m_RoadPanels.find(record.maxStageId);
    SetVisibleAtOnce(map->m_pan_pMapAvatar, false);
    if (road == map->m_RoadPanels.end()) {
        NewPassMaxPuzzleAniStep2();
        return;
    }
    SetDrawFrame(road->second, false);
    if (!ReplayShow(road->second)) {
        SetDrawFrame(road->second, true);
        NewPassMaxPuzzleAniStep2();
    }
}

// Sets the final state of the last stage and its road, also when the road was never played, and
// waits a second so that the player sees it before the all-pass panel covers the map.
void PuzzleScrollMapImpl::NewPassMaxPuzzleAniStep2() {
    PuzzleSystem* model = Model();
    SmallMapUI* map = model != nullptr ? FindMap(model->mCurMapID.mapId) : nullptr;
    CurPuzzleInfo record;
    if (map == nullptr || !NormalRecord(record)) {
        ShowNewPassMaxPuzzleUI(0);
        return;
    }
    const int top = record.maxStageId;
    auto stage = map->m_StageUIs.find(top);
    if (stage != map->m_StageUIs.end()) SetStageUI(stage->second, false, false, std::to_string(top), record.stars);
    auto road = map->m_RoadPanels.find(top);
    if (road != map->m_RoadPanels.end()) SetVisibleAtOnce(road->second, true);
    LevelMapStages::CancelTimer(mAllPassTimer);
    mAllPassTimer = LevelMapStages::StartTimer(this, 1.0f, &PuzzleScrollMapImpl::ShowNewPassMaxPuzzleUI);
    if (mAllPassTimer == 0) ShowNewPassMaxPuzzleUI(0);
}

// Runs from the timer, and with 0 from direct calls such as world type 7 in ControlShow. The lock
// panel is hidden because nothing lies behind it any more.
void PuzzleScrollMapImpl::ShowNewPassMaxPuzzleUI(unsigned timerId) {
    if (timerId != 0 && timerId == mAllPassTimer) mAllPassTimer = 0;
    PuzzleSystem* model = Model();
    SmallMapUI* map = model != nullptr ? FindMap(model->mCurMapID.mapId) : nullptr;
    if (map != nullptr) HideControl(map->m_pLockPanel);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->ShowAllPassPanel();
}

// Finds out which animation has ended by comparing the sender with the controls the pass animation
// uses, and calls the step that follows. Both the previous and the current map are searched,
// because the passed stage and the next one can lie on either side of a lock.
void PuzzleScrollMapImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (mPuzzleWindowComp == nullptr || !mVisible || SignedInPlayer() == nullptr || !PassWorld(mWorldType)) return;
    CurPuzzleInfo record;
    if (!NormalRecord(record)) return;
    const int top = record.maxStageId;
    const bool passMax = IsPassMaxPuzzle();
    for (int k : {record.curMapId - 1, record.curMapId}) {
        SmallMapUI* map = FindMap(k);
        if (map == nullptr) continue;
        auto road = map->m_RoadPanels.find(top);
        ZoGUIPanel* roadPanel = road != map->m_RoadPanels.end() ? road->second : nullptr;
        // Checked before the test for the road: if map 1 ends at stage 15, stage 16 lies in map 2,
        // which has no road from 15 and would be skipped by that test.
        auto next = map->m_StageUIs.find(top + 1);
        if (next != map->m_StageUIs.end() && sender == next->second.m_pan_pMapAvatar) {
            NewPassAniStep6();
            return;
        }
        if (roadPanel == nullptr && sender != map->m_pCloudPanel) continue;
        if (passMax) {
            if (sender == roadPanel) {
                SetDrawFrame(roadPanel, true);
                NewPassMaxPuzzleAniStep2();
                return;
            }
            continue;
        }
        auto stage = map->m_StageUIs.find(top);
        if (sender == roadPanel) {
            SetDrawFrame(roadPanel, true);
            NewPassAniStep2();
            return;
        }
        if (stage != map->m_StageUIs.end() && sender == stage->second.m_pan_pMapAvatar) {
            NewPassAniStep3();
            return;
        }
        if (sender == map->m_pan_pMapAvatar) {
            NewPassAniStep6();
            return;
        }
        if (sender != nullptr && sender == map->m_pCloudPanel) {
            // The cloud leads on only in step 0; a stop that arrives in a later step must not
            // start the road again.
            if (mPassAniStep == 0) CloudGone(*map);
            return;
        }
    }
}

}  // namespace VeyGame
