// The lobby's weekly free pet-skill panels in the whole game: the three skill grids, the free
// skill's switch on the item and PvP pages, the detail pop-up and the refusal without a weekly value.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "FakePackages.h"
#include "FreeSkillController.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIToggle.h"

namespace LobbyTest {
namespace FreeSkill {
namespace {

using namespace VeyGame;

constexpr int kWeeklySkill = 8;

class LobbyFreeSkillTest : public LobbyScene {
protected:
    // The lobby with the sample player's pets from the server: a level-12 pet of a known species
    // in front (grids 1 and 2 open, grid 3 opens at 20 in the sample tables), skills 1, 2 and 8,
    // skill 1 in grid 1, and the weekly skill 8 with the weekly value given.
    void Open(std::uint32_t weeklyValue) {
        ASSERT_EQ(kWeeklySkill, static_cast<int>(Sample().weeklySkill));
        Sample().weeklySkillValue = weeklyValue;
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        Frames(2);
        ASSERT_NE(nullptr, Lobby().mFreeSkill);
    }
    FreeSkillController& Panel() const { return *Lobby().mFreeSkill; }
    static bool Visible(const ZoGUIControl* c) { return c != nullptr && c->mVisible; }
    static std::string TextOf(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "<none>"; }
    // A change of a check box as the toolkit reports it to the lobby.
    void Check(ZoGUICheckBox* box, bool on) {
        ASSERT_NE(nullptr, box);
        box->SetChecked(on, true);
    }
};

TEST_F(LobbyFreeSkillTest, TwoOpenGridsAndOneOpeningAtLevelTwenty) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    Panel().RefreshFreeSkillUI();
    const PveFreeSkillSlotUIModel& first = Panel().mPve.slots[0];
    const PveFreeSkillSlotUIModel& second = Panel().mPve.slots[1];
    const PveFreeSkillSlotUIModel& third = Panel().mPve.slots[2];
    EXPECT_TRUE(Visible(first.skill)) << "skill 1 in grid 1";
    EXPECT_EQ(0u, first.skill->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(first.skill, kIconSkillRowSecondWind)) << "drawn as what it is";
    EXPECT_EQ("4", TextOf(first.petLv));
    EXPECT_FALSE(Visible(second.skill)) << "grid 2 open and empty";
    EXPECT_TRUE(Visible(second.noLearn));
    EXPECT_TRUE(PageTest::ShowsIcon(second.noLearn, kIconSkillRowEmpty)) << "an empty socket";
    EXPECT_FALSE(Visible(second.lockLv));
    EXPECT_TRUE(Visible(third.lockLv)) << "grid 3 closed";
    EXPECT_EQ("20", TextOf(third.lockLv));
    EXPECT_FALSE(Visible(third.noLearn));
    // A closed grid shows a locked skill's badge, and the level that opens it beside it where an open
    // grid's skill level stands, not over it.
    ASSERT_TRUE(Visible(third.lockLvPanel));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(third.lockLvPanel, "pic_lockBadge"),
                                    kIconSkillRowLocked));
    EXPECT_LE(third.lockLvPanel->GetOwnRealRTAbs().right, third.lockLv->GetOwnRealRTAbs().left);
    EXPECT_EQ(first.petLv->GetOwnRealRTAbs().left - first.skill->GetOwnRealRTAbs().left,
              third.lockLv->GetOwnRealRTAbs().left - third.lockLvPanel->GetOwnRealRTAbs().left);
    // The change animation plays behind a grid's skill (siblings listed first are drawn over the later).
    for (const PveFreeSkillSlotUIModel* slot : {&first, &second, &third}) {
        ASSERT_EQ(slot->skill->mParent, slot->aniChange->mParent);
        const auto& siblings = slot->skill->mParent->mChildren;
        EXPECT_LT(std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), slot->skill)),
                  std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), slot->aniChange)));
    }
    // The weekly skill's picture on both pages.
    EXPECT_EQ(2u, Panel().mPve.freeSkill->mIndex);
    EXPECT_EQ(2u, Panel().mPvp.freeSkill->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(Panel().mPve.freeSkill, kIconSkillSlowTime));
    EXPECT_TRUE(PageTest::ShowsIcon(Panel().mPvp.freeSkill, kIconSkillSlowTime));
    // The grids on the item page: a skill, an empty socket and a socket with a padlock.
    PageTest::Tap(Lobby().mPages[0].start);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Visible(second.noLearn));
    EXPECT_TRUE(Visible(third.lockLvPanel));
    EXPECT_TRUE(Snapshot("lobby-free-skill"));
}

TEST_F(LobbyFreeSkillTest, OneBoxChecksBothAndUncheckingEitherClearsTheMark) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    Check(Panel().mPvp.checkBox, true);
    EXPECT_TRUE(Panel().mPve.checkBox->mChecked) << "both follow";
    const std::int32_t slot = VeyGame::SignedInPlayer()->GetPetSkillSystem()->mWeekSlot;
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 3);
    const PveFreeSkillSlotUIModel& grid = Panel().mPve.slots[std::size_t(slot)];
    EXPECT_TRUE(Visible(grid.bottom)) << "the free-skill mark";
    // The mark is the item slots' FREE tag at its size, drawn over the skill (siblings listed first are
    // drawn over the later).
    EXPECT_TRUE(PageTest::ShowsIcon(grid.bottom, kIconSlotFree));
    const auto& siblings = grid.skill->mParent->mChildren;
    EXPECT_LT(std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), grid.bottom)),
              std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), grid.skill)));
    EXPECT_EQ("5", TextOf(grid.petLv)) << "at its top level";
    EXPECT_TRUE(Visible(grid.aniChange)) << "the change animation over the slot";
    // Once it has played, the change animation leaves no square of its own behind over the slot.
    EXPECT_FALSE(grid.aniChange->mDrawColor);
    EXPECT_TRUE(grid.aniChange->mBackFrames.empty());
    PageTest::Tap(Lobby().mPages[0].start);
    ASSERT_TRUE(Settle());
    Frames(30);
    EXPECT_TRUE(Snapshot("lobby-free-skill-on"));
    Check(Panel().mPve.checkBox, false);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetPetSkillSystem()->mWeekSlot);
    EXPECT_FALSE(Visible(grid.bottom));
}

TEST_F(LobbyFreeSkillTest, TheDetailConfirmSwitchesOnOnlyWhenBothWereOff) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mPvp.intro));
    EXPECT_TRUE(Visible(Panel().mDetail.root));
    EXPECT_EQ("Lv.5", TextOf(Panel().mDetail.level));
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mDetail.confirm));
    EXPECT_FALSE(Visible(Panel().mDetail.root));
    EXPECT_TRUE(Panel().mPve.checkBox->mChecked);
    EXPECT_TRUE(Panel().mPvp.checkBox->mChecked);
    // Already on: the confirm only closes the pop-up.
    const std::int32_t slot = VeyGame::SignedInPlayer()->GetPetSkillSystem()->mWeekSlot;
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mPve.intro));
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mDetail.confirm));
    EXPECT_EQ(slot, VeyGame::SignedInPlayer()->GetPetSkillSystem()->mWeekSlot);
    EXPECT_TRUE(Panel().mPve.checkBox->mChecked);
    // The skill-page shortcut posts its event.
    ClearEvents();
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mPve.gotoSkill));
    Frames(1);
    EXPECT_FALSE(HeardOf({GameEvent_GotoPetSkill}).empty());
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_FALSE(Panel().CheckButtonClick(LobbyShown(Lobby()).btn_more));
}

TEST_F(LobbyFreeSkillTest, AWeeklyValueOfZeroIsRefused) {
    Open(0);
    Check(Panel().mPve.checkBox, false);
    const std::size_t before = Boxes().size();
    Check(Panel().mPve.checkBox, true);
    ASSERT_EQ(before + 1, Boxes().size());
    EXPECT_EQ(Text(kTextNoFreeSkill), Boxes().back().texts[0]);
    EXPECT_FALSE(Panel().mPve.checkBox->mChecked);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    // The weekly skill and its value 0 are still shown.
    EXPECT_EQ(2u, Panel().mPve.freeSkill->mIndex);
}

TEST_F(LobbyFreeSkillTest, ALeadingPetOfAnUnknownSpeciesLeavesThePanel) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    Server().Send(FakePackages::Package(648, 0, "", [](PkgCS::CSPKGBody& body) {
        body.CSPetChangeNtf.pet.petId = 3;
        body.CSPetChangeNtf.pet.petType = 999;
        body.CSPetChangeNtf.pet.level = 30;
    }));
    Frames(2);
    ASSERT_NE(nullptr, VeyGame::SignedInPlayer()->GetPetSystem()->FindPetInfo(3));
    ASSERT_EQ(999, VeyGame::SignedInPlayer()->GetPetSystem()->FindPetInfo(3)->typeId) << "the change arrived";
    const bool locked = Visible(Panel().mPve.slots[2].lockLv);
    Panel().RefreshFreeSkillUI();
    EXPECT_EQ(locked, Visible(Panel().mPve.slots[2].lockLv)) << "nothing redrawn";
}

}  // namespace
}  // namespace FreeSkill
}  // namespace LobbyTest
