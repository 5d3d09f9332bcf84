/*
 * Shows the page seen during a round and turns its buttons and finished animations into numbered
 * events for the round. Input arrives in the OnEvent hooks and the handlers registered in
 * OnLoadChildren, and leaves through the three Post helpers; the Show, Play, Refresh and Set
 * methods work the other way and change what is on screen. Update drives what depends on time: the
 * keep-life countdown, the wait after time over and the flying sprites, whose landings go to
 * mGameUI. Render draws those sprites after the base page. Power, combos and the remaining time
 * are read from the shared VeyRound::Values(), and the play speed is kept in GameCenter::self, so
 * changes to either reach beyond this page.
 */
#include "VeyGameUIImp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BuyShopImpl.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DebugArchivesUIImpl.h"
#include "DeveloperSwitch.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "FlyActorRef.h"
#include "Game.h"
#include "GameCenter.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameUI.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "WorldLoader.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoFontImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"

namespace VeyGame {

const ZoRTTI VeyGameUIImp::sRTTI("VeyGameUIImp", &VeyGameUIDesign::sRTTI);

namespace {

// Game events of the page.
constexpr std::int32_t kEvtReadyGoOver = 29;
// Can be sent from two places, the end of the time-over animation and the delay in Update;
// mTimeOverWait lets only the first of them through.
constexpr std::int32_t kEvtTimeOverOver = 30;
// The two answers to a keep-life offer. Buttons, the countdown, the shop guide and the diamond
// warning all end in one of them, except when the guide leads on to the shop page.
constexpr std::int32_t kEvtKeepLife = 33;
constexpr std::int32_t kEvtDiscardLife = 34;
constexpr std::int32_t kEvtRestart = 47;
constexpr std::int32_t kEvtSaveBoard = 48;
constexpr std::int32_t kEvtStartRecord = 49;
constexpr std::int32_t kEvtStopRecord = 50;
constexpr std::int32_t kEvtMissileLanded = 65;
constexpr std::int32_t kEvtHideHints = 72;
constexpr std::int32_t kEvtPowerStep = 73;
constexpr std::int32_t kEvtBoardShown = 74;
constexpr std::int32_t kEvtCrossBomb = 81;
constexpr std::int32_t kEvtLastFiveOn = 93;
constexpr std::int32_t kEvtLastFiveOff = 94;
constexpr std::int32_t kEvtChessOver = 223;
// Carries a pointer to a bool that lives on the sender's stack, so a receiver must not keep the
// pointer. The pause button sends true, the debug panel sends false.
constexpr std::int32_t kEvtPause = 280;
constexpr std::int32_t kEvtResume = 281;
constexpr std::int32_t kEvtSoundSelect = 296;
constexpr std::int32_t kEvtSoundBack = 297;
constexpr std::int32_t kEvtSoundConfirm = 298;

// Longest wait in seconds for the time-over animation to stop before Update reports the end of the
// phase itself.
constexpr float kTimeOverDelay = 3.0f;
// Lengths of the keep-life countdown; UpdateKeepLifeCountdown answers the offer when they run out.
constexpr float kFreeOfferSeconds = 3.0f;
constexpr float kPaidOfferSeconds = 8.0f;
constexpr float kFlightSeconds = 0.5f;
// Skill id left out of both rows of skill pictures when the player's IsPVP() holds.
constexpr int kPvpHiddenSkill = 9;
constexpr PanelType kDebugReplayPage = PanelType_DebugRecord;
constexpr PanelType kDebugArchivePage = PanelType_DebugArchives;

// A control that has no key animation counts as not animating, so the buttons guarded by this test
// still work for it.
bool Animating(const ZoGUIControl* control) {
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

// The null test here and in HideAnimated lets callers pass page controls without checking each one
// first.
void ShowAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

void HideAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

void SetBar(ZoGUIProgressBar* bar, float value) {
    if (bar != nullptr) bar->SetProgress(value);  // raises 8705 only on a change
}

// Covers challenges and matches, and is false without a signed-in player. It picks the PvP panels;
// the skill pictures ask IsPVP() instead, so the two tests should not be swapped.
bool IsPvpRound(const Player* player) { return player != nullptr && (player->IsChallenge() || player->IsMatch()); }

// Null when there is no Game, so each caller tests the result before leaving the page.
WorldLoader* Loader() { return Game::self != nullptr ? Game::self->GetWorldLoader() : nullptr; }

// The centre of a board cell in screen pixels.
ZoVector3 CellCentre(int row, int column) {
    const VeyGameConfig* config = VeyRound::Config();
    // Without a config the cell falls back to the screen origin, so callers still get a usable
    // position.
    if (config == nullptr) return ZoVector3(0.0f, 0.0f, 0.0f);
    const auto at = config->GridToWorld(row, column);
    return ZoVector3(at.first, at.second, 0.0f);
}

// Two decimals of a value already cut to hundredths.
std::string TwoDecimals(float value) {
    char text[32];
    // A value too long for the buffer is cut short and still terminated, because snprintf is given
    // the buffer's size.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// Builds the sprites the page draws by itself, all hidden. The kFlyItems flying items are
// allocated once here and then move between mFlyPool and mFlying, so starting a flight during play
// creates no new item.
VeyGameUIImp::VeyGameUIImp() {
    mOverflowLandings.reserve(kFlyItems);
    mTimeOverLight = CreateActor("UI/Action/Menu/", "UI_icon_ingame.zoAction", "timeoverlight");
    // The order fixes the indexes ShowHandTips uses: 0 left, 1 right, 2 top, 3 down. Reordering
    // the names would point the hints the wrong way.
    const char* arrows[4] = {"left", "right", "top", "down"};
    for (int i = 0; i < 4; ++i) mHandArrows[i] = CreateActor("UI/Action/Menu/", "shou.zoAction", arrows[i]);
    for (int i = 0; i < kFlyItems; ++i) {
        auto* item = new FlyItem();
        item->mActor = new FlyActorRef();
        item->mActor->SetVisible(false);
        // CreateActor has already worked out the screen scale for this sprite; the flying ones are
        // made without it and copy it from here.
        if (mTimeOverLight != nullptr) {
            item->mActor->LocalScale = mTimeOverLight->LocalScale;
            item->mActor->mLocalChanged = true;
        }
        mFlyPool.push_back(item);
    }
}

// The page owns its sprites and items. An item is in the pool or in the air, never both, so moving
// the flying ones back lets one loop delete each item exactly once.
VeyGameUIImp::~VeyGameUIImp() {
    delete mTimeOverLight;
    for (Zo2DSActorRef* arrow : mHandArrows) delete arrow;
    mFlyPool.splice(mFlyPool.end(), mFlying);
    for (FlyItem* item : mFlyPool) {
        delete item->mActor;
        delete item;
    }
}

// Returns a hidden sprite in the middle of the screen, owned by the caller. It comes back even
// when the file or the named actor is not found, only without an actor set, so the caller can
// store it either way.
Zo2DSActorRef* VeyGameUIImp::CreateActor(const char* folder, const char* file, const char* actor) {
    auto* ref = new Zo2DSActorRef(nullptr);
    ref->SetVisible(false);
    // The layout is based on 640 by 960 units. With a scale of 1.5 and axis factors of 1, w is 960
    // and h is 1440, and the sprite is centred at 480, 720.
    float sx = 1.0f, sy = 1.0f, w = 640.0f, h = 960.0f;
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetDeviceAdaptor() != nullptr) {
        const DeviceAdaptor* adaptor = ConfigCenter::self->GetDeviceAdaptor();
        sx = adaptor->GetScale() * adaptor->GetAxisFactorX();
        sy = adaptor->GetScale() * adaptor->GetAxisFactorY();
        // A scale of zero or less would collapse or mirror the sprite, so it is replaced by 1.
        if (sx <= 0.0f) sx = 1.0f;
        if (sy <= 0.0f) sy = 1.0f;
        w = 640.0f * sx;
        h = 960.0f * sy;
    }
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        const std::uint32_t id = Zo2DSActorFileMgr::sInstance->GetFileID(folder, file, true);
        if (Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(id)) {
            const std::int32_t asset = actors->GetAssetID(actor);
            // A negative id means the actor was not found; cast to unsigned it would turn into a
            // huge index.
            if (asset >= 0) ref->SetActor(id, static_cast<std::uint32_t>(asset));
        }
    }
    ref->LocalScale = ZoVector3(sx, sy, 1.0f);
    ref->LocalTrans = ZoVector3(w * 0.5f, h * 0.5f, 0.0f);
    // Marks the transform as changed after scale and position were written directly to the fields;
    // the other places that write them do the same.
    ref->mLocalChanged = true;
    return ref;
}

// ---- Posting ----

void VeyGameUIImp::PostToRound(std::int32_t id, void* data) {
    // Prefers the round's own entity and falls back to the AI manager when there is no game UI or
    // it has no entity, so an event still has somewhere to go. Callers often pass the address of a
    // local in data, which is valid only until the call returns.
    Talum::Entity* entity = mGameUI != nullptr ? mGameUI->GetEntity() : nullptr;
    if (entity != nullptr) {
        VeyRound::PostToEntity(entity, id, data);
    } else {
        PostToAI(id, data);
    }
}

void VeyGameUIImp::PostToAI(std::int32_t id, void* data) { VeyRound::PostToAIManager(id, data); }

void VeyGameUIImp::PostToEntities(std::int32_t id, void* data) { VeyRound::PostToEntityManager(id, data); }

// ---- Window hooks ----

void VeyGameUIImp::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base class does its own loading first; only then are handlers attached to the controls
    // held in mKeepLife.
    VeyGameUIDesign::OnLoadChildren(args);
    KeepLifeCtrlContainer& k = mKeepLife;
    using Handler = ZoGUIEventHandlerMem<VeyGameUIImp>;
    // Both offer panels share one show handler, which enables the buttons and restarts the
    // countdown. The Show methods for the offers leave that restart to it.
    RegisterCtrlHandler(ZoGUIEvent_Show, k.m_panel_AddTime, new Handler(this, &VeyGameUIImp::CbOnLifePanelShown));
    RegisterCtrlHandler(ZoGUIEvent_Show, k.m_panel_ChangeFace, new Handler(this, &VeyGameUIImp::CbOnLifePanelShown));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_cancel, new Handler(this, &VeyGameUIImp::CbDoDiscardLife));
    // The three use buttons share one handler, so the round gets the same event whichever of them
    // was pressed.
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_use, new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_freeuse, new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_useAll, new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_ConfirmQu, new Handler(this, &VeyGameUIImp::CbDoGoShop));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, k.m_btn_CancelQu, new Handler(this, &VeyGameUIImp::CbDoGiveupShop));
    // AnimStop is raised for more than the hide animation, so this handler and the next one check
    // which animation ended before they act.
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, k.m_pan_DiaNotEnough, new Handler(this, &VeyGameUIImp::CbOnShopGuideOver));
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, k.m_pan_PVPDiaNotEnough,
                        new Handler(this, &VeyGameUIImp::CbOnDmdWarningOver));
    // The glyphs of the numbers the page writes during play are rasterised now, so that play
    // never waits on one: the digits of the five number labels, and the digits and the point of
    // the three timer bars' seconds.
    if (ZoFontImpl::sInstance != nullptr) {
        const auto cache = [](const ZoGUILabel* label, const char* characters) {
            if (label == nullptr) return;
            const ZoFontInfo font = label->GetRealFontInfo();
            // Each char is passed on as one character code, which holds for the ASCII digits and
            // point used here but would not for multi-byte text.
            for (const char* c = characters; *c != '\0'; ++c) {
                ZoFontImpl::sInstance->GetCharInfo(font, static_cast<std::uint32_t>(*c));
            }
        };
        for (ZoGUILabel* label : {m_label_jifen, m_lab_Money, m_lab_TimeNum, m_lab_Left5, m_lab_GameNO}) {
            cache(label, "0123456789");
        }
        for (ZoGUILabel* bar : {m_ProgressBar_Red, m_ProgressBar_Blue, m_ProgressBar_White}) cache(bar, "0123456789.");
    }
    mSlowTimeOn = false;
    HideAnimated(m_pan_SlowTimePB);
    HideAnimated(m_pic_SlowTimePB);
}

void VeyGameUIImp::OnEventShow(ZoGUIEventArgs& args) {
    VeyGameUIDesign::OnEventShow(args);
    // Only the page's own show event resets the display. Without this test, a show event sent by
    // another control would put the counters back to zero in the middle of a round.
    if (args.mSender != this) return;
    SetVisibleAtOnce(m_panel_Debug, false);
    SetVisibleAtOnce(m_btn_StopRecord, false);
    // The developer toggle counts only with the developer switch.
    if (IsDeveloperMarkerOn("EnableGMCmd")) ShowAnimated(m_btn_Debug);
    Player* player = SignedInPlayer();
    // A bonus stage replaces score and money with the gold counter and its icon, which is also
    // where FlyBonusGold items fly to.
    if (player != nullptr && VeyRound::IsBonusStage()) {
        HideAnimated(m_label_jifen);
        HideAnimated(m_pan_Money);
        ShowAnimated(m_label_RichMoney);
        SetLabelText(m_label_RichMoney, "0");
        ShowAnimated(m_pic_IconFly);
    } else {
        SetLabelText(m_label_jifen, "0");
        SetLabelText(m_lab_Money, "0");
    }
    HideAnimated(m_pan_Ani_CrossBomb);
    HideAnimated(m_lab_CrossBombTips);
    const VeyGameConfig* config = VeyRound::Config();
    // Base of the threshold in SetPower; 0 when there is no config.
    mPowerStep = config != nullptr ? static_cast<int>(config->boardInfo.battlePageValue) : 0;
    // Recovers the developer speed step from the current factor: 0.25 gives 250 thousandths and
    // 1000 / 250 = 4, shown as "X 4". A factor under 0.001 would divide by zero and takes 1
    // instead; a factor of 2 gives 1000 / 2000 = 0, which is raised to 1.
    const float speed = GameCenter::self != nullptr ? GameCenter::self->mSpeedFactor : 1.0f;
    const int permille = static_cast<int>(speed * 1000.0f);
    mSpeedDivisor = permille > 0 ? 1000 / permille : 1;
    if (mSpeedDivisor < 1) mSpeedDivisor = 1;
    if (m_btn_SpeedPlay != nullptr) m_btn_SpeedPlay->SetTextA("X " + std::to_string(mSpeedDivisor));
    // Besides darkening the lights, this sets the shared combo counters to zero, so each show of
    // the page starts the combos afresh.
    InitSuperModeLight();
    mTimeOverWait = false;
    HideAnimated(mKeepLife.m_panel_AddTime);
    HideAnimated(mKeepLife.m_pan_DiaNotEnough);
    if (IsPvpRound(player)) {
        ShowAnimated(m_pan_PVP);
    } else {
        HideAnimated(m_pan_PVP);
    }
    if (player != nullptr && VeyRound::Values().online != 0) {
        setPetSkillPics();
        setEnePetSkillPics();
    }
}

void VeyGameUIImp::OnEventHide(ZoGUIEventArgs& args) { VeyGameUIDesign::OnEventHide(args); }

void VeyGameUIImp::OnEventRenderBack(ZoGUIEventArgs& args) { VeyGameUIDesign::OnEventRenderBack(args); }

void VeyGameUIImp::OnEventMouseDown(ZoGUIEventArgs& args) { VeyGameUIDesign::OnEventMouseDown(args); }

void VeyGameUIImp::OnEventMouseRise(ZoGUIEventArgs& args) { VeyGameUIDesign::OnEventMouseRise(args); }

void VeyGameUIImp::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyGameUIDesign::OnEventMouseClick(args);
    // A click on the cross bomb counts only while the remaining time is not zero, so a late tap
    // does nothing.
    if (args.mSender != nullptr && args.mSender == m_pan_Ani_CrossBomb && VeyRound::Values().remainTime != 0.0f) {
        PostToAI(kEvtCrossBomb);
    }
}

// Which animation ended is told by the sender alone. Each group returns once handled, so the walk
// up the parents at the end runs only for senders no earlier branch has claimed.
void VeyGameUIImp::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyGameUIDesign::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // m_panel_ReadyAniCoin1 plays together with m_panel_ReadyAniCoin and is left out of this test,
    // otherwise a bonus stage would report its start twice. It is still hidden with the others.
    if (sender == m_panel_ReadyAni || sender == m_panel_ReadyAniPVP || sender == m_panel_ReadyAniCoin) {
        PostToRound(kEvtReadyGoOver);
        for (ZoGUIPanel* panel : {m_panel_ReadyAni, m_panel_ReadyAniPVP, m_panel_ReadyAniCoin, m_panel_ReadyAniCoin1}) {
            HideAnimated(panel);
        }
        return;
    }
    if (sender == m_panel_Timeover || sender == m_panel_TimeoverPVP || sender == m_panel_TimeoverCoin) {
        // False once the delay in Update has already reported the phase, so an animation that
        // stops later does not report it a second time.
        if (mTimeOverWait) {
            PostToRound(kEvtTimeOverOver);
            mTimeOverWait = false;
            for (ZoGUIPanel* panel : {m_panel_Timeover, m_panel_TimeoverPVP, m_panel_TimeoverCoin}) HideAnimated(panel);
        }
        return;
    }
    if (sender == mKeepLife.m_panel_ChangeFace) {
        mKeepLife.setButtonsForChangeFace();
        return;
    }
    if (sender == mKeepLife.m_panel_AddTime) {
        mKeepLife.setButtonsForAddTime();
        return;
    }
    // Only the opening animation is over here. Slow time itself goes on, with mSlowTimeOn still
    // set, until HideSlowTime or until the round is left.
    if (sender == m_pan_AniSlowTime) {
        HideAnimated(m_pan_petSkill);
        HideAnimated(m_pan_AniSlowTime);
        return;
    }
    // The first marker to finish ends the whole effect: the event is posted once and the panel and
    // all markers are hidden.
    if (std::find(mChessMarkers.begin(), mChessMarkers.end(), sender) != mChessMarkers.end()) {
        PostToEntities(kEvtChessOver);
        HideChessUIAnim();
        return;
    }
    if (m_pan_Skill != nullptr && sender != m_pan_Skill) {
        bool inside = false;
        // Climbs the parent chain to find out whether the sender lies anywhere inside m_pan_Skill,
        // not just directly below it.
        for (ZoGUIControl* up = sender->mParent; up != nullptr; up = up->mParent) {
            if (up == m_pan_Skill) {
                inside = true;
                break;
            }
        }
        // The cast below relies on setPetSkillPics having stored a PetSkill in the label's
        // mUserPointer. The name test keeps other controls, whose pointer may hold something else,
        // away from it.
        if (inside && sender->mName.find("lab_AniSkill") != std::string::npos && sender->mUserPointer != nullptr) {
            HideSkillGridAni(static_cast<const PetSkill*>(sender->mUserPointer)->id);
        }
    }
}

void VeyGameUIImp::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyGameUIDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_pause) {
        // The debug panel has already paused the round through SetDebugIsPause, so a second pause
        // is refused while it is open.
        if (Visible(m_panel_Debug)) return;
        PostToRound(kEvtSoundConfirm);
        bool showPanel = true;
        PostToRound(kEvtPause, &showPanel);
        if (Game::self != nullptr) Game::self->TimePause();
    } else if (sender == m_btn_continue) {
        // Ignores taps while the pause panel is still animating, so a quick second tap cannot post
        // the resume events again.
        if (Animating(m_panel_Pause)) return;
        PostToRound(kEvtResume);
        PostToRound(kEvtSoundBack);
        if (Game::self != nullptr) Game::self->TimeResume();
    } else if (sender == m_btn_quit) {
        if (Animating(m_panel_Pause)) return;
        // The round is resumed before it is left, so it does not stay paused behind the next page.
        PostToRound(kEvtResume);
        PostToRound(kEvtSoundSelect);
        if (mGameUI != nullptr) {
            // Handed to mGameUI directly instead of being posted, so it has been handled by the
            // time InGameOut hides the page. The event can live on the stack for the same reason.
            Talum::Event hide(Talum::kEventTypeEntity, kEvtHideHints, nullptr);
            mGameUI->OnEvent(&hide);
        }
        InGameOut();
    } else if (sender == m_btn_replay) {
        PostToRound(kEvtResume);
        // A signed-in player is sent to the main menu; without one, the round restarts in place.
        if (SignedInPlayer() != nullptr) {
            Hide(false);
            if (WorldLoader* loader = Loader()) loader->EnterMain();
        } else {
            PostToAI(kEvtRestart);
        }
    } else {
        OnDeveloperButton(sender);
    }
}

void VeyGameUIImp::Update(float seconds) {
    VeyGameUIDesign::Update(seconds);
    UpdateKeepLifeCountdown(seconds);
    if (mTimeOverWait) {
        // Fallback for a time-over animation that never reports its end. The test is strict: from
        // 3 seconds in steps of 0.5, the sixth update reaches exactly 0 and the seventh posts the
        // event. The flag is then cleared, so a late animation stop is ignored.
        mTimeOverDelay -= seconds;
        if (mTimeOverDelay < 0.0f) {
            PostToRound(kEvtTimeOverOver);
            mTimeOverWait = false;
            mTimeOverDelay = kTimeOverDelay;
        }
    }
    UpdateFlights(seconds);
    // The light and the arrows are plain members rather than child controls, so the page advances
    // them here and draws them in Render.
    if (mTimeOverLight != nullptr) mTimeOverLight->Update(seconds);
    for (Zo2DSActorRef* arrow : mHandArrows) {
        if (arrow != nullptr) arrow->Update(seconds);
    }
}

void VeyGameUIImp::Render() {
    // The base page is drawn first so that the sprites come out on top of it.
    VeyGameUIDesign::Render();
    // The sprites have their own visibility, so without this test a light or arrow left on would
    // still be drawn while the page is hidden.
    if (!mVisible) return;
    for (FlyItem* item : mFlying) {
        if (item->mActor->IsVisible()) item->mActor->Render();
    }
    if (mTimeOverLight != nullptr && mTimeOverLight->IsVisible()) mTimeOverLight->Render();
    for (Zo2DSActorRef* arrow : mHandArrows) {
        if (arrow != nullptr && arrow->IsVisible()) arrow->Render();
    }
}

// ---- Counters ----

void VeyGameUIImp::SetScore(int score) {
    if (m_label_jifen == nullptr) return;
    // A score of zero hides the label instead of showing "0"; the next non-zero score brings it
    // back.
    if (score == 0) {
        HideAnimated(m_label_jifen);
        return;
    }
    ShowAnimated(m_label_jifen);
    m_label_jifen->SetTextA(std::to_string(score));
}

void VeyGameUIImp::SetCoin(int coins) { SetLabelText(m_lab_Money, std::to_string(coins)); }

void VeyGameUIImp::SetGoldCoinInBonusStage(int gold) {
    if (m_label_RichMoney == nullptr) return;
    const Player* player = SignedInPlayer();
    // The cap comes from the player's bonus stage config, or is 1000 without a signed-in player.
    // With a cap of 1000, a gold of 1200 is shown as 1000; only the text is limited, not the count
    // itself.
    const int limit = player != nullptr ? static_cast<int>(player->GetBonusStageConfig().maxGoldCoins) : 1000;
    m_label_RichMoney->SetTextA(std::to_string(std::min(gold, limit)));
}

void VeyGameUIImp::SetGameNO(int number) {
    (void)number;
    SetLabelText(m_lab_GameNO, "");
}

void VeyGameUIImp::SetPower(int power) {
    (void)power;
    // Works on the shared power value and ignores the argument, so the caller has to update the
    // shared value first.
    UserGameVO& values = VeyRound::Values();
    // With mPowerStep at 30 and one special item dropped, the threshold is 100 * (30 + 20) = 5000;
    // each further item adds 2000. A power of 5200 then leaves 200.
    const int threshold = 100 * (mPowerStep + 20 * values.currDropSpecialItemCount);
    if (values.power >= threshold) {
        // The remainder is stored before the event goes out, so a receiver that reads the power
        // sees the reduced value. One call takes at most one step; any surplus above the threshold
        // waits for the next call.
        values.Setpower(values.power - threshold);
        PostToAI(kEvtPowerStep);
    }
}

void VeyGameUIImp::RefreshTime(float remaining, float fraction) {
    // Cutting off the fraction means 5.9 is shown as 5 and 0.6 as 0, so the label can read 0 while
    // the round is still running.
    const int whole = static_cast<int>(remaining);  // truncated towards zero
    // During slow time the last-five label stays at 0, and the bar keeps its place because the
    // SetBar call at the end is skipped.
    if (mSlowTimeOn) {
        SetLabelText(m_lab_Left5, "0");
        ShowAnimated(m_lab_Left5);
    } else if (remaining > 5.0f) {
        SetLabelText(m_lab_TimeNum, std::to_string(whole));
        HideAnimated(m_lab_Left5);
        ShowAnimated(m_lab_TimeNum);
    } else {
        SetLabelText(m_lab_Left5, std::to_string(whole));
        ShowAnimated(m_lab_Left5);
        HideAnimated(m_lab_TimeNum);
    }
    // mLastFiveOn makes the two events fire on crossings only, not on each refresh. Going from 5.2
    // to 4.9 posts the on event once; rising to 6.9 after time is added, or reaching 0, posts the
    // off event once. Time added later can start the cycle again.
    if ((remaining > 5.0f || remaining <= 0.0f) && mLastFiveOn) {
        if (mTimeOverLight != nullptr) mTimeOverLight->SetVisible(false);
        PostToEntities(kEvtLastFiveOff);
        mLastFiveOn = false;
    } else if (remaining > 0.0f && remaining <= 5.0f && !mLastFiveOn) {
        PostToEntities(kEvtLastFiveOn);
        mLastFiveOn = true;
        // Slow time holds back the flashing light but not the event, so receivers still learn that
        // the last five seconds have begun.
        if (!mSlowTimeOn && mTimeOverLight != nullptr) {
            mTimeOverLight->SetVisible(true);
            mTimeOverLight->mPlay = true;
        }
    }
    ShowAnimated(m_proBar_Time);
    if (!mSlowTimeOn) SetBar(m_proBar_Time, fraction);
}

void VeyGameUIImp::RefreshBar(ZoGUIProgressBar* bar, float remaining, float fraction) {
    if (bar == nullptr) return;
    // Cuts to hundredths before formatting, because printing alone would round up: 1.239 becomes
    // 123 and is shown as 1.23, not 1.24.
    const float cut = static_cast<float>(static_cast<int>(remaining * 100.0f)) / 100.0f;
    // The text uses just the characters OnLoadChildren rasterises for these bars; a new format
    // should be matched by the character list there.
    bar->SetTextA(TwoDecimals(cut));
    ShowAnimated(bar);
    SetBar(bar, fraction);
}

void VeyGameUIImp::RefreshComboTime(float remaining, float fraction) {
    RefreshBar(m_ProgressBar_Red, remaining, fraction);
}

void VeyGameUIImp::RefreshSuperTime(float remaining, float fraction) {
    RefreshBar(m_ProgressBar_Blue, remaining, fraction);
}

void VeyGameUIImp::RefreshPromptTime(float remaining, float fraction) {
    RefreshBar(m_ProgressBar_White, remaining, fraction);
}

// ---- Super mode ----

void VeyGameUIImp::InitSuperModeLight() {
    UserGameVO& values = VeyRound::Values();
    values.SetcurrNormalCombo(0);
    values.SetcurrSuperCombo(0);
    // No index is at or below -1, so this leaves all the lights off.
    TurnOnSMLight(-1);
}

void VeyGameUIImp::TurnOnSMLight(int n) {
    int i = 0;
    for (ZoGUIPictureCondition* light : mSuperLights) {
        if (light != nullptr) {
            // n is the index of the last lit light, not a count: 2 lights the first three.
            const bool on = i <= n;
            light->SetIndex(on ? 1 : 0);
            // Hiding first makes the Show below start from a hidden light even if it was on
            // already. Lights that are off come back at once with picture 0, so their places stay
            // filled.
            light->Hide(true);
            if (on) {
                light->Show(true);
            } else {
                SetVisibleAtOnce(light, true);
            }
        }
        // Counted outside the null test, so a missing light does not shift the indexes of those
        // after it.
        ++i;
    }
}

void VeyGameUIImp::ShowSuperModel(float bonus) {
    HideAnimated(m_pan_Move);
    // A positive bonus selects the panel and labels for the pet's share, otherwise the plain label
    // is shown. The size of the bonus is not displayed here.
    if (bonus > 0.0f) {
        ShowAnimated(m_pan_petSkillAd);
        ShowAnimated(m_lab_SuperAddNum);
        ShowAnimated(m_lab_SuperAddPet);
    } else {
        ShowAnimated(m_lab_Super);
    }
}

void VeyGameUIImp::HideSuperModel() {
    ShowAnimated(m_pan_Move);
    // Hides the controls of both variants, since nothing records which one ShowSuperModel chose.
    // The casts give the list a single element type, which the range loop needs.
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(m_lab_Super), static_cast<ZoGUIControl*>(m_lab_SuperAddNum),
          static_cast<ZoGUIControl*>(m_lab_SuperAddPet), static_cast<ZoGUIControl*>(m_pan_petSkillAd)}) {
        HideAnimated(c);
    }
}

// ---- Pause, hints, cross bomb ----

void VeyGameUIImp::ShowPause() {
    Show(false);
    PlayShowKeys(m_panel_Pause);
    ShowAnimated(m_pic_PauseBG);
    // HidePause posts the same event with true, so the two calls have to stay paired.
    bool shown = false;
    PostToRound(kEvtBoardShown, &shown);
    // Remembers which arrow was on so that HidePause can bring it back; -1 stands for none.
    // ShowHandTips clears all arrows before showing one, so at most one is found here.
    mHiddenArrow = -1;
    for (int i = 0; i < 4; ++i) {
        if (mHandArrows[i] != nullptr && mHandArrows[i]->IsVisible()) mHiddenArrow = i;
    }
    HideArrows();
}

void VeyGameUIImp::HidePause() {
    PlayHideKeys(m_panel_Pause);
    HideAnimated(m_pic_PauseBG);
    bool shown = true;
    PostToRound(kEvtBoardShown, &shown);
    // Direction 0 puts back the arrow remembered by ShowPause at the place it had. With none
    // remembered, it falls into the default case and nothing is shown.
    ShowHandTips(-1, -1, 0);
}

void VeyGameUIImp::SetPauseVisible(bool visible) {
    if (visible) {
        ShowAnimated(m_btn_pause);
    } else {
        HideAnimated(m_btn_pause);
    }
}

void VeyGameUIImp::HideArrows() {
    for (Zo2DSActorRef* arrow : mHandArrows) {
        if (arrow != nullptr) arrow->SetVisible(false);
    }
}

void VeyGameUIImp::ShowHandTips(int row, int column, int direction) {
    HideArrows();
    int index = -1;
    bool place = true;
    // After a pause the remembered arrow is used and then forgotten, so it is restored only once.
    // With direction 0 it is not moved, and the row and column are not read.
    if (mHiddenArrow != -1) {
        index = mHiddenArrow;
        mHiddenArrow = -1;
        place = direction != 0;
    } else {
        // Directions are the single values 1, 2, 4 and 8, mapped to left, top, right and down in
        // mHandArrows. Any other value, such as 3, leaves all arrows hidden.
        switch (direction) {
            case 1:
                index = 0;
                break;
            case 2:
                index = 2;
                break;
            case 4:
                index = 1;
                break;
            case 8:
                index = 3;
                break;
            default:
                return;
        }
    }
    Zo2DSActorRef* arrow = mHandArrows[index];
    if (arrow == nullptr) return;
    if (place) {
        arrow->LocalTrans = CellCentre(row, column);
        arrow->mLocalChanged = true;
    }
    arrow->SetVisible(true);
    arrow->mPlay = true;
}

void VeyGameUIImp::HideHandTips() { HideArrows(); }

void VeyGameUIImp::ShowCrossBomb() {
    Show(false);
    ShowAnimated(m_pan_Ani_CrossBomb);
}

void VeyGameUIImp::HideCrossBomb() { HideAnimated(m_pan_Ani_CrossBomb); }

void VeyGameUIImp::EnableCrossBomb(bool enable) { SetControlActive(m_pan_Ani_CrossBomb, enable); }

// ---- Phases ----

void VeyGameUIImp::HidePhasePanels() {
    for (ZoGUIPanel* panel : {m_panel_ReadyAni, m_panel_Timeover, m_panel_ReadyAniPVP, m_panel_TimeoverPVP,
                              m_panel_ReadyAniCoin, m_panel_ReadyAniCoin1, m_panel_TimeoverCoin}) {
        HideAnimated(panel);
    }
}

void VeyGameUIImp::PlayReadyGo() {
    // Clears the panels of both phases first, so nothing left over from an earlier one shows
    // beneath the new animation.
    HidePhasePanels();
    const Player* player = SignedInPlayer();
    // PvP is tested before the bonus stage and so wins if both should hold. Without a signed-in
    // player the ordinary panel is used.
    if (IsPvpRound(player)) {
        PlayShowKeys(m_panel_ReadyAniPVP);
    } else if (player != nullptr && VeyRound::IsBonusStage()) {
        PlayShowKeys(m_panel_ReadyAniCoin);
        RestartFireAnim(m_panel_ReadyAniCoin, 0);
        PlayShowKeys(m_panel_ReadyAniCoin1);
        RestartFireAnim(m_panel_ReadyAniCoin1, 0);
    } else {
        PlayShowKeys(m_panel_ReadyAni);
    }
}

void VeyGameUIImp::PlayTimeOver() {
    for (ZoGUIPanel* panel : {m_panel_Timeover, m_panel_ReadyAni, m_panel_TimeoverPVP, m_panel_ReadyAniPVP}) {
        HideAnimated(panel);
    }
    const Player* player = SignedInPlayer();
    if (IsPvpRound(player)) {
        PlayShowKeys(m_panel_TimeoverPVP);
    } else if (player != nullptr && VeyRound::IsBonusStage()) {
        PlayShowKeys(m_panel_TimeoverCoin);
        RestartFireAnim(m_panel_TimeoverCoin, 0);
    } else {
        PlayShowKeys(m_panel_Timeover);
    }
    // From here the phase is reported over by the panel's animation stop or by the delay in
    // Update, whichever comes first.
    mTimeOverWait = true;
    mTimeOverDelay = kTimeOverDelay;
}

void VeyGameUIImp::PlayLastBlik() { HidePhasePanels(); }

void VeyGameUIImp::ShowAddTime() {
    if (m_proBar_Time == nullptr) return;
    // Places the text at the end of the bar's filled part, halfway down. A bar at x 100, 200 wide
    // and a quarter full gives x 150; at y 40 and 20 high it gives y 50.
    const ZoRect bar = m_proBar_Time->GetOwnRealRTAbs();
    const ZoVector2& at = m_proBar_Time->GetRenderRealPTAbs();
    VeyTextHUDData data;
    data.text = "+2";
    data.lifeTime = 2.0f;
    data.position = ZoVector2(at.x + static_cast<float>(bar.Width()) * m_proBar_Time->mProgress,
                              at.y + static_cast<float>(bar.Height()) * 0.5f);
    VeyTextHUD::CreateInstance(SCORE_COMPUTE_TEXT, data);
}

// Leaves a finished round: a signed-in player goes to the accounts menu, otherwise the loader is
// called directly. InGameOut is the way out for a round that is broken off.
void VeyGameUIImp::GameOut() {
    if (Player* player = SignedInPlayer()) {
        // The shield state is carried over before the loader is asked for the next menu.
        if (PetShieldSystem* shields = player->GetPetShieldSystem()) shields->mPrevious = shields->mCurrent;
        Hide(false);
        if (WorldLoader* loader = Loader()) loader->EnterAccountsMenu();
    } else if (WorldLoader* loader = Loader()) {
        loader->Load(2, true);
    }
    HidePhasePanels();
    mSlowTimeOn = false;
}

void VeyGameUIImp::InGameOut() {
    mSlowTimeOn = false;
    // The factor belongs to GameCenter and outlives the page, so slow time or a developer speed
    // would otherwise carry on after the round.
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f;
    Hide(false);
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        if (WorldLoader* loader = Loader()) loader->Load(2, true);
        return;
    }
    // Edits a copy and stores it back, so only the stage id is cleared and the other fields, such
    // as the gold limit, stay as they were.
    PkgCS::CSBonusStageStartRes bonus = player->GetBonusStageConfig();
    bonus.bonusStageId = 0;
    player->SetBonusStageConfig(bonus);
    ChallengeSystem* challenges = player->GetChallengeSystem();
    if (challenges != nullptr && player->IsChallenge()) challenges->DropPendingAction();
    // Breaking off a match also withdraws the bet before the main menu is entered.
    if (player->IsMatch()) {
        MatchSystem* match = player->GetMatchSystem();
        match->CancelABet();
        match->mBetState = 1;
        if (challenges != nullptr) challenges->mPendingDropped = true;
    }
    if (WorldLoader* loader = Loader()) loader->EnterMain();
}

// ---- Flying items ----

void VeyGameUIImp::AddFlyActorRef(FlyItemType type, int row, int column) {
    if (mFlyPool.empty()) {
        // Every item is in the air: this flight lands at the next update without a sprite, as a
        // silent one does, so that what follows its landing (coins, 65, 113) is not lost.
        mOverflowLandings.push_back(type);
        return;
    }
    FlyItem* item = mFlyPool.front();
    // The item changes lists here and goes back in UpdateFlights when it lands.
    mFlyPool.pop_front();
    mFlying.push_back(item);
    FlyActorRef* actor = item->mActor;
    // Visibility is what marks a flight as running: UpdateFlights lands items that are visible but
    // no longer flying. A hidden item would never land and never return to the pool.
    actor->SetVisible(true);
    actor->Clear();
    item->mType = type;
    const ZoVector3 cell = CellCentre(row, column);
    // Start and target both begin as the cell. If the control to fly to is missing, the item stays
    // on the spot and still lands after the usual time.
    ZoVector3 start = cell;
    ZoVector3 target = cell;
    const char* file = "Effect.zoAction";
    const char* name = nullptr;
    auto topRight = [](const ZoGUIControl* control) {
        const ZoRect rect = control->GetOwnRealRTAbs();
        const ZoVector2& at = control->GetRenderRealPTAbs();
        return ZoVector3(at.x + static_cast<float>(rect.Width()), at.y, 0.0f);
    };
    switch (type) {
        // Aims at the end of the bar's filled part as it is now; the target does not follow the
        // bar during the flight.
        case FlyTimeIcon:
            if (m_proBar_Time != nullptr) {
                const ZoRect rect = m_proBar_Time->GetOwnRealRTAbs();
                const ZoVector2& at = m_proBar_Time->GetRenderRealPTAbs();
                target = ZoVector3(at.x + static_cast<float>(rect.Width()) * m_proBar_Time->mProgress,
                                   at.y + static_cast<float>(rect.Height()) * 0.5f, 0.0f);
            }
            name = "timeicon";
            break;
        case FlyCoin:
            if (m_pic_Money != nullptr) target = topRight(m_pic_Money);
            name = "gold";
            break;
        case FlyMissileTool:
        case FlySpecialItem:
            // These two fly the other way, from the cross bomb panel to the cell.
            if (m_pan_Ani_CrossBomb != nullptr) {
                const ZoVector2& at = m_pan_Ani_CrossBomb->GetRenderRealPTAbs();
                start = ZoVector3(at.x, at.y, 0.0f);
            }
            file = "effect_bomb.zoAction";
            name = type == FlyMissileTool ? "missile_fly" : "ghost_fly";
            break;
        case FlyBonusGold:
            if (m_pic_IconFly != nullptr) target = topRight(m_pic_IconFly);
            name = "gold2";
            break;
        default:
            // Lands at the next update; nothing is drawn.
            actor->SetVisible(true);
            return;
    }
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        const std::uint32_t fileId = Zo2DSActorFileMgr::sInstance->GetFileID("Game/Action/", file, true);
        PlayFlyAnim(actor, static_cast<int>(fileId), name, true);
    }
    // Called even when no sprite could be loaded, so that the landing, and what depends on it,
    // still comes.
    actor->SetTarget(start, target, kFlightSeconds, 0.0f);
}

void VeyGameUIImp::PlayFlyAnim(Zo2DSActorRef* actor, int fileId, const std::string& actorName, bool loop) {
    // The file id arrives as an int, so an unsigned id with all bits set shows up here as -1 and
    // is refused.
    if (fileId == -1 || actor == nullptr || Zo2DSActorFileMgr::sInstance == nullptr) return;
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId));
    if (file == nullptr) return;
    const std::int32_t asset = file->GetAssetID(actorName);
    if (asset < 0) return;
    actor->SetActor(static_cast<std::uint32_t>(fileId), static_cast<std::uint32_t>(asset));
    if (Zo2DSActor* played = actor->GetActor()) {
        // A flight lasts as long as SetTarget says, not as long as its animation; looping keeps a
        // short animation moving until the landing.
        played->mLoop = loop;
        actor->Reset();
        actor->mPlay = true;
    }
}

void VeyGameUIImp::UpdateFlights(float seconds) {
    FlyItemLandedListener* listener = mGameUI;
    std::vector<FlyItemType> overflow;
    // Takes the waiting landings out before any listener runs. A listener that starts a flight
    // while the pool is empty then adds to the next update's list instead of the one being read.
    overflow.swap(mOverflowLandings);
    for (auto it = mFlying.begin(); it != mFlying.end();) {
        FlyItem* item = *it;
        item->mActor->Update(seconds);
        if (item->mActor->IsVisible() && !item->mActor->IsFlying()) {
            item->mActor->SetVisible(false);
            const FlyItemType type = item->mType;
            // The item is reset and back in the pool before the listener is told, so a listener
            // that starts a new flight can use it at once. The type is copied first because it is
            // cleared here.
            item->mType = static_cast<FlyItemType>(0);
            // The successor is taken before the splice, since afterwards the iterator belongs to
            // the pool and stepping on from it would walk the wrong list. List iterators stay
            // valid if the listener adds flights.
            auto next = std::next(it);
            mFlyPool.splice(mFlyPool.end(), mFlying, it);
            it = next;
            if (listener != nullptr) listener->OnFlyItemAnimOver(type);
        } else {
            ++it;
        }
    }
    for (FlyItemType type : overflow) {
        if (listener != nullptr) listener->OnFlyItemAnimOver(type);
    }
}

// ---- Keep-life offer ----

void VeyGameUIImp::ShowChangeFaceTips(bool free, int price) {
    mKeepLifeTime = free ? kFreeOfferSeconds : kPaidOfferSeconds;
    HideArrows();
    KeepLifeCtrlContainer& k = mKeepLife;
    k.SetChangeFaceParams(free, price);
    // Clears whatever else was open, so only one offer panel is visible; UpdateKeepLifeCountdown
    // looks at which one that is to decide how to answer.
    k.HideAll();
    ShowAnimated(k.m_pan_MoreTips);
    PlayShowKeys(k.m_panel_ChangeFace);
    PlayShowKeys(k.m_pan_btn);
    ShowAnimated(k.m_panel_TimeWalk);
    // Starts full and is emptied by UpdateKeepLifeCountdown.
    SetBar(k.m_PB_Count, 1.0f);
    ShowAnimated(m_pic_PauseBG);
}

void VeyGameUIImp::ShowAddTimeTips(int price, int seconds) {
    mKeepLifeTime = kPaidOfferSeconds;
    HideArrows();
    KeepLifeCtrlContainer& k = mKeepLife;
    // The seconds passed in are only text for the offer; the countdown takes its length from
    // kPaidOfferSeconds.
    k.SetAddTimeParams(std::to_string(price), std::to_string(seconds));
    k.HideAll();
    ShowAnimated(k.m_pan_MoreTips);
    PlayShowKeys(k.m_panel_AddTime);
    PlayShowKeys(k.m_pan_btn);
    ShowAnimated(k.m_panel_TimeWalk);
    SetBar(k.m_PB_Count, 1.0f);
    ShowAnimated(m_pic_PauseBG);
}

void VeyGameUIImp::HideKeepLifeTips() {
    mKeepLife.HideAll();
    HideAnimated(m_pic_PauseBG);
}

void VeyGameUIImp::ShowShopGuide() {
    KeepLifeCtrlContainer& k = mKeepLife;
    k.HideAll();
    HideAnimated(m_pic_PauseBG);
    // Starts as a refusal; only CbDoGoShop changes it, so a guide that closes any other way
    // declines the offer.
    mGoShop = false;
    ShowAnimated(k.m_btn_ConfirmQu);
    ShowAnimated(k.m_btn_CancelQu);
    ShowAnimated(k.m_pan_MoreTips);
    // Hidden first so that the show animation starts from the beginning even if the panel is still
    // up.
    HideAnimated(k.m_pan_DiaNotEnough);
    PlayShowKeys(k.m_pan_DiaNotEnough);
}

void VeyGameUIImp::ShowDiamondWarning() {
    KeepLifeCtrlContainer& k = mKeepLife;
    k.HideAll();
    HideAnimated(m_pic_PauseBG);
    ShowAnimated(k.m_pan_MoreTips);
    ShowAnimated(k.m_pan_PVPDiaNotEnough);
    // The warning stays for the length of its hide animation.
    if (k.m_pan_PVPDiaNotEnough != nullptr) k.m_pan_PVPDiaNotEnough->SetHideAnimPlay();
}

void VeyGameUIImp::PlayLifeKeepedAni() {
    if (m_panel_LastSmileAni == nullptr) return;
    // Shown at once and then sent straight into its hide animation, so it plays once and no
    // separate call is needed to remove it.
    SetVisibleAtOnce(m_panel_LastSmileAni, true);
    m_panel_LastSmileAni->SetHideAnimPlay();
}

void VeyGameUIImp::CbOnLifePanelShown(ZoGUIEventArgs& args) {
    (void)args;
    // Undoes the disabling done by FinishOffer, so the buttons work again for each new offer.
    mKeepLife.EnableKeepLifeButton(true);
    mKeepLifeElapsed = 0.0f;
}

void VeyGameUIImp::FinishOffer(std::int32_t event) {
    // The buttons are switched off before anything else, so a second tap while the panels close
    // cannot send another answer.
    mKeepLife.EnableKeepLifeButton(false);
    mKeepLife.HideAll();
    HideAnimated(m_pic_PauseBG);
    PostToRound(event);
}

void VeyGameUIImp::CbDoKeepLife(ZoGUIEventArgs& args) {
    (void)args;
    FinishOffer(kEvtKeepLife);
}

void VeyGameUIImp::CbDoDiscardLife(ZoGUIEventArgs& args) {
    (void)args;
    FinishOffer(kEvtDiscardLife);
}

void VeyGameUIImp::CbDoGoShop(ZoGUIEventArgs& args) {
    (void)args;
    // Only notes the choice and starts the closing animation; CbOnShopGuideOver acts on it once
    // the panel has gone.
    mGoShop = true;
    PlayHideKeys(mKeepLife.m_pan_DiaNotEnough);
}

void VeyGameUIImp::CbDoGiveupShop(ZoGUIEventArgs& args) {
    (void)args;
    mGoShop = false;
    PlayHideKeys(mKeepLife.m_pan_DiaNotEnough);
}

void VeyGameUIImp::CbOnShopGuideOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The end of the show animation also arrives here and must not close the guide, so only the
    // end of a hide counts.
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    mKeepLife.HideAll();
    HideAnimated(m_pic_PauseBG);
    if (!mGoShop) {
        PostToRound(kEvtDiscardLife);
        return;
    }
    PanelCenter* panels = PanelCenter::self;
    auto* shop = panels != nullptr ? ZoDynamicCast<BuyShopImpl>(panels->GetPanel(PanelType_BuyShop, true)) : nullptr;
    // If the shop page cannot be had, the offer is declined, so the round still gets an answer.
    if (shop == nullptr) {
        PostToRound(kEvtDiscardLife);
        return;
    }
    // Neither the keep nor the discard event is posted on this path.
    shop->ControlRateBtn(false);
    shop->OnOpenBuyDiamond();
    shop->BringToFront();
}

void VeyGameUIImp::CbOnDmdWarningOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    mKeepLife.HideAll();
    HideAnimated(m_pic_PauseBG);
    PostToRound(kEvtDiscardLife);
}

void VeyGameUIImp::UpdateKeepLifeCountdown(float seconds) {
    KeepLifeCtrlContainer& k = mKeepLife;
    // Time runs only while one of the two offer panels is visible, so the shop guide and the
    // diamond warning are not timed here.
    if (!Visible(k.m_panel_AddTime) && !Visible(k.m_panel_ChangeFace)) return;
    mKeepLifeElapsed += seconds;
    // Two seconds into an eight-second offer the ratio is 0.25 and the bar stands at 0.75. A
    // length of zero counts as used up, which avoids dividing by it.
    const float ratio = mKeepLifeTime > 0.0f ? mKeepLifeElapsed / mKeepLifeTime : 1.0f;
    SetBar(k.m_PB_Count, ratio > 1.0f ? 0.0f : 1.0f - ratio);
    if (mKeepLifeElapsed < mKeepLifeTime) return;
    // Reset before answering, so a panel that stays visible while it closes does not answer again
    // on the next update.
    mKeepLifeElapsed = 0.0f;
    // Only a free face change on show buys by itself; every paid offer declines itself.
    ZoGUIEventArgs none(this, 0, 0);
    if (Visible(k.m_panel_ChangeFace) && k.mIsFree) {
        CbDoKeepLife(none);
    } else {
        CbDoDiscardLife(none);
    }
}

// ---- Pet skills and skill effects ----

void VeyGameUIImp::setPetSkillPics() {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return;
    // The page has three places for skills, so further grids are not looked at.
    const int grids = std::min(skills->GetPetSkillGridCount(), 3);
    int slot = 0;
    for (int i = 0; i < grids && slot < 3; ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        if (grid == nullptr) continue;
        const PetSkill* skill = grid->GetPetSkill();
        // The week slot shows the skill named by mWeekSkillId instead of the grid's own, and skips
        // the tests the other grids go through.
        if (i == skills->mWeekSlot) {
            skill = skills->GetPetSkillById(skills->mWeekSkillId);
            if (skill == nullptr) continue;
        } else if (!grid->HasPetSkill() || skill == nullptr || (skill->id == kPvpHiddenSkill && player->IsPVP())) {
            continue;
        }
        // mUserPointer is not const, hence the cast; the readers turn it back into a const
        // PetSkill. The skill has to stay alive as long as the icon and label point to it.
        auto* shown = const_cast<PetSkill*>(skill);
        if (ZoGUIPictureCondition* icon = m_picc_Skill[slot]) {
            icon->mUserPointer = shown;
            // Pictures count from 0 and display values from 1, so 3 picks picture 2. Without the
            // floor at 0, a display value of 0 would become a huge index once unsigned.
            icon->SetIndex(static_cast<unsigned long>(std::max(skill->displayValue - 1, 0)));
            icon->Show(true);
        }
        if (ZoGUILabel* label = m_lab_AniSkill[slot]) {
            label->mUserPointer = shown;
            label->Hide(true);
        }
        // Moves on only when a skill was placed, so gaps close: with grids 0 and 2 in use, the
        // skills appear in places 0 and 1.
        ++slot;
    }
}

void VeyGameUIImp::setEnePetSkillPics() {
    Player* player = SignedInPlayer();
    const bool pvp = player != nullptr && player->IsPVP();
    if (pvp) {
        ShowAnimated(m_pan_Skill1);
    } else {
        HideAnimated(m_pan_Skill1);
    }
    MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr;
    if (match == nullptr) return;
    const std::vector<PetSkill>& rival = match->GetRival().skills;
    int slot = 0;
    for (std::size_t r = 0; r < rival.size() && r < 3 && slot < 3; ++r) {
        const PetSkill& record = rival[r];
        // A record with a negative id is an empty place: it is blanked but keeps its position. The
        // hidden PvP skill below is skipped without using one up. In a PvP round, ids 4, -1 and 9
        // give a picture, a blank and no third entry.
        if (record.id < 0) {
            HideAnimated(m_picc_EneSkill[slot]);
            HideAnimated(m_lab_EneAniSkill[slot]);
            if (m_picc_EneSkill[slot] != nullptr) m_picc_EneSkill[slot]->mUserPointer = nullptr;
            ++slot;
            continue;
        }
        if (record.id == kPvpHiddenSkill && pvp) continue;
        if (ZoGUIPictureCondition* icon = m_picc_EneSkill[slot]) {
            icon->SetIndex(static_cast<unsigned long>(std::max(record.displayValue - 1, 0)));
            icon->Show(true);
        }
        HideAnimated(m_lab_EneAniSkill[slot]);
        ++slot;
    }
}

void VeyGameUIImp::HideSkillGridAni(int skillId) {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    // Capped at the length of the icon arrays, and 0 without a skill system, so the loop then does
    // nothing.
    const int open = skills != nullptr ? std::min(skills->GetOpenSkillGridCount(), 3) : 0;
    for (int i = 0; i < open; ++i) {
        const auto* skill =
            m_picc_Skill[i] != nullptr ? static_cast<const PetSkill*>(m_picc_Skill[i]->mUserPointer) : nullptr;
        // Compares the id stored with the icon, not its position, because the places are packed
        // and need not match the grid numbers. It goes on after a hit, so each place with that
        // skill is restored.
        if (skill != nullptr && skill->id == skillId) {
            ShowAnimated(m_picc_Skill[i]);
            HideAnimated(m_lab_AniSkill[i]);
        }
    }
}

void VeyGameUIImp::PlaySlowTime(int percent) {
    ShowAnimated(m_pan_petSkill);
    PlayShowKeys(m_pan_AniSlowTime);
    // 30 percent gives a factor of 0.7. A percentage of 100 or more, or below 0, would stop,
    // reverse or speed up the game, so the factor goes back to 1 in those cases.
    float factor = 1.0f - static_cast<float>(percent) / 100.0f;
    if (factor < 0.000001f || factor > 1.0f) factor = 1.0f;
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = factor;
    // Makes RefreshTime hold the time bar still until HideSlowTime clears it.
    mSlowTimeOn = true;
    ShowAnimated(m_pan_SlowTimePB);
    ShowAnimated(m_pic_SlowTimePB);
}

void VeyGameUIImp::HideSlowTime() {
    HideAnimated(m_pan_petSkill);
    HideAnimated(m_pan_AniSlowTime);
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f;
    mSlowTimeOn = false;
    HideAnimated(m_pan_SlowTimePB);
    HideAnimated(m_pic_SlowTimePB);
}

void VeyGameUIImp::PlayChessUIAnim(int rowNumber) {
    ShowAnimated(m_pan_XiangQi);
    // Only rows 2 to 7 have a marker, stored from index 0. For any other row the common panel is
    // shown alone.
    if (rowNumber < 2 || rowNumber > 7) return;
    ZoGUIPanel* marker = *std::next(mChessMarkers.begin(), rowNumber - 2);
    const VeyGameConfig* config = VeyRound::Config();
    if (marker == nullptr || config == nullptr) return;
    // Row numbers are counted from the far end of the grid: with 8 rows, number 2 is grid row 6.
    const int row = config->boardInfo.rows - rowNumber;
    const float centreY = CellCentre(row, 0).y;
    ZoVector2 local = marker->mRenderPT.ToReal(marker->mAcceptPTLS);
    if (marker->mAcceptPTLS) {
        // The position stops following the screen scaling and keeps its real place.
        marker->mAcceptPTLS = false;
        ControlAdaptor::SetRenderPosition(marker, local);
    }
    marker->SetAcceptSZLS(false);
    // The row's top in screen pixels, made relative to the marker's parent.
    const float parentTop = marker->mParent != nullptr ? marker->mParent->GetRenderRealPTAbs().y : 0.0f;
    // With a row centre at 400, a cell height of 80 and the parent's top at 100, the marker goes
    // to 400 - 40 - 100 = 260. Its x stays as it was.
    local.y = centreY - config->GetAdapterCellH() * 0.5f - parentTop;
    ControlAdaptor::SetRenderPosition(marker, local);
    PlayShowKeys(marker);
}

void VeyGameUIImp::HideChessUIAnim() {
    HideAnimated(m_pan_XiangQi);
    for (ZoGUIPanel* marker : mChessMarkers) HideAnimated(marker);
}

void VeyGameUIImp::ShowChangeColorToolsUIEffect() { RestartFireAnim(m_panel_LaserAniPVP, 0); }

// ---- Developer controls ----

void VeyGameUIImp::SetDebugIsPause(bool pause) {
    SetVisibleAtOnce(m_panel_Debug, pause);
    if (pause) {
        // Sends false where the pause button sends true; the debug panel itself is already on
        // screen at this point.
        bool showPanel = false;
        PostToRound(kEvtPause, &showPanel);
    } else {
        PostToRound(kEvtResume);
    }
}

// Receives each click OnEventButtonClick did not recognise, so a sender that matches nothing here
// is simply ignored.
void VeyGameUIImp::OnDeveloperButton(ZoGUIControl* sender) {
    if (sender == m_btn_Debug) {
        PanelCenter* panels = PanelCenter::self;
        for (PanelType type : {kDebugReplayPage, kDebugArchivePage}) {
            ZoGUIControl* page = panels != nullptr ? panels->GetPanel(type, false) : nullptr;
            // The debug panel stays shut while one of the two debug pages is open or, by the next
            // test, while a recording is running.
            if (page != nullptr && page->mVisible) return;
        }
        if (Visible(m_btn_StopRecord)) return;
        if (Visible(m_panel_Debug)) {
            // Takes back the halt that m_btn_Play may have requested, before the round is resumed.
            if (GameCenter::self != nullptr) GameCenter::self->mState = GameCenter::kRunning;
            SetDebugIsPause(false);
        } else {
            SetDebugIsPause(true);
        }
    } else if (sender == m_btn_Restart) {
        PostToAI(kEvtRestart);
    } else if (sender == m_btn_SavePic) {
        PostToAI(kEvtSaveBoard);
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {"Save Ok!"}, 0);
    } else if (sender == m_btn_SaveVideo) {
        PostToAI(kEvtStartRecord);
        HideAnimated(m_panel_Debug);
        // The visible stop button also serves as the sign that a recording is running; m_btn_Debug
        // checks it.
        SetVisibleAtOnce(m_btn_StopRecord, true);
    } else if (sender == m_btn_StopRecord) {
        PostToAI(kEvtStopRecord);
        SetVisibleAtOnce(m_btn_StopRecord, false);
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {"Save Ok!"}, 0);
    } else if (sender == m_btn_LoadPic || sender == m_btn_DefaultPic || sender == m_btn_LoadVideo) {
        PanelCenter* panels = PanelCenter::self;
        auto* archive =
            panels != nullptr ? ZoDynamicCast<DebugArchivesUIImpl>(panels->GetPanel(kDebugArchivePage, true)) : nullptr;
        if (archive == nullptr) return;
        archive->Show(true);
        archive->BringToFront();
        if (sender == m_btn_LoadPic) {
            archive->LoadSavedPics();
        } else if (sender == m_btn_DefaultPic) {
            archive->LoadPredetermine();
        } else {
            archive->LoadSavedVideos();
            HideAnimated(m_panel_Debug);
        }
    } else if (sender == m_btn_AddTime) {
        Talum::Entity* round = mGameUI != nullptr ? mGameUI->GetEntity() : nullptr;
        // The clock belongs to the round's AI component. With no round, or an AI of another kind,
        // the cast gives null and no time is added.
        if (auto* ai = round != nullptr ? dynamic_cast<VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr) {
            ai->clock.AddRemainTime(10.0f);
        }
    } else if (sender == m_btn_SpeedPlay) {
        // Steps through 1, 2, 4 and 8 and then back to 1, giving factors of 1, 0.5, 0.25 and
        // 0.125. OnEventShow works the divisor out again from the factor, so both have to agree on
        // this relation.
        mSpeedDivisor *= 2;
        if (mSpeedDivisor >= 16) mSpeedDivisor = 1;
        if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f / static_cast<float>(mSpeedDivisor);
        if (m_btn_SpeedPlay != nullptr) m_btn_SpeedPlay->SetTextA("X " + std::to_string(mSpeedDivisor));
    } else if (sender == m_btn_Play) {
        // A paused game is resumed before the halt is requested; the request stays in mState until
        // m_btn_Debug closes the panel and sets kRunning.
        if (Game::self != nullptr && Game::self->mPaused) PostToRound(kEvtResume);
        if (GameCenter::self != nullptr) GameCenter::self->mState = GameCenter::kHaltRequested;
    }
}

}  // namespace VeyGame
