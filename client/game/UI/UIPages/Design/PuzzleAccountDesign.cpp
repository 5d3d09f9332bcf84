/*
 * Binds the level result page: first the controls the page holds directly, then one record per
 * panel through the Init methods, and finally the start visibility. The searches are nested, so a
 * panel pointer is often the starting point of later ones and must be assigned before them. The
 * visibility loop reads pointers out of the records, which is why it comes after all the Init
 * calls.
 */
#include "PuzzleAccountDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

using VeyGame::FindControl;

void PuzzleAccountDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    // Depth-first: the window's first btn_Back is the one of the buttons after a pass.
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_picc_AccountBG = FindControl<ZoGUIPictureCondition>(this, "picc_AccountBG");
    m_pan_PetAdd = FindControl<ZoGUIPanel>(this, "pan_PetAdd");
    // The pet's two bonus labels are searched below pan_PetAdd, which the line above has just set.
    m_lab_PetMoney = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetMoney");
    m_lab_PetScore = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetScore");
    m_pic_PetAnim = FindControl<ZoGUIPicture>(this, "pic_PetAnim");
    m_btn_PetAnim = FindControl<ZoGUIButton>(this, "btn_PetAnim");
    m_btn_Mypet = FindControl<ZoGUIButton>(this, "btn_Mypet");
    m_lab_AnigotoUP = FindControl<ZoGUILabel>(this, "lab_AnigotoUP");
    m_lab_ClickIt = FindControl<ZoGUILabel>(this, "lab_ClickIt");
    m_pan_succeedBtn = FindControl<ZoGUIPanel>(this, "pan_succeedBtn");
    // Going by the depth-first order noted above, this is the same button as m_btn_Back, so a
    // change made through one pointer also shows through the other.
    m_btn_SucceedBack = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_Back");
    m_btn_Next = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_Next");
    m_btn_SucceedRestart = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_Restart");
    m_pan_FailureBtn = FindControl<ZoGUIPanel>(this, "pan_FailureBtn");
    m_btn_Confirm = FindControl<ZoGUIButton>(m_pan_FailureBtn, "btn_Confirm");
    // "btn_Restart" is looked up in the success group and again in the failure group, giving a
    // separate pointer for each outcome. Handlers for restarting need to be attached to both.
    m_btn_FailureRestart = FindControl<ZoGUIButton>(m_pan_FailureBtn, "btn_Restart");
    m_btn_BackSingle = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_BackSingle");
    m_btn_CpShare = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_CpShare");
    m_btn_KoShare = FindControl<ZoGUIButton>(m_pan_succeedBtn, "btn_KoShare");
    m_pic_AniShare = FindControl<ZoGUIPicture>(m_pan_succeedBtn, "pic_AniShare");
    m_pan_levelfriend = FindControl<ZoGUIPanel>(this, "pan_levelfriend");
    InitNormalGameAccountPanUIModel();
    InitWeekGameAccountPanUIModel();
    InitDailyRewardPanUIModel();
    // The four calls differ only in the record they fill and the panel they start from. A swapped
    // name would still compile and bind, but rewards would appear in the wrong panel.
    InitRewardPanUIModel(m_KoVipStagePassReward, "pan_KoVip");
    InitRewardPanUIModel(m_KoVipStageFirstPassReward, "pan_KoVipFirst");
    InitRewardPanUIModel(m_StageFirstPassReward, "pan_notKoVipFirst");
    InitRewardPanUIModel(m_StagePassReward, "pan_notKoVip");
    InitSharePanUIModel();
    // Takes the pointers out of the records as they stand now, so a record bound after this loop
    // would not have its panel hidden. Of the four reward panels just the two first-pass ones are
    // hidden here; pan_KoVip and pan_notKoVip keep the visibility the layout gave them.
    for (ZoGUIControl* hidden : {static_cast<ZoGUIControl*>(m_pan_PetAdd), static_cast<ZoGUIControl*>(m_pic_PetAnim),
                                 static_cast<ZoGUIControl*>(m_WeekGame.m_pan_keymore),
                                 static_cast<ZoGUIControl*>(m_WeekGame.m_btn_finishkeymore),
                                 static_cast<ZoGUIControl*>(m_KoVipStageFirstPassReward.m_pan),
                                 static_cast<ZoGUIControl*>(m_StageFirstPassReward.m_pan),
                                 static_cast<ZoGUIControl*>(m_DailyReward.m_pan_TaskBonus),
                                 static_cast<ZoGUIControl*>(m_NormalGame.m_Exp.m_pan_EXP)}) {
        VeyGame::SetVisibleAtOnce(hidden, false);
    }
}

void PuzzleAccountDesign::InitNormalGameAccountPanUIModel() {
    // Comes first because the failure panel is searched below pan_LevelAni. The experience step
    // comes last because it starts from the success panel, which the success step sets.
    m_NormalGame.m_pan_LevelAni = FindControl<ZoGUIPanel>(this, "pan_LevelAni");
    InitNormalGameAccountSuccessPanUIModel();
    InitNormalGameAccountFailedPanUIModel();
    InitNormalGameExpPanUIModel();
}

void PuzzleAccountDesign::InitNormalGameAccountSuccessPanUIModel() {
    NormalGameAccountSuccessPanUIModel& m = m_NormalGame.m_Success;
    m.m_pan_success = FindControl<ZoGUIPanel>(this, "pan_success");
    m.m_lab_levelnum = FindControl<ZoGUILabel>(m.m_pan_success, "lab_levelnum");
    m.m_lab_AniSuccedShine = FindControl<ZoGUILabel>(m.m_pan_success, "lab_AniSuccedShine");
    // Emptied first so that a second binding does not append to the old entries. The list then
    // holds exactly three, with a null kept for a label that was not found, so index 0 stays the
    // one-star animation and index 2 the three-star one.
    m.m_lab_AniSucceds.clear();
    for (const char* name : {"lab_AniSucced01", "lab_AniSucced02", "lab_AniSucced03"})
        m.m_lab_AniSucceds.push_back(FindControl<ZoGUILabel>(m.m_pan_success, name));
    m.m_lab_PuzzleScore = FindControl<ZoGUILabel>(m.m_pan_success, "lab_PuzzleScore");
}

void PuzzleAccountDesign::InitNormalGameAccountFailedPanUIModel() {
    NormalGameAccountFailedPanUIModel& m = m_NormalGame.m_Failed;
    // Unlike pan_success, which is searched from the window, this panel is searched below
    // pan_LevelAni.
    m.m_pan_failure = FindControl<ZoGUIPanel>(m_NormalGame.m_pan_LevelAni, "pan_failure");
    m.m_pan_levelnum = FindControl<ZoGUIPanel>(m.m_pan_failure, "pan_levelnum");
    m.m_lab_whyfailure = FindControl<ZoGUILabel>(m.m_pan_failure, "lab_whyfailure");
    m.m_lab_levelnum = FindControl<ZoGUILabel>(m.m_pan_failure, "lab_levelnum");
    m.m_lab_AniBG = FindControl<ZoGUILabel>(m.m_pan_failure, "lab_AniBG");
}

void PuzzleAccountDesign::InitNormalGameExpPanUIModel() {
    NormalGameExpPanUIModel& m = m_NormalGame.m_Exp;
    // The experience block is part of the success panel in the layout, although its record sits
    // beside m_Success and not inside it.
    m.m_pan_EXP = FindControl<ZoGUIPanel>(m_NormalGame.m_Success.m_pan_success, "pan_EXP");
    m.m_lab_EXPAdd = FindControl<ZoGUILabel>(m.m_pan_EXP, "lab_EXPAdd");
    m.m_lab_LvGetEXP = FindControl<ZoGUILabel>(m.m_pan_EXP, "lab_LvGetEXP");
    m.m_lab_LvCurLevel = FindControl<ZoGUILabel>(m.m_pan_EXP, "lab_LvCurLevel");
    m.m_pan_Ani_LvEXP = FindControl<ZoGUIPanel>(m.m_pan_EXP, "pan_Ani_LvEXP");
    m.m_PBar_LvEXP = FindControl<ZoGUIProgressBar>(m.m_pan_EXP, "PBar_LvEXP");
}

void PuzzleAccountDesign::InitWeekGameAccountPanUIModel() {
    WeekGameAccountPanUIModel& m = m_WeekGame;
    m.m_pan_WeeklyAni = FindControl<ZoGUIPanel>(this, "pan_WeeklyAni");
    // One starting point for the whole weekly record. It keeps "lab_levelnum" and "btn_BackSingle"
    // apart from the controls of the same names that the normal result and the success buttons
    // use.
    ZoGUIPanel* in = m.m_pan_WeeklyAni;
    m.m_btn_BackSingle = FindControl<ZoGUIButton>(in, "btn_BackSingle");
    m.m_picc_pass = FindControl<ZoGUIPictureCondition>(in, "picc_pass");
    m.m_pan_keymore = FindControl<ZoGUIPanel>(in, "pan_keymore");
    m.m_lab_keymore = FindControl<ZoGUILabel>(in, "lab_keymore");
    m.m_lab_getkey1 = FindControl<ZoGUILabel>(in, "lab_getkey1");
    m.m_lab_getkey2 = FindControl<ZoGUILabel>(in, "lab_getkey2");
    m.m_btn_finishkeymore = FindControl<ZoGUIButton>(in, "btn_finishkeymore");
    m.m_lab_levelnum = FindControl<ZoGUILabel>(in, "lab_levelnum");
    m.m_lab_WeeklyScore = FindControl<ZoGUILabel>(in, "lab_WeeklyScore");
    m.m_lab_getkey = FindControl<ZoGUILabel>(in, "lab_getkey");
    m.m_btn_keymore = FindControl<ZoGUIButton>(in, "btn_keymore");
    m.m_lab_AniFailure = FindControl<ZoGUILabel>(in, "lab_AniFailure");
    m.m_lab_AniSuccess1 = FindControl<ZoGUILabel>(in, "lab_AniSuccess1");
    m.m_lab_AniSuccess2 = FindControl<ZoGUILabel>(in, "lab_AniSuccess2");
    m.m_lab_AniCheat = FindControl<ZoGUILabel>(in, "lab_AniCheat");
}

void PuzzleAccountDesign::InitDailyRewardPanUIModel() {
    DailyRewardPanUIModel& m = m_DailyReward;
    m.m_pan_TaskBonus = FindControl<ZoGUIPanel>(this, "pan_TaskBonus");
    m.m_picc_Bonus = FindControl<ZoGUIPictureCondition>(m.m_pan_TaskBonus, "picc_Bonus");
    m.m_lab_Bonus = FindControl<ZoGUILabel>(m.m_pan_TaskBonus, "lab_Bonus");
    m.m_btn_Bonus = FindControl<ZoGUIButton>(m.m_pan_TaskBonus, "btn_Bonus");
    m.m_lab_Ani = FindControl<ZoGUILabel>(m.m_pan_TaskBonus, "lab_Ani");
    m.m_lab_ExplainText = FindControl<ZoGUILabel>(m.m_pan_TaskBonus, "lab_ExplainText");
}

// Fills one reward record from the named panel. With "pan_KoVipFirst", for example, m_pan becomes
// that panel and "lab_getcoin" is the one inside it, not the one in pan_KoVip. Fields are assigned
// even when the lookup fails, so a repeated binding leaves no old pointer behind.
void PuzzleAccountDesign::InitRewardPanUIModel(StageRewardPanUIModel& m, const char* panel) {
    m.m_pan = FindControl<ZoGUIPanel>(this, panel);
    m.m_lab_getcoin = FindControl<ZoGUILabel>(m.m_pan, "lab_getcoin");
    m.m_lab_VipAddNum = FindControl<ZoGUILabel>(m.m_pan, "lab_VipAddNum");
    m.m_lab_MoneyAdd = FindControl<ZoGUILabel>(m.m_pan, "lab_MoneyAdd");
    m.m_pic_ChirpyLogo = FindControl<ZoGUIPicture>(m.m_pan, "pic_ChirpyLogo");
    m.m_picc_KoVIPIcon = FindControl<ZoGUIPictureCondition>(m.m_pan, "picc_KoVIPIcon");
    m.m_lab_numFirst = FindControl<ZoGUILabel>(m.m_pan, "lab_numFirst");
    m.m_picc_First = FindControl<ZoGUIPictureCondition>(m.m_pan, "picc_First");
    m.m_pic_getcoin = FindControl<ZoGUIPicture>(m.m_pan, "pic_getcoin");
    m.m_pic_getscore = FindControl<ZoGUIPicture>(m.m_pan, "pic_getscore");
}

void PuzzleAccountDesign::InitSharePanUIModel() {
    SharePanUIModel& m = m_Share;
    m.m_pan_shareto = FindControl<ZoGUIPanel>(this, "pan_shareto");
    m.m_btn_CpFriendShare = FindControl<ZoGUIButton>(this, "btn_CpFriendShare");
    m.m_btn_CpZoneShare = FindControl<ZoGUIButton>(this, "btn_CpZoneShare");
    m.m_btn_KoFriendShare = FindControl<ZoGUIButton>(this, "btn_KoFriendShare");
    m.m_btn_LumeoShare = FindControl<ZoGUIButton>(this, "btn_LumeoShare");
    m.m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    // The photo panel is searched inside the share panel and the player's name inside the photo
    // panel, so these lines depend on the order they are in.
    m.m_pan_Photo = FindControl<ZoGUIPanel>(m.m_pan_shareto, "pan_Photo");
    m.m_lab_PlayerName = FindControl<ZoGUILabel>(m.m_pan_Photo, "lab_PlayerName");
}
