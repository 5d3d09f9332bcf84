#pragma once

// The stage start's pages in the whole game: the sample player in level mode, a stage's card opened
// from the scroll map as a player opens it, the item page from the card, and the stage summaries a
// test needs written into the level world as the server's summary push writes them.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "ControlLookup.h"
#include "LevelModeTestSupport.h"
#include "LevelbeginBinder.h"
#include "LeveltoolsBinder.h"
#include "PageTouch.h"
#include "PuzzleDetailImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

namespace LevelModeTest {

struct StartCondition {
    std::uint16_t type;
    std::uint32_t first;
    std::uint32_t second;
};

class StartPages : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
    }
    VeyGame::PuzzleDetailImpl* Card() const { return mComp->mDetail; }
    VeyGame::PuzzlePropImpl* Items() const { return mComp->mProp; }
    // The item page's controls as its description names them; OpenItems asserts that they bind, so
    // that a missing control stops a test by its name.
    VeyGame::LeveltoolsBinder ItemsUi() const {
        VeyGame::LeveltoolsBinder ui;
        EXPECT_TRUE(PageTest::Binds(ui, Items()));
        return ui;
    }

    // The summary of a normal stage as the server's push (1217) gives it.
    static void SetSummary(int stage, const std::vector<StartCondition>& conditions, std::uint8_t boardType = 0,
                           std::uint32_t bossId = 0, bool guide = false) {
        PkgCS::CSStageGetSimpleInfoNtf ntf{};
        ntf.actId = 0;
        ntf.stagesCount = 1;
        PkgCS::StageSimpleInfo& info = ntf.stages[0];
        info.stageId = static_cast<std::uint16_t>(stage);
        info.value1 = guide ? 1 : 0;
        info.value2 = bossId;
        info.value3 = boardType;
        info.conditions.conditionsCount = static_cast<std::uint16_t>(conditions.size());
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            info.conditions.conditions[i].type = conditions[i].type;
            info.conditions.conditions[i].value1 = conditions[i].first;
            info.conditions.conditions[i].value2 = conditions[i].second;
        }
        VeyGame::SignedInPlayer()->GetPuzzleSystem().OnStageSimpleInfoNtf(&ntf);
    }

    // Taps a stage on the scroll map and lets the card come up with its ranking.
    ::testing::AssertionResult OpenCard(int stage) {
        VeyGame::StageUI* ui = nullptr;
        if (mComp->mScrollMap != nullptr) {
            for (auto& map : mComp->mScrollMap->GetSmallMapUIs()) {
                auto found = map.second.m_StageUIs.find(stage);
                if (found != map.second.m_StageUIs.end()) ui = &found->second;
            }
        }
        if (ui == nullptr) return ::testing::AssertionFailure() << "stage " << stage << " is not on the scroll map";
        if (auto touchable = PageTest::Touchable(ui->m_btn_puzzleft, "the stage"); !touchable) return touchable;
        PageTest::Tap(ui->m_btn_puzzleft);
        Frames(3);
        if (mComp->mCurWndType != VeyGame::PuzzleWindowComp::kWndDetail) {
            return ::testing::AssertionFailure() << "no card, window " << mComp->mCurWndType;
        }
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<VeyGame::LevelbeginBinder>(Card());
    }
    // The card's start, and the item page settled.
    ::testing::AssertionResult OpenItems(int stage) {
        if (auto card = OpenCard(stage); !card) return card;
        if (auto start = Press("btn_start"); !start) return start;
        Frames(2);
        if (mComp->mCurWndType != VeyGame::PuzzleWindowComp::kWndProp) {
            return ::testing::AssertionFailure() << "no item page, window " << mComp->mCurWndType;
        }
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<VeyGame::LeveltoolsBinder>(Items());
    }
};

}  // namespace LevelModeTest

namespace LevelModeTest {

// Whether a control and every parent up to its window are visible.
inline bool On(const ZoGUIControl* control) {
    if (control == nullptr) return false;
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mVisible) return false;
    }
    return true;
}

inline std::string TextOfLabel(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "<none>"; }

}  // namespace LevelModeTest
