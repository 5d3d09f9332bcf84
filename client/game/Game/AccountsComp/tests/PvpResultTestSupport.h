#pragma once

// The PvP result page in the whole game: the lobby (or the round result) owning it, the rival a
// sample friend, and the challenge or live match as the PvP pages leave them.
#include <string>

#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameNetHandlerChallenge.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PvpPageSteps.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "ZoGUILabel.h"

namespace PvpResultTest {

class PvpPage : public TimedResultTest::ResultScene {
protected:
    void SetUp() override {
        ResultScene::SetUp();
        mKeptPlatform = VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform;
        mKeptShareEnabled = VeyGame::CvPlatformUtil::GetIns()->mShareEnabled;
    }
    void TearDown() override {
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = mKeptPlatform;
        VeyGame::CvPlatformUtil::GetIns()->mShareEnabled = mKeptShareEnabled;
        ResultScene::TearDown();
    }
    ::testing::AssertionResult InLobby() {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        return EnterWorld(VeyGame::LOAD_MAINWINDOW);
    }
    static VeyGame::PVPScoreAccountsImpl* Page() { return PvpResultPage(); }
    std::string Rival() { return Sample().friends.front().openId; }
    // The PvP lists as the lobby asks for them, and the first PvP rank page, where the rival
    // stands (the lists bring the page that holds the player); succeeds once the rival is known.
    ::testing::AssertionResult AskPvpRanks() {
        dynamic_cast<VeyGame::MainWindowComp&>(*Page()->mMainWindowComp).ReqPvpServerInfo();
        PageTest::AskFirstPvpRankPage();
        if (!FramesUntil([this] { return VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(Rival()) != nullptr; }, 200))
            return ::testing::AssertionFailure() << "no PvP ranks";
        return ::testing::AssertionSuccess();
    }
    // The player's challenge of kind 1 (answering the rival's) or 0 (starting one against him).
    void PendingChallenge(std::int32_t kind) {
        VeyGame::LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
        pending.kind = kind;
        pending.openId = Rival();
    }
    void LiveMatch() {
        VeyGame::MatchSystem* match = VeyGame::SignedInPlayer()->GetMatchSystem();
        match->mBetState = 0;
        match->mChosenType = 1;
        match->GetRival().openId = Rival();
    }
    // Whether the control of that name inside screen and all its parents up to the page show.
    bool ShownIn(ZoGUIControl* screen, const char* name) {
        ZoGUIControl* control = VeyGame::FindControl<ZoGUIControl>(screen, name);
        for (; control != nullptr; control = control->mParent) {
            if (!control->mVisible) return false;
            if (control == Page()) return true;
        }
        return false;
    }
    std::string LabelIn(ZoGUIControl* screen, const char* name) {
        auto* label = VeyGame::FindControl<ZoGUILabel>(screen, name);
        return label != nullptr ? label->GetTextA() : std::string();
    }
    static void Platform(std::int32_t kind) { VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = kind; }

private:
    std::int32_t mKeptPlatform = 0;
    bool mKeptShareEnabled = false;
};

}  // namespace PvpResultTest
