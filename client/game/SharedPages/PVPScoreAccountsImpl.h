#pragma once

#include <cstdint>
#include <string>

#include "PVPScoreAccountsDesign.h"

class ZoGUIRemotePicture;

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

class LobbyPageHost;
class MatchSystem;
class Player;
class RoundResultPageHost;

// The settlement of a challenge or match round as the PvP result page shows it.
struct AccountData {
    std::int32_t roundScore = 0;
    std::int32_t finalScore = 0;
    std::int32_t pvpAttackScore = 0;
    std::int32_t levelBonusPercent = 0;
    // The gold the round earned.
    std::int32_t gold = 0;

    bool operator==(const AccountData& other) const {
        return roundScore == other.roundScore && finalScore == other.finalScore &&
               pvpAttackScore == other.pvpAttackScore && levelBonusPercent == other.levelBonusPercent &&
               gold == other.gold;
    }
    bool operator!=(const AccountData& other) const { return !(*this == other); }
};

// What a refresh of the result's players shows: flag set when the rival is the one in text (the
// player sent the challenge); number non-zero when more pages follow, so only the single confirm
// button is offered.
struct PvpScoreShowInfo {
    std::uint8_t flag = 0;
    std::string text;
    int number = 0;
};

// The stages of the PvP result page: 0 to 7 a challenge's begin, waiting and outcome screens, 8 to
// 15 a live match's search, waiting and outcome screens; any other value shows nothing.
using ChallengeUIStage = int;

// The PvP result page (page type 41). A driving component (the lobby's or the round result's)
// switches it to a stage and hands it the data; the page shows the stage's screen a few frames
// later, plays its banners and result animation, and its button bar leaves, replays or takes
// revenge through that component. Main thread only.
class PVPScoreAccountsImpl : public PVPScoreAccountsDesign {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsImpl", &VeyWindow::sRTTI};
    // No stage shown.
    static constexpr int kNoStage = -1;
    // Marks of the win and lose panels (their user text).
    static constexpr const char* kMarkNormal = "1";
    static constexpr const char* kMarkBig = "2";
    static constexpr const char* kMarkReset = "-1";

    PVPScoreAccountsImpl() = default;
    // Forgets the boxes still queued for the page, which close without calling it.
    ~PVPScoreAccountsImpl() override;
    PVPScoreAccountsImpl(const PVPScoreAccountsImpl&) = delete;
    PVPScoreAccountsImpl& operator=(const PVPScoreAccountsImpl&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The challenge begin screen.
    struct BeginScreen {
        ZoGUIPanel* pan = nullptr;
        ZoGUIPanel* pan_SelfRank = nullptr;
        ZoGUIPanel* pan_OtherRank = nullptr;
        ZoGUIPanel* pan_bonus = nullptr;
        ZoGUILabel* lab_AniBegin = nullptr;
        ZoGUILabel* lab_TuVDsBegin = nullptr;
        ZoGUILabel* lab_DsVTuBegin = nullptr;
        ZoGUILabel* lab_TuVTuBegin = nullptr;
        ZoGUIPicture* pic_RichSelfIcon = nullptr;
        ZoGUIPicture* pic_RichOtherIcon = nullptr;
    };
    // The waiting screen.
    struct WaitScreen {
        ZoGUIPanel* pan = nullptr;
        ZoGUIButton* btn_Confirm = nullptr;
        ZoGUIPicture* pic_VSicon = nullptr;
        ZoGUIPanel* pan_SelfRank = nullptr;
        ZoGUIPicture* pic_SelfWaitingResult = nullptr;
        ZoGUILabel* lab_SelfScore = nullptr;
        ZoGUIPanel* pan_OtherRank = nullptr;
        ZoGUIPicture* pic_OtherWaitingResult = nullptr;
        ZoGUIPicture* pic_waiting = nullptr;
        ZoGUIPanel* pan_bonus = nullptr;
        ZoGUIPanel* pan_btn = nullptr;
        ZoGUIPictureCondition* picc_hightitle = nullptr;
        ZoGUIPanel* pan_EXP = nullptr;
        ZoGUIPanel* pan_GotMoney = nullptr;
        ZoGUIPicture* pic_RichSelfIcon = nullptr;
        ZoGUIPicture* pic_RichOtherIcon = nullptr;
    };
    // The win or the lose screen; the fields one of them lacks stay null.
    struct ResultScreen {
        ZoGUIPanel* pan = nullptr;
        ZoGUIPanel* pan_SelfRank = nullptr;
        ZoGUIPanel* pan_OtherRank = nullptr;
        ZoGUIPanel* pan_Prowincup = nullptr;
        ZoGUIPictureCondition* picc_wincup = nullptr;
        ZoGUIRichText* RicT_Num = nullptr;
        ZoGUIProgressBar* pro_wincup = nullptr;
        ZoGUIPicture* pic_SelfTalkTips = nullptr;
        ZoGUIPicture* pic_OtherTalkTips = nullptr;
        ZoGUIPanel* pan_Lose = nullptr;
        ZoGUIPanel* pan_AniResult = nullptr;
        ZoGUIPicture* pic_BlackCov = nullptr;
        ZoGUIPicture* pic_contendmore = nullptr;
        ZoGUIPanel* pan_Contendmore = nullptr;
        ZoGUIPanel* pan_more = nullptr;
        ZoGUILabel* lab_SelfTips = nullptr;  // lab_SelfWintips or lab_SelfLosetips
        ZoGUILabel* lab_OtherWintips = nullptr;
        ZoGUIPicture* pic_RichSelfIcon = nullptr;
        ZoGUIPicture* pic_RichOtherIcon = nullptr;
        ZoGUIPictureCondition* picc_Selfstatus = nullptr;
        ZoGUIPictureCondition* picc_Otherstatus = nullptr;
        ZoGUIButton* btn_report = nullptr;
        ZoGUIButton* btn_Chat = nullptr;  // btn_PVPSlefChat or btn_PVPSelfChat
        ZoGUILabel* lab_Nobodytips = nullptr;
        ZoGUILabel* lab_AnigotoUP = nullptr;
        ZoGUIButton* btn_Mypet = nullptr;
        ZoGUILabel* lab_BeBetter = nullptr;
        // Direct children: the plain and the rich result picture, with and without lettering.
        ZoGUIPicture* pic_Result = nullptr;
        ZoGUIPicture* pic_RichResult = nullptr;
        ZoGUIPicture* pic_ResultNoLetter = nullptr;
        ZoGUIPicture* pic_RichResultNoLetter = nullptr;
        // The result animation's pictures: the ordinary and the big win (or loss).
        ZoGUIPicture* pic_Ani = nullptr;
        ZoGUIPicture* pic_AniBig = nullptr;
    };
    // The live match's search screen.
    struct MatchScreen {
        ZoGUIPanel* pan = nullptr;
        ZoGUIPicture* pic_Matching = nullptr;
        ZoGUIPanel* pan_SelfRank = nullptr;
        ZoGUIPicture* pic_RichSelfIcon = nullptr;
        ZoGUIPanel* pan_OtherRank = nullptr;
        ZoGUIPicture* pic_RichOtherIcon = nullptr;  // named pic_RichSelfIcon in the layout too
        ZoGUIPanel* pan_bonus = nullptr;
        ZoGUILabel* lab_AniBegin = nullptr;
        ZoGUILabel* lab_TuVSDsBegin = nullptr;
        ZoGUILabel* lab_AniBeginMatch = nullptr;
        ZoGUILabel* lab_DsVSTuinMatch = nullptr;
        ZoGUILabel* lab_TuVSDsinMatch = nullptr;
        ZoGUILabel* lab_TuVSTuinMatch = nullptr;
        ZoGUIPanel* pan_Matching = nullptr;
    };

    // A reward row group: the kind picture (money or diamonds), the signs and amounts of money,
    // cups (after their cup) and diamonds, and the score (after its caption); the cup and the caption
    // show once the rows are filled.
    struct BonusRows {
        ZoGUIPictureCondition* picc_bonus = nullptr;
        ZoGUILabel* lab_add = nullptr;
        ZoGUILabel* lab_addnum = nullptr;
        ZoGUIPicture* pic_WinCup = nullptr;
        ZoGUILabel* lab_addwin = nullptr;
        ZoGUILabel* lab_winnum = nullptr;
        ZoGUILabel* lab_adddia = nullptr;
        ZoGUILabel* lab_adddianum = nullptr;
        ZoGUILabel* lab_ScoreTip = nullptr;
        ZoGUILabel* lab_getscore = nullptr;
    };
    // A player's card: frame, head picture, name, wins, score, pet and its attack score (after its
    // caption, shown with a score to show), and the card's own reward rows.
    struct RankCard {
        ZoGUIPanel* pan = nullptr;
        ZoGUIPictureCondition* picc_bordercover = nullptr;
        ZoGUIRemotePicture* pic_User = nullptr;
        ZoGUIPicture* pic_Defaule = nullptr;
        ZoGUILabel* lab_Name = nullptr;  // lab_SelfName or lab_OtherName
        ZoGUILabel* lab_Numwin = nullptr;
        ZoGUILabel* lab_Score = nullptr;          // lab_SelfScore or lab_OtherScore
        ZoGUILabel* lab_ScoreCaption = nullptr;   // lab_SelfScoreTip or lab_OtherScoreTip, shown with a score
        ZoGUIPicture* pic_petselected = nullptr;  // pic_Selfpetselected or pic_Otherpetselected
        ZoGUILabel* lab_petAtTip = nullptr;       // lab_SelfpetAtTip or lab_OtherpetAtTip
        ZoGUILabel* lab_petAtScore = nullptr;     // lab_SelfpetAtScore or lab_OtherpetAtScore
        BonusRows bonus;
    };
    // The two extra-gain lines of a result screen's fold-out panel.
    struct MoreRows {
        ZoGUILabel* lab_addwin1 = nullptr;
        ZoGUILabel* lab_winnum1 = nullptr;
        ZoGUILabel* lab_addwin2 = nullptr;
        ZoGUILabel* lab_winnum2 = nullptr;
    };
    // The cards of a screen: the player's and the rival's, the stake's rows between them (the
    // begin, waiting and search screens) and the fold-out lines (the win and lose screens); the
    // rows a screen lacks stay null.
    struct ScreenCards {
        ZoGUIPanel* pan = nullptr;
        RankCard self;
        RankCard other;
        BonusRows contend;
        MoreRows more;
    };

    // The screens' controls, gathered from the binder once it is bound.
    BeginScreen mBegin;
    WaitScreen mWait;
    ResultScreen mWin;
    ResultScreen mLose;
    MatchScreen mMatch;
    ScreenCards mBeginCards;
    ScreenCards mWaitCards;
    ScreenCards mWinCards;
    ScreenCards mLoseCards;
    ScreenCards mMatchCards;

    void Update(float seconds) override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Switches to a stage: a full reset, the page shown in front, the screen after its delay.
    void ControlModule(ChallengeUIStage stage);
    // The stage last switched to, kNoStage after a reset.
    int GetCurStage() const { return mStage; }
    // Hides every screen and rewinds the animated controls; back to no stage.
    void ResetAllControl();
    // The round's settlement; the result controller hands it every frame, so only a change is
    // recorded. It lasts until the page hides.
    void SetAccountData(const AccountData& data);

    // The players' cards of a challenge screen (stages 0 to 7).
    void RefreshPVPScoreInfo(const PvpScoreShowInfo& info);
    void RefreshPVPScoreInfo(int flag, const std::string& text, int number) {
        RefreshPVPScoreInfo(PvpScoreShowInfo{static_cast<std::uint8_t>(flag), text, number});
    }
    // The player's and the rival's card of a screen; nothing without one.
    void RefreshMyInfo(const ScreenCards* cards, int score, int petAttackScore);
    void RefreshOtherInfo(const ScreenCards* cards, const std::string& rivalOpenId, int score, int petAttackScore);
    // The avatar manager's completion: the page of the registry, when there is one, takes it.
    static void ImageCallBack(const char* key, int failed);
    void SetImageContent(const char* key, int failed);
    // One reward row group: signs, amounts and the score.
    void RefreshBonusResult(bool withMoney, const BonusRows& rows, int moneyNegative, int money, int cupsNegative,
                            int cups, int diamondsNegative, int diamonds, int score, int fallbackScore);
    // Hides a reward row group's score and its caption: a challenge's rewards carry no score.
    void HideRewardScore(const BonusRows& rows);
    // The round's gold on the waiting screen.
    void RefreshGetMoney();
    // The fold-out panel of a challenge result: the round's gold and the reward's money.
    void RefreshChallengeBonueGetMore(const MoreRows& more, int negative);

    // The pet home over the lose screen and back.
    void EnterPetHome();
    void BackFromPetHome();

    // Restarts the first sprite actor of a control from its first frame.
    static void PlayActionAnim(ZoGUIControl* control, bool loop);
    // The result animation of a screen: its cover and its ordinary or big picture; and all of
    // them hidden.
    static void ShowResultPanel(const ResultScreen& screen, bool big);
    static void HideAllResultPanel(const ResultScreen& screen);
    // The button bar.
    void ShowChallengeBtn(bool win);
    void ShowMatchBtn();
    void ShowMatchAgainBtn();
    void ShowAgainOrRevengeBtn(bool win, bool enabled);
    void ShowResultBtn(ZoGUIPanel* panel, bool withRestart);
    // The share buttons of the platform the player signed in with.
    void ShowShareToBtnByPlatform();
    // Whether the chosen match configuration is a rich one.
    static bool IsRichMatch(const Player* me);

    // Set by the timed result's controller while it shows a challenge or match result; not owned.
    RoundResultPageHost* mAccountsComp = nullptr;

    bool mInPetHome = false;
    bool mRivalInfoShown = false;
    Talum::Entity* mPetHomeEntity = nullptr;
    int mShowDelay = 3;
    int mAnimStopCount = 0;
    bool mCupCounting = false;
    float mCupShown = 0.0f;
    float mCupStep = 0.0f;
    int mCupTarget = 0;
    int mCupMax = 0;
    AccountData mAccountData;
    int mRewardId = 0;
    bool mSharePending = false;
    int mMyScore = 0;

    // Live match: games and the rival's status
    // Fills the panel of the current match stage (8 to 14): both cards, their gains in the match's
    // currency and the landlord icons; info's flag set fills it also while the match is idle.
    void RefreshMatchScoreInfo(const PvpScoreShowInfo& info);
    void RefreshMatchScoreInfo(int flag, const std::string& text, int number) {
        RefreshMatchScoreInfo(PvpScoreShowInfo{static_cast<std::uint8_t>(flag), text, number});
    }
    // A rival was found: the rival-found stage and the heartbeat that says the player knows him.
    void RefreshRivalInfo();
    // Back to a running match: the stored stage again, only while no stage shows.
    void RefreshRivalInfoAgain();
    // The two extra-gain lines of a match result's get-more panel; lose non-zero signs them "-".
    void RefreshMatchBonueGetMore(const MoreRows& more, int lose);
    // The draw's message box; its answer (OnDraw) ends the match.
    void ShowDraw();
    void OnDraw(int button, void* data);
    // The rival's phrase on both result panels, his and the player's ready marks, his leaving (in
    // the round result's scene and in the lobby's), and the leave button switched off.
    void UpdateRivalChat();
    void UpdateRivalReadyStatus();
    void UpdateMyReadyStatus();
    void UpdateRivalLeaveStatus();
    void UpdateRivalLeaveStatusMain();
    void CloseReturn();
    // The match system idle: the stake given back, no match chosen, no rematch.
    static void SetMatchIdle(MatchSystem* match);

    // The lobby's controller the page reports its buttons and closing to (not owned; null when none).
    LobbyPageHost* mMainWindowComp = nullptr;

protected:
    // The screens gathered, the top, bottom and cover panels fitted to the screen, the chat's
    // count of characters left.
    void OnBound() override;

private:
    // Moves control so that its top lies on the screen's top edge.
    static void PinToScreenTop(ZoGUIControl* control);
    bool OwnedByResult() const { return mAccountsComp != nullptr; }
    bool OwnedByLobby() const { return mAccountsComp == nullptr && mMainWindowComp != nullptr; }
    // The stage's screen, when its delay is over.
    void ShowStageScreen();
    // The cards a stage shows; null for none.
    const ScreenCards* CardsOfStage(int stage) const;
    // The screens' cards gathered from the binder.
    void BindCards();
    void ResetResultScreen(ResultScreen& screen);
    // The cards of the win or the lose screen.
    const ScreenCards& CardsOf(const ResultScreen& screen) const { return &screen == &mLose ? mLoseCards : mWinCards; }
    // Reactions to a shown control or an ended animation; false when the control is not theirs.
    void OnResultShown(ResultScreen& screen, bool win);
    void OnResultRankAnimEnd(ResultScreen& screen);
    void OnMatchRivalShown();
    // The cover of the result animation touched: the button bar and the result picture.
    void CloseResultAnim(ResultScreen& screen, bool win);
    // The get-more panel folded out or in.
    void FoldGetMore(ResultScreen& screen);
    // The bar of the stage: the challenge's (win or loss) or the live match's.
    void ShowBarOfStage(bool win);
    // The player's and the rival's rich state for the challenge's or the match's current rival.
    static bool PlayerRich(const Player* me);
    static bool RivalRich(Player* me, const std::string& rivalOpenId);
    // Leave, again or revenge, rematch: the clicks of the button bar.
    void OnLeave(bool match);
    void OnAgainOrRevenge();
    void OnRematch();
    // Clears the challenge system's current challenge and sets the match system idle.
    static void ClearPvpState(Player* me);
    static void Post(std::int32_t id);

    int mStage = kNoStage;
    bool mHasAccountData = false;
    // The rival whose card the current screen shows: only its head picture goes onto that card.
    std::string mShownRivalId;

    // Tips, chat, poke, report and sharing
public:
    // Share messages of a won and of a lost result.
    static constexpr int kShareWin = 20;
    static constexpr int kShareLose = 21;

    void OnEventEditBoxTextChanged(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    // Share results from the platform bridge: 1 succeeded, 2 failed.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // Both players' phrases on the win or lose screen; the player's goes to a live match's rival.
    void RefreshTip(bool win);
    // The chat list: one row per predefined message.
    void RefreshChatInfo();
    // A click on a chat row's button sends its phrase; true whenever the click was on one.
    bool SendPredefineMsg(ZoGUIEventArgs& args);
    // The poke question and its answer (0 pokes); either answer leaves a round's result.
    void ShowPVPPokeMsgBox();
    void PVPPokeMsgBoxProcess(int button, void* data);
    void ShowShareToPanel();
    void ShowCpSharePanel();
    void ShowKoSharePanel();
    void HideShareToPanel();
    // The photo of the share card as the page draws it now, without the panel's top bar.
    void CreatePhoto();
    // Share message kind's text with "$score$" and "$name$" filled in.
    std::string GetRealShareDesc(int kind, int score) const;
    // The share message of the stage shown: a loss's or any other.
    int ShareKind() const;
    void OnShareSuccessful();
    void OnShareFailed();

private:
    // The phrase of chat row index: the player's own common phrase or the predefined message;
    // empty for none.
    static std::string ChatPhrase(int index);
    // Writes the player's phrase on both screens and sends it to the live-match rival.
    void SayToRival(const std::string& phrase);
    // The characters the chat box still takes.
    void RefreshLeftTips();
    // The clicks of the chat, poke, report and share buttons; false when the sender is none of them.
    bool OnTipsButtonClick(ZoGUIEventArgs& args);
};

}  // namespace VeyGame
