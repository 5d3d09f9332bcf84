/*
 * Runs a level map page: builds tables of the stages, lock, roads and clouds that its layout
 * holds, draws them from the player's record, and plays the animation after a stage is passed.
 * OnBound fills mSmallMaps once the controls are bound; ControlShow then stores the world type,
 * scrolls, refreshes and, for types 3 and 8, starts the animation. Nearly all later work goes
 * through Shown(), which picks the small map by the model's current map id, so changing that id
 * changes what the page acts on. The animation is a chain of numbered steps driven by animation
 * stop events and timers, and a step that cannot animate calls the next one directly. Avatars
 * arrive later through a static callback that finds the page again and places the picture by
 * openId.
 */
#include "PuzzleMonsterMapImpl.h"

#include <algorithm>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DeviceAdaptor.h"
#include "GameEvent.h"
#include "LevelMapStages.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "Services/AskedService.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoConfig.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIScrollable.h"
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

// A road before its animation: its first fire animation stopped and its frame drawn.
void PrepareRoad(ZoGUIPicture* road) {
    // Roads are looked up by a name built from a stage number, so a layout without that road gives
    // null here.
    if (road == nullptr) return;
    StopFireAnim(road, 0);
    if (!road->mDrawFrame) {
        road->mDrawFrame = true;
        road->Redraw();
    }
}

// Scrolls the panel vertically, the value kept within its range.
void ScrollTo(ZoGUIScrollPanel* panel, long value) {
    // The long arithmetic allows a negative request, such as a stage near the top of the map; it
    // is raised to the minimum before it reaches the panel.
    if (panel == nullptr) return;
    panel->SetVScrollValue(std::max<long>(panel->mVMinScrollValue, std::min<long>(value, panel->mVMaxScrollValue)));
}

}  // namespace

// The timers are started with this page and one of its methods as the target, so a pending one
// must not outlive the page.
PuzzleMonsterMapImpl::~PuzzleMonsterMapImpl() {
    LevelMapStages::CancelTimer(mStep4Timer);
    LevelMapStages::CancelTimer(mStep5Timer);
    LevelMapStages::CancelTimer(mAllPassTimer);
}

// ---- Loading and building ----

void PuzzleMonsterMapImpl::OnBound() {
    // Only RefreshStageLock shows the tips again, once every stage is passed.
    HideControl(mUi.pic_AllPassTips);
    mSmallMaps.clear();
    PuzzleSystem* model = Model();
    if (model != nullptr) {
        // A negative map id means no map is chosen yet, and map 1 is built.
        const int smallMap = model->mCurMapID.mapId < 0 ? 1 : model->mCurMapID.mapId;
        const int activity = model->mCurMapID.activityId;
        // The flag may already be set by the loader; a positive activity id in the model sets it
        // as well. It has to be settled before the check below and before any refresh, which
        // branch on it.
        if (activity >= 1) mIsActivityMap = true;
        AddSmallMap(MapIDStruct{activity, smallMap});
    }
    if (!mIsActivityMap) return;
    HideControl(mUi.beijing);
    ZoGUIActorRef* anim = FireAnim(mUi.panel_beijing_ani, 0);
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    // Both original desktop sizes are divisors below, so a zero or negative one ends the fitting
    // and leaves the animation as the layout has it.
    if (anim == nullptr || adaptor == nullptr || ZoConfig::mOriDesktop.x <= 0.0f || ZoConfig::mOriDesktop.y <= 0.0f)
        return;
    // The fire animation covers the screen: drawn for 640 x 2900, fitted the way the desktop is.
    const AdaptorPoint full = adaptor->GetFullAdaptor2Size(640, 2900);
    // k is the scale the desktop itself applies, the smaller of the two axis ratios. With an
    // original desktop of 640 x 960 and a current one of 1280 x 1920, k is 2.
    const float k =
        std::min(ZoConfig::mGUIDesktop.x / ZoConfig::mOriDesktop.x, ZoConfig::mGUIDesktop.y / ZoConfig::mOriDesktop.y);
    if (k <= 0.0f) return;
    // Dividing by k keeps the desktop's scale from being counted twice. If the fitted width is
    // 1280 and k is 2, the factor is 1280 / 640 / 2 = 1 and the layout's own scale stays as it
    // was.
    anim->LocalScale.x = full.x / 640.0f / k * anim->LocalScale.x;
    anim->LocalScale.y = full.y / 2900.0f / k * anim->LocalScale.y;
    // Marks the local transform as changed after the direct writes to LocalScale.
    anim->mLocalChanged = true;
    anim->mPlay = true;
}

// Stage ids run on from one small map to the next, so a map's first id is one more than the stage
// counts of all lower maps together. With 10 stages on map 1 and 15 on map 2, map 2 gives 11 to
// 25. An unknown map gives an empty list, which callers test before using back().
std::vector<int> PuzzleMonsterMapImpl::GetStageIdsBySmallMapId(int smallMapId) {
    std::vector<int> ids;
    PuzzleSystem* model = Model();
    if (model == nullptr) return ids;
    int before = 0;
    for (const PuzzleBigMapItem& item : model->GetPuzzleBigMapItems()) {
        // The ids are built when the wanted item is met, so the items must be listed in ascending
        // smallMapId: a lower map listed later would not be counted.
        if (item.smallMapId < smallMapId) {
            before += item.stageCount;
        } else if (item.smallMapId == smallMapId) {
            for (int i = 1; i <= item.stageCount; ++i) ids.push_back(before + i);
        }
    }
    return ids;
}

// The number of maps doubles as the highest map id, which holds while the ids run from 1 without
// gaps. Without a model it is 0, so no normal map is built.
int PuzzleMonsterMapImpl::GetMaxSmallmapCount() {
    PuzzleSystem* model = Model();
    return model != nullptr ? static_cast<int>(model->GetPuzzleBigMapItems().size()) : 0;
}

// Builds the table entry for one small map and does nothing if the map is already there. Activity
// id 0 means the normal world, with a lock and clouds; a positive id takes the activity's stages
// only, leaving the lock's pointers null and the cloud list empty.
void PuzzleMonsterMapImpl::AddSmallMap(const MapIDStruct& map) {
    if (mSmallMaps.count(map.mapId) != 0 || map.activityId < 0) return;
    SmallMapUI small;
    small.pan_Map = mUi.pan_Map;
    small.SCP_Smallmap = mUi.SCP_Smallmap;
    if (map.activityId == 0) {
        if (map.mapId > GetMaxSmallmapCount()) return;
        small.pan_puzzlelock = mUi.pan_puzzlelock;
        AddStage(small.stages, small.pan_Map, map.mapId);
        AddStageLock(small.lock, small.pan_puzzlelock, map.mapId);
        AddStageClound(small.clouds);
    } else {
        AddActivityStage(small.stages, small.pan_Map, map.activityId, 0);
    }
    // A new small map opens at its far end (the scroll panel clamps the value).
    if (small.SCP_Smallmap != nullptr) {
        ScrollTo(small.SCP_Smallmap, long(small.SCP_Smallmap->mRenderSZ.ToReal(small.SCP_Smallmap->mAcceptSZLS).y));
    }
    // Stored only when complete, so the early returns above leave no half-built entry for Shown()
    // to find.
    mSmallMaps[map.mapId] = small;
}

// The controls of stage id in its panel (the stage button named button); the road before it is
// found in the whole page.
PuzzleMonsterMapImpl::StageUI PuzzleMonsterMapImpl::BindStage(ZoGUIPanel* panel, int id, const char* button) {
    StageUI stage;
    stage.m_pStagePanel = panel;
    stage.m_pan_pMapAvatar = FindControl<ZoGUIPanel>(panel, "pan_pMapAvatar");
    stage.m_btn_giveheart = FindControl<ZoGUIButton>(panel, "btn_giveheart");
    stage.m_PicCon_giveheart = FindControl<ZoGUIPictureCondition>(panel, "PicCon_giveheart");
    stage.m_pic_User = FindControl<ZoGUIRemotePicture>(panel, "pic_User");
    stage.m_pic_Defaule = FindControl<ZoGUIPicture>(panel, "pic_Defaule");
    stage.m_picc_AvatarBG = FindControl<ZoGUIPictureCondition>(panel, "picc_AvatarBG");
    stage.m_btn_puzzleft = FindControl<ZoGUIButton>(panel, button);
    stage.m_label_passnum = FindControl<ZoGUILabel>(panel, "label_passnum");
    stage.m_label_notpassnum = FindControl<ZoGUILabel>(panel, "label_notpassnum");
    stage.m_label_selfnownum = FindControl<ZoGUILabel>(panel, "label_selfnownum");
    stage.m_picc_passstar = FindControl<ZoGUIPictureCondition>(panel, "picc_passstar");
    stage.m_picc_starBG = FindControl<ZoGUIPictureCondition>(panel, "picc_starBG");
    stage.m_lab_AniMyShine = FindControl<ZoGUILabel>(panel, "lab_AniMyShine");
    // The road is named after the stage it leaves: stage 5 is reached by pic_Road4. It is searched
    // from the page because it is not part of the stage's own panel.
    stage.road = FindControl<ZoGUIPicture>(this, "pic_Road" + std::to_string(id - 1));
    PrepareRoad(stage.road);
    return stage;
}

// Fills in the stages of a normal map. An id without a panel in the layout gets no entry, so
// StageOf returns null for it and m_pStagePanel is set in each entry that exists.
void PuzzleMonsterMapImpl::AddStage(std::map<int, StageUI>& stages, ZoGUIPanel* map, int smallMapId) {
    for (int id : GetStageIdsBySmallMapId(smallMapId)) {
        if (stages.count(id) != 0) continue;
        if (auto* panel = FindControl<ZoGUIPanel>(map, "pan_puzzle" + std::to_string(id))) {
            stages[id] = BindStage(panel, id, "btn_puzzleft");
        }
    }
}

// Activity stages are numbered from 1 within their activity, with no offset from other maps, and
// their button has another name than on a normal map. The last parameter is not used.
void PuzzleMonsterMapImpl::AddActivityStage(std::map<int, StageUI>& stages, ZoGUIPanel* map, int activityId, int) {
    PuzzleSystem* model = Model();
    const int count = model != nullptr ? model->GetActivityStageNum(activityId) : 0;
    for (int id = 1; id <= count; ++id) {
        if (stages.count(id) != 0) continue;
        if (auto* panel = FindControl<ZoGUIPanel>(map, "pan_puzzle" + std::to_string(id))) {
            stages[id] = BindStage(panel, id, "btn_Activity");
        }
    }
}

// Without a lock panel the whole struct stays null, and so matches no click or animation event.
void PuzzleMonsterMapImpl::AddStageLock(StageLockUI& lock, ZoGUIPanel* lockPanel, int smallMapId) {
    if (lockPanel == nullptr) return;
    lock.panel = lockPanel;
    lock.btn_puzzleft = mUi.lock_btn_puzzleft;
    lock.pic_lock = mUi.lock_pic_lock;
    lock.picc_starBG = mUi.lock_picc_starBG;
    lock.pan_pMapAvatar = mUi.lock_pan_pMapAvatar;
    lock.btn_giveheart = mUi.lock_btn_giveheart;
    lock.PicCon_giveheart = mUi.lock_PicCon_giveheart;
    lock.pic_User = mUi.lock_pic_User;
    lock.pic_Defaule = mUi.lock_pic_Defaule;
    lock.picc_AvatarBG = mUi.lock_picc_AvatarBG;
    const std::vector<int> ids = GetStageIdsBySmallMapId(smallMapId);
    if (!ids.empty()) {
        // The road to the lock leaves the map's last stage. On a map that ends with stage 25 it is
        // pic_Road25, the name that stage 26 would use for its own road.
        lock.road = FindControl<ZoGUIPicture>(this, "pic_Road" + std::to_string(ids.back()));
        PrepareRoad(lock.road);
    }
    lock.lab_AniMyShine = mUi.lock_lab_AniMyShine;
}

void PuzzleMonsterMapImpl::AddStageClound(std::vector<ZoGUIPicture*>& clouds) {
    for (ZoGUIPicture* cloud : mUi.clouds) {
        if (cloud != nullptr) clouds.push_back(cloud);
    }
}

// ---- Lookups ----

PuzzleMonsterMapImpl::SmallMapUI* PuzzleMonsterMapImpl::Shown() {
    PuzzleSystem* model = Model();
    if (model == nullptr) return nullptr;
    auto found = mSmallMaps.find(model->mCurMapID.mapId);
    return found != mSmallMaps.end() ? &found->second : nullptr;
}

// Null also means that the stage lies on another small map. The animation steps rely on this: when
// the stage after the passed one is not found, they turn to the lock.
PuzzleMonsterMapImpl::StageUI* PuzzleMonsterMapImpl::StageOf(int stage) {
    SmallMapUI* map = Shown();
    if (map == nullptr) return nullptr;
    auto found = map->stages.find(stage);
    return found != map->stages.end() ? &found->second : nullptr;
}

// Copies the player's own progress for the current activity, or for the normal world when the
// activity id is 0. On false, out must not be used.
bool PuzzleMonsterMapImpl::Record(CurPuzzleInfo& out) {
    PuzzleSystem* model = Model();
    return model != nullptr && model->GetSelfCurPuzzleInfo(model->mCurMapID.activityId, out);
}

// True when the highest passed stage is the last one the game has, not just the last one now open.
// Without a record it is false.
bool PuzzleMonsterMapImpl::IsPassMaxPuzzle() const {
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    return model != nullptr && Record(record) && model->IsMaxStage(record.maxStageId);
}

// Only asks for the picture; UserImage_CallBack receives the openId when it is there. The callback
// is static and carries no page or control, so both are looked up again at that time.
void PuzzleMonsterMapImpl::RequestAvatar(const LocalPlayerInfo& entry) {
    if (UserImageMgr::self == nullptr) return;
    UserImageMgr::self->SetContent(&PuzzleMonsterMapImpl::UserImage_CallBack, entry.openId,
                                   PlayerUrlUtil::GetPlayerUrl(entry.headUrl, entry.IsNpc(), false));
}

// ---- Showing ----

void PuzzleMonsterMapImpl::ControlShow(bool centre, int worldType) {
    LockMonsterMap(false);
    // Has to be set before the refreshes below: they draw the map as it was before the pass for
    // types 3 and 8, and as it is now for the others.
    mWorldType = worldType;
    PuzzleSystem* model = Model();
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    CurPuzzleInfo record;
    // Without a record there is nothing to draw, so the page goes back; for an activity its stage
    // summary is dropped first.
    if (model == nullptr || !Record(record)) {
        if (model != nullptr && model->mCurMapID.activityId > 0) model->ClearActivityStageSimpleInfo();
        if (owner != nullptr) owner->RollBack();
        return;
    }
    SmallMapUI* map = Shown();
    if (map == nullptr) {
        if (owner != nullptr) owner->RollBack();
        return;
    }
    // Clears what the scroll control still holds before a new position is set.
    if (mUi.SCP_Smallmap != nullptr && mUi.SCP_Smallmap->mVScrollCtrl != nullptr)
        mUi.SCP_Smallmap->mVScrollCtrl->Clear();
    int target = 0;
    // Centring goes to the highest passed stage, but only on the map the player has reached.
    // Otherwise the current stage is used, except for types 0 and 2, where target stays 0 and the
    // scroll position is left alone. The lower bound of 1 covers a player who has passed nothing.
    if (centre && record.curMapId == model->mCurMapID.mapId) {
        target = std::max(record.maxStageId, 1);
    } else if (worldType != 0 && worldType != 2) {
        target = std::max(model->mCurStageID.stageId, 1);
    }
    StageUI* stage = target > 0 ? StageOf(target) : nullptr;
    if (stage != nullptr && map->SCP_Smallmap != nullptr) {
        const float y = stage->m_pStagePanel->GetRenderRealPTAbs().y;
        const float H = ZoConfig::mGUIDesktop.y;
        // Asks for the stage at half the desktop's height: a y of 1500 on a desktop 960 high gives
        // 1020. ScrollTo limits the value for stages near either end.
        ScrollTo(map->SCP_Smallmap, long(int(y) - H / 2));
    }
    const int s = model->mCurStageID.stageId;
    switch (worldType) {
        case 0:
        case 1:
        case 2: {
            Show(true);
            RefreshStageUI();
            // A named object, so that it still exists while the ranking request below is made; a
            // temporary would be gone by then.
            const PageAsking asking(OwnType());
            if (owner != nullptr) owner->ReqStageBestRank(model->mCurMapID);
            break;
        }
        case 3:
        case 8:
            Show(true);
            // The refresh must come first, as it draws the starting picture of the animation: the
            // passed stage still current and the next one locked.
            RefreshStageUI();
            if (IsPassMaxPuzzle() && !mIsActivityMap) {
                NewPassMaxPuzzleAniStep1();
            } else {
                NewPassAniStep1();
            }
            break;
        case 5:
            Show(true);
            RefreshStageUI();
            if (owner != nullptr) owner->EnterPuzzleDetail(s, 5, true);
            break;
        case 7: {
            Show(true);
            RefreshStageUI();
            if (owner == nullptr) break;
            // The stage after the one just played, at most one past the highest passed. With 12
            // passed, playing stage 5 gives 6 and playing 12 gives 13. If 12 is also the last open
            // stage, 13 is beyond it and the unlock page is shown instead.
            const int next = std::min(record.maxStageId + 1, s + 1);
            if (record.lastStageId >= next) {
                owner->EnterPuzzleDetail(next, 7, true);
            } else if (!mIsActivityMap) {
                if (IsPassMaxPuzzle()) {
                    ShowNewPassMaxPuzzleUI(0);
                } else {
                    owner->EnterPuzzleMapUnlock(true);
                }
            }
            break;
        }
        default:
            break;
    }
}

void PuzzleMonsterMapImpl::ControlHide() { Hide(true); }

// Turns the page's input block on or off. The animation sets it in its first step and lifts it in
// step 6; ControlShow lifts it as well, so a new showing does not start blocked.
void PuzzleMonsterMapImpl::LockMonsterMap(bool lock) {
    LevelMapStages::LockMap(mUi.pic_Passuntouch, mPuzzleWindowComp, lock);
}

// ---- Refreshing ----

void PuzzleMonsterMapImpl::RefreshStageUI() {
    if (Model() == nullptr) return;
    RefreshStageItem();
    // An activity has a single map and no lock, so neither of these applies.
    if (!mIsActivityMap) {
        RefreshSwitchMap();
        RefreshStageLock();
    }
}

// Draws every stage of the shown map in layers: first locked or passed with its stars, then a
// friend's avatar, then the player's own avatar, which replaces the friend's. The order matters,
// as the later calls overwrite the earlier ones.
void PuzzleMonsterMapImpl::RefreshStageItem() {
    Player* player = SignedInPlayer();
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (player == nullptr || map == nullptr || !Record(record)) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const int activity = model.mCurMapID.activityId;
    const int top = record.maxStageId;
    const int last = record.lastStageId;
    // L is the stage that carries the player's avatar. With 7 passed it is normally 8; for types 3
    // and 8 it is still 7, and 8 is drawn locked, so that the animation can move the avatar on.
    const int L = (mWorldType == 3 || mWorldType == 8) ? top : top + 1;
    LocalPlayerInfo* own = player->GetPlayerBaseInfoByUin(player->GetOpenId());
    const int first = map->stages.empty() ? 0 : map->stages.begin()->first;
    for (auto& entry : map->stages) {
        const int s = entry.first;
        StageUI& stage = entry.second;
        LocalPlayerInfo* F = nullptr;
        if (!mIsActivityMap) {
            F = FriendOn(s);
            const PkgCS::attrdataunion* attr = F != nullptr ? F->FindAttr(23) : nullptr;
            // A friend who stands at the lock between two maps already counts for the next map's
            // first stage. If map 1 ends with stage 10, a friend at stage 11 whose flag count is 1
            // belongs to the lock of map 1 and is left out here on map 2.
            if (s == first && attr != nullptr && int(attr->maxstageinfo.stageFlagCount) < model.mCurMapID.mapId)
                F = nullptr;
        }
        const std::string number = std::to_string(s);
        // A stage can be locked for two reasons: the player has not got that far, or it lies
        // beyond the last open stage.
        if (s > L || s > last) {
            SetStageUI(stage, true, false, number, 0);
        } else {
            PkgCS::StageData data{};
            SetStageUI(stage, false, false, number,
                       model.GetStageData(StageIDStruct{activity, s}, data) ? int(data.stars) : 0);
        }
        // The player may be among the entries found for a stage; the own avatar is placed further
        // down, so it is not drawn here as a friend's.
        if (F == nullptr || F->openId == player->GetOpenId()) {
            HideControl(stage.m_pan_pMapAvatar);
        } else if (!mIsActivityMap) {
            SetAvatarPanel(stage, true, false, 0);
            RequestAvatar(*F);
        }
        PkgCS::StageData data{};
        // When all open stages are passed, L is beyond last and no stage matches; the avatar then
        // stands at the lock, drawn by RefreshStageLock.
        if (s == L && s <= last) {
            SetStageUI(stage, false, true, number, 0);
            SetAvatarPanel(stage, true, true, 0);
            if (own != nullptr) RequestAvatar(*own);
        } else if (!mIsActivityMap && s == last && IsPassMaxPuzzle()) {
            const bool pass = mWorldType == 3 || mWorldType == 8;
            const bool known = model.GetStageData(StageIDStruct{activity, s}, data);
            SetStageUI(stage, false, pass, number, pass ? 0 : (known ? int(data.stars) : 0));
            SetAvatarPanel(stage, true, true, 0);
            // Saved data for the activity's final stage means it has been passed, and the avatar
            // stays there with the stars shown.
            if (own != nullptr) RequestAvatar(*own);
        } else if (mIsActivityMap && s == model.GetActivityStageNum(activity) &&
                   model.GetStageData(StageIDStruct{activity, s}, data)) {
            SetStageUI(stage, false, false, number, int(data.stars));
            SetAvatarPanel(stage, true, true, 0);
            if (own != nullptr) RequestAvatar(*own);
        }
        // The calls above pass 0 for the heart, so the friend's real heart state is set after
        // them.
        if (!mIsActivityMap && F != nullptr) SetIndex(stage.m_PicCon_giveheart, HeartState(*player, *F));
    }
}

void PuzzleMonsterMapImpl::RefreshSwitchMap() {
    PuzzleSystem* model = Model();
    if (model == nullptr) return;
    const int n = model->mCurMapID.mapId;
    // The right button goes away on the last map and the left one on the first.
    ShowControlIf(mUi.btn_Mapright, n < GetMaxSmallmapCount());
    ShowControlIf(mUi.btn_Mapleft, n >= 2);
    for (auto& entry : mSmallMaps) ShowControlIf(entry.second.pan_Map, entry.first == n);
}

// Draws the lock at the end of map m by comparing m with M, the map the player has reached: behind
// it the lock is gone, on it the lock depends on the stages passed, and ahead of it the lock is
// closed under clouds. mFriendAtLock is set here and read later when pictures arrive.
void PuzzleMonsterMapImpl::RefreshStageLock() {
    Player* player = SignedInPlayer();
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (player == nullptr || map == nullptr || !Record(record)) return;
    const int m = player->GetPuzzleSystem().mCurMapID.mapId;
    const int M = record.curMapId;
    const int top = record.maxStageId;
    StageLockUI& lock = map->lock;
    const std::vector<int> ids = GetStageIdsBySmallMapId(m);
    // The friend at the lock is found under the first stage of the next map, and the flag count
    // tells whether that friend is still on this side. With m = 1 ending at stage 10, this is a
    // friend on stage 11 with a flag count of 1.
    LocalPlayerInfo* F = ids.empty() ? nullptr : FriendOn(ids.back() + 1);
    const PkgCS::attrdataunion* attr = F != nullptr ? F->FindAttr(23) : nullptr;
    mFriendAtLock = attr != nullptr && int(attr->maxstageinfo.stageFlagCount) == m;
    LocalPlayerInfo* own = player->GetPlayerBaseInfoByUin(player->GetOpenId());
    // SetLockStageUI hides the avatar panel of a closed lock, so the panel has to be shown after
    // it. Callers must have checked F, which is dereferenced here.
    auto friendAtLock = [&] {
        SetLockStageUI(lock, true, false);
        ShowControlIf(lock.pan_pMapAvatar, true);
        SetControlActive(lock.btn_giveheart, true);
        RequestAvatar(*F);
    };
    if (m < M) {
        SetVisibleAtOnce(lock.panel, false);
        SetVisibleAtOnce(lock.road, false);
        SetCloudAniPlay(false, false);
    } else if (m == M) {
        // All open stages are passed, so the player stands at the lock. For types 3 and 8 it is
        // drawn closed first, as step 4 of the animation opens it. Otherwise it is open, with the
        // player's avatar and no heart, since one does not send a heart to oneself.
        if (top == record.lastStageId) {
            if (mWorldType == 3 || mWorldType == 8) {
                SetLockStageUI(lock, true, true);
            } else {
                SetLockStageUI(lock, false, true);
                HideControl(lock.PicCon_giveheart);
                SetControlActive(lock.btn_giveheart, false);
                if (own != nullptr) RequestAvatar(*own);
            }
        } else if (F != nullptr && mFriendAtLock) {
            friendAtLock();
        } else {
            SetLockStageUI(lock, true, false);
        }
        // Only type 3 lets the clouds fade out; for the other types they are hidden at once.
        SetCloudAniPlay(false, mWorldType == 3);
    } else {
        SetCloudAniPlay(true, false);
        if (F != nullptr && mFriendAtLock) {
            friendAtLock();
        } else {
            SetLockStageUI(lock, true, false);
        }
    }
    if (F != nullptr) SetIndex(lock.PicCon_giveheart, HeartState(*player, *F));
    // Has to come after the branches above, because SetLockStageUI shows the panel again.
    if (IsPassMaxPuzzle() && m == M && mWorldType != 3 && mWorldType != 8) {
        HideControl(lock.panel);
        ShowControlIf(mUi.pic_AllPassTips, true);
    }
}

// Ties the road to the stage it leads to: a locked stage hides its road, which the pass animation
// then reveals.
void PuzzleMonsterMapImpl::SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars) {
    LevelMapStages::SetStageUI(stage, locked, current, number, stars);
    SetVisibleAtOnce(stage.road, !locked);
}

void PuzzleMonsterMapImpl::SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState) {
    LevelMapStages::SetAvatarPanel(stage, show, own, heartState);
}

// The star background takes frame 1 when closed, 2 when open with the player there, and 0 when
// open otherwise. An open lock always shows the avatar panel, so a caller that wants it hidden,
// such as step 4, must hide it afterwards.
void PuzzleMonsterMapImpl::SetLockStageUI(StageLockUI& lock, bool locked, bool current) {
    ShowControlIf(lock.panel, true);
    ShowControlIf(lock.picc_starBG, true);
    ShowControlIf(lock.btn_puzzleft, true);
    SetControlActive(lock.btn_puzzleft, !locked);
    ChangePuzzleBtnBackFrame(lock.btn_puzzleft, current);
    ShowControlIf(lock.pic_lock, true);
    if (locked) {
        SetIndex(lock.picc_starBG, 1);
        SetVisibleAtOnce(lock.road, false);
        HideControl(lock.pan_pMapAvatar);
        HideControl(lock.lab_AniMyShine);
    } else {
        HideControl(lock.lab_AniMyShine);
        if (current) ShowControlIf(lock.lab_AniMyShine, true);
        SetIndex(lock.picc_starBG, current ? 2 : 0);
        SetVisibleAtOnce(lock.road, true);
        ShowControlIf(lock.pan_pMapAvatar, true);
    }
}

void PuzzleMonsterMapImpl::ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current) {
    LevelMapStages::ChangePuzzleBtnBackFrame(button, current);
}

// Shows or hides all clouds of the map, with or without animation.
void PuzzleMonsterMapImpl::SetCloudAniPlay(bool show, bool animate) {
    SmallMapUI* map = Shown();
    PuzzleSystem* model = Model();
    if (map == nullptr || model == nullptr || model->mCurMapID.mapId > GetMaxSmallmapCount()) return;
    for (ZoGUIPicture* cloud : map->clouds) {
        if (show) {
            if (animate) {
                ReplayShow(cloud);
            } else {
                SetVisibleAtOnce(cloud, true);
            }
        } else if (animate) {
            // The clouds may already be hidden, so they are made visible first to give the hide
            // animation something to fade.
            SetVisibleAtOnce(cloud, true);
            PlayHide(cloud);
        } else {
            SetVisibleAtOnce(cloud, false);
        }
    }
    // Posted once for the whole map when the fading starts, not when it ends.
    if (!show && animate) PostPetEntityEvent(GameEvent_CloudsGone);
}

// ---- Hearts, clicks and avatars ----

void PuzzleMonsterMapImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    if (!mIsActivityMap) UpdateSendHeartList();
}

// Resets the heart picture to frame 0 for friends who can be sent a heart again, while the page
// stays open and without a full refresh.
void PuzzleMonsterMapImpl::UpdateSendHeartList() {
    Player* player = SignedInPlayer();
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (player == nullptr || map == nullptr || !Record(record)) return;
    auto ready = [&](const LocalPlayerInfo* e) { return LevelMapStages::HeartReady(*player, e); };
    for (auto& entry : map->stages) {
        if (ready(FriendOn(entry.first))) SetIndex(entry.second.m_PicCon_giveheart, 0);
    }
    const std::vector<int> ids = GetStageIdsBySmallMapId(player->GetPuzzleSystem().mCurMapID.mapId);
    // The lock is hidden once the player has reached a later map, so its heart is only updated up
    // to then.
    if (!ids.empty() && record.curMapId <= player->GetPuzzleSystem().mCurMapID.mapId &&
        ready(FriendOn(ids.back() + 1))) {
        SetIndex(map->lock.PicCon_giveheart, 0);
    }
}

// The shared code gets a function that creates the answer slot, so a slot is allocated only if
// that function is called. The slot points to this page.
void PuzzleMonsterMapImpl::HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button) {
    LevelMapStages::HeartAction(entry, button, OwnType(), [this] {
        return new ZoMemberSlot2<PuzzleMonsterMapImpl, int, void*>(this, &PuzzleMonsterMapImpl::UnAcceptHeartConform);
    });
}

void PuzzleMonsterMapImpl::UnAcceptHeartConform(int button, void*) {
    LevelMapStages::AnswerHeartOption(button, OwnType());
}

// One class serves many panel types, so the type has to be asked for and cannot be a constant.
PanelType PuzzleMonsterMapImpl::OwnType() const {
    return PanelCenter::self != nullptr ? PanelCenter::self->TypeOf(this) : PanelType_None;
}

void PuzzleMonsterMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    SmallMapUI* map = Shown();
    PuzzleSystem* model = Model();
    // The null check on sender also lets the comparisons below work with controls the layout
    // lacks: a null control cannot equal a sender that is set. An activity page may go on without
    // a built map, so that its back button still works.
    if (sender == nullptr || owner == nullptr || !mVisible || model == nullptr || (map == nullptr && !mIsActivityMap))
        return;
    if (sender == mUi.btn_NormalMode) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        owner->RollBack();
        return;
    }
    const int m = model->mCurMapID.mapId;
    if (!mIsActivityMap && map != nullptr) {
        if (sender == map->lock.btn_puzzleft) {
            PostPetEntityEvent(GameEvent_UiCloseSound);
            owner->EnterPuzzleMapUnlock(true);
            return;
        }
        if (sender == mUi.btn_Mapright) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            // The id is changed before the switch and held at the last map: from 3 of 5 it becomes
            // 4, and from 5 it stays 5. From here on Shown() looks for the new map, so the handler
            // returns without using the old one.
            model->mCurMapID.mapId = std::min(m + 1, GetMaxSmallmapCount());
            owner->SwipSmallMap(model->mCurMapID.mapId);
            return;
        }
        if (sender == mUi.btn_Mapleft) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            model->mCurMapID.mapId = m < 1 ? 1 : m - 1;
            owner->SwipSmallMap(model->mCurMapID.mapId);
            return;
        }
    }
    if (map == nullptr) return;
    for (auto& entry : map->stages) {
        if (sender == entry.second.m_btn_puzzleft) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            owner->EnterPuzzleDetail(entry.first, 1, true);
            return;
        }
        if (sender == entry.second.m_btn_giveheart) {
            PostPetEntityEvent(GameEvent_UiClickSound);
            HeartAction(FriendOn(entry.first), entry.second.m_btn_giveheart);
            return;
        }
    }
    if (!mIsActivityMap && sender == map->lock.btn_giveheart) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        const std::vector<int> ids = GetStageIdsBySmallMapId(m);
        // The same friend as in RefreshStageLock, found under the stage after this map's last one.
        if (!ids.empty()) HeartAction(FriendOn(ids.back() + 1), map->lock.btn_giveheart);
    }
}

void PuzzleMonsterMapImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    // The tips are a picture and not a button, so the click arrives here.
    if (mUi.pic_AllPassTips != nullptr && args.mSender == mUi.pic_AllPassTips && mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->ShowAllPassPanel();
    }
}

void PuzzleMonsterMapImpl::UserImage_CallBack(const char* openId, int) {
    PuzzleSystem* model = Model();
    if (model == nullptr || PanelCenter::self == nullptr || openId == nullptr || model->mCurMapID.activityId < 0)
        return;
    // All activities share one panel type, while each normal map has its own. The picture goes to
    // the page of the map that is current now, which need not be the one that asked for it.
    const PanelType type =
        model->mCurMapID.activityId != 0 ? PanelType_PuzzleMonsterMap : LevelMapPanelType(model->mCurMapID.mapId);
    auto* page = ZoDynamicCast<PuzzleMonsterMapImpl>(PanelCenter::self->GetPanel(type, false));
    if (page != nullptr) page->SetUserImageContent(openId);
}

// Finds where the given player's avatar stands and puts the picture there. The choices must match
// those of RefreshStageItem and RefreshStageLock, or the picture lands in a panel that is not
// shown.
void PuzzleMonsterMapImpl::SetUserImageContent(const char* openId) {
    Player* player = SignedInPlayer();
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (player == nullptr || map == nullptr || !Record(record) || UserImageMgr::self == nullptr) return;
    const std::string id = openId;
    const int top = record.maxStageId;
    auto into = [&](ZoGUIRemotePicture* user, ZoGUIPicture* placeholder) {
        UserImageMgr::self->setPic(id, user, placeholder);
    };
    const LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(id);
    const PkgCS::attrdataunion* attr = entry != nullptr ? entry->FindAttr(23) : nullptr;
    if (mFriendAtLock && attr != nullptr && attr->maxstageinfo.stageFlagCount != 0)
        into(map->lock.pic_User, map->lock.pic_Defaule);
    if (id == player->GetOpenId()) {
        StageUI* stage = nullptr;
        // With 7 passed and 10 open, types 3 and 8 use stage 7 and the others stage 8. With all 10
        // passed the picture goes to the lock, or stays on stage 10 if the game or the activity
        // ends there.
        if (mWorldType == 3 || mWorldType == 8) {
            stage = StageOf(top);
        } else if (top < record.lastStageId) {
            stage = StageOf(top + 1);
        } else if (top == record.lastStageId) {
            if ((IsPassMaxPuzzle() || mIsActivityMap)) {
                stage = StageOf(top);
            } else {
                into(map->lock.pic_User, map->lock.pic_Defaule);
            }
        }
        if (stage != nullptr) into(stage->m_pic_User, stage->m_pic_Defaule);
        return;
    }
    for (auto& stage : map->stages) {
        const LocalPlayerInfo* F = FriendOn(stage.first);
        if (F != nullptr && F->openId == id) {
            into(stage.second.m_pic_User, stage.second.m_pic_Defaule);
            return;
        }
    }
}

// ---- The pass animation ----

void PuzzleMonsterMapImpl::NewPassAniStep1() {
    LockMonsterMap(true);
    if (mWorldType != 3 && mWorldType != 8) return;
    mPassAniStep = 1;
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (map == nullptr || !Record(record)) {
        NewPassAniStep2();
        return;
    }
    const int top = record.maxStageId;
    if (top == record.lastStageId) {
        SetVisibleAtOnce(map->lock.pan_pMapAvatar, false);
        // ReplayShow returns false when it starts no animation. No stop event would follow then,
        // so the next step is called here.
        if (!ReplayShow(map->lock.road)) NewPassAniStep2();
        return;
    }
    StageUI* next = StageOf(top + 1);
    if (next == nullptr || next->road == nullptr || !ReplayShow(next->road)) NewPassAniStep2();
}

// Fades the avatar out of the passed stage; OnEventAnimStop leads on to step 3 when it ends.
void PuzzleMonsterMapImpl::NewPassAniStep2() {
    if (mPassAniStep != 1 || IsPassMaxPuzzle()) return;
    PostPetEntityEvent(GameEvent_PassStep2);
    mPassAniStep = 2;
    CurPuzzleInfo record;
    StageUI* stage = Record(record) ? StageOf(record.maxStageId) : nullptr;
    if (stage == nullptr || !PlayHide(stage->m_pan_pMapAvatar)) NewPassAniStep3();
}

// Draws the passed stage with its new stars and, where the player's avatar was, a friend's avatar
// if there is one. Step 4 follows after one second.
void PuzzleMonsterMapImpl::NewPassAniStep3() {
    if (mPassAniStep != 2 || IsPassMaxPuzzle()) return;
    mPassAniStep = 3;
    CurPuzzleInfo record;
    if (Shown() == nullptr || !Record(record)) {
        NewPassAniStep4(0);
        return;
    }
    const int top = record.maxStageId;
    if (StageUI* stage = StageOf(top)) {
        SetStageUI(*stage, false, false, std::to_string(top), record.stars);
        LocalPlayerInfo* F = FriendOn(top);
        if (F == nullptr) {
            HideControl(stage->m_pan_pMapAvatar);
        } else {
            ShowControlIf(stage->m_pan_pMapAvatar, true);
            if (UserImageMgr::self != nullptr)
                UserImageMgr::self->setPic(F->openId, stage->m_pic_User, stage->m_pic_Defaule);
        }
    }
    LevelMapStages::CancelTimer(mStep4Timer);
    mStep4Timer = LevelMapStages::StartTimer(this, 1.0f, &PuzzleMonsterMapImpl::NewPassAniStep4);
    // A timer id of 0 means that none was started, so the chain goes on at once instead of
    // stopping with the map blocked.
    if (mStep4Timer == 0) NewPassAniStep4(0);
}

void PuzzleMonsterMapImpl::NewPassAniStep4(unsigned timerId) {
    // The fired timer's id is forgotten so that it is not cancelled later. Direct calls pass 0 and
    // leave the stored id alone.
    if (timerId != 0 && timerId == mStep4Timer) mStep4Timer = 0;
    if (mPassAniStep != 3 || IsPassMaxPuzzle()) return;
    mPassAniStep = 4;
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (map == nullptr || !Record(record)) {
        NewPassAniStep5(0);
        return;
    }
    const int next = record.maxStageId + 1;
    if (StageUI* stage = StageOf(next)) {
        SetStageUI(*stage, false, true, std::to_string(next), 0);
        // The stage becomes current while its avatar is still hidden, because step 5 animates the
        // avatar in.
        HideControl(stage->m_pan_pMapAvatar);
    } else {
        SetLockStageUI(map->lock, false, true);
        HideControl(map->lock.pan_pMapAvatar);
    }
    LevelMapStages::CancelTimer(mStep5Timer);
    mStep5Timer = LevelMapStages::StartTimer(this, 0.5f, &PuzzleMonsterMapImpl::NewPassAniStep5);
    if (mStep5Timer == 0) NewPassAniStep5(0);
}

void PuzzleMonsterMapImpl::NewPassAniStep5(unsigned timerId) {
    if (timerId != 0 && timerId == mStep5Timer) mStep5Timer = 0;
    if (mPassAniStep != 4 || IsPassMaxPuzzle()) return;
    PostPetEntityEvent(GameEvent_PassStep5);
    mPassAniStep = 5;
    Player* player = SignedInPlayer();
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (player == nullptr || map == nullptr || !Record(record)) {
        NewPassAniStep6();
        return;
    }
    const int top = record.maxStageId;
    ZoGUIPanel* avatar = nullptr;
    if (top == record.lastStageId) {
        // The picture is set before the panel appears, so the player's avatar does not show up
        // with someone else's image.
        if (UserImageMgr::self != nullptr)
            UserImageMgr::self->setPic(player->GetOpenId(), map->lock.pic_User, map->lock.pic_Defaule);
        avatar = map->lock.pan_pMapAvatar;
        HideControl(map->lock.PicCon_giveheart);
        SetControlActive(map->lock.btn_giveheart, false);
    } else if (StageUI* stage = StageOf(top + 1)) {
        if (UserImageMgr::self != nullptr)
            UserImageMgr::self->setPic(player->GetOpenId(), stage->m_pic_User, stage->m_pic_Defaule);
        avatar = stage->m_pan_pMapAvatar;
        HideControl(stage->m_PicCon_giveheart);
        SetControlActive(stage->m_btn_giveheart, false);
        SetIndex(stage->m_picc_AvatarBG, 0);
    } else {
        NewPassAniStep6();
        return;
    }
    const bool keyed = ReplayShow(avatar);
    if (!keyed) NewPassAniStep6();
}

void PuzzleMonsterMapImpl::NewPassAniStep6() {
    if (mPassAniStep != 5 || IsPassMaxPuzzle()) return;
    // -1 matches none of the step checks, so nothing more runs until step 1 starts a new chain.
    mPassAniStep = -1;
    PuzzleSystem* model = Model();
    CurPuzzleInfo record;
    if (SignedInPlayer() == nullptr || model == nullptr || !Record(record)) return;
    LockMonsterMap(false);
    PuzzleWindowComp* owner = mPuzzleWindowComp;
    if (owner == nullptr) return;
    const int top = record.maxStageId;
    // Type 8 goes straight on to the next stage: after replaying stage 4 with 9 passed, stage 5
    // opens. If the next stage is not open yet, the unlock page comes instead. Type 3 stays on the
    // map unless the player has arrived at the lock.
    if (mWorldType == 8) {
        const int next = std::min(top + 1, model->mCurStageID.stageId + 1);
        if (next > record.lastStageId) {
            owner->EnterPuzzleMapUnlock(true);
        } else {
            owner->EnterPuzzleDetail(next, 8, true);
        }
    } else if (mWorldType == 3 && top == record.lastStageId) {
        owner->EnterPuzzleMapUnlock(true);
    }
}

// The shorter chain for a player who has just passed the game's last stage: the road to the lock,
// then the stars, then the panel for having passed everything.
void PuzzleMonsterMapImpl::NewPassMaxPuzzleAniStep1() {
    LockMonsterMap(true);
    if (mWorldType != 3 && mWorldType != 8) return;
    mPassAniStep = 1;
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (map == nullptr || !Record(record) || record.maxStageId != record.lastStageId) {
        NewPassMaxPuzzleAniStep2();
        return;
    }
    SetVisibleAtOnce(map->lock.pan_pMapAvatar, false);
    if (!ReplayShow(map->lock.road)) NewPassMaxPuzzleAniStep2();
}

// Takes no part in the step counter. A second call cancels the running timer and starts it anew,
// so the panel still opens once.
void PuzzleMonsterMapImpl::NewPassMaxPuzzleAniStep2() {
    CurPuzzleInfo record;
    if (Shown() == nullptr || !Record(record)) {
        ShowNewPassMaxPuzzleUI(0);
        return;
    }
    if (StageUI* stage = StageOf(record.maxStageId)) {
        SetStageUI(*stage, false, false, std::to_string(record.maxStageId), record.stars);
    }
    LevelMapStages::CancelTimer(mAllPassTimer);
    mAllPassTimer = LevelMapStages::StartTimer(this, 1.0f, &PuzzleMonsterMapImpl::ShowNewPassMaxPuzzleUI);
    if (mAllPassTimer == 0) ShowNewPassMaxPuzzleUI(0);
}

// Also called straight from ControlShow with 0, when type 7 finds no stage left to play.
void PuzzleMonsterMapImpl::ShowNewPassMaxPuzzleUI(unsigned timerId) {
    if (timerId != 0 && timerId == mAllPassTimer) mAllPassTimer = 0;
    if (SmallMapUI* map = Shown()) HideControl(map->lock.panel);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->ShowAllPassPanel();
}

// Moves the pass animation on according to which control has stopped: a road leads to step 2, the
// passed stage's avatar to step 3, and the avatar at the new place to step 6. Steps 4 and 5 are
// driven by timers and do not appear here. Stops are ignored while the page is hidden or outside
// types 3 and 8.
void PuzzleMonsterMapImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    SmallMapUI* map = Shown();
    CurPuzzleInfo record;
    if (sender == nullptr || mPuzzleWindowComp == nullptr || !mVisible || SignedInPlayer() == nullptr ||
        (mWorldType != 3 && mWorldType != 8) || map == nullptr || !Record(record)) {
        return;
    }
    const int top = record.maxStageId;
    StageUI* passed = StageOf(top);
    StageUI* next = StageOf(top + 1);
    // With everything passed only the lock's road matters; the normal steps would return at their
    // own checks.
    if (IsPassMaxPuzzle()) {
        if (sender == map->lock.road) NewPassMaxPuzzleAniStep2();
        return;
    }
    if ((next != nullptr && sender == next->road) || sender == map->lock.road) {
        NewPassAniStep2();
    } else if (passed != nullptr && sender == passed->m_pan_pMapAvatar) {
        NewPassAniStep3();
    } else if (sender == map->lock.pan_pMapAvatar || (next != nullptr && sender == next->m_pan_pMapAvatar)) {
        NewPassAniStep6();
    }
}

}  // namespace VeyGame
