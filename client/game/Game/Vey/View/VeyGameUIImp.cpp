/*
 * Drives the timed round's page: it draws the counters, time bars, hints, phase animations, flying
 * items and the keep-life offer, and sends the player's answers back to the round as events.
 * Control events arrive through the window hooks and the handlers registered in OnBound, and leave
 * through PostToRound, PostToAI or PostToEntities. Update advances the offer countdown, the
 * time-over delay and the flights, whose landings are reported to mGameUI. The phase and offer
 * steps are chained by animation ends, so flags such as mTimeOverWait, mOfferFree and mGoShop
 * carry a decision from the call that starts an animation to the hook that sees it finish.
 */
#include "VeyGameUIImp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
#include "GameCenter.h"
#include "IconPicture.h"
#include "MatchSystem.h"
#include "PageHooks.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameUI.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"
#include "WorldHooks.h"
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

const ZoRTTI VeyGameUIImp::sRTTI("VeyGameUIImp", &VeyWindow::sRTTI);

namespace {

// The debug page's recording requests, which no part of the round answers in this build.
constexpr std::int32_t kEvtStartRecord = 49;
constexpr std::int32_t kEvtStopRecord = 50;

// Upper limit on how long the time-over panel can hold up the round: Update posts the next step
// after this delay if the panel's animation end has not done so first.
constexpr float kTimeOverDelay = 3.0f;
// A free offer accepts itself when this runs out, while a paid one declines itself after the
// longer kPaidOfferSeconds; see UpdateKeepLifeCountdown.
constexpr float kFreeOfferSeconds = 3.0f;
constexpr float kPaidOfferSeconds = 8.0f;
constexpr float kFlightSeconds = 0.5f;
// Id of the skill that both skill rows leave out when the player is in a PVP round.
constexpr int kPvpHiddenSkill = 9;
constexpr PanelType kDebugReplayPage = PanelType_DebugRecord;
constexpr PanelType kDebugArchivePage = PanelType_DebugArchives;

// A control without an animation controller counts as not animating, so a guard built on this lets
// the click through.
bool Animating(const ZoGUIControl* control) {
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

void ShowAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

void HideAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

void SetBar(ZoGUIProgressBar* bar, float value) {
    if (bar != nullptr) bar->SetProgress(value);  // raises 8705 only on a change
}

// Challenge and match rounds share the PVP panels; without a signed-in player the round takes the
// ordinary ones.
bool IsPvpRound(const Player* player) { return player != nullptr && (player->IsChallenge() || player->IsMatch()); }

WorldHooks* Loader() { return WorldHooks::Get(); }

// The centre of a board cell in screen pixels.
ZoVector3 CellCentre(int row, int column) {
    // Without a round configuration the result is the screen origin, not an error, so callers that
    // need a real place must test the configuration themselves, as PlayChessUIAnim does.
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return ZoVector3(0.0f, 0.0f, 0.0f);
    const auto at = config->GridToWorld(row, column);
    return ZoVector3(at.first, at.second, 0.0f);
}

// Two decimals of a value already cut to hundredths.
std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// Builds the sprites up front, all hidden, so that play takes flights from a fixed pool of
// kFlyItems. The pool's sprites copy the scale CreateActor worked out for the time-over light,
// which is why the light has to be created before the loop.
VeyGameUIImp::VeyGameUIImp() {
    mOverflowLandings.reserve(kFlyItems);
    mTimeOverLight = CreateActor("UI/Action/Menu/", "UI_icon_ingame.zoAction", "timeoverlight");
    // The order left, right, top, down fixes the indices that ShowHandTips picks from; changing it
    // here means changing the switch there.
    const char* arrows[4] = {"left", "right", "top", "down"};
    for (int i = 0; i < 4; ++i) mHandArrows[i] = CreateActor("UI/Action/Menu/", "shou.zoAction", arrows[i]);
    for (int i = 0; i < kFlyItems; ++i) {
        auto* item = new FlyItem();
        item->mActor = new FlyActorRef();
        item->mActor->SetVisible(false);
        if (mTimeOverLight != nullptr) {
            item->mActor->LocalScale = mTimeOverLight->LocalScale;
            // LocalScale is written directly, so the change flag has to be raised by hand, as
            // everywhere in this file where a local transform is set.
            item->mActor->mLocalChanged = true;
        }
        mFlyPool.push_back(item);
    }
}

VeyGameUIImp::~VeyGameUIImp() {
    delete mTimeOverLight;
    for (Zo2DSActorRef* arrow : mHandArrows) delete arrow;
    // Items still in the air are moved into the pool first, so one loop frees each item and its
    // actor exactly once.
    mFlyPool.splice(mFlyPool.end(), mFlying);
    for (FlyItem* item : mFlyPool) {
        delete item->mActor;
        delete item;
    }
}

Zo2DSActorRef* VeyGameUIImp::CreateActor(const char* folder, const char* file, const char* actor) {
    auto* ref = new Zo2DSActorRef(nullptr);
    ref->SetVisible(false);
    float sx = 1.0f, sy = 1.0f, w = 640.0f, h = 960.0f;
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetDeviceAdaptor() != nullptr) {
        const DeviceAdaptor* adaptor = ConfigCenter::self->GetDeviceAdaptor();
        sx = adaptor->GetScale() * adaptor->GetAxisFactorX();
        sy = adaptor->GetScale() * adaptor->GetAxisFactorY();
        // A scale of zero or less would collapse the sprite, so it falls back to 1, the same value
        // used when there is no device adaptor.
        if (sx <= 0.0f) sx = 1.0f;
        if (sy <= 0.0f) sy = 1.0f;
        w = 640.0f * sx;
        h = 960.0f * sy;
    }
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        const std::uint32_t id = Zo2DSActorFileMgr::sInstance->GetFileID(folder, file, true);
        if (Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(id)) {
            const std::int32_t asset = actors->GetAssetID(actor);
            if (asset >= 0) ref->SetActor(id, static_cast<std::uint32_t>(asset));
        }
    }
    ref->LocalScale = ZoVector3(sx, sy, 1.0f);
    ref->LocalTrans = ZoVector3(w * 0.5f, h * 0.5f, 0.0f);
    ref->mLocalChanged = true;
    return ref;
}

// ---- Posting ----

void VeyGameUIImp::PostToRound(std::int32_t id, void* data) {
    // Events go to the entity that carries the game UI component; until mGameUI is set, or when it
    // has no entity, the AI manager gets them instead, so a post is not dropped here.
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

void VeyGameUIImp::OnBound() {
    using Handler = ZoGUIEventHandlerMem<VeyGameUIImp>;
    // Both offer panels share one show handler, which unlocks the buttons and restarts the
    // countdown. Showing either panel is therefore what arms an offer.
    RegisterCtrlHandler(ZoGUIEvent_Show, mUi.pan_MoreTips.panel_AddTime,
                        new Handler(this, &VeyGameUIImp::CbOnLifePanelShown));
    RegisterCtrlHandler(ZoGUIEvent_Show, mUi.pan_MoreTips.panel_ChangeFace,
                        new Handler(this, &VeyGameUIImp::CbOnLifePanelShown));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_cancel,
                        new Handler(this, &VeyGameUIImp::CbDoDiscardLife));
    // The paid, free and use-all buttons lead to the same acceptance; which kind of offer it was
    // is not passed along with the event.
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_use,
                        new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_freeuse,
                        new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_useAll,
                        new Handler(this, &VeyGameUIImp::CbDoKeepLife));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_ConfirmQu,
                        new Handler(this, &VeyGameUIImp::CbDoGoShop));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.pan_MoreTips.btn_CancelQu,
                        new Handler(this, &VeyGameUIImp::CbDoGiveupShop));
    // The guide and the warning finish on the end of their hide animation, so the round hears the
    // answer after the panel has gone, not at the click.
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, mUi.pan_MoreTips.pan_DiaNotEnough,
                        new Handler(this, &VeyGameUIImp::CbOnShopGuideOver));
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, mUi.pan_MoreTips.pan_PVPDiaNotEnough,
                        new Handler(this, &VeyGameUIImp::CbOnDmdWarningOver));
    // The glyphs of the numbers the page writes during play are rasterised now, so that play
    // never waits on one: the digits of the five number labels, and the digits and the point of
    // the three timer bars' seconds.
    if (ZoFontImpl::sInstance != nullptr) {
        const auto cache = [](const ZoGUILabel* label, const char* characters) {
            if (label == nullptr) return;
            const ZoFontInfo font = label->GetRealFontInfo();
            for (const char* c = characters; *c != '\0'; ++c) {
                ZoFontImpl::sInstance->GetCharInfo(font, static_cast<std::uint32_t>(*c));
            }
        };
        for (ZoGUILabel* label : {mUi.label_jifen, mUi.lab_Money, mUi.lab_TimeNum, mUi.lab_Left5, mUi.lab_GameNO}) {
            cache(label, "0123456789");
        }
        for (ZoGUILabel* bar : {mUi.ProgressBar_Red, mUi.ProgressBar_Blue, mUi.ProgressBar_White})
            cache(bar, "0123456789.");
    }
    mSlowTimeOn = false;
    // The laser stands still until a round plays it.
    StopFireAnim(mUi.panel_LaserAniPVP, 0);
}

// Resets the page for a new round. The base class gets each show event, but the reset runs just
// for the window's own one; otherwise a show event sent by another control would wipe the counters
// in the middle of play.
void VeyGameUIImp::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    if (args.mSender != this) return;
    SetVisibleAtOnce(mUi.panel_Debug, false);
    SetVisibleAtOnce(mUi.btn_StopRecord, false);
    // The developer toggle counts only with the developer switch.
    if (IsDeveloperMarkerOn("EnableGMCmd")) ShowAnimated(mUi.btn_Debug);
    Player* player = SignedInPlayer();
    if (player != nullptr && VeyRound::IsBonusStage()) {
        // The gold stands in the score's place, behind its coin: the score's caption goes with it.
        HideAnimated(mUi.label_jifen);
        HideAnimated(mUi.lab_ScoreTip);
        HideAnimated(mUi.pan_Money);
        ShowAnimated(mUi.label_RichMoney);
        SetLabelText(mUi.label_RichMoney, "0");
        ShowAnimated(mUi.pic_IconFly);
    } else {
        ShowAnimated(mUi.lab_ScoreTip);
        SetLabelText(mUi.label_jifen, "0");
        SetLabelText(mUi.lab_Money, "0");
    }
    HideAnimated(mUi.pan_Ani_CrossBomb);
    HideAnimated(mUi.lab_CrossBombTips);
    const VeyGameConfig* config = VeyRound::Config();
    // Base part of the special item threshold that SetPower compares against; it is 0 when there
    // is no configuration.
    mPowerStep = config != nullptr ? static_cast<int>(config->boardInfo.battlePageValue) : 0;
    const float speed = GameCenter::self != nullptr ? GameCenter::self->mSpeedFactor : 1.0f;
    // Turns the running speed factor back into the divisor on the developer button. A factor of
    // 0.25 gives 250 and so 4; a factor of 2 gives 1000 / 2000 = 0, which the clamp below lifts to
    // 1; a factor of 0 skips the division.
    const int permille = static_cast<int>(speed * 1000.0f);
    mSpeedDivisor = permille > 0 ? 1000 / permille : 1;
    if (mSpeedDivisor < 1) mSpeedDivisor = 1;
    mUi.btn_SpeedPlay->SetTextA("X " + std::to_string(mSpeedDivisor));
    InitSuperModeLight();
    // Clears a wait left from an earlier round, which would otherwise make Update post the last
    // step into the new one.
    mTimeOverWait = false;
    HideAnimated(mUi.pan_MoreTips.panel_AddTime);
    HideAnimated(mUi.pan_MoreTips.pan_DiaNotEnough);
    if (IsPvpRound(player)) {
        ShowAnimated(mUi.pan_PVP);
    } else {
        HideAnimated(mUi.pan_PVP);
    }
    // The skill rows are filled just for a signed-in player whose round values have online set.
    if (player != nullptr && VeyRound::Values().online != 0) {
        setPetSkillPics();
        setEnePetSkillPics();
    }
}

void VeyGameUIImp::OnEventHide(ZoGUIEventArgs& args) { VeyWindow::OnEventHide(args); }

void VeyGameUIImp::OnEventRenderBack(ZoGUIEventArgs& args) { VeyWindow::OnEventRenderBack(args); }

void VeyGameUIImp::OnEventMouseDown(ZoGUIEventArgs& args) { VeyWindow::OnEventMouseDown(args); }

void VeyGameUIImp::OnEventMouseRise(ZoGUIEventArgs& args) { VeyWindow::OnEventMouseRise(args); }

void VeyGameUIImp::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    // The click counts while time remains; at exactly zero remaining time the button does nothing.
    if (args.mSender != nullptr && args.mSender == mUi.pan_Ani_CrossBomb && VeyRound::Values().remainTime != 0.0f) {
        // The cross bomb's button launches the missile the rules launch when no cell is left alive.
        PostToAI(kEvtNoAliveCell);
    }
}

// Moves the page on when an animation finishes: a ready panel starts the round, a time-over panel
// triggers the last step, an offer panel reveals its buttons, and effect panels are put away. The
// branches return early, so one sender is handled by one branch.
void VeyGameUIImp::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // panel_ReadyAniCoin1 plays beside panel_ReadyAniCoin in a bonus stage. It is hidden below but
    // not tested here, so its own end does not send a second start.
    if (sender == mUi.panel_ReadyAni || sender == mUi.panel_ReadyAniPVP || sender == mUi.panel_ReadyAniCoin) {
        PostToRound(kEvtTimedRoundGo);
        for (ZoGUIPanel* panel :
             {mUi.panel_ReadyAni, mUi.panel_ReadyAniPVP, mUi.panel_ReadyAniCoin, mUi.panel_ReadyAniCoin1}) {
            HideAnimated(panel);
        }
        return;
    }
    if (sender == mUi.panel_Timeover || sender == mUi.panel_TimeoverPVP || sender == mUi.panel_TimeoverCoin) {
        // The flag makes the animation end and the delay in Update exclusive: whichever comes
        // first posts the event and clears it, and the other finds nothing to do.
        if (mTimeOverWait) {
            PostToRound(kEvtTimedRoundTryLastBlik);
            mTimeOverWait = false;
            for (ZoGUIPanel* panel : {mUi.panel_Timeover, mUi.panel_TimeoverPVP, mUi.panel_TimeoverCoin})
                HideAnimated(panel);
        }
        return;
    }
    // The offer's buttons were hidden when its texts were set; they appear once the panel has
    // finished its animation.
    if (sender == mUi.pan_MoreTips.panel_ChangeFace) {
        SetButtonsForChangeFace();
        return;
    }
    if (sender == mUi.pan_MoreTips.panel_AddTime) {
        SetButtonsForAddTime();
        return;
    }
    if (sender == mUi.pan_AniSlowTime) {
        HideAnimated(mUi.pan_petSkill);
        HideAnimated(mUi.pan_AniSlowTime);
        return;
    }
    if (std::find(mUi.pan_XiangQiLV.begin(), mUi.pan_XiangQiLV.end(), sender) != mUi.pan_XiangQiLV.end()) {
        // The entities are told before the markers are hidden, so whatever waits for the chess
        // animation can go on.
        PostToEntities(kEvtChessUIAnimOver);
        HideChessUIAnim();
        return;
    }
    // The label may sit at any depth under the skill panel, so the parents are walked up to the
    // root. The skill comes from the user pointer that setPetSkillPics stored; a label without one
    // is skipped.
    if (sender != mUi.pan_Skill.self) {
        bool inside = false;
        for (ZoGUIControl* up = sender->mParent; up != nullptr; up = up->mParent) {
            if (up == mUi.pan_Skill.self) {
                inside = true;
                break;
            }
        }
        if (inside && sender->mName.find("lab_AniSkill") != std::string::npos && sender->mUserPointer != nullptr) {
            HideSkillGridAni(static_cast<const PetSkill*>(sender->mUserPointer)->id);
        }
    }
}

// Handles the pause, continue, quit and replay buttons and passes any other sender to
// OnDeveloperButton, which ignores those it does not know.
void VeyGameUIImp::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_pause) {
        // With the debug panel open the game has already been paused through SetDebugIsPause, so
        // the pause button is ignored.
        if (Visible(mUi.panel_Debug)) return;
        PostToRound(kEvtUiClickSound);
        // The event carries a pointer to this local, which is valid only until the branch ends; a
        // receiver must read it during the call and not keep it.
        bool showPanel = true;
        PostToRound(kEvtPauseRequest, &showPanel);
        if (WorldHooks::Get() != nullptr) WorldHooks::Get()->TimePause();
    } else if (sender == mUi.btn_continue) {
        // While the pause panel is still moving the click is dropped, so a quick second tap cannot
        // resume or quit twice during the animation.
        if (Animating(mUi.panel_Pause)) return;
        PostToRound(kEvtResumeRequest);
        PostToRound(kEvtUiCloseSound);
        if (WorldHooks::Get() != nullptr) WorldHooks::Get()->TimeResume();
    } else if (sender == mUi.btn_quit) {
        if (Animating(mUi.panel_Pause)) return;
        // The round is resumed before leaving, so the pause does not outlast the page; then the
        // hint is hidden directly through the component and InGameOut does the actual exit.
        PostToRound(kEvtResumeRequest);
        PostToRound(kEvtUiConfirmSound);
        if (mGameUI != nullptr) {
            Talum::Event hide(Talum::kEventTypeEntity, kEvtHintHide, nullptr);
            mGameUI->OnEvent(&hide);
        }
        InGameOut();
    } else if (sender == mUi.btn_replay) {
        PostToRound(kEvtResumeRequest);
        // A signed-in player goes back to the main menu from here; without one the round restarts
        // in place.
        if (SignedInPlayer() != nullptr) {
            Hide(false);
            if (WorldHooks* loader = Loader()) loader->EnterMain();
        } else {
            PostToAI(kEvtRestartRound);
        }
    } else {
        OnDeveloperButton(sender);
    }
}

// Takes the frame time in seconds. Sprites kept outside the control tree, the light and the
// arrows, have to be advanced here by hand.
void VeyGameUIImp::Update(float seconds) {
    VeyWindow::Update(seconds);
    UpdateKeepLifeCountdown(seconds);
    if (mTimeOverWait) {
        mTimeOverDelay -= seconds;
        if (mTimeOverDelay < 0.0f) {
            // Fallback for an animation end that has not come within kTimeOverDelay. The panels
            // are not hidden here; PlayLastBlik and PlayReadyGo do that through HidePhasePanels.
            PostToRound(kEvtTimedRoundTryLastBlik);
            mTimeOverWait = false;
            mTimeOverDelay = kTimeOverDelay;
        }
    }
    UpdateFlights(seconds);
    if (mTimeOverLight != nullptr) mTimeOverLight->Update(seconds);
    for (Zo2DSActorRef* arrow : mHandArrows) {
        if (arrow != nullptr) arrow->Update(seconds);
    }
}

// The sprites are drawn after the window, so they lie over its controls. They are not children of
// the window, hence the explicit check that keeps them off the screen when it is hidden.
void VeyGameUIImp::Render() {
    VeyWindow::Render();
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
    // A zero score hides the label instead of showing a 0; the first score above or below zero
    // brings it back.
    if (score == 0) {
        HideAnimated(mUi.label_jifen);
        return;
    }
    ShowAnimated(mUi.label_jifen);
    mUi.label_jifen->SetTextA(std::to_string(score));
}

void VeyGameUIImp::SetCoin(int coins) { SetLabelText(mUi.lab_Money, std::to_string(coins)); }

// Caps the shown amount at the stage's maxGoldCoins, or at 1000 without a player. With a limit of
// 500, a gold of 620 is shown as 500; the amount itself is not changed.
void VeyGameUIImp::SetGoldCoinInBonusStage(int gold) {
    const Player* player = SignedInPlayer();
    const int limit = player != nullptr ? static_cast<int>(player->GetBonusStageConfig().maxGoldCoins) : 1000;
    mUi.label_RichMoney->SetTextA(std::to_string(std::min(gold, limit)));
}

void VeyGameUIImp::SetGameNO(int number) {
    (void)number;
    SetLabelText(mUi.lab_GameNO, "");
}

void VeyGameUIImp::SetPower(int power) {
    (void)power;
    UserGameVO& values = VeyRound::Values();
    // The threshold rises by 2000 with each special item counted as dropped. With mPowerStep 10
    // the first item needs 1000 and, at a count of 1, the next needs 3000.
    const int threshold = 100 * (mPowerStep + 20 * values.currDropSpecialItemCount);
    // The power is read from the round's values, not from the argument. The surplus is kept: 3100
    // against 3000 leaves 100. One call posts at most one drop, even if the remainder would reach
    // the threshold again.
    if (values.power >= threshold) {
        values.Setpower(values.power - threshold);
        PostToAI(kEvtDropSpecialItem);
    }
}

// Updates the number, the last-five-seconds alarm and the bar from the remaining seconds and the
// filled fraction from 0 to 1. It is meant to be called repeatedly; mLastFiveOn makes the alarm
// events fire on a crossing and not on each call.
void VeyGameUIImp::RefreshTime(float remaining, float fraction) {
    // Truncation means 5.9 reads 5 in the normal label, 4.9 reads 4 in the last-five label and 0.4
    // already reads 0 although time is left.
    const int whole = static_cast<int>(remaining);  // truncated towards zero
    if (mSlowTimeOn) {
        SetLabelText(mUi.lab_Left5, "0");
        ShowAnimated(mUi.lab_Left5);
    } else if (remaining > 5.0f) {
        SetLabelText(mUi.lab_TimeNum, std::to_string(whole));
        HideAnimated(mUi.lab_Left5);
        ShowAnimated(mUi.lab_TimeNum);
    } else {
        SetLabelText(mUi.lab_Left5, std::to_string(whole));
        ShowAnimated(mUi.lab_Left5);
        HideAnimated(mUi.lab_TimeNum);
    }
    // Ends the alarm both when time runs out and when added time lifts it above five. Going from 4
    // to 6 seconds posts the notice and clears the flag, so the next fall below five raises the
    // alarm again.
    if ((remaining > 5.0f || remaining <= 0.0f) && mLastFiveOn) {
        if (mTimeOverLight != nullptr) mTimeOverLight->SetVisible(false);
        PostToEntities(kEvtTimedRoundTimeOverNotice);
        mLastFiveOn = false;
    } else if (remaining > 0.0f && remaining <= 5.0f && !mLastFiveOn) {
        PostToEntities(kEvtTimeAlarmStart);
        mLastFiveOn = true;
        // During slow time the alarm event still goes out, but the light stays dark; since the
        // flag is already set, it is not lit later in the same stretch.
        if (!mSlowTimeOn && mTimeOverLight != nullptr) {
            mTimeOverLight->SetVisible(true);
            mTimeOverLight->mPlay = true;
        }
    }
    ShowAnimated(mUi.proBar_Time);
    // Slow time freezes the bar at its last fraction.
    if (!mSlowTimeOn) SetBar(mUi.proBar_Time, fraction);
}

void VeyGameUIImp::RefreshBar(ZoGUIProgressBar* bar, float remaining, float fraction) {
    if (bar == nullptr) return;
    // Cuts to hundredths instead of rounding, so the display does not run ahead of the real time:
    // 1.239 becomes 123 / 100 and shows 1.23, where rounding would give 1.24.
    const float cut = static_cast<float>(static_cast<int>(remaining * 100.0f)) / 100.0f;
    bar->SetTextA(TwoDecimals(cut));
    ShowAnimated(bar);
    SetBar(bar, fraction);
}

void VeyGameUIImp::RefreshComboTime(float remaining, float fraction) {
    RefreshBar(mUi.ProgressBar_Red, remaining, fraction);
}

void VeyGameUIImp::RefreshSuperTime(float remaining, float fraction) {
    RefreshBar(mUi.ProgressBar_Blue, remaining, fraction);
}

void VeyGameUIImp::RefreshPromptTime(float remaining, float fraction) {
    RefreshBar(mUi.ProgressBar_White, remaining, fraction);
}

// ---- Super mode ----

void VeyGameUIImp::InitSuperModeLight() {
    // Both combo counts go back to zero together with the lights, so the lights and the values
    // they stand for start the round in step.
    UserGameVO& values = VeyRound::Values();
    values.SetcurrNormalCombo(0);
    values.SetcurrSuperCombo(0);
    TurnOnSMLight(-1);
}

// Lights the pictures with index 0 to n and leaves the rest dark but visible; n = 2 lights three,
// and -1 lights none.
void VeyGameUIImp::TurnOnSMLight(int n) {
    int i = 0;
    for (ZoGUIPictureCondition* light : mUi.piccon_Move) {
        if (light != nullptr) {
            const bool on = i <= n;
            light->SetIndex(on ? 1 : 0);
            // Hiding first makes the following Show start from a hidden light, so a light that is
            // already on plays its appearance again. Dark lights come back at once, without
            // animation.
            light->Hide(true);
            if (on) {
                light->Show(true);
            } else {
                SetVisibleAtOnce(light, true);
            }
        }
        ++i;
    }
}

// Takes the place of the move lights with the super mode caption. A positive bonus selects the pet
// variant with its extra number; zero or less selects the plain caption.
void VeyGameUIImp::ShowSuperModel(float bonus) {
    HideAnimated(mUi.pan_Move);
    if (bonus > 0.0f) {
        ShowAnimated(mUi.pan_petSkillAd);
        ShowAnimated(mUi.lab_SuperAddNum);
        ShowAnimated(mUi.lab_SuperAddPet);
    } else {
        ShowAnimated(mUi.lab_Super);
    }
}

// Hides both caption variants, since it is not told which one ShowSuperModel chose.
void VeyGameUIImp::HideSuperModel() {
    ShowAnimated(mUi.pan_Move);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.lab_Super), static_cast<ZoGUIControl*>(mUi.lab_SuperAddNum),
          static_cast<ZoGUIControl*>(mUi.lab_SuperAddPet), static_cast<ZoGUIControl*>(mUi.pan_petSkillAd)}) {
        HideAnimated(c);
    }
}

// ---- Pause, hints, cross bomb ----

void VeyGameUIImp::ShowPause() {
    // The board is hidden behind the pause panel by an event, and a visible hand arrow is
    // remembered in mHiddenArrow so that HidePause can bring it back.
    Show(false);
    PlayShowKeys(mUi.panel_Pause);
    ShowAnimated(mUi.pic_PauseBG);
    bool shown = false;
    PostToRound(kEvtBoardVisible, &shown);
    mHiddenArrow = -1;
    for (int i = 0; i < 4; ++i) {
        if (mHandArrows[i] != nullptr && mHandArrows[i]->IsVisible()) mHiddenArrow = i;
    }
    HideArrows();
}

// Undoes ShowPause. The call at the end passes direction 0, which restores the remembered arrow at
// its old place, or shows nothing if none was visible.
void VeyGameUIImp::HidePause() {
    PlayHideKeys(mUi.panel_Pause);
    HideAnimated(mUi.pic_PauseBG);
    bool shown = true;
    PostToRound(kEvtBoardVisible, &shown);
    ShowHandTips(-1, -1, 0);
}

void VeyGameUIImp::SetPauseVisible(bool visible) {
    if (visible) {
        ShowAnimated(mUi.btn_pause);
    } else {
        HideAnimated(mUi.btn_pause);
    }
}

void VeyGameUIImp::HideArrows() {
    for (Zo2DSActorRef* arrow : mHandArrows) {
        if (arrow != nullptr) arrow->SetVisible(false);
    }
}

// Shows the swipe hint at a cell. The directions are single bits, 1 left, 2 top, 4 right and 8
// down, and map to the array positions 0, 2, 1 and 3; any other value leaves the arrows hidden.
void VeyGameUIImp::ShowHandTips(int row, int column, int direction) {
    HideArrows();
    int index = -1;
    bool place = true;
    if (mHiddenArrow != -1) {
        index = mHiddenArrow;
        mHiddenArrow = -1;
        // Direction 0 comes with the cell (-1, -1), which is no real place, so the arrow keeps the
        // position it had before the pause.
        place = direction != 0;
    } else {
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
    // The window itself is shown first, because the bomb panel belongs to it and could not be seen
    // on a hidden page.
    Show(false);
    ShowAnimated(mUi.pan_Ani_CrossBomb);
}

void VeyGameUIImp::HideCrossBomb() { HideAnimated(mUi.pan_Ani_CrossBomb); }

void VeyGameUIImp::EnableCrossBomb(bool enable) { SetControlActive(mUi.pan_Ani_CrossBomb, enable); }

// ---- Phases ----

void VeyGameUIImp::HidePhasePanels() {
    for (ZoGUIPanel* panel : {mUi.panel_ReadyAni, mUi.panel_Timeover, mUi.panel_ReadyAniPVP, mUi.panel_TimeoverPVP,
                              mUi.panel_ReadyAniCoin, mUi.panel_ReadyAniCoin1, mUi.panel_TimeoverCoin}) {
        HideAnimated(panel);
    }
}

// Plays the opening animation for the kind of round: PVP first, then bonus stage, then ordinary.
// The end of that animation, seen in OnEventAnimStop, is what posts the start of the round, so the
// play depends on this call.
void VeyGameUIImp::PlayReadyGo() {
    HidePhasePanels();
    const Player* player = SignedInPlayer();
    if (IsPvpRound(player)) {
        PlayShowKeys(mUi.panel_ReadyAniPVP);
    } else if (player != nullptr && VeyRound::IsBonusStage()) {
        PlayShowKeys(mUi.panel_ReadyAniCoin);
        // The coin panels carry a fire animation of their own, which is restarted so that it runs
        // from the beginning on each showing.
        RestartFireAnim(mUi.panel_ReadyAniCoin, 0);
        PlayShowKeys(mUi.panel_ReadyAniCoin1);
        RestartFireAnim(mUi.panel_ReadyAniCoin1, 0);
    } else {
        PlayShowKeys(mUi.panel_ReadyAni);
    }
}

// Plays the closing animation for the kind of round and starts the wait for the last step, which
// the panel's end or the delay in Update completes.
void VeyGameUIImp::PlayTimeOver() {
    for (ZoGUIPanel* panel : {mUi.panel_Timeover, mUi.panel_ReadyAni, mUi.panel_TimeoverPVP, mUi.panel_ReadyAniPVP}) {
        HideAnimated(panel);
    }
    const Player* player = SignedInPlayer();
    if (IsPvpRound(player)) {
        PlayShowKeys(mUi.panel_TimeoverPVP);
    } else if (player != nullptr && VeyRound::IsBonusStage()) {
        PlayShowKeys(mUi.panel_TimeoverCoin);
        RestartFireAnim(mUi.panel_TimeoverCoin, 0);
    } else {
        PlayShowKeys(mUi.panel_Timeover);
    }
    // Raised after the earlier panels have been hidden, with a fresh delay, so each time-over gets
    // one last step of its own.
    mTimeOverWait = true;
    mTimeOverDelay = kTimeOverDelay;
}

void VeyGameUIImp::PlayLastBlik() { HidePhasePanels(); }

// Puts the floating text at the end of the filled part of the time bar, at half its height. A bar
// at x = 100 that is 400 wide and half full gives x = 300.
void VeyGameUIImp::ShowAddTime() {
    const ZoRect bar = mUi.proBar_Time->GetOwnRealRTAbs();
    const ZoVector2& at = mUi.proBar_Time->GetRenderRealPTAbs();
    VeyTextHUDData data;
    data.text = "+2";
    data.lifeTime = 2.0f;
    data.position = ZoVector2(at.x + static_cast<float>(bar.Width()) * mUi.proBar_Time->mProgress,
                              at.y + static_cast<float>(bar.Height()) * 0.5f);
    VeyTextHUD::CreateInstance(SCORE_COMPUTE_TEXT, data);
}

// Leaves after a finished round: a signed-in player goes to the accounts menu, anyone else through
// the loader. InGameOut is the way out of a round that is broken off.
void VeyGameUIImp::GameOut() {
    if (Player* player = SignedInPlayer()) {
        // The current shield state becomes the previous one before the menu is entered, so a
        // comparison made there starts from this round's result.
        if (PetShieldSystem* shields = player->GetPetShieldSystem()) shields->mPrevious = shields->mCurrent;
        Hide(false);
        if (WorldHooks* loader = Loader()) loader->EnterAccountsMenu();
    } else if (WorldHooks* loader = Loader()) {
        loader->Load(2, true);
    }
    HidePhasePanels();
    mSlowTimeOn = false;
}

// Leaves an unfinished round and cleans up what it had pending: the game speed, the bonus stage, a
// challenge action and a match bet. The main menu is entered last, once all of that is settled.
void VeyGameUIImp::InGameOut() {
    mSlowTimeOn = false;
    // The speed factor lives in the shared GameCenter, so a slow time or developer speed would
    // otherwise carry over into the menus.
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f;
    Hide(false);
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        if (WorldHooks* loader = Loader()) loader->Load(2, true);
        return;
    }
    // The configuration is taken as a copy, so the cleared stage id has an effect only once it is
    // set back on the player.
    PkgCS::CSBonusStageStartRes bonus = player->GetBonusStageConfig();
    bonus.bonusStageId = 0;
    player->SetBonusStageConfig(bonus);
    ChallengeSystem* challenges = player->GetChallengeSystem();
    if (challenges != nullptr && player->IsChallenge()) challenges->DropPendingAction();
    if (player->IsMatch()) {
        MatchSystem* match = player->GetMatchSystem();
        match->CancelABet();
        match->mBetState = 1;
        if (challenges != nullptr) challenges->mPendingDropped = true;
    }
    if (WorldHooks* loader = Loader()) loader->EnterMain();
}

// ---- Flying items ----

void VeyGameUIImp::AddFlyActorRef(FlyItemType type, int row, int column) {
    if (mFlyPool.empty()) {
        // Every item is in the air: this flight lands at the next update without a sprite, as a
        // silent one does, so that what follows its landing (coins, 65, 113) is not lost.
        mOverflowLandings.push_back(type);
        return;
    }
    // The item moves from the pool to mFlying and stays there until UpdateFlights returns it; it
    // is in exactly one of the two lists at any time.
    FlyItem* item = mFlyPool.front();
    mFlyPool.pop_front();
    mFlying.push_back(item);
    FlyActorRef* actor = item->mActor;
    // UpdateFlights counts a flight as landed when its actor is visible but no longer flying, so
    // an item left invisible here would stay in mFlying for good.
    actor->SetVisible(true);
    actor->Clear();
    item->mType = type;
    const ZoVector3 cell = CellCentre(row, column);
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
        case FlyTimeIcon: {
            const ZoRect rect = mUi.proBar_Time->GetOwnRealRTAbs();
            const ZoVector2& at = mUi.proBar_Time->GetRenderRealPTAbs();
            // The time icon flies to the end of the bar's filled part, the same point where
            // ShowAddTime puts its text.
            target = ZoVector3(at.x + static_cast<float>(rect.Width()) * mUi.proBar_Time->mProgress,
                               at.y + static_cast<float>(rect.Height()) * 0.5f, 0.0f);
        }
            name = "timeicon";
            break;
        case FlyCoin:
            target = topRight(mUi.pic_Money);
            name = "gold";
            break;
        case FlyMissileTool:
        case FlySpecialItem: {
            const ZoVector2& at = mUi.pan_Ani_CrossBomb->GetRenderRealPTAbs();
            // These two fly the other way: from the cross bomb's panel to the cell, while the
            // other drawn items fly from the cell to a counter.
            start = ZoVector3(at.x, at.y, 0.0f);
        }
            file = "effect_bomb.zoAction";
            name = type == FlyMissileTool ? "missile_fly" : "ghost_fly";
            break;
        case FlyBonusGold:
            target = topRight(mUi.pic_IconFly);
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
    // Set whether or not a sprite was found, so a missing picture does not keep the item from
    // getting its flight.
    actor->SetTarget(start, target, kFlightSeconds, 0.0f);
}

void VeyGameUIImp::PlayFlyAnim(Zo2DSActorRef* actor, int fileId, const std::string& actorName, bool loop) {
    // The file id arrives as a signed number, so an unsigned id with all bits set turns into -1
    // and means no file. On this or any other failed lookup the actor is left as it was.
    if (fileId == -1 || actor == nullptr || Zo2DSActorFileMgr::sInstance == nullptr) return;
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(fileId));
    if (file == nullptr) return;
    const std::int32_t asset = file->GetAssetID(actorName);
    if (asset < 0) return;
    actor->SetActor(static_cast<std::uint32_t>(fileId), static_cast<std::uint32_t>(asset));
    if (Zo2DSActor* played = actor->GetActor()) {
        // The loop flag belongs to the actor that SetActor has just put in place, so it can be set
        // only afterwards.
        played->mLoop = loop;
        actor->Reset();
        actor->mPlay = true;
    }
}

void VeyGameUIImp::UpdateFlights(float seconds) {
    FlyItemLandedListener* listener = mGameUI;
    std::vector<FlyItemType> overflow;
    // The silent landings are moved to a local list before any listener runs. A listener that
    // starts another flight may append to mOverflowLandings again; that entry waits for the next
    // update and does not disturb the loop below.
    overflow.swap(mOverflowLandings);
    for (auto it = mFlying.begin(); it != mFlying.end();) {
        FlyItem* item = *it;
        item->mActor->Update(seconds);
        if (item->mActor->IsVisible() && !item->mActor->IsFlying()) {
            item->mActor->SetVisible(false);
            const FlyItemType type = item->mType;
            item->mType = static_cast<FlyItemType>(0);
            // The successor is taken before the splice, because afterwards the iterator belongs to
            // the pool's list and would lead the loop there.
            auto next = std::next(it);
            mFlyPool.splice(mFlyPool.end(), mFlying, it);
            it = next;
            // Called after the item is back in the pool and the iterator has moved on, so the
            // listener can start a new flight from inside the call, even with this same item.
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

void VeyGameUIImp::SetAddTimeParams(const std::string& price, const std::string& seconds) {
    ZoGUIRichText* cost = mUi.pan_MoreTips.panel_AddTime_richT_CostNum;
    const auto& elems = cost->mRichElemList;
    // The text is laid out as a list of elements; the size check keeps a page with fewer of them
    // from being read past its end.
    if (elems.size() > 1) {
        ZoGUIRichText::RichElem elem = elems[1];
        elem.mText = ZoStringUtil::UTF8ToUnicode(price);
        cost->SetRichElem(1, elem);
    }
    if (elems.size() > 4) {
        ZoGUIRichText::RichElem elem = elems[2];
        elem.mText = ZoStringUtil::UTF8ToUnicode(seconds);
        cost->SetRichElem(4, elem);
    }
    // The seconds' unit as a word: the game's fonts have no seconds sign.
    mUi.pan_MoreTips.lab_PopQu->SetTextA("+" + seconds + " s");
    mUi.pan_MoreTips.btn_use->SetTextA("x" + price);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_cancel), static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_use),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_free),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_freeuse),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_dia)}) {
        // The buttons stay hidden while the panel moves in; SetButtonsForAddTime shows them when
        // its animation stops.
        SetVisibleAtOnce(c, false);
    }
}

// Stores whether the offer is free, since SetButtonsForChangeFace and the countdown need it later,
// and sets the matching text. The price is unused for a free offer.
void VeyGameUIImp::SetChangeFaceParams(bool free, int price) {
    mOfferFree = free;
    ZoGUIRichText* cost = mUi.pan_MoreTips.panel_ChangeFace_richT_CostNum;
    if (free) {
        SetVisibleAtOnce(mUi.pan_MoreTips.richT_Free, true);
        for (ZoGUIControl* c :
             {static_cast<ZoGUIControl*>(cost), static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_freeuse),
              static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_free),
              static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_use),
              static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_cancel),
              static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_dia)}) {
            SetVisibleAtOnce(c, false);
        }
        return;
    }
    SetVisibleAtOnce(cost, true);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.pan_MoreTips.richT_Free),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_cancel), static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_dia),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_freeuse),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.pic_free),
          static_cast<ZoGUIControl*>(mUi.pan_MoreTips.btn_use)}) {
        SetVisibleAtOnce(c, false);
    }
    if (cost->mRichElemList.size() > 1) {
        ZoGUIRichText::RichElem elem = cost->mRichElemList[1];
        elem.mText = ZoStringUtil::UTF8ToUnicode(std::to_string(price));
        cost->SetRichElem(1, elem);
    }
    mUi.pan_MoreTips.btn_use->SetTextA("x" + std::to_string(price));
}

// An added-time offer has no free form, so the paid buttons are shown without looking at
// mOfferFree.
void VeyGameUIImp::SetButtonsForAddTime() {
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_cancel, true);
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_use, true);
    SetVisibleAtOnce(mUi.pan_MoreTips.pic_free, false);
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_freeuse, false);
    SetVisibleAtOnce(mUi.pan_MoreTips.pic_dia, true);
}

// Exactly one set appears: the free button with its picture, or the paid button with the diamond
// and a cancel button. A free offer thus has no way to decline.
void VeyGameUIImp::SetButtonsForChangeFace() {
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_freeuse, mOfferFree);
    SetVisibleAtOnce(mUi.pan_MoreTips.pic_free, mOfferFree);
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_use, !mOfferFree);
    SetVisibleAtOnce(mUi.pan_MoreTips.btn_cancel, !mOfferFree);
    SetVisibleAtOnce(mUi.pan_MoreTips.pic_dia, !mOfferFree);
}

void VeyGameUIImp::HideKeepLifePanels() {
    for (ZoGUIPanel* panel : {mUi.pan_MoreTips.self, mUi.pan_MoreTips.panel_TimeWalk, mUi.pan_MoreTips.pan_btn,
                              mUi.pan_MoreTips.panel_AddTime, mUi.pan_MoreTips.panel_ChangeFace,
                              mUi.pan_MoreTips.pan_DiaNotEnough, mUi.pan_MoreTips.pan_PVPDiaNotEnough}) {
        HideAnimated(panel);
    }
}

// FinishOffer locks the buttons and the show handler unlocks them, so further taps while the
// panels fade out do not answer the same offer again.
void VeyGameUIImp::EnableKeepLifeButton(bool on) {
    for (ZoGUIButton* button : {mUi.pan_MoreTips.btn_use, mUi.pan_MoreTips.btn_freeuse, mUi.pan_MoreTips.btn_useAll,
                                mUi.pan_MoreTips.btn_cancel}) {
        SetControlActive(button, on);
    }
}

// Opens the face change offer, free for 3 seconds or paid for 8. The elapsed time is not reset
// here but in CbOnLifePanelShown, when the panel's show event arrives.
void VeyGameUIImp::ShowChangeFaceTips(bool free, int price) {
    mKeepLifeTime = free ? kFreeOfferSeconds : kPaidOfferSeconds;
    HideArrows();
    SetChangeFaceParams(free, price);
    // Clears whatever offer, guide or warning is still up, so the new panel is the one on show;
    // the parent panel goes too and has to be shown again right after.
    HideKeepLifePanels();
    ShowAnimated(mUi.pan_MoreTips.self);
    PlayShowKeys(mUi.pan_MoreTips.panel_ChangeFace);
    PlayShowKeys(mUi.pan_MoreTips.pan_btn);
    ShowAnimated(mUi.pan_MoreTips.panel_TimeWalk);
    SetBar(mUi.pan_MoreTips.PB_Count, 1.0f);
    ShowAnimated(mUi.pic_PauseBG);
}

void VeyGameUIImp::ShowAddTimeTips(int price, int seconds) {
    mKeepLifeTime = kPaidOfferSeconds;
    HideArrows();
    SetAddTimeParams(std::to_string(price), std::to_string(seconds));
    HideKeepLifePanels();
    ShowAnimated(mUi.pan_MoreTips.self);
    PlayShowKeys(mUi.pan_MoreTips.panel_AddTime);
    PlayShowKeys(mUi.pan_MoreTips.pan_btn);
    ShowAnimated(mUi.pan_MoreTips.panel_TimeWalk);
    SetBar(mUi.pan_MoreTips.PB_Count, 1.0f);
    ShowAnimated(mUi.pic_PauseBG);
}

void VeyGameUIImp::HideKeepLifeTips() {
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
}

// Asks whether to go to the shop. The choice is kept in mGoShop and acted on in CbOnShopGuideOver
// once the panel has gone; it starts as false, so a panel that closes without a choice counts as a
// refusal.
void VeyGameUIImp::ShowShopGuide() {
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
    mGoShop = false;
    ShowAnimated(mUi.pan_MoreTips.btn_ConfirmQu);
    ShowAnimated(mUi.pan_MoreTips.btn_CancelQu);
    ShowAnimated(mUi.pan_MoreTips.self);
    HideAnimated(mUi.pan_MoreTips.pan_DiaNotEnough);
    PlayShowKeys(mUi.pan_MoreTips.pan_DiaNotEnough);
}

void VeyGameUIImp::ShowDiamondWarning() {
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
    ShowAnimated(mUi.pan_MoreTips.self);
    ShowAnimated(mUi.pan_MoreTips.pan_PVPDiaNotEnough);
    // The warning stays for the length of its hide animation.
    mUi.pan_MoreTips.pan_PVPDiaNotEnough->SetHideAnimPlay();
}

// Shown at once and then played out with its hide animation, so the picture removes itself without
// a timer.
void VeyGameUIImp::PlayLifeKeepedAni() {
    SetVisibleAtOnce(mUi.panel_LastSmileAni, true);
    mUi.panel_LastSmileAni->SetHideAnimPlay();
}

void VeyGameUIImp::CbOnLifePanelShown(ZoGUIEventArgs& args) {
    (void)args;
    EnableKeepLifeButton(true);
    mKeepLifeElapsed = 0.0f;
}

// Common end of an offer, by button or by countdown. The buttons are locked and the panels hidden
// before the event is posted, so a follow-up page opened by the round is not hidden again by this
// call.
void VeyGameUIImp::FinishOffer(std::int32_t event) {
    EnableKeepLifeButton(false);
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
    PostToRound(event);
}

void VeyGameUIImp::CbDoKeepLife(ZoGUIEventArgs& args) {
    (void)args;
    FinishOffer(kEvtKeepLifeAccepted);
}

void VeyGameUIImp::CbDoDiscardLife(ZoGUIEventArgs& args) {
    (void)args;
    FinishOffer(kEvtKeepLifeDeclined);
}

void VeyGameUIImp::CbDoGoShop(ZoGUIEventArgs& args) {
    (void)args;
    // Records the choice and starts the hide animation; the shop opens when that animation ends.
    mGoShop = true;
    PlayHideKeys(mUi.pan_MoreTips.pan_DiaNotEnough);
}

void VeyGameUIImp::CbDoGiveupShop(ZoGUIEventArgs& args) {
    (void)args;
    mGoShop = false;
    PlayHideKeys(mUi.pan_MoreTips.pan_DiaNotEnough);
}

void VeyGameUIImp::CbOnShopGuideOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The end of the show animation arrives through the same event and must not count as an
    // answer, so everything but a hide is ignored.
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
    if (!mGoShop) {
        PostToRound(kEvtKeepLifeDeclined);
        return;
    }
    // The shop is a page of another library: the page hooks open it on its diamonds.
    PanelCenter* panels = PanelCenter::self;
    ZoGUIControl* shop = panels != nullptr ? panels->GetPanel(PanelType_BuyShop, true) : nullptr;
    PageHooks* pages = PageHooks::Get();
    // If the shop or its hooks are not available the offer is declined, so the round is not left
    // waiting for an answer.
    if (shop == nullptr || pages == nullptr) {
        PostToRound(kEvtKeepLifeDeclined);
        return;
    }
    // When the shop opens, nothing is posted to the round from here, so its wait on the offer is
    // not ended by this handler.
    pages->OpenShopForDiamonds();
    shop->BringToFront();
}

void VeyGameUIImp::CbOnDmdWarningOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    HideKeepLifePanels();
    HideAnimated(mUi.pic_PauseBG);
    PostToRound(kEvtKeepLifeDeclined);
}

// Runs while one of the two offer panels is visible. For a paid offer of 8 seconds, 2 seconds
// elapsed give a ratio of 0.25 and a bar at 0.75; a time of zero or less counts as already over.
void VeyGameUIImp::UpdateKeepLifeCountdown(float seconds) {
    if (!Visible(mUi.pan_MoreTips.panel_AddTime) && !Visible(mUi.pan_MoreTips.panel_ChangeFace)) return;
    mKeepLifeElapsed += seconds;
    const float ratio = mKeepLifeTime > 0.0f ? mKeepLifeElapsed / mKeepLifeTime : 1.0f;
    SetBar(mUi.pan_MoreTips.PB_Count, ratio > 1.0f ? 0.0f : 1.0f - ratio);
    if (mKeepLifeElapsed < mKeepLifeTime) return;
    // Reset before the answer, so a panel still visible during its hide animation does not trigger
    // a second answer on the next update.
    mKeepLifeElapsed = 0.0f;
    // Only a free face change on show buys by itself; every paid offer declines itself.
    ZoGUIEventArgs none(this, 0, 0);
    if (Visible(mUi.pan_MoreTips.panel_ChangeFace) && mOfferFree) {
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
    // The page has three icons, so further grids are not looked at. The icons are filled without
    // gaps: slot moves on only when a skill is shown, while i counts the grids.
    const int grids = std::min(skills->GetPetSkillGridCount(), 3);
    int slot = 0;
    for (int i = 0; i < grids && slot < 3; ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        if (grid == nullptr) continue;
        const PetSkill* skill = grid->GetPetSkill();
        // The weekly slot shows the skill named by mWeekSkillId in place of what its grid holds,
        // and skips the checks on the grid and on the hidden PVP skill.
        if (i == skills->mWeekSlot) {
            skill = skills->GetPetSkillById(skills->mWeekSkillId);
            if (skill == nullptr) continue;
        } else if (!grid->HasPetSkill() || skill == nullptr || (skill->id == kPvpHiddenSkill && player->IsPVP())) {
            continue;
        }
        // The user pointer is not const, hence the cast; HideSkillGridAni and OnEventAnimStop read
        // it back as const. The control holds a bare pointer, so the skill record must live as
        // long as the icon is used.
        auto* shown = const_cast<PetSkill*>(skill);
        ZoGUIPictureCondition* icon = mUi.pan_Skill.picc_Skill[slot];
        icon->mUserPointer = shown;
        // Display values count from 1 and picture indices from 0, so 3 selects index 2; a 0 is
        // held at index 0 instead of wrapping to a huge unsigned number.
        icon->SetIndex(static_cast<unsigned long>(std::max(skill->displayValue - 1, 0)));
        ShowIcon(icon, SkillIcon(skill->displayValue, SkillIconSize::kSmall));
        icon->Show(true);
        ZoGUILabel* label = mUi.pan_Skill.lab_AniSkill[slot];
        label->mUserPointer = shown;
        label->Hide(true);
        ++slot;
    }
}

void VeyGameUIImp::setEnePetSkillPics() {
    Player* player = SignedInPlayer();
    const bool pvp = player != nullptr && player->IsPVP();
    if (pvp) {
        ShowAnimated(mUi.pan_Skill1.self);
    } else {
        HideAnimated(mUi.pan_Skill1.self);
    }
    MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr;
    if (match == nullptr) return;
    const std::vector<PetSkill>& rival = match->GetRival().skills;
    int slot = 0;
    for (std::size_t r = 0; r < rival.size() && r < 3 && slot < 3; ++r) {
        const PetSkill& record = rival[r];
        // A negative id marks an empty place: it uses up a slot, so the rival's later skills keep
        // their position. The hidden PVP skill below uses none, and the next skill moves up.
        if (record.id < 0) {
            HideAnimated(mUi.pan_Skill1.picc_Skill[slot]);
            HideAnimated(mUi.pan_Skill1.lab_AniSkill[slot]);
            mUi.pan_Skill1.picc_Skill[slot]->mUserPointer = nullptr;
            ++slot;
            continue;
        }
        if (record.id == kPvpHiddenSkill && pvp) continue;
        ZoGUIPictureCondition* icon = mUi.pan_Skill1.picc_Skill[slot];
        icon->SetIndex(static_cast<unsigned long>(std::max(record.displayValue - 1, 0)));
        ShowIcon(icon, SkillIcon(record.displayValue, SkillIconSize::kSmall));
        icon->Show(true);
        HideAnimated(mUi.pan_Skill1.lab_AniSkill[slot]);
        ++slot;
    }
}

// Brings back the still icon of a skill after its label animation. It compares ids through the
// stored pointers, so setPetSkillPics must have run; slots without a pointer are passed over.
void VeyGameUIImp::HideSkillGridAni(int skillId) {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    const int open = skills != nullptr ? std::min(skills->GetOpenSkillGridCount(), 3) : 0;
    for (int i = 0; i < open; ++i) {
        const auto* skill = static_cast<const PetSkill*>(mUi.pan_Skill.picc_Skill[size_t(i)]->mUserPointer);
        if (skill != nullptr && skill->id == skillId) {
            ShowAnimated(mUi.pan_Skill.picc_Skill[i]);
            HideAnimated(mUi.pan_Skill.lab_AniSkill[i]);
        }
    }
}

// Slows the whole game by the given percentage: 30 gives a factor of 0.7. The flag makes
// RefreshTime freeze the bar until HideSlowTime restores the speed.
void VeyGameUIImp::PlaySlowTime(int percent) {
    ShowAnimated(mUi.pan_petSkill);
    PlayShowKeys(mUi.pan_AniSlowTime);
    float factor = 1.0f - static_cast<float>(percent) / 100.0f;
    // At 100 percent the factor would be 0 and stop the game, and a negative percentage would
    // speed it up; both fall back to normal speed.
    if (factor < 0.000001f || factor > 1.0f) factor = 1.0f;
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = factor;
    mSlowTimeOn = true;
    ShowAnimated(mUi.pan_SlowTimePB);
    ShowAnimated(mUi.pic_SlowTimePB);
}

// Sets the speed to 1, not to the value before PlaySlowTime, so a speed chosen with the developer
// button is lost as well.
void VeyGameUIImp::HideSlowTime() {
    HideAnimated(mUi.pan_petSkill);
    HideAnimated(mUi.pan_AniSlowTime);
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f;
    mSlowTimeOn = false;
    HideAnimated(mUi.pan_SlowTimePB);
    HideAnimated(mUi.pic_SlowTimePB);
}

void VeyGameUIImp::PlayChessUIAnim(int rowNumber) {
    ShowAnimated(mUi.pan_XiangQi);
    // The markers stand for the row numbers 2 to 7, at list positions 0 to 5. For any other number
    // just the surrounding panel is shown.
    if (rowNumber < 2 || rowNumber > 7) return;
    ZoGUIPanel* marker = *std::next(mUi.pan_XiangQiLV.begin(), rowNumber - 2);
    const VeyGameConfig* config = VeyRound::Config();
    if (marker == nullptr || config == nullptr) return;
    // Row numbers count from the opposite edge to the board's row index: on a board of 8 rows,
    // number 2 is row 6.
    const int row = config->boardInfo.rows - rowNumber;
    const float centreY = CellCentre(row, 0).y;
    // The position is converted before the scaling flag is cleared, since the conversion depends
    // on that flag.
    ZoVector2 local = marker->mRenderPT.ToReal(marker->mAcceptPTLS);
    if (marker->mAcceptPTLS) {
        // The position stops following the screen scaling and keeps its real place.
        marker->mAcceptPTLS = false;
        ControlAdaptor::SetRenderPosition(marker, local);
    }
    marker->SetAcceptSZLS(false);
    // The row's top in screen pixels, made relative to the marker's parent.
    const float parentTop = marker->mParent != nullptr ? marker->mParent->GetRenderRealPTAbs().y : 0.0f;
    // A centre at 500, a cell height of 60 and a parent top at 100 give 500 - 30 - 100 = 370. The
    // horizontal position is left as it was.
    local.y = centreY - config->GetAdapterCellH() * 0.5f - parentTop;
    ControlAdaptor::SetRenderPosition(marker, local);
    PlayShowKeys(marker);
}

void VeyGameUIImp::HideChessUIAnim() {
    HideAnimated(mUi.pan_XiangQi);
    for (ZoGUIPanel* marker : mUi.pan_XiangQiLV) HideAnimated(marker);
}

void VeyGameUIImp::ShowChangeColorToolsUIEffect() { RestartFireAnim(mUi.panel_LaserAniPVP, 0); }

// ---- Developer controls ----

void VeyGameUIImp::SetDebugIsPause(bool pause) {
    // Opens or closes the debug panel and pauses or resumes with it. The pause request carries
    // false, so the ordinary pause panel does not come up over it.
    SetVisibleAtOnce(mUi.panel_Debug, pause);
    if (pause) {
        bool showPanel = false;
        PostToRound(kEvtPauseRequest, &showPanel);
    } else {
        PostToRound(kEvtResumeRequest);
    }
}

void VeyGameUIImp::OnDeveloperButton(ZoGUIControl* sender) {
    if (sender == mUi.btn_Debug) {
        PanelCenter* panels = PanelCenter::self;
        // While a replay or archive page is visible, or a recording can still be stopped, the
        // debug button is ignored, so it does not resume the game underneath them.
        for (PanelType type : {kDebugReplayPage, kDebugArchivePage}) {
            ZoGUIControl* page = panels != nullptr ? panels->GetPanel(type, false) : nullptr;
            if (page != nullptr && page->mVisible) return;
        }
        if (Visible(mUi.btn_StopRecord)) return;
        if (Visible(mUi.panel_Debug)) {
            // Takes back the halt that btn_Play may have requested, before the round itself is
            // resumed.
            if (GameCenter::self != nullptr) GameCenter::self->mState = GameCenter::kRunning;
            SetDebugIsPause(false);
        } else {
            SetDebugIsPause(true);
        }
    } else if (sender == mUi.btn_Restart) {
        PostToAI(kEvtRestartRound);
    } else if (sender == mUi.btn_SavePic) {
        PostToAI(kEvtSaveRound);
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {"Save Ok!"}, kMessageButtonOk);
    } else if (sender == mUi.btn_SaveVideo) {
        PostToAI(kEvtStartRecord);
        HideAnimated(mUi.panel_Debug);
        SetVisibleAtOnce(mUi.btn_StopRecord, true);
    } else if (sender == mUi.btn_StopRecord) {
        PostToAI(kEvtStopRecord);
        SetVisibleAtOnce(mUi.btn_StopRecord, false);
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {"Save Ok!"}, kMessageButtonOk);
    } else if (sender == mUi.btn_LoadPic || sender == mUi.btn_DefaultPic || sender == mUi.btn_LoadVideo) {
        PanelCenter* panels = PanelCenter::self;
        auto* archive =
            panels != nullptr ? ZoDynamicCast<DebugArchivesUIImpl>(panels->GetPanel(kDebugArchivePage, true)) : nullptr;
        if (archive == nullptr) return;
        archive->Show(true);
        archive->BringToFront();
        if (sender == mUi.btn_LoadPic) {
            archive->LoadSavedPics();
        } else if (sender == mUi.btn_DefaultPic) {
            archive->LoadPredetermine();
        } else {
            archive->LoadSavedVideos();
            HideAnimated(mUi.panel_Debug);
        }
    } else if (sender == mUi.btn_AddTime) {
        Talum::Entity* round = mGameUI != nullptr ? mGameUI->GetEntity() : nullptr;
        // The clock is reached through the entity's AI component; if there is no entity, or its AI
        // is of another type, the button does nothing.
        if (auto* ai = round != nullptr ? dynamic_cast<VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr) {
            ai->clock.AddRemainTime(10.0f);
        }
    } else if (sender == mUi.btn_SpeedPlay) {
        // Steps through 1, 2, 4 and 8 and then back to 1. The factor is the reciprocal, so X 8
        // means one eighth of the normal speed, a slow motion and not a fast forward.
        mSpeedDivisor *= 2;
        if (mSpeedDivisor >= 16) mSpeedDivisor = 1;
        if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f / static_cast<float>(mSpeedDivisor);
        mUi.btn_SpeedPlay->SetTextA("X " + std::to_string(mSpeedDivisor));
    } else if (sender == mUi.btn_Play) {
        if (WorldHooks::Get() != nullptr && WorldHooks::Get()->IsPaused()) PostToRound(kEvtResumeRequest);
        if (GameCenter::self != nullptr) GameCenter::self->mState = GameCenter::kHaltRequested;
    }
}

}  // namespace VeyGame
