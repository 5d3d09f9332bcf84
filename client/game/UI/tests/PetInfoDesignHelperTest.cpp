/*
 * Drives the helper that fills a pet profile block, against a page loaded from a sample layout.
 * Each test starts from a player installed in the network handler, whose pet and skill systems
 * were fed server-style notices: species first, then level rows, skill pictures and slots. A test
 * adds an equipped pet, grids or another player's record, asks for a refresh, and reads the result
 * back from the controls bound in the template. The helper works through pointers to that
 * template, so binding comes before any refresh.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "PetInfoDesignHelper.h"
#include "PetInfoDesignTemplate.h"
#include "PetPictureFrames.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace {

using VeyGame::PetInfoDesignHelper;

// The pet block's controls of the hand-written pet panel, by name (the bonus texts and bars below
// their own panels), with the rename button and the medal list.
void BindPetBlock(VeyGame::PetInfoDesignTemplate& t, ZoGUIControl* root) {
    // The lookup calls through the parent pointer, so pan_Money and pan_Score have to be found
    // before the controls below them are asked for. Keep each panel's line above its children's.
    auto find = [](ZoGUIControl* parent, const std::string& name) { return parent->RecChildByName(name); };
    t.pan_petmap = ZoDynamicCast<ZoGUIPanel>(find(root, "pan_petmap"));
    t.pan_Money = ZoDynamicCast<ZoGUIPanel>(find(root, "pan_Money"));
    t.lab_MoneyUP = ZoDynamicCast<ZoGUILabel>(find(t.pan_Money, "lab_MoneyUP"));
    t.PB_MoneyPro = ZoDynamicCast<ZoGUIProgressBar>(find(t.pan_Money, "PB_MoneyPro"));
    t.pan_Score = ZoDynamicCast<ZoGUIPanel>(find(root, "pan_Score"));
    t.lab_ScoreUP = ZoDynamicCast<ZoGUILabel>(find(t.pan_Score, "lab_ScoreUP"));
    t.PB_ScorePro = ZoDynamicCast<ZoGUIProgressBar>(find(t.pan_Score, "PB_ScorePro"));
    t.lab_PetName = ZoDynamicCast<ZoGUILabel>(find(root, "lab_PetName"));
    t.pic_pethead = ZoDynamicCast<ZoGUIPicture>(find(root, "pic_pethead"));
    t.lab_Attack = ZoDynamicCast<ZoGUILabel>(find(root, "lab_Attack"));
    t.lab_petmapnum = ZoDynamicCast<ZoGUILabel>(find(root, "lab_petmapnum"));
    t.picc_Star = ZoDynamicCast<ZoGUIPictureCondition>(find(root, "picc_Star"));
    t.lab_MaxLV = ZoDynamicCast<ZoGUILabel>(find(root, "lab_MaxLV"));
    t.btn_PetNameChange = ZoDynamicCast<ZoGUIButton>(find(root, "btn_PetNameChange"));
    t.list_medal = ZoDynamicCast<ZoGUIListBoxCol>(find(root, "list_medal"));
    for (int i = 0; i < 3; ++i) {
        // The layout counts these pictures from 1 and the array from 0: picc_Skill1 lands in
        // picc_Skill[0].
        t.picc_Skill[i] = ZoDynamicCast<ZoGUIPictureCondition>(find(root, "picc_Skill" + std::to_string(i + 1)));
    }
}

// Gives each test one player, one species and one bound page. The expected texts, indexes and
// progress values in the tests are worked out from the numbers in SetUp, so changing a row there
// changes them too.
class PetInfoDesignHelperTest : public PhoneScene {
protected:
    static constexpr VeyGame::PetTypeID kType = 7;

    void SetUp() override {
        PhoneScene::SetUp();
        mPage = ZoGUIDesktop::sInstance->AddWindowFromFile(VEYGAME_TESTDATA_DIR "/gameui/PetPanel.zoLayout");
        ASSERT_NE(nullptr, mPage);
        BindPetBlock(mTemplate, mPage);
        mHelper.SetTemplate(&mTemplate);
        mPlayer = new VeyGame::Player();
        mPlayer->SetOpenId("me000001");
        // The own profile reads the player's own entry among the friends' rank entries.
        VeyGame::LocalPlayerInfo me;
        // The same id as SetOpenId above. The refreshes of the own profile pass it again, so the
        // three have to agree.
        me.openId = "me000001";
        mPlayer->AddFriend(me);
        mPets = mPlayer->GetPetSystem();
        mSkills = mPlayer->GetPetSkillSystem();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        // Species 7: top level 5, three stars, attack 110 + 10 a level; bonuses in tenths per level.
        PkgCS::CSPetConfigListNtf species{};
        species.totalCount = species.typeCount = 1;
        species.types[0].petType = kType;
        species.types[0].attackPower = 110;
        // Growth counts from the first level: the tests expect 120 at level 2, which is 110 plus
        // one step of 10.
        species.types[0].attackGrow = 10;
        species.types[0].value4 = 5;
        species.types[0].starLevel = 3;
        // Chooses the portrait: the refresh is expected to show Pet_3_Normal_Frame for this
        // species.
        species.types[0].value7 = 3;
        mPets->OnPetTypeListNtf(&species);
        // Levels (level, score bonus, gold bonus).
        const int rows[][3] = {{2, 15, 20}, {4, 30, 35}, {5, 30, 40}};
        PkgCS::CSPetLevelConfigListNtf levels{};
        levels.totalCount = levels.rowCount = 3;
        for (int i = 0; i < 3; ++i) {
            levels.rows[i].level = std::uint16_t(rows[i][0]);
            levels.rows[i].scoreAdd = std::uint16_t(rows[i][1]);
            levels.rows[i].moneyAdd = std::uint16_t(rows[i][2]);
        }
        mPets->OnPetTypeLevelConfigNtf(&levels);
        // Skills 101 to 103 whose pictures are 2 to 4.
        PkgCS::CSPetSkillCfgNtf skills{};
        skills.totalCount = skills.skillCount = 3;
        for (int id = 1; id <= 3; ++id) {
            skills.skills[id - 1].skillId = std::uint32_t(100 + id);
            // The skill pictures count from 1 here and from 0 in the control: skill 101 gets 2 and
            // is expected at mIndex 1.
            skills.skills[id - 1].value3 = std::uint32_t(id + 1);
        }
        mSkills->OnPetSkillCfgNtf(&skills);
        // One attack-queue slot.
        PkgCS::CSPetColConfigNtf slots{};
        slots.slotCount = 1;
        mPets->OnPetColumnConfNtf(&slots);
    }
    void TearDown() override {
        // The handler was given this test's player in SetUp, so it is released before the scene
        // goes down and the next SetUp sets a fresh player.
        VeyGame::GameNetHandler::Release();
        PhoneScene::TearDown();
    }
    // Takes two notices: the first makes the pet known under id 9, the second puts that id into
    // the one slot SetUp configured. Calling it again resends the same id with another level,
    // which is how the max-level cases change the pet.
    void EquipOwnPet(int level) {
        PkgCS::CSPetChangeNtf pet{};
        pet.pet.petId = 9;
        pet.pet.petType = kType;
        pet.pet.level = std::uint16_t(level);
        std::strcpy(pet.pet.name, "Sparky");
        mPets->OnPetChangeNotify(&pet);
        PkgCS::CSPetColumnNtf columns{};
        columns.columnCount = 1;
        columns.columns[0].petId = 9;
        columns.columns[0].state = 2;
        mPets->OnPetColumnNtf(&columns);
    }
    // The player's skill grids 1 to 3 holding these skills (0: none).
    void Grids(const std::vector<std::uint32_t>& skills) {
        PkgCS::CSPetSkillGridListNtf grids{};
        grids.gridCount = std::uint16_t(skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            // Grid ids start at 1, so the first skill in the list goes to grid 1 and its picture
            // is picc_Skill[0].
            grids.grids[i].gridId = std::uint32_t(i + 1);
            grids.grids[i].skillId = skills[i];
        }
        mSkills->OnPetSkillGridListNtf(&grids);
    }
    // Another player with a ranked pet of species 7 at level 2 and the given skills.
    VeyGame::LocalPlayerInfo Other(const std::string& openId, std::vector<std::uint32_t> skills) {
        VeyGame::LocalPlayerInfo info;
        info.openId = openId;
        PkgCS::RankPetInfo pet{};
        pet.petType = kType;
        pet.level = 2;
        std::strcpy(pet.name, "Nibbles");
        info.rankPets.push_back(pet);
        for (std::uint32_t id : skills) {
            PkgCS::RankPetSkillInfo skill{};
            skill.skillId = id;
            info.rankPetSkills.push_back(skill);
        }
        return info;
    }
    static std::string Tr(int id) { return VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }
    template <class T = ZoGUIControl>
    T* Find(const char* name) {
        // Null both when no control has the name and when it is of another class.
        return ZoDynamicCast<T>(mPage->RecChildByName(name));
    }
    // The position is stored relative to the space the control accepts, so it is resolved to real
    // units before the tests compare it.
    static float Y(const ZoGUIControl* c) { return c->mRenderPT.ToReal(c->mAcceptPTLS).y; }
    static float H(const ZoGUIControl* c) { return c->mRenderSZ.ToReal(c->mAcceptSZLS).y; }

    ZoGUIWindow* mPage = nullptr;
    // Holds plain pointers to the page's controls, and mHelper is given its address. It is
    // declared ahead of mHelper, so it is destroyed after it.
    VeyGame::PetInfoDesignTemplate mTemplate;
    PetInfoDesignHelper mHelper;
    VeyGame::Player* mPlayer = nullptr;
    VeyGame::PetSystem* mPets = nullptr;
    VeyGame::PetSkillSystem* mSkills = nullptr;
};

TEST_F(PetInfoDesignHelperTest, OwnPetWithDecimalAndWholeBonuses) {
    EquipOwnPet(2);
    Grids({101, 0, 103});
    mHelper.RefreshPetInfo(true, "me000001", VeyGame::kUIStatusFriendRank);
    // An empty prefix would let a bare number pass the two checks below.
    ASSERT_FALSE(Tr(VeyGame::kTextScorePlus).empty());
    EXPECT_EQ(Tr(VeyGame::kTextScorePlus) + "1.5", mTemplate.lab_ScoreUP->GetTextA());
    // A whole number of units drops its decimal: 20 tenths reads "2", while 15 reads "1.5".
    EXPECT_EQ(Tr(VeyGame::kTextGoldPlus) + "2", mTemplate.lab_MoneyUP->GetTextA());
    EXPECT_FLOAT_EQ(0.5f, mTemplate.PB_ScorePro->mProgress);
    EXPECT_FLOAT_EQ(0.5f, mTemplate.PB_MoneyPro->mProgress);
    EXPECT_EQ("Sparky", mTemplate.lab_PetName->GetTextA());
    EXPECT_EQ("120", mTemplate.lab_Attack->GetTextA());
    EXPECT_EQ("0", mTemplate.lab_petmapnum->GetTextA());
    // Three stars select the third picture, counted from 0.
    EXPECT_EQ(2u, mTemplate.picc_Star->mIndex);
    std::uint32_t file = 0;
    std::int32_t frame = -1;
    ASSERT_TRUE(VeyGame::PetPictureFrames::FindFrame("PET01.zoSprite", "Pet_3_Normal_Frame", file, frame));
    EXPECT_EQ(ZoGUIFrameRef(file, std::uint32_t(frame)), mTemplate.pic_pethead->GetBackFrame());
    EXPECT_FALSE(mTemplate.lab_MaxLV->mVisible);
    EXPECT_TRUE(mTemplate.picc_Skill[0]->mVisible);
    EXPECT_EQ(1u, mTemplate.picc_Skill[0]->mIndex);
    // The second grid holds skill 0, so its picture hides while the third keeps its own place
    // instead of moving up.
    EXPECT_FALSE(mTemplate.picc_Skill[1]->mVisible);
    EXPECT_TRUE(mTemplate.picc_Skill[2]->mVisible);
    EXPECT_EQ(3u, mTemplate.picc_Skill[2]->mIndex);
}

TEST_F(PetInfoDesignHelperTest, MaxLevelMarkAtTheTopLevelUnlessTheSpeciesForbidsIt) {
    struct Case {
        int level;
        int flag;
        bool mark;
    } cases[] = {{5, 0, true}, {4, 0, false}, {5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mPets->FindPetSpecies(kType)->feedKind = c.flag;
        EquipOwnPet(c.level);
        mHelper.RefreshPetInfo(true, "me000001", VeyGame::kUIStatusFriendRank);
        // One page serves all the cases, so the refresh has to clear the mark as well as set it:
        // the second case follows one that showed it.
        EXPECT_EQ(c.mark, mTemplate.lab_MaxLV->mVisible);
    }
}

TEST_F(PetInfoDesignHelperTest, AnotherPlayersRankedPetAndKnownSkills) {
    mPlayer->AddFriend(Other("pal00001", {101, 102}));
    EXPECT_TRUE(mHelper.HasPet("pal00001", VeyGame::kUIStatusFriendRank));
    // With false the pet comes from the ranked pets and skills in that player's record, not from
    // the equipped pet; the own player has none here.
    mHelper.RefreshPetInfo(false, "pal00001", VeyGame::kUIStatusFriendRank);
    EXPECT_EQ("Nibbles", mTemplate.lab_PetName->GetTextA());
    EXPECT_EQ("120", mTemplate.lab_Attack->GetTextA());
    EXPECT_TRUE(mTemplate.picc_Skill[0]->mVisible);
    EXPECT_EQ(1u, mTemplate.picc_Skill[0]->mIndex);
    EXPECT_TRUE(mTemplate.picc_Skill[1]->mVisible);
    EXPECT_EQ(2u, mTemplate.picc_Skill[1]->mIndex);
    EXPECT_FALSE(mTemplate.picc_Skill[2]->mVisible);

    // An unknown skill id hides its picture.
    mPlayer->GetLBSSystem().SetPlayerInfo(Other("near0001", {999}));
    mHelper.RefreshPetInfo(false, "near0001", VeyGame::kUIStatusNearby);
    // This picture was visible after the friend's refresh, so the refresh itself must hide it.
    EXPECT_FALSE(mTemplate.picc_Skill[0]->mVisible);
}

TEST_F(PetInfoDesignHelperTest, PlayerMissingFromTheNamedListLeavesThePanelAlone) {
    mPlayer->AddFriend(Other("pal00001", {}));
    // A marker text: it survives only if none of the three refreshes writes the name.
    mTemplate.lab_PetName->SetTextA("before");
    // The friend is in the friends' list alone, so the nearby status does not find it, nor does a
    // status of 0. The third refresh names the right list but an unknown player.
    mHelper.RefreshPetInfo(false, "pal00001", VeyGame::kUIStatusNearby);
    mHelper.RefreshPetInfo(false, "pal00001", VeyGame::UIStatus(0));
    mHelper.RefreshPetInfo(false, "nobody01", VeyGame::kUIStatusFriendRank);
    EXPECT_EQ("before", mTemplate.lab_PetName->GetTextA());
    EXPECT_FALSE(mHelper.HasPet("pal00001", VeyGame::kUIStatusNearby));
    // The own profile without an equipped pet has none.
    EXPECT_FALSE(mHelper.HasPet("me000001", VeyGame::kUIStatusFriendRank));
    // With no player in the handler there are no lists to search, and the answer is a plain false.
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    EXPECT_FALSE(mHelper.HasPet("pal00001", VeyGame::kUIStatusFriendRank));
}

TEST_F(PetInfoDesignHelperTest, FoldingMovesTheLowerControlsOnceEachWay) {
    ZoGUIPanel* pet = Find<ZoGUIPanel>("pan_Pet");
    ZoGUIPanel* lower = Find<ZoGUIPanel>("pan_Lower");
    ZoGUIButton* button = Find<ZoGUIButton>("btn_Fold");
    ZoGUIListBoxCol* medals = Find<ZoGUIListBoxCol>("list_medal");
    ASSERT_NE(nullptr, medals);
    EXPECT_TRUE(mHelper.IsShown());
    // The block starts shown. A show that did not check this would push the lower panel down from
    // 400.
    mHelper.ShowPlayerPetInfo(pet, lower, button);  // already shown: nothing
    EXPECT_FLOAT_EQ(400.0f, Y(lower));

    mHelper.HidePlayerPetInfo(pet, lower, button);
    // The repeat must change nothing. Folding moves things by 200, so a second move would put the
    // lower panel at 0 instead of 200.
    mHelper.HidePlayerPetInfo(pet, lower, button);
    EXPECT_FALSE(pet->mVisible);
    EXPECT_FLOAT_EQ(200.0f, Y(lower));
    // The bottom edge stays at 800: 400 + 400 before, 200 + 600 after. The medal list grows by the
    // same 200, from 300 to 500, and the button moves up from 850 to 650.
    EXPECT_FLOAT_EQ(600.0f, H(lower));
    EXPECT_FLOAT_EQ(500.0f, H(medals));
    EXPECT_FLOAT_EQ(650.0f, Y(button));

    mHelper.ShowPlayerPetInfo(pet, lower, button);
    // Unfolding must bring back the exact starting numbers, so that repeated folding does not
    // drift.
    EXPECT_TRUE(pet->mVisible);
    EXPECT_FLOAT_EQ(400.0f, Y(lower));
    EXPECT_FLOAT_EQ(400.0f, H(lower));
    EXPECT_FLOAT_EQ(300.0f, H(medals));
    EXPECT_FLOAT_EQ(850.0f, Y(button));
}

TEST_F(PetInfoDesignHelperTest, ChangeNameButtonHides) {
    ZoGUIButton* change = Find<ZoGUIButton>("btn_PetNameChange");
    ASSERT_TRUE(change->mVisible);
    mHelper.HideChangeNameBtn();
    // The check comes ten frames after the call, so it does not promise that the button is gone at
    // once.
    Frames(10);
    EXPECT_FALSE(change->mVisible);
}

}  // namespace
