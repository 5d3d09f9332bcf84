#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIEditBox;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRichText;

namespace VeyGame {
class PVPScoreAccountsImpl;
}  // namespace VeyGame

// The layout binder of the PvP result page (page type 41). The screens repeat the names of their
// rank panels and buttons, so each control is looked up inside its named parent; a reference is
// null when the layout lacks the control or has it of another class. While binding it hides the
// share buttons and the two bars and fits the top, bottom and cover panels to the screen.
class PVPScoreAccountsDesign : public VeyGame::PageDesign<PVPScoreAccountsDesign, VeyGame::PVPScoreAccountsImpl> {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVPResult.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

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

    BeginScreen mBegin;
    WaitScreen mWait;
    ResultScreen mWin;
    ResultScreen mLose;
    ZoGUIPanel* m_pan_EffectBack = nullptr;
    MatchScreen mMatch;
    // The button bar: the live match's group (tongbu) and the challenge's (yibu).
    ZoGUIPanel* m_pan_share_btn = nullptr;
    ZoGUIPanel* m_pan_tongbu = nullptr;
    ZoGUIButton* m_btn_MatchConfirm = nullptr;
    ZoGUIButton* m_btn_Restart = nullptr;
    ZoGUILabel* m_lab_MatchNobodytips = nullptr;
    ZoGUIPanel* m_pan_yibu = nullptr;
    ZoGUIButton* m_btn_ChallengeConfirm = nullptr;
    ZoGUIButton* m_btn_RestartSelfWin = nullptr;
    ZoGUIButton* m_btn_RestartSelfLose = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    // The share-to panel.
    ZoGUIPanel* m_pan_shareto = nullptr;
    ZoGUIButton* m_btn_CpFriendShare = nullptr;
    ZoGUIButton* m_btn_CpZoneShare = nullptr;
    ZoGUIButton* m_btn_KoFriendShare = nullptr;
    ZoGUIButton* m_btn_LumeoShare = nullptr;
    ZoGUIButton* m_btn_ShareBack = nullptr;
    ZoGUIPanel* m_pan_Select = nullptr;
    ZoGUIPanel* m_pan_DownAni = nullptr;
    ZoGUIPanel* m_pan_Photo = nullptr;
    ZoGUILabel* m_lab_PlayerName = nullptr;
    ZoGUIButton* m_btn_Camera = nullptr;
    ZoGUIPanel* m_pan_Top = nullptr;
    // The chat panel.
    ZoGUIPanel* m_pan_chat = nullptr;
    ZoGUIButton* m_btn_ChatBack = nullptr;
    ZoGUIPanel* m_pan_Edit = nullptr;
    ZoGUIListBoxCol* m_ListC_Chat = nullptr;
    ZoGUIButton* m_btn_Send = nullptr;
    ZoGUIEditBox* m_edit_Text = nullptr;
    ZoGUILabel* m_lab_lefttips = nullptr;
    // The red bag.
    ZoGUIPanel* m_pan_RedBag = nullptr;
    ZoGUIButton* m_btn_OK = nullptr;
    ZoGUIPictureCondition* m_picc_DiamondOrGold = nullptr;
    ZoGUIPicture* m_lab_RedBag_Anim = nullptr;
    ZoGUILabel* m_lab_Number = nullptr;

protected:
    // Moves control so that its top lies on the screen's top edge.
    static void PinToScreenTop(ZoGUIControl* control);

private:
    void BindResult(ResultScreen& screen, const char* name, bool win);
};
