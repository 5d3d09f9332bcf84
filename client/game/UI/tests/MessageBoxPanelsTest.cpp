/*
 * Checks how the message box fills its special panels: the boss map (type 14), the bonus tip (19),
 * the stage results (20) and the star tip (23). The fixture loads the configuration, builds the
 * box, fixes the clock and signs in a player, and the tests then write bosses, friends, drops or
 * stars into that shared state. Show hands a request straight to the box, so labels, picture
 * indexes and visibility can be read back at once. Only the last test goes through the popup
 * queue, because it needs the answer callback. State has to be written before Show, which is when
 * the panels read it.
 */
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "../testsupport/PageTouch.h"
#include "AvatarTestSupport.h"
#include "BossConfig.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "IconId.h"
#include "LevelWorldFill.h"
#include "MaxStarHelperController.h"
#include "MessageBoxGUIImpl.h"
#include "MonterAnimUtil.h"
#include "NewGUIActorRef.h"
#include "Player.h"
#include "UserImageMgr.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"

namespace {

using VeyGame::MessageBoxGUIImpl;
using VeyGame::MessageInfo;
using VeyGame::PopupGUI;

// The message box's special panels (boss maps, bonus tip, collect-star tip) on the sample layout.
class MessageBoxPanelsTest : public PhoneScene {
protected:
    // A fixed time that the player code reads through Clock, so an end time such as kNow + 10 is
    // still ahead whenever the test runs.
    static constexpr std::int64_t kNow = 1700000000;
    static std::int64_t Clock() { return kNow; }

    // The configuration comes first because the boss list belongs to it, and the box must exist
    // before a test looks up a panel. The two assertions stop the setup before a null one is used.
    void SetUp() override {
        PhoneScene::SetUp();
        VeyGame::ConfigCenter::self->Initialize();
        ASSERT_NE(nullptr, Bosses());
        PopupGUI::self->CreateMessageBox();
        ASSERT_NE(nullptr, Box());
        VeyGame::Player::SetDeviceClock(&Clock);
        VeyGame::UserImageMgr::Create();
        mPlayer = new VeyGame::Player();
        mPlayer->SetBossMapSystem(new VeyGame::BossMapSystem());
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
    }
    // The session, the image manager and the device clock are global, so they are put back before
    // the base scene goes down. The image manager's pointer is cleared after the delete, or the
    // next user would find a dangling one.
    void TearDown() override {
        VeyGame::GameNetHandler::Release();
        delete VeyGame::UserImageMgr::self;
        VeyGame::UserImageMgr::self = nullptr;
        VeyGame::Player::SetDeviceClock(nullptr);
        PhoneScene::TearDown();
    }
    static VeyGame::BossConfig* Bosses() { return VeyGame::ConfigCenter::self->GetBossConfig(); }
    static MessageBoxGUIImpl* Box() { return PopupGUI::self->GetMessageBox(); }
    template <class T = ZoGUIControl>
    static T* In(const ZoGUIControl* root, const std::string& name) {
        // A null root gives null, and so does a control of another type, so lookups can be nested
        // without a check at each level.
        return root ? ZoDynamicCast<T>(root->RecChildByName(name)) : nullptr;
    }
    template <class T = ZoGUIControl>
    static T* Child(uint32_t type, const std::string& name) {
        return In<T>(Box()->GetMessagePanel(type), name);
    }
    // Reads the control's own flag and not that of its parents; a null control counts as not
    // shown.
    static bool Shown(const ZoGUIControl* c) { return c != nullptr && c->mVisible; }
    static unsigned long Frame(uint32_t type, const std::string& name) {
        // There is no null check here, so the name must belong to a ZoGUIPictureCondition of that
        // panel.
        return Child<ZoGUIPictureCondition>(type, name)->mIndex;
    }
    // Primitive bosses 1 to n: boss id 10 + i, reward kind i % 2 and amount 100 i, current drop
    // kind 1 with count i.
    static void AddBosses(int n) {
        // Boss 6, for example, gets id 16, the reward {0, 600} and the current drop {1, 6}. Amount
        // and count differ by a factor of 100, so a label's number tells which of the two it was
        // filled from.
        for (int i = 1; i <= n; ++i) {
            VeyGame::BossInfo* boss = Bosses()->AddPrimitiveBoss(std::uint32_t(10 + i), 0, 1000);
            boss->values[0] = i % 2;
            boss->values[1] = 100 * i;
            boss->curDropKind = 1;
            boss->curDropCount = i;
            boss->name = "Boss " + std::to_string(i);
        }
    }
    // Goes to the box and not through the queue, so a second call replaces what the panel shows
    // without an answer to the first.
    static void Show(uint32_t type, std::vector<std::string> texts, void* data, std::int32_t goldIncrease = 0) {
        MessageInfo info;
        info.type = type;
        info.texts = std::move(texts);
        info.kind1 = 0;
        info.userData = data;
        info.goldIncrease = goldIncrease;
        Box()->ShowMessage(info);
    }
    // The id travels as the pointer value itself and is not an address. Id 0 is therefore the same
    // as a null userData.
    static void* MapId(intptr_t id) { return reinterpret_cast<void*>(id); }
    // The boss box's entrance animation in the map's boss actor file.
    static std::uint32_t BossEntranceAnim() {
        const std::int32_t file = VeyGame::MonterAnimUtil::BossActorFile();
        Zo2DSActorFile* actors = file >= 0 ? Zo2DSActorFileMgr::sInstance->GetFile(std::uint32_t(file)) : nullptr;
        // Without an actor file the result is ~0u, so the comparison with the attached actor's id
        // reports a mismatch instead of a crash.
        return actors != nullptr ? std::uint32_t(actors->GetAssetID("Boss2_comeIn_Anim")) : ~0u;
    }

    VeyGame::Player* mPlayer = nullptr;
};

TEST_F(MessageBoxPanelsTest, BossMapAheadShowsTheStillBossAndTheRewardReachedShowsTheAnimation) {
    AddBosses(6);
    // With progress 3, map 4 is treated as reached and gets the animation, while map 6 is still
    // ahead and gets the still picture and its reward.
    mPlayer->SetBossProgress(3);
    Show(14, {}, MapId(4));
    EXPECT_EQ("Boss map 4", Child<ZoGUILabel>(14, "lab_Title")->GetTextA());
    // The boss's name label is found before the friends' name labels.
    EXPECT_EQ("Boss 4", Child<ZoGUILabel>(14, "lab_Name")->GetTextA());
    // The two names differ by one letter: pic_Anim carries the animation, picc_Anim picks a still
    // frame by index.
    EXPECT_TRUE(Shown(Child(14, "pic_Anim")));
    EXPECT_FALSE(Shown(Child(14, "picc_Anim")));
    ZoGUIPicture* anim = Child<ZoGUIPicture>(14, "pic_Anim");
    // Checked before front() is called, which is undefined on an empty list.
    ASSERT_EQ(1u, anim->mFireAnimList.size());
    // The monster map's entrance animation, its boss layer frozen on the boss's picture.
    auto* actor = ZoDynamicCast<VeyGame::NewGUIActorRef>(anim->mFireAnimList.front());
    ASSERT_NE(nullptr, actor);
    EXPECT_EQ(BossEntranceAnim(), actor->mActorID);
    EXPECT_EQ(VeyGame::MonterAnimUtil::kBossLayer, actor->mLayer);
    EXPECT_FLOAT_EQ(0.7f, anim->mFireAnimList.front()->LocalScale.x);
    EXPECT_TRUE(anim->mFireAnimList.front()->mLocalChanged);
    EXPECT_FALSE(Shown(Child(14, "pic_Prize")));
    EXPECT_FALSE(Shown(Child(14, "lab_Prize")));
    // The number and the picture beside it are filled even though they are hidden. Boss 4's count
    // reads 4 here, where its reward amount would read 400.
    EXPECT_FALSE(Shown(Child(14, "lab_Number")));
    EXPECT_EQ("4", Child<ZoGUILabel>(14, "lab_Number")->GetTextA());  // the current drop count
    EXPECT_EQ(1u, Frame(14, "pic_GoldOrDiamond"));                    // the current drop kind
    EXPECT_TRUE(
        PageTest::ShowsListedIcon(Child<ZoGUIPictureCondition>(14, "pic_GoldOrDiamond"), VeyGame::kIconPayDiamonds));
    EXPECT_FALSE(Shown(Child(14, "pic_Star")));

    Show(14, {}, MapId(6));
    // The label's format holds one %d. Had the first Show overwritten it with its result, this
    // title would still say 4.
    EXPECT_EQ("Boss map 6", Child<ZoGUILabel>(14, "lab_Title")->GetTextA());  // the format was kept
    EXPECT_FALSE(Shown(Child(14, "pic_Anim")));
    EXPECT_TRUE(Shown(Child(14, "picc_Anim")));
    EXPECT_EQ(15u, Frame(14, "picc_Anim"));  // boss id 16 - 1
    EXPECT_TRUE(PageTest::ShowsListedIcon(Child<ZoGUIPictureCondition>(14, "picc_Anim"), VeyGame::kIconBossAhead))
        << "the boss not yet met, a silhouette at its 160 pixels";
    EXPECT_TRUE(Shown(Child(14, "pic_Prize")));
    EXPECT_EQ(0u, Frame(14, "pic_Prize"));
    EXPECT_EQ(0u, Frame(14, "pic_GoldOrDiamond"));  // the first boss value (6 % 2)
    EXPECT_TRUE(
        PageTest::ShowsListedIcon(Child<ZoGUIPictureCondition>(14, "pic_GoldOrDiamond"), VeyGame::kIconPayGold));
    // Each drop kind drawn as what it is: gold, diamonds, a pet (two kinds), an item, gold.
    const VeyGame::IconId kDrops[] = {VeyGame::kIconPayGold, VeyGame::kIconPayDiamonds, VeyGame::kIconDropPet,
                                      VeyGame::kIconDropPet, VeyGame::kIconDropItem,    VeyGame::kIconPayGold};
    // Sets the index on the control itself, so each listed frame is checked without a boss for
    // every drop kind.
    for (unsigned long kind = 0; kind < 6; ++kind) {
        ZoGUIPictureCondition* drop = Child<ZoGUIPictureCondition>(14, "pic_GoldOrDiamond");
        drop->SetIndex(kind);
        EXPECT_TRUE(PageTest::ShowsListedIcon(drop, kDrops[kind])) << kind;
    }
    // Boss 6's reward amount, 100 x 6, and not its current drop count of 6.
    EXPECT_EQ("600", Child<ZoGUILabel>(14, "lab_Number")->GetTextA());
    EXPECT_TRUE(Shown(Child(14, "lab_Prize")));
    // A boss ahead gets no animation: the one attached before stays alone.
    ASSERT_EQ(1u, anim->mFireAnimList.size());
    EXPECT_EQ(actor, anim->mFireAnimList.front());
}

TEST_F(MessageBoxPanelsTest, BossMapFriendsFillTheirPanels) {
    AddBosses(2);
    PkgCS::BossMapFriends entry{};
    entry.bossMapId = 0;  // the server counts from 0, the page from 1
    entry.openIdCount = 2;
    std::strcpy(entry.openIds[0], "lord0001");
    std::strcpy(entry.openIds[1], "pal00002");
    mPlayer->GetBossMapSystem()->RefreshBossMapInfo(1, &entry);
    // Only the first friend gets player info and a photo. The second is known by id alone, and so
    // shows the default head and no rich icon.
    VeyGame::LocalPlayerInfo lord;
    lord.openId = "lord0001";
    lord.name = "Lord";
    lord.hasPvp = true;
    lord.pvp.landlordMark = 1;
    // Ten past the fixed clock, so the landlord mark has not run out and the rich icon shows.
    lord.pvp.landlordEndTime = std::uint64_t(kNow + 10);
    mPlayer->GetBossMapSystem()->SetPlayerInfo(lord);
    // The photo has to be in memory before Show, since the test lets no frame pass in which it
    // could load.
    ASSERT_TRUE(AvatarInMemory("lord0001"));

    Show(14, {}, MapId(1));
    ZoGUIControl* first = Child(14, "pan_friend1");
    ZoGUIControl* second = Child(14, "pan_friend2");
    EXPECT_TRUE(Shown(Child(14, "pan_friend")));
    EXPECT_FALSE(Shown(Child(14, "pan_nofriend")));
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(Child(14, "pan_friend3")));
    EXPECT_TRUE(Shown(In(first, "pic_RichIcon")));
    EXPECT_FALSE(Shown(In(second, "pic_RichIcon")));
    EXPECT_EQ("Lord", In<ZoGUILabel>(first, "lab_Name")->GetTextA());
    EXPECT_TRUE(Shown(In(first, "pic_User")));
    EXPECT_FALSE(Shown(In(first, "pic_Defaule")));
    EXPECT_FALSE(Shown(In(second, "pic_User")));
    EXPECT_TRUE(Shown(In(second, "pic_Defaule")));

    // A map nobody stands on.
    Show(14, {}, MapId(2));
    EXPECT_FALSE(Shown(Child(14, "pan_friend")));
    EXPECT_TRUE(Shown(Child(14, "pan_nofriend")));
}

TEST_F(MessageBoxPanelsTest, BossMapOutsideTheBossListShowsNoBossNameOrReward) {
    AddBosses(2);
    // With two bosses the valid ids are 1 and 2. The list takes the neighbours 0 and 3, a negative
    // id, and 1 << 40, whose low 32 bits are all zero; that shift needs a 64-bit intptr_t.
    for (intptr_t id : {intptr_t(0), intptr_t(3), intptr_t(-5), intptr_t(1) << 40}) {
        SCOPED_TRACE(id);
        Show(14, {}, MapId(id));
        EXPECT_EQ("", Child<ZoGUILabel>(14, "lab_Name")->GetTextA());
        EXPECT_FALSE(Shown(Child(14, "pic_Anim")));
        EXPECT_FALSE(Shown(Child(14, "picc_Anim")));
        EXPECT_FALSE(Shown(Child(14, "pic_Prize")));
        EXPECT_FALSE(Shown(Child(14, "lab_Number")));
    }
    // None of the four ids attached an animation, not even a hidden one.
    EXPECT_TRUE(Child<ZoGUIPicture>(14, "pic_Anim")->mFireAnimList.empty());
}

TEST_F(MessageBoxPanelsTest, BossMapTitleFormatFromDataGoesThroughTheSafeFormatter) {
    AddBosses(1);
    ZoGUILabel* title = Child<ZoGUILabel>(14, "lab_Title");
    // The title's format is taken from mUserText. A %s would make a plain printf read the map
    // number as a pointer, so a format with anything but the expected %d is shown as it stands.
    title->mUserText = "Map %s of %d";
    Show(14, {}, MapId(1));
    EXPECT_EQ("Map %s of %d", title->GetTextA());
    // One %d and an escaped percent sign are accepted: the number goes in and %% becomes a single
    // %.
    title->mUserText = "Map %d, 100%%";
    Show(14, {}, MapId(1));
    EXPECT_EQ("Map 1, 100%", title->GetTextA());
}

TEST_F(MessageBoxPanelsTest, BossMapWithoutAPlayerKeepsTheGeneralPanel) {
    AddBosses(1);
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    Show(14, {}, MapId(1));
    // The raw format from the layout is still in the label, which shows that the boss map code did
    // not fill the panel.
    EXPECT_EQ("Boss map %d", Child<ZoGUILabel>(14, "lab_Title")->GetTextA());
    EXPECT_TRUE(Child<ZoGUIPicture>(14, "pic_Anim")->mFireAnimList.empty());
}

TEST_F(MessageBoxPanelsTest, StageResultsWithoutPassedMapsLeaveEveryPanelEmpty) {
    AddBosses(2);
    Bosses()->ResetBattleBosses();
    // The text is the number of maps passed. The gold increase of 5 counts per map, so with 0 maps
    // it adds nothing and no gold slot appears.
    Show(20, {"0"}, nullptr, 5);
    for (int k = 1; k <= 8; ++k) {
        ZoGUIControl* result = Child(20, "pan_Res" + std::to_string(k));
        EXPECT_EQ(10u, In<ZoGUIPictureCondition>(result, "picc_Res")->mIndex) << k;
        EXPECT_TRUE(PageTest::ShowsListedIcon(In<ZoGUIPictureCondition>(result, "picc_Res"), VeyGame::kIconRewardEmpty))
            << k;
        // The number is reset to 0 as well as hidden, so no earlier value stays in the label.
        EXPECT_EQ("0", In<ZoGUILabel>(result, "lab_ResNumber")->GetTextA()) << k;
        EXPECT_FALSE(Shown(In(result, "lab_ResNumber"))) << k;
    }
    EXPECT_EQ("0", In<ZoGUILabel>(Box(), "lab_StageNumber")->GetTextA());
    EXPECT_TRUE(Shown(In(Box(), "lab_blackboard")));
    EXPECT_TRUE(Shown(In(Box(), "lab_tips")));
}

TEST_F(MessageBoxPanelsTest, StageResultsSumDropsIntoSlotsInOrder) {
    AddBosses(4);
    Bosses()->ResetBattleBosses();
    Bosses()->RefreshBossCurDrop(0, 1, 50);  // slot 0
    Bosses()->RefreshBossCurDrop(1, 4, 2);   // slot 4, counted once
    Bosses()->RefreshBossCurDrop(2, 4, 9);   // no slot
    Bosses()->RefreshBossCurDrop(3, 5, 7);   // slot 8

    // Two maps passed means that only the first two drops count. Slots 0, 4 and 8 hold something,
    // and they move up into panels 1, 2 and 3 in rising order without gaps; the remaining panels
    // take index 10, the empty picture.
    Show(20, {"2"}, nullptr, 3);
    auto slot = [](int k) { return In<ZoGUIPictureCondition>(Child(20, "pan_Res" + std::to_string(k)), "picc_Res"); };
    auto number = [](int k) { return In<ZoGUILabel>(Child(20, "pan_Res" + std::to_string(k)), "lab_ResNumber"); };
    EXPECT_EQ(0u, slot(1)->mIndex);
    EXPECT_EQ("50", number(1)->GetTextA());
    // For drop kind 4 the count of 2 chooses which item it is, not how many, so the number beside
    // it is 1.
    EXPECT_EQ(4u, slot(2)->mIndex);
    EXPECT_EQ("1", number(2)->GetTextA());
    EXPECT_TRUE(Shown(number(2)));
    EXPECT_EQ(8u, slot(3)->mIndex);  // 2 x 3 of the gold-increase skill
    EXPECT_EQ("6", number(3)->GetTextA());
    for (int k = 4; k <= 8; ++k) {
        EXPECT_EQ(10u, slot(k)->mIndex) << k;
        EXPECT_FALSE(Shown(number(k))) << k;
    }

    // Each slot drawn as what it holds: the diamonds, the timed round's item 2 (a bomb), the gold.
    EXPECT_TRUE(PageTest::ShowsListedIcon(slot(1), VeyGame::kIconRewardDiamonds));
    EXPECT_TRUE(PageTest::ShowsListedIcon(slot(2), VeyGame::kIconRewardBombStart));
    EXPECT_TRUE(PageTest::ShowsListedIcon(slot(3), VeyGame::kIconGold));
    EXPECT_TRUE(PageTest::ShowsListedIcon(slot(4), VeyGame::kIconRewardEmpty));
    const VeyGame::IconId kSlots[] = {VeyGame::kIconRewardDiamonds,
                                      VeyGame::kIconGold,
                                      VeyGame::kIconPetEgg60,
                                      VeyGame::kIconRewardExtraTime,
                                      VeyGame::kIconRewardBombStart,
                                      VeyGame::kIconRewardLineStart,
                                      VeyGame::kIconRewardScoreBoost,
                                      VeyGame::kIconRewardSuperStart,
                                      VeyGame::kIconGold,
                                      VeyGame::kIconGift,
                                      VeyGame::kIconRewardEmpty};
    // Panel 8 is empty after this Show, so its picture is free to be stepped through the eleven
    // indexes.
    for (unsigned long j = 0; j < 11; ++j) {
        slot(8)->SetIndex(j);
        EXPECT_TRUE(PageTest::ShowsListedIcon(slot(8), kSlots[j])) << j;
    }

    // All four: slot 8 gets the kind-5 drop too; the kind-4 count outside 1 to 5 adds nothing.
    Show(20, {"4"}, nullptr, 3);
    EXPECT_EQ(8u, slot(3)->mIndex);
    // Four maps at 3 each give 12, and the kind-5 drop adds its 7.
    EXPECT_EQ("19", number(3)->GetTextA());
    EXPECT_EQ("4", In<ZoGUILabel>(Box(), "lab_StageNumber")->GetTextA());
    EXPECT_FALSE(Shown(Child(20, "lab_PopQu"))) << "the count only after its caption, not over the slots";
}

TEST_F(MessageBoxPanelsTest, BonusTipPictureAndPetNote) {
    // The picture text is an index from 0 to 6. Outside that range, as with 7 and -1, frame 3 is
    // used, and text that is no number reads as 0. The pet note shows for a pet value other than
    // 0.
    struct Case {
        const char* picture;
        const char* pet;
        unsigned long frame;
        bool note;
    } cases[] = {
        {"3", "1", 3, true}, {"7", "0", 3, false}, {"-1", "0", 3, false}, {"abc", "2", 0, true}, {"6", "0", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Show(19, {"You got a bonus", c.picture, c.pet}, nullptr);
        EXPECT_EQ("You got a bonus", Child<ZoGUILabel>(19, "lab_PopQu")->GetTextA());
        EXPECT_EQ(c.frame, Frame(19, "picc_ReBonus"));
        // Gold, diamonds, the wand's special piece, three tickets and shop points.
        const VeyGame::IconId kBonus[] = {VeyGame::kIconGold80,         VeyGame::kIconDiamonds80,
                                          VeyGame::kIconSpecialPiece80, VeyGame::kIconBonusTicket,
                                          VeyGame::kIconBonusTicket,    VeyGame::kIconBonusShopPoints,
                                          VeyGame::kIconBonusTicket};
        // The table is indexed by the expected frame, so a picture text of 7 is compared with the
        // icon at 3.
        EXPECT_TRUE(PageTest::ShowsListedIcon(Child<ZoGUIPictureCondition>(19, "picc_ReBonus"), kBonus[c.frame]));
        EXPECT_EQ(c.note, Shown(Child(19, "lab_PetDescribe")));
    }
}

// Adds the star data of a map or an activity to the message box fixture and shows the star tip for
// it. SetStars and SetTotalStarNum must both run before ShowTip, since the tip combines the boxes'
// targets with the stars collected.
class CollectStarTest : public MessageBoxPanelsTest {
protected:
    // The star boxes of a map: boxes, earned (the next box to reach) and each box's stars needed.
    void SetStars(bool activity, std::uint32_t id, std::uint32_t boxes, std::uint32_t earned,
                  std::vector<std::uint32_t> needs) {
        LevelWorldFill::StarBoxes(mPlayer->GetPuzzleSystem(), activity, id, boxes, earned, 0, needs);
    }
    // The stars collected on a map: five small maps of 40 stages, or the activity's stage list.
    void SetTotalStarNum(int map, int activity, int total) {
        std::map<int, int> stars;
        // Stages are numbered through all maps, 40 to each: map 3 begins at (3 - 1) * 40 + 1 = 81.
        // An activity has its own list, which begins at 1.
        const int first = activity > 0 ? 1 : (map - 1) * 40 + 1;
        // Hands out three stars a stage until the total is used up. For 20 stars on map 3, stages
        // 81 to 86 take 18 and stage 87 takes the last 2.
        for (int stage = first; total > 0; ++stage, total -= 3) stars[stage] = std::min(3, total);
        if (activity > 0) {
            LevelWorldFill::ActivityStages(mPlayer->GetPuzzleSystem(), activity, stars);
            return;
        }
        // Must agree with the 40 stages a map used for the first stage above, or the stars would
        // be counted on another map.
        LevelWorldFill::SmallMaps({{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
        LevelWorldFill::Stages(mPlayer->GetPuzzleSystem(), stars);
    }
    void ShowTip(std::int32_t activity, std::int32_t map) {
        // The box receives a pointer to these two ids. They are kept in the fixture, so the
        // pointer stays good after ShowTip returns.
        mIds[0] = activity;
        mIds[1] = map;
        Show(23, {"Stars"}, mIds);
    }
    ZoGUIProgressBar* Bar() { return Child<ZoGUIProgressBar>(23, "PB_Star"); }
    std::string Left() { return Child<ZoGUILabel>(23, "lab_Leftstar")->GetTextA(); }
    std::int32_t mIds[2] = {0, 0};
};

TEST_F(CollectStarTest, ProgressTowardsTheNextBox) {
    SetStars(false, 3, 3, 1, {10, 25, 40});
    SetTotalStarNum(3, 0, 20);  // the last stage has two stars: the list holds it
    ShowTip(0, 3);
    // One box is earned, so the next target is entry 1 of the list, 25. With 20 stars the bar
    // stands at 20 / 25 = 0.8 and 5 are left.
    EXPECT_EQ("20/25", Bar()->GetTextA());
    EXPECT_FLOAT_EQ(0.8f, Bar()->mProgress);
    EXPECT_EQ("5", Left());
    EXPECT_TRUE(Shown(Child(23, "lab_instruction")));
    EXPECT_FALSE(Shown(Child(23, "lab_nostar")));
    EXPECT_FALSE(Shown(Child(23, "pic_Aninostar")));
    EXPECT_EQ(0, Box()->GetMaxStarHelper()->GetActivityId());
    EXPECT_EQ(3, Box()->GetMaxStarHelper()->GetSmallMapId());
    // Stages 81 to 86 have all three stars and are left out, so only stage 87 with its two is
    // listed.
    ASSERT_EQ(1u, Box()->GetMaxStarHelper()->GetStages().size());
    EXPECT_EQ(2u, Box()->GetMaxStarHelper()->GetStages()[0].stars);

    // An activity map reads the activity's boxes.
    SetStars(true, 7, 2, 0, {12, 30});
    SetTotalStarNum(3, 7, 6);
    // Map 3 is passed along too, but an activity id other than 0 decides: the bar shows 6 of the
    // activity's first target, 12, and not the map's 20 of 25.
    ShowTip(7, 3);
    EXPECT_EQ("6/12", Bar()->GetTextA());
}

TEST_F(CollectStarTest, AllBoxesOpenAndNoStageLeft) {
    SetStars(false, 2, 3, 3, {10, 25, 40});
    SetTotalStarNum(2, 0, 96);  // every stage at three stars: nothing to list
    ShowTip(0, 2);
    EXPECT_EQ("96/90", Bar()->GetTextA());
    // The stars left are the target minus the stars collected, 90 - 96, and the result is not held
    // at zero.
    EXPECT_EQ("-6", Left());
    EXPECT_TRUE(Shown(Child(23, "lab_nostar")));
    EXPECT_FALSE(Shown(Child(23, "lab_instruction")));
    ZoGUIPicture* anim = Child<ZoGUIPicture>(23, "pic_Aninostar");
    EXPECT_TRUE(Shown(anim));
    ASSERT_FALSE(anim->mFireAnimList.empty());
    ASSERT_NE(nullptr, anim->mFireAnimList.front()->GetActor());
    EXPECT_TRUE(anim->mFireAnimList.front()->GetActor()->mLoop);
}

TEST_F(CollectStarTest, MissingDetailOrZeroTargetShowsAFullBar) {
    // Two boxes earned asks for entry 2, but the list ends at entry 1.
    SetStars(false, 4, 3, 2, {10, 25});  // the next box has no detail entry
    SetTotalStarNum(4, 0, 30);
    ShowTip(0, 4);
    EXPECT_FLOAT_EQ(1.0f, Bar()->mProgress);
    EXPECT_EQ("0", Left());

    // A target of 0 must not be used as a divisor; the bar is set to full instead of 3 / 0.
    SetStars(false, 5, 1, 0, {0});
    SetTotalStarNum(5, 0, 3);
    ShowTip(0, 5);
    EXPECT_EQ("3/0", Bar()->GetTextA());
    EXPECT_FLOAT_EQ(1.0f, Bar()->mProgress);
}

TEST_F(CollectStarTest, AStageButtonOfTheListClosesTheBoxWithCancel) {
    std::vector<std::pair<int, void*>> calls;
    ZoGUIListBoxCol* list = Box()->GetMaxStarHelper()->GetList();
    ASSERT_NE(nullptr, list);
    ZoGUIButton* stage = new ZoGUIButton();
    // Put into the helper's list by hand, because the box tells a stage button by its being in
    // that list.
    list->AddChild(stage, true);
    MessageInfo info;
    info.type = 23;
    info.texts = {"Stars"};
    info.kind1 = 0;
    info.userData = mIds;
    info.buttonCallback = new RecordingSlot(&calls);
    // Goes through the queue, unlike Show, because the queue is what calls and deletes the
    // callback.
    PopupGUI::self->ShowMessage(info);
    // The entrance animation has to end first, since a press during it is ignored.
    Frames(12);
    ASSERT_TRUE(Box()->mVisible);
    ZoGUIEventArgs click(stage, 0, 0);
    // The click is handed to the box's handler directly, so the button needs no place on the
    // screen.
    Box()->OnEventButtonClick(click);
    // The answer comes only when the hide animation has run out.
    Frames(12);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(MessageBoxGUIImpl::kResultCancel, calls[0].first);
}

}  // namespace
