// The lobby's weekly free pet-skill panels in the whole game: the three skill grids, the free
// skill's switch on the item and PvP pages, the detail pop-up and the refusal without a weekly value.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "LobbyTestSupport.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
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
    // The lobby with a level-12 pet of a known species in front (grids 1 and 2 open, grid 3 opens
    // at 20 in the sample tables), skills 1, 2 and 8, skill 1 in grid 1 and the weekly skill 8.
    void Open(int weeklyValue) {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        auto* me = Player();
        PetSystem& pets = *me->GetPetSystem();
        auto types = std::make_unique<PkgCS::CSPetConfigListNtf>();
        types->construct();
        types->totalCount = types->typeCount = 1;
        types->types[0].petType = 101;
        pets.OnPetTypeListNtf(types.get());
        PkgCS::CSPetColConfigNtf slots{};
        slots.slotCount = 1;
        pets.OnPetColumnConfNtf(&slots);
        PkgCS::CSPetChangeNtf pet{};
        pet.pet.petId = 3;
        pet.pet.petType = 101;
        pet.pet.level = 12;
        pets.OnPetChangeNotify(&pet);
        PkgCS::CSPetColumnNtf columns{};
        columns.columnCount = 1;
        columns.columns[0].petId = 3;
        columns.columns[0].state = 2;
        pets.OnPetColumnNtf(&columns);

        PetSkillSystem& skills = *me->GetPetSkillSystem();
        auto cfg = std::make_unique<PkgCS::CSPetSkillCfgNtf>();
        cfg->construct();
        cfg->totalCount = cfg->skillCount = 3;
        const int ids[] = {1, 2, kWeeklySkill};
        for (int i = 0; i < 3; ++i) {
            cfg->skills[i].skillId = std::uint32_t(ids[i]);
            cfg->skills[i].value1 = 5;
            cfg->skills[i].value3 = std::uint32_t(i + 1);
        }
        skills.OnPetSkillCfgNtf(cfg.get());
        auto list = std::make_unique<PkgCS::CSPetSkillListNtf>();
        list->construct();
        list->totalCount = list->skillCount = 2;
        list->skills[0].skillId = 1;
        list->skills[0].skillLevel = 4;
        list->skills[1].skillId = 2;
        list->skills[1].skillLevel = 2;
        skills.OnPetSkillListNtf(list.get());
        PkgCS::CSPetSkillGridListNtf grids{};
        grids.gridCount = 3;
        for (int i = 0; i < 3; ++i) grids.grids[i].gridId = std::uint32_t(i + 1);
        grids.grids[0].skillId = 1;
        skills.OnPetSkillGridListNtf(&grids);
        PkgCS::weekfreefullskilldata week{};
        week.skillId = kWeeklySkill;
        week.value3 = std::uint32_t(weeklyValue);
        skills.SetWeekFreeSkillInfo(week);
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
    EXPECT_EQ("4", TextOf(first.petLv));
    EXPECT_FALSE(Visible(second.skill)) << "grid 2 open and empty";
    EXPECT_TRUE(Visible(second.noLearn));
    EXPECT_FALSE(Visible(second.lockLv));
    EXPECT_TRUE(Visible(third.lockLv)) << "grid 3 closed";
    EXPECT_EQ("20", TextOf(third.lockLv));
    EXPECT_FALSE(Visible(third.noLearn));
    // The weekly skill's picture on both pages.
    EXPECT_EQ(2u, Panel().mPve.freeSkill->mIndex);
    EXPECT_EQ(2u, Panel().mPvp.freeSkill->mIndex);
}

TEST_F(LobbyFreeSkillTest, OneBoxChecksBothAndUncheckingEitherClearsTheMark) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    Check(Panel().mPvp.checkBox, true);
    EXPECT_TRUE(Panel().mPve.checkBox->mChecked) << "both follow";
    const std::int32_t slot = Player()->GetPetSkillSystem()->mWeekSlot;
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 3);
    const PveFreeSkillSlotUIModel& grid = Panel().mPve.slots[std::size_t(slot)];
    EXPECT_TRUE(Visible(grid.bottom)) << "the free-skill mark";
    EXPECT_EQ("5", TextOf(grid.petLv)) << "at its top level";
    EXPECT_TRUE(Visible(grid.aniChange)) << "the change animation over the slot";
    Check(Panel().mPve.checkBox, false);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    EXPECT_EQ(-1, Player()->GetPetSkillSystem()->mWeekSlot);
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
    const std::int32_t slot = Player()->GetPetSkillSystem()->mWeekSlot;
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mPve.intro));
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mDetail.confirm));
    EXPECT_EQ(slot, Player()->GetPetSkillSystem()->mWeekSlot);
    EXPECT_TRUE(Panel().mPve.checkBox->mChecked);
    // The skill-page shortcut posts its event.
    ClearEvents();
    EXPECT_TRUE(Panel().CheckButtonClick(Panel().mPve.gotoSkill));
    Frames(1);
    EXPECT_FALSE(HeardOf({FreeSkillController::kEventGotoSkill}).empty());
    EXPECT_FALSE(Panel().CheckButtonClick(Lobby().m_btn_more));
}

TEST_F(LobbyFreeSkillTest, AWeeklyValueOfZeroIsRefused) {
    Open(0);
    Check(Panel().mPve.checkBox, false);
    const std::size_t before = Boxes().size();
    Check(Panel().mPve.checkBox, true);
    ASSERT_EQ(before + 1, Boxes().size());
    EXPECT_EQ(Text(FreeSkillController::kTextNoFreeSkill), Boxes().back().texts[0]);
    EXPECT_FALSE(Panel().mPve.checkBox->mChecked);
    EXPECT_FALSE(Panel().mPvp.checkBox->mChecked);
    // The weekly skill and its value 0 are still shown.
    EXPECT_EQ(2u, Panel().mPve.freeSkill->mIndex);
}

TEST_F(LobbyFreeSkillTest, ALeadingPetOfAnUnknownSpeciesLeavesThePanel) {
    Open(3);
    Check(Panel().mPve.checkBox, false);
    PkgCS::CSPetChangeNtf pet{};
    pet.pet.petId = 3;
    pet.pet.petType = 999;
    pet.pet.level = 30;
    Player()->GetPetSystem()->OnPetChangeNotify(&pet);
    const bool locked = Visible(Panel().mPve.slots[2].lockLv);
    Panel().RefreshFreeSkillUI();
    EXPECT_EQ(locked, Visible(Panel().mPve.slots[2].lockLv)) << "nothing redrawn";
}

}  // namespace
}  // namespace FreeSkill
}  // namespace LobbyTest
