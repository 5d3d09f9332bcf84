#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "ScoreAccountsDesign.h"
#include "ZoRectangle.h"

class ZoParticleSFX;

namespace VeyGame {

class AccountsComp;

// The timed round's result page (page type 16): the score count-up's display, the buttons that
// leave it, the gold, pet and daily-quest bonuses and, in its second mode, a bonus stage's money.
// The result component computes and counts; the page only shows and forwards taps. Main thread
// only.
class ScoreAccountsImpl : public ScoreAccountsDesign {
public:
    inline static const ZoRTTI sRTTI{"ScoreAccountsImpl", &VeyWindow::sRTTI};
    // Particle templates of the page effect and the new-best ribbons.
    static constexpr int kEffectParticle = 1;
    static constexpr int kRibbonParticle = 3;

    // One gold panel: the plain one, the IM membership's and the chat service's (the controls
    // its panel lacks stay null).
    struct GoldPanel {
        ZoGUIPanel* pan = nullptr;
        ZoGUIPicture* pic_getcoin = nullptr;
        ZoGUILabel* lab_getcoinPlus = nullptr;
        ZoGUILabel* lab_getcoin = nullptr;
        ZoGUIPictureCondition* picc_KoVIPIcon = nullptr;
        ZoGUIPicture* pic_VipLogo = nullptr;
        ZoGUIPicture* pic_ChirpyLogo = nullptr;
        ZoGUILabel* lab_VipAddtips = nullptr;
        ZoGUILabel* lab_VipAddNum = nullptr;
        ZoGUILabel* lab_MoneyAdd = nullptr;
    };

    enum ButtonState { BtnConfirm = 0, BtnRestart = 1, BtnConfirmShare = 2, BtnRestartShare = 3, BtnNone = 4 };

    ScoreAccountsImpl() = default;
    ~ScoreAccountsImpl() override;
    ScoreAccountsImpl(const ScoreAccountsImpl&) = delete;
    ScoreAccountsImpl& operator=(const ScoreAccountsImpl&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    // A finger down anywhere on the page holds the camera bar's auto-hide; lifting it restarts it.
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    void OnEventCameraDone(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // The registry's broadcast of the share results: 1 went out, 2 failed.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // The count-up's display.
    void RefreshScore(int score);
    void RefreshBonusNum(int percent);
    void RefreshComboNum(int combo);
    // Shows the smaller of level and the top level.
    void RefreshCurrentLevel(int level);
    void RefreshNewExp(int exp, int percent);
    // At the top level the bar stays full and shows 100%; it replays the full-bar animation only
    // when percent is exactly 100 there.
    void RefreshExpBar(int percent);
    void ShowFullExpAction();
    void RefreshBestScore(int best, bool flag = false);
    void ShowBestScore(bool show);
    void ShowBestScoreAction(bool flag, bool record);
    void ActiveParticleBestScore();
    void SetGirlShow();
    void ShowNoAction();
    // Hides every figure and shows the equipped pet, else the figure label of index.
    void RefreshPlayerAction(int index);
    void ShowPlayerAction(bool show);
    void SayNotBelieve(bool show);
    void SetSayToPlayer(bool show, const std::string& text);
    void SetButtonState(int state);
    void resertAllText();
    // The gold (ScoreAccountsBonus.cpp): the reveal steps and the total in the panel of the gold
    // variant that applies (member, card, privilege or plain).
    enum GoldVariant { GoldPlain, GoldMember, GoldCard, GoldPrivilege };
    static GoldVariant CurrentGoldVariant();
    void ShowGoldIcon(bool show);
    void ShowGoldPlus(bool show);
    void ShowGold(bool show);
    void RefreshGold(int gold);
    // An applying result-screen activity and its extra gold percent.
    void RefreshActivity(bool applies, int extraPercent);
    void ShowPetBonus(bool show);
    // The daily quest's reward panel.
    void SetDailyQuestBonus(int kind, int amount, const std::string& text);
    void ShowDailyQuestComplete(bool show);
    void ShowDailyQuestBonus(bool show);
    // The share page (ScoreAccountsShare.cpp): opened by the strip's share button (a guest gets a
    // message instead), its platform's pair of buttons, closed by its back button.
    void ShowShareToPanel();
    void HideShareToPanel();
    // 3 when the round beat the all-time best, else 2.
    int ShareKind() const;
    void OnShareSuccessful();
    void OnShareFailed();
    // The monster map's screenshot, the photo creator's JPEG, onto the polaroid; without a capture,
    // or with bytes that do not decode, the polaroid keeps its placeholder.
    void SetMonsterScreenshot();
    // JPEG bytes onto the polaroid; false, leaving it as it was, when they do not decode.
    bool ShowPolaroid(const unsigned char* jpeg, std::size_t length);
    // Coming from the monster map, its button leads back there.
    void ShowMonsterMapButton();
    // The polaroid's client size in pixels at (0, 0): the size the monster map captures.
    ZoRect GetMonsterPhotoFrameRect() const;

    // The photo studio (ScoreAccountsStudio.cpp). Stages of the share page.
    static constexpr std::int32_t kStageShare = 1;
    static constexpr std::int32_t kStageChooseSource = 2;
    static constexpr std::int32_t kStageCamera = 3;
    static constexpr std::int32_t kStagePreview = 4;
    // The stages' top and bottom bars.
    void InitSharePanelMap();
    // The option bar slides up into place by its own height, and the camera bar down to its
    // background's bottom edge, as they show and hide.
    void SetSelectPanelAnim();
    void SetDownPanelAnim();
    // Shows the bars of the current stage and hides the others.
    void ChangeSharePanel();
    // The photo panel as the photo creator's JPEG; the argument is not read.
    void CreatePhoto(int);
    // The photo panel into the album, with the saved note.
    void Save2Album();
    // The front camera when there is one, else the back one, else none.
    void SetCameraType();
    // The other camera, when there is one.
    void SwitchCamera();
    // Whether control and all its descendants take touches.
    static void SetControlAcceptHits(ZoGUIControl* control, bool accept);
    // Marks the frame icon of index as selected or not.
    void SetSmallIconbyIndex(int index, bool selected);

    // The gold panels and the figure labels, as the count-up and the figure pick them.
    GoldPanel mNotKoVip;
    GoldPanel mKoVip;
    GoldPanel mChirpy;
    std::array<ZoGUILabel*, 5> mActionLabels{};

    AccountsComp* mAccountsComp = nullptr;
    bool mSharePending = false;
    std::int32_t mActionIndex = 0;
    bool mPetBonusShown = false;
    std::map<std::int32_t, ZoGUIPanel*> mTopSharePanels;
    std::map<std::int32_t, ZoGUIPanel*> mBottomSharePanels;
    std::int32_t mShareStage = 0;
    std::int32_t mCameraEnv = 0;
    std::int32_t mSelectedFrame = 0;
    float mAutoHideTime = 0.0f;
    float mAutoHideDelay = 4.0f;
    bool mAutoHideRunning = false;
    ZoParticleSFX* mEffectParticle = nullptr;
    ZoParticleSFX* mRibbonParticle = nullptr;
    bool mIsBonusStage = false;
    std::int32_t mBonusMoney = 0;
    std::int32_t mBonusPetPercent = 0;
    std::int32_t mBonusKoVipPercent = 0;
    std::int32_t mBonusChirpyPercent = 0;

protected:
    void OnBound() override;

private:
    void CreateParticle();
    void ResetControlPos();
    GoldPanel& GoldPanelOf(GoldVariant variant);
    // The bonus stage's money with its pet and membership rows.
    void FillMoneyPanel();
    // The daily-quest notice: its second animation, and a tap inside the panel that skips to it.
    void DailyQuestSecondAnim();
    void SkipDailyQuestAnim();
    // True when the stop was one of the notice's animations (handled).
    bool OnDailyQuestAnimStop(ZoGUIEventArgs& args);
    static void Post(std::int32_t id);
    // The share strip's and share page's buttons; false for any other sender.
    bool HandleShareClick(ZoGUIControl* sender);
    // The share controls as the page is shown: both strip buttons usable, no share pending.
    void ResetShare();
    // The studio's share-page part of ShowShareToPanel: stage 1 with the default photo.
    void OpenStudio();
    // The studio's buttons and its icon row; false for any other sender.
    bool HandleStudioClick(ZoGUIControl* sender);
    bool HandleFrameClick(ZoGUIControl* sender);
    // The studio's reactions to its controls being shown or hidden.
    void OnStudioShow(ZoGUIControl* sender);
    void OnStudioHide(ZoGUIControl* sender);
    // The option bar slid away: the chosen stage begins.
    void OnOptionBarHidden();
    void UpdateAutoHide(float seconds);
    // The camera bar back in place.
    void RestoreCameraBar();
    // Back from the camera or the picked picture to the share stage's default photo.
    void BackToShare();
    // The camera control reset and the source opened when available.
    void OpenPhotoSource(std::int32_t env);
    void ShowFramePicker(bool show);
};

}  // namespace VeyGame
