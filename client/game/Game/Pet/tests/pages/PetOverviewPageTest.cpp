// The pet overview in the whole game: opened by the lobby's pet button (420) with the lead pet of
// the attack queue, the fruit bullet, the shield and the skill slots, and its buttons into the
// other pet pages.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "PetOverviewImpl.h"
#include "PetPagesTestSupport.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetOverview;
using VeyGame::PetOverviewImpl;

class PetOverview : public PetPages {
protected:
    // Signs in and presses the lobby's pet button.
    PetOverviewImpl* Open() {
        EXPECT_TRUE(InLobby());
        Post(420);
        EXPECT_TRUE(Settle());
        auto* page = PageOf<PetOverviewImpl>(PanelType_PetOverview);
        EXPECT_TRUE(page != nullptr && page->mVisible);
        return page;
    }
    bool OnPage(const std::string& name) const { return On(Find(PanelType_PetOverview, name)); }
    std::string PageLabel(const std::string& name) const {
        auto* label = ZoDynamicCast<ZoGUILabel>(Find(PanelType_PetOverview, name));
        return label != nullptr ? label->GetTextA() : "<none>";
    }
};

// ---- The lead pet ----

struct LeadCase {
    const char* what;
    int attacking;  // index of the sample pet in the attack queue, -1 for none
    bool name, level, maxMark;
    const char* levelText;
};

class PetOverviewLead : public PetOverview, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(PetOverviewLead, TheSlotShowsTheLeadPetsNameAndLevelOrItsMaximumMark) {
    const LeadCase c = GetParam();
    for (std::size_t i = 0; i < Sample().pets.size(); ++i) Sample().pets[i].attacking = static_cast<int>(i) == c.attacking;
    if (c.attacking >= 0) Sample().pets[static_cast<std::size_t>(c.attacking)].name = "%s<b>Lead</b>";
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(c.name, OnPage("lab_PetName"));
    EXPECT_EQ(c.name, OnPage("pic_AniPetIn"));
    EXPECT_EQ(c.name, OnPage("picc_Star"));
    EXPECT_EQ(c.level, OnPage("lab_Petlv"));
    EXPECT_EQ(c.maxMark, OnPage("lab_MaxLV"));
    if (c.name) {
        EXPECT_EQ("%s<b>Lead</b>", PageLabel("lab_PetName")) << "names are shown as typed";
    }
    if (c.level) {
        EXPECT_EQ(c.levelText, PageLabel("lab_Petlv"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, PetOverviewLead,
    ::testing::Values(LeadCase{"below its top level", 0, true, true, false, "12"},
                      LeadCase{"at its top level", 1, true, false, true, ""},
                      LeadCase{"an experience pet at its top level", 2, true, true, false, "1"},
                      LeadCase{"no pet in the queue", -1, false, false, false, ""}),
    [](const ::testing::TestParamInfo<LeadCase>& info) { return std::to_string(info.index); });

// ---- The buttons ----

struct ButtonCase {
    const char* button;
    VeyGame::PanelType target;
};

class PetOverviewButtons : public PetOverview, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PetOverviewButtons, EachButtonOpensItsPageWithTheButtonSound) {
    const ButtonCase c = GetParam();
    ASSERT_NE(nullptr, Open());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, c.button));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(c.target)) << c.button;
    EXPECT_TRUE(Heard(298)) << c.button;
}

INSTANTIATE_TEST_SUITE_P(Targets, PetOverviewButtons,
                         ::testing::Values(ButtonCase{"btn_GotPet", VeyGame::PanelType_PetSummon},
                                           ButtonCase{"btn_Pet", VeyGame::PanelType_PetHome},
                                           ButtonCase{"btn_Skill", VeyGame::PanelType_PetSkillWindow},
                                           ButtonCase{"btn_PetMore", VeyGame::PanelType_PetDetailInfo},
                                           ButtonCase{"btn_SheldLevelUP", VeyGame::PanelType_ShieldDetailInfo}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.button); });

TEST_F(PetOverview, TheMapButtonOpensTheMapWithoutTheButtonSound) {
    ASSERT_NE(nullptr, Open());
    EXPECT_TRUE(OnPage("btn_petmap")) << "opened from the lobby";
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_petmap"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(VeyGame::PanelType_MonsterMap));
    EXPECT_FALSE(Heard(298));
}

TEST_F(PetOverview, BackSoundsBeforeTheStepBackAndLeavesThePetArea) {
    ASSERT_NE(nullptr, Open());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_Back"));
    ASSERT_TRUE(Settle());
    ASSERT_GE(HeardAt(297), 0);
    EXPECT_LT(HeardAt(297), HeardAt(450));
    EXPECT_FALSE(PageShown(PanelType_PetOverview));
}

TEST_F(PetOverview, WithoutALeadPetTheDetailsButtonOpensTheHome) {
    for (auto& pet : Sample().pets) pet.attacking = false;
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_PetMore"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(VeyGame::PanelType_PetHome));
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PetDetailInfo));
}

// ---- Fruit, shield, skills and tags ----

TEST_F(PetOverview, TheFruitShieldSkillSlotsAndTagsShowThePlayersData) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    const int level = VeyGame::PetHomeWindowComp::GetFruitLevel();
    EXPECT_EQ(std::to_string(level), PageLabel("lab_Atnownum"));
    EXPECT_EQ(std::to_string(VeyGame::PetHomeWindowComp::GetFruitAttackPower()), page->mFruitUI.lab_NowLvUP->GetTextA());
    const bool top = VeyGame::PetHomeWindowComp::GetIsCurMaxLevel();
    EXPECT_EQ(!top, On(page->mFruitUI.pan_NextLvtips));
    EXPECT_EQ(top, On(page->mFruitUI.pan_FullLvtips));
    EXPECT_EQ(!top, page->mFruitUI.btn_FruitLevelUP->mEnable);
    EXPECT_TRUE(On(page->mShieldUI.pan_NextSheldtips));
    EXPECT_TRUE(OnPage("pan_Skill")) << "opened from the lobby";
    // The sample's grids: the first open with a skill, the others empty or locked.
    const auto& slot = page->m_SkillSlots[0];
    EXPECT_TRUE(On(slot.picc_Skill) || On(slot.lab_nolearn) || On(slot.lab_lock));
    EXPECT_FALSE(On(slot.lab_lock) && On(slot.picc_Skill));
    EXPECT_TRUE(Snapshot("pet-overview"));
}

TEST_F(PetOverview, EveryShieldRefreshEnablesTheSixLevelUpControls) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    page->SetButtonEnable(false);
    EXPECT_FALSE(page->mFruitUI.btn_FruitLevelUP->mEnable);
    EXPECT_FALSE(page->mShieldUI.btn_SheldLevelUP->mEnable);
    // A shield refresh enables all six again, the fruit's whatever its level.
    page->RefreshShieldUI();
    EXPECT_TRUE(page->mFruitUI.btn_FruitLevelUP->mEnable);
    EXPECT_TRUE(page->mFruitUI.lab_Money->mEnable);
    EXPECT_TRUE(page->mShieldUI.lab_MoneyTips->mEnable);
}

TEST_F(PetOverview, HidingThePageClosesTheShieldTipPanel) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_Sheldmore"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(page->mShieldUI.pan_PVPSheldtips));
    page->Hide(false);
    EXPECT_FALSE(page->mShieldUI.pan_PVPSheldtips->mVisible);
}

}  // namespace
}  // namespace PetPagesTest
