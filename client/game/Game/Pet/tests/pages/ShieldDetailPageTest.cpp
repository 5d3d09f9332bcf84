// The pet shield page in the whole game: opened by the pet overview's shield button, showing the
// shield's level, value, bars and cost from the shield notification (746) and the shield table,
// and asking for a level-up (744) through the pet pages' controller.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTableRecords.h"
#include "IconId.h"
#include "PetHomeWindowComp.h"
#include "PetOverviewImpl.h"
#include "PetPagesTestSupport.h"
#include "PetShieldSystem.h"
#include "Player.h"
#include "ShieldDetailInfoImpl.h"
#include "SignedInPlayer.h"
#include "XpkBinLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ubxFile.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_ShieldDetailInfo;
using VeyGame::ShieldDetailInfoImpl;

// Shared fixture for the tests below. The shield's figures go into the sample before Open, because
// Open signs in and the page then shows the shield it was given. Tests assert that the page isn't
// null and that its controls bind before they read through the pointers.
class ShieldPage : public PetPages {
protected:
    // The sample shield at level, its value, price and next value; gold enough for the price.
    void ShieldAt(std::int32_t level, std::int32_t value, std::int32_t cost, std::int32_t next) {
        Sample().petShieldLevel = level;
        Sample().petShieldValue = value;
        Sample().petShieldCost = cost;
        // The next value is a total, not a gain: the page shows the difference, so 40 with a next
        // of 46 reads "6".
        Sample().petShieldNext = next;
    }
    // Signs in, opens the pet overview from the lobby and presses its shield button.
    ShieldDetailInfoImpl* Open() {
        // EXPECT and not ASSERT, since gtest's fatal assertions return without a value and can't
        // stand in a function that returns a pointer.
        EXPECT_TRUE(InLobby());
        Post(420);
        EXPECT_TRUE(Settle());
        // At the highest level the overview offers its top-level shield button instead.
        const bool top = On(Find(VeyGame::PanelType_PetOverview, "btn_SheldMAXUP"));
        EXPECT_TRUE(Press(VeyGame::PanelType_PetOverview, top ? "btn_SheldMAXUP" : "btn_SheldLevelUP"));
        EXPECT_TRUE(Settle());
        auto* page = PageOf<ShieldDetailInfoImpl>(PanelType_ShieldDetailInfo);
        EXPECT_TRUE(page != nullptr && page->mVisible);
        // May be null after a failed step, so each caller asserts the pointer before using it.
        return page;
    }
    // What the shield page shows, read through a binder of its own.
    static VeyGame::SheldLvUPBinder Shown(ShieldDetailInfoImpl* page) {
        // A new binder is made on each call, so tests read the controls again after every press or
        // frame instead of keeping an old set.
        return ShownOn<VeyGame::SheldLvUPBinder>(page);
    }
    static VeyGame::PetShieldSystem* Shield() {
        VeyGame::Player* player = VeyGame::SignedInPlayer();
        // Null when nobody is signed in; the tests that dereference it do so after Open.
        return player != nullptr ? player->GetPetShieldSystem() : nullptr;
    }
    static std::string Text(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "<none>"; }
};

// The plain case at level 7: the next level is 7 + 1 = 8, and the gain is 46 - 40 = 6.
TEST_F(ShieldPage, TheOverviewsShieldButtonOpensThePageWithThePlayersShieldAndBackLeavesIt) {
    ShieldAt(7, 40, 800, 46);
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, page->mController) << "the pet controller drives the page";
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    EXPECT_EQ("7", Text(Shown(page).lab_SheldLv));
    EXPECT_EQ("8", Text(Shown(page).lab_AtNextnum));
    EXPECT_EQ("40", Text(Shown(page).lab_NowLvUPSh));
    EXPECT_EQ("6", Text(Shown(page).lab_NextSheldUP));
    EXPECT_EQ("800", Text(Shown(page).lab_SheldMoney));
    EXPECT_EQ(1u, Shown(page).pan_SheldNow_picc_Sheld->mIndex);
    EXPECT_NE(Shown(page).pan_SheldNow_picc_Sheld, Shown(page).pan_NextLvtips_picc_Sheld)
        << "the next level's picture is its own";
    EXPECT_TRUE(On(Shown(page).btn_SheldLevelUP));
    EXPECT_TRUE(On(Shown(page).ZoGUILabel_));
    EXPECT_TRUE(Shown(page).pic_show->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(Shown(page).pic_show, VeyGame::kIconActivityRight))
        << "an arrow from this level to the next, at its 24 pixels";
    EXPECT_TRUE(Snapshot("pet-shield"));

    // Drops what opening the page raised, so the order checked below comes from the back button
    // alone.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_ShieldDetailInfo, "btn_Back"));
    ASSERT_TRUE(Settle());
    // Asserted before the comparison: a negative place for 297 would pass the "less than" check
    // although the event was never heard.
    ASSERT_GE(HeardAt(297), 0);
    EXPECT_LT(HeardAt(297), HeardAt(450));
    EXPECT_FALSE(PageShown(PanelType_ShieldDetailInfo));
    EXPECT_TRUE(PageShown(VeyGame::PanelType_PetOverview));
}

// ---- The figures (the sample table: levels 1 to 8, dye 2.0, 2.5, 3.0, 3.0, 3.5, 3.5, 4.0, 4.5 s, locks
// 2, 3, 4, 5, 5, 5, 6, 6) ----

struct FigureCase {
    // Names the case in failure messages and, through CaseName, in the test's own name.
    const char* what;
    // A cost or next value of -1 stands for none. Both are -1 at the highest level.
    std::int32_t level, cost, next;
    unsigned picture, nextPicture;
    // Whether the page shows its full-shield panel. A negative price alone isn't enough: level 8
    // with cost -1 and next 60 still expects the level-up view.
    bool top;
    const char* dyeBar;
    // The next progress is compared only while the dye bar isn't "Max"; the 0.0 in the "Max" rows
    // is a filler that no check reads.
    float dyeProgress, dyeNextProgress;
    const char* lockBar;
    float lockProgress;
    // 0 when the next level dyes longer, whether or not it also adds a lock; 1 when only the lock
    // count rises; -1 when neither does.
    int change;  // the change labels' index, -1 hidden
};
// gtest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.what; }

// WithParamInterface only adds the parameter; the test base already comes through ShieldPage, and
// TestWithParam would bring in a second one.
class ShieldFigures : public ShieldPage, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(ShieldFigures, TheLevelPicturesBarsAndChangeFollowTheShield) {
    const FigureCase c = GetParam();
    ShieldAt(c.level, 40, c.cost, c.next);
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    EXPECT_EQ(c.picture, Shown(page).pan_SheldNow_picc_Sheld->mIndex);
    EXPECT_EQ(c.nextPicture, Shown(page).pan_NextLvtips_picc_Sheld->mIndex);
    // The full-shield panel and the level-up controls exclude each other, so one flag decides all
    // five checks.
    EXPECT_EQ(c.top, On(Shown(page).pan_FullSheldtips));
    EXPECT_EQ(!c.top, On(Shown(page).pan_NextLvtips));
    EXPECT_EQ(!c.top, On(Shown(page).btn_SheldLevelUP));
    EXPECT_EQ(!c.top, On(Shown(page).lab_SheldMoney));
    EXPECT_EQ(!c.top, On(Shown(page).ZoGUILabel_));
    EXPECT_EQ(c.dyeBar, Text(Shown(page).ProgressBar_Color));
    // The expected fractions are rounded to four digits, such as 0.4444 for 2.0 / 4.5, hence the
    // tolerance.
    EXPECT_NEAR(c.dyeProgress, Shown(page).ProgressBar_Color->mProgress, 1e-3);
    // Made a std::string first, because comparing two char pointers would compare addresses and
    // not text.
    const bool dyeMax = std::string(c.dyeBar) == "Max";
    EXPECT_EQ(dyeMax, On(Shown(page).lab_ColorMAXTips));
    EXPECT_EQ(!dyeMax, On(Shown(page).PB_NextProgressBarCo));
    // At "Max" the next level's bar is hidden, so its progress has no meaning to check.
    if (!dyeMax) {
        EXPECT_NEAR(c.dyeNextProgress, Shown(page).PB_NextProgressBarCo->mProgress, 1e-3);
    }
    EXPECT_EQ(c.lockBar, Text(Shown(page).ProgressBar_Lock));
    EXPECT_NEAR(c.lockProgress, Shown(page).ProgressBar_Lock->mProgress, 1e-3);
    EXPECT_EQ(std::string(c.lockBar) == "Max", On(Shown(page).lab_LockMAXTips));
    EXPECT_EQ(c.change >= 0, On(Shown(page).labc_Change));
    EXPECT_EQ(c.change >= 0, On(Shown(page).labc_ChangeCon));
    // The guard also keeps -1 out of the unsigned cast, where it would become a huge index.
    if (c.change >= 0) {
        EXPECT_EQ(static_cast<std::uint32_t>(c.change), Shown(page).labc_Change->mIndex);
        EXPECT_EQ(static_cast<std::uint32_t>(c.change), Shown(page).labc_ChangeCon->mIndex);
    }
    EXPECT_TRUE(Shown(page).btn_Back->mEnable);
    // Level 8 occurs twice, so the suffix keeps the snapshots apart: "8-top" for the highest level
    // and "8-priceless" for the row with only the price negative.
    EXPECT_TRUE(Snapshot("pet-shield-figures-" + std::to_string(c.level) + (c.top ? "-top" : "") +
                         (c.cost < 0 && !c.top ? "-priceless" : "")));
}

// Level 1 traced: dye 2.0 / 4.5 = 0.4444, next 2.5 / 4.5 = 0.5556, locks 2 / 6 = 0.3333. The
// pictures change every six levels, (level - 1) / 6 in whole numbers: level 6 gives 0 and its next
// level 1, level 12 gives 1 and its next level 2. At the highest level the next picture stays 0.
// Level 7 raises only the dye time, 4.0 to 4.5, and so still expects change 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, ShieldFigures,
    ::testing::Values(
        FigureCase{"level 1", 1, 500, 45, 0, 0, false, "2.0/4.5", 0.4444f, 0.5556f, "2/6", 0.3333f, 0},
        FigureCase{"level 2", 2, 600, 50, 0, 0, false, "2.5/4.5", 0.5556f, 0.6667f, "3/6", 0.5f, 0},
        // Level 4 holds one more lock than level 3 and lasts as long: only the lock count improves.
        FigureCase{"level 3, locks only", 3, 700, 55, 0, 0, false, "3.0/4.5", 0.6667f, 0.6667f, "4/6", 0.6667f, 1},
        // Level 6 is level 5 again: nothing improves.
        FigureCase{"level 5, no change", 5, 800, 60, 0, 0, false, "3.5/4.5", 0.7778f, 0.7778f, "5/6", 0.8333f, -1},
        FigureCase{"level 6", 6, 900, 70, 0, 1, false, "3.5/4.5", 0.7778f, 0.8889f, "5/6", 0.8333f, 0},
        FigureCase{"level 7", 7, 900, 70, 1, 1, false, "4.0/4.5", 0.8889f, 1.0f, "Max", 1.0f, 0},
        FigureCase{"the highest level", 8, -1, -1, 1, 0, true, "Max", 1.0f, 0.0f, "Max", 1.0f, -1},
        FigureCase{"the highest row with only the price negative", 8, -1, 60, 1, 1, false, "Max", 1.0f, 0.0f, "Max",
                   1.0f, -1},
        // Levels the table lacks: dye time and lock count -1; their bars show empty.
        FigureCase{"level 12, missing", 12, 900, 70, 1, 2, false, "-1.0/4.5", 0.0f, 0.0f, "-1/6", 0.0f, -1},
        FigureCase{"level 13, missing", 13, 900, 70, 2, 2, false, "-1.0/4.5", 0.0f, 0.0f, "-1/6", 0.0f, -1}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return CaseName(info.param.what); });

// A highest dye time or lock count of 0 or -1 would divide by zero or by a negative: the bar
// shows empty instead.
TEST(ShieldBars, AHighestFigureOfZeroOrLessOrANegativeFigureGivesAnEmptyBar) {
    struct Row {
        float value, top, progress;
    };
    // The rows with two negatives matter most: -1 / -1 would give a full bar and -2 / -1 twice a
    // full one, though neither figure is real. 2 / 0 would be infinite, and -1 / 3 would give a
    // negative progress.
    for (const Row r :
         {Row{1.5f, 3.0f, 0.5f}, Row{3.0f, 3.0f, 1.0f}, Row{0.0f, 2.0f, 0.0f}, Row{-1.0f, 0.0f, 0.0f},
          Row{2.0f, 0.0f, 0.0f}, Row{-1.0f, -1.0f, 0.0f}, Row{-2.0f, -1.0f, 0.0f}, Row{-1.0f, 3.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(r.progress, ShieldDetailInfoImpl::BarProgress(r.value, r.top)) << r.value << " of " << r.top;
    }
}

TEST_F(ShieldPage, AHighestLevelMissingFromTheTableShowsFullBarsNotADivision) {
    ShieldAt(1, 10, 500, 15);
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // No row has id 99, so the highest dye time and lock count read -1 while the player's own
    // level 1 stays valid with 2.0 s and 2 locks.
    Shield()->mMax.mId = 99;
    // Called directly, because writing the id into the system changes nothing on the open page.
    page->RefreshShieldUI(false);
    // Nothing is below a highest of -1: both bars read as at their highest.
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    // 2.0 is not below -1, so the text is "Max"; dividing the two would have given -2.
    EXPECT_EQ("Max", Text(Shown(page).ProgressBar_Color));
    EXPECT_EQ("Max", Text(Shown(page).ProgressBar_Lock));
    EXPECT_FLOAT_EQ(1.0f, Shown(page).ProgressBar_Color->mProgress);
    Frames(1);
    EXPECT_TRUE(Snapshot("pet-shield-missing-top"));
}

// ---- Dye times of a table of three levels: 1.5, 2.0 and 3.0 s (3.0 the highest), locks 2, 3, 4 ----

struct DyeCase {
    // Level 3 is the last row of the test's table, so its cost and next value are -1.
    std::int32_t level, cost, next;
    const char* dyeBar;  // what the dye bar shows
    // Also ends the snapshot's name, which is unique because the three dye times differ.
    const char* dyeNow;  // the current dye time's label
    // As in FigureCase, the next progress is read only when dyeMax is false.
    float dyeProgress, dyeNextProgress;
    bool dyeMax;
};
void PrintTo(const DyeCase& c, std::ostream* out) { *out << "level " << c.level; }

// Runs the page on a small table of its own, so the expected fractions don't depend on the sample
// table's highest dye time of 4.5 s.
class ShieldDyeBar : public ShieldPage, public ::testing::WithParamInterface<DyeCase> {
protected:
    // The shield table of three levels, in the update folder the game reads its tables through.
    void PrepareDataRoot() override {
        // The base goes first; the update folder is then added below mDataRoot.
        ShieldPage::PrepareDataRoot();
        const std::string path = "GenedBin/client/ShieldData.bin";
        const std::string update = mDataRoot + ubxUpgradePrefix;
        // fopen creates no folders, so the table's folder must exist before the table is written.
        std::filesystem::create_directories(update + "GenedBin/client");
        std::vector<VeyGame::ShieldData> rows(3);
        // Dye times are stored as whole tenths of a second: 15 is read back as 1.5.
        const std::int32_t dyeTenths[] = {15, 20, 30};
        for (std::int32_t i = 0; i < 3; ++i) {
            VeyGame::ShieldData& row = rows[static_cast<std::size_t>(i)];
            // The columns this test fills: 0 is the level, 5 the dye time and 10 the lock count.
            // For i = 2 the row is level 3, 30 tenths and 4 locks.
            row.values[0] = i + 1;
            row.values[5] = dyeTenths[i];
            row.values[10] = i + 2;
        }
        ASSERT_TRUE(WriteShieldTable(update + path, rows));
        // The upgrade list names the table by its path relative to the update folder, one path to
        // a line.
        std::FILE* list = std::fopen((update + ubxUpgradeListName).c_str(), "w");
        ASSERT_NE(nullptr, list);
        std::fprintf(list, "%s\n", path.c_str());
        std::fclose(list);
    }
    // A table file as the table writer makes it: the 140-byte header, then the records.
    static bool WriteShieldTable(const std::string& path, const std::vector<VeyGame::ShieldData>& rows) {
        // Binary mode, so that no byte of a record is changed as a line ending on Windows.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) return false;
        // Zero-filled, because only the first 16 bytes, four 32-bit fields, are set below; the
        // rest of the header goes out as zeros.
        unsigned char header[VeyGame::XpkBinLoader::kHeaderSize] = {};
        const std::int32_t fields[] = {VeyGame::XpkBinLoader::kFormatVersion,
                                       static_cast<std::int32_t>(sizeof(VeyGame::ShieldData)), 14,
                                       static_cast<std::int32_t>(rows.size())};
        std::memcpy(header, fields, sizeof fields);
        bool written = std::fwrite(header, sizeof header, 1, file) == 1;
        // After a failed write the && skips the remaining records, and the result stays false.
        for (const VeyGame::ShieldData& row : rows) written = written && std::fwrite(&row, sizeof row, 1, file) == 1;
        // fclose comes first in the condition so that the file is closed even after a failed
        // write. Its own result counts too, since buffered bytes may reach the disk only then.
        return std::fclose(file) == 0 && written;
    }
};

TEST_P(ShieldDyeBar, TheDyeBarShowsTheDyeTimeAgainstTheHighest) {
    const DyeCase c = GetParam();
    ShieldAt(c.level, 40, c.cost, c.next);
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Fatal on purpose: with the sample table this would be 4.5, and every figure after it would
    // be compared against the wrong table.
    ASSERT_FLOAT_EQ(3.0f, Shield()->mMax.GetDyeTime()) << "the page reads the test's table";
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    EXPECT_EQ(c.dyeBar, Text(Shown(page).ProgressBar_Color));
    EXPECT_EQ(c.dyeNow, Text(Shown(page).lab_NowLvUPCo));
    EXPECT_NEAR(c.dyeProgress, Shown(page).ProgressBar_Color->mProgress, 1e-3);
    EXPECT_EQ(c.dyeMax, On(Shown(page).lab_ColorMAXTips));
    EXPECT_EQ(!c.dyeMax, On(Shown(page).PB_NextProgressBarCo));
    if (!c.dyeMax) {
        EXPECT_NEAR(c.dyeNextProgress, Shown(page).PB_NextProgressBarCo->mProgress, 1e-3);
        EXPECT_EQ(0u, Shown(page).labc_Change->mIndex) << "the next level dyes longer";
    }
    EXPECT_TRUE(Snapshot("pet-shield-dye-" + std::string(c.dyeNow)));
}

// Level 1 traced: 1.5 / 3.0 = 0.5, and the next level's 2.0 / 3.0 = 0.6667. For level 2 the next
// level is the highest, so its bar is full at 1.0.
INSTANTIATE_TEST_SUITE_P(DyeTimes, ShieldDyeBar,
                         ::testing::Values(DyeCase{1, 500, 45, "1.5/3.0", "1.5", 0.5f, 0.6667f, false},
                                           DyeCase{2, 600, 50, "2.0/3.0", "2.0", 0.6667f, 1.0f, false},
                                           DyeCase{3, -1, -1, "Max", "3.0", 1.0f, 0.0f, true}),
                         [](const ::testing::TestParamInfo<DyeCase>& info) {
                             // Built from the level, because a gtest name allows no dot and so
                             // can't hold "1.5".
                             return "Level" + std::to_string(info.param.level);
                         });

// ---- The level-up (744, 746) ----

TEST_F(ShieldPage, AnAcceptedLevelUpDisablesBothButtonsPlaysTheAnimationAndShowsTheNextLevel) {
    ShieldAt(1, 10, 500, 15);
    // Enough for the price of 500; with less gold the press would open the shop and send nothing.
    Sample().gold = 1000;
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_ShieldDetailInfo, "btn_SheldLevelUP"));
    EXPECT_TRUE(Heard(298));
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    EXPECT_FALSE(Shown(page).btn_SheldLevelUP->mEnable);
    EXPECT_FALSE(Shown(page).btn_Back->mEnable);
    // Steps frame by frame and stops as soon as the animation shows, while the page still has the
    // old level. Ten frames bound the wait if no answer comes.
    for (int i = 0; i < 10 && !Shown(page).lab_AniLvUPSheld->mVisible; ++i) Frames(1);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdShieldUpgradeReq).size());
    EXPECT_TRUE(Heard(768));
    ASSERT_TRUE(Shown(page).lab_AniLvUPSheld->mVisible) << "the announced shield plays the level-up";
    EXPECT_EQ("1", Text(Shown(page).lab_SheldLv)) << "the animation plays first";
    EXPECT_FALSE(Shown(page).btn_SheldLevelUP->mEnable);
    // Level 2 lasts longer and holds more locks than level 1: both markers flash.
    EXPECT_TRUE(Shown(page).pic_AniColorAdd->mVisible);
    EXPECT_TRUE(Shown(page).pic_AniLockAdd->mVisible);
    // Lets the animation run out; the new figures and the enabled buttons are expected only after
    // it.
    Frames(30);
    ASSERT_TRUE(Settle());
    EXPECT_EQ("2", Text(Shown(page).lab_SheldLv));
    EXPECT_EQ("15", Text(Shown(page).lab_NowLvUPSh));
    // The gain is again next less current: with the value now 15, "5" means a next value of 20.
    EXPECT_EQ("5", Text(Shown(page).lab_NextSheldUP));
    EXPECT_EQ("2.5/4.5", Text(Shown(page).ProgressBar_Color));
    EXPECT_TRUE(Shown(page).btn_SheldLevelUP->mEnable);
    EXPECT_TRUE(Shown(page).btn_Back->mEnable);
    EXPECT_TRUE(Snapshot("pet-shield-levelup"));
}

// Level-ups one after the other from level 3 of the sample table: 3 to 4 adds a lock only, 4 to 5
// lasts longer only, 5 to 6 changes neither. Each flashes the markers of what it raised alone.
TEST_F(ShieldPage, ALevelUpFlashesOnlyTheMarkersOfTheFiguresItRaised) {
    ShieldAt(3, 20, 700, 25);
    // One purse for all three level-ups, so that none of them ends in the shop.
    Sample().gold = 5000;
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    const struct {
        // Kept as text because it is compared with the label.
        const char* level;  // the level reached
        bool dye, lock;
        const char* dyeBar;
        const char* lockBar;
    } kLevelUps[] = {{"4", false, true, "3.0/4.5", "5/6"},
                     {"5", true, false, "3.5/4.5", "5/6"},
                     {"6", false, false, "3.5/4.5", "5/6"}};
    for (const auto& row : kLevelUps) {
        SCOPED_TRACE(row.level);
        // Needed in each round: a 768 left from the round before would end the wait below at once,
        // and the markers would be read too early.
        ClearEvents();
        ASSERT_TRUE(Press(PanelType_ShieldDetailInfo, "btn_SheldLevelUP"));
        // The label stays shown after an earlier level-up: the announced shield (768) starts this one.
        for (int i = 0; i < 10 && !Heard(768); ++i) Frames(1);
        ASSERT_TRUE(Heard(768));
        ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
        ASSERT_TRUE(Shown(page).lab_AniLvUPSheld->mVisible);
        EXPECT_EQ(row.dye, Shown(page).pic_AniColorAdd->mVisible);
        EXPECT_EQ(row.lock, Shown(page).pic_AniLockAdd->mVisible);
        // True only for the step to level 4, the one that raises the locks alone; three frames on,
        // the snapshot catches the flash under way.
        if (row.lock && !row.dye) {
            Frames(3);
            EXPECT_TRUE(Snapshot("pet-shield-levelup-locks-only"));
        }
        Frames(30);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(row.level, Text(Shown(page).lab_SheldLv));
        EXPECT_EQ(row.dyeBar, Text(Shown(page).ProgressBar_Color));
        EXPECT_EQ(row.lockBar, Text(Shown(page).ProgressBar_Lock));
    }
}

TEST_F(ShieldPage, ARefusedLevelUpEnablesTheButtonsAgainAndKeepsTheLevel) {
    ShieldAt(1, 10, 500, 15);
    Sample().gold = 1000;
    // Makes the sample answer the request with a refusal; the request itself is still sent, as the
    // count below checks.
    Sample().petShieldLevelUp = "refuse";
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_ShieldDetailInfo, "btn_SheldLevelUP"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    // The buttons go off at the press, before any answer, so a second press can't send a second
    // request.
    EXPECT_FALSE(Shown(page).btn_SheldLevelUP->mEnable);
    // Time for the refusal to arrive and for the page to give the buttons back.
    Frames(4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdShieldUpgradeReq).size());
    EXPECT_EQ("1", Text(Shown(page).lab_SheldLv));
    EXPECT_FALSE(Shown(page).lab_AniLvUPSheld->mVisible);
    EXPECT_TRUE(Shown(page).btn_SheldLevelUP->mEnable);
    EXPECT_TRUE(Shown(page).btn_Back->mEnable);
    EXPECT_TRUE(Snapshot("pet-shield-levelup-refused"));
}

// One purse of diamonds, and whether the level-up button is enabled once the shop has opened.
struct GoldCase {
    std::uint32_t diamonds;
    bool enabledAgain;
};
void PrintTo(const GoldCase& c, std::ostream* out) { *out << c.diamonds << " diamonds"; }

class ShieldTooLittleGold : public ShieldPage, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(ShieldTooLittleGold, TooLittleGoldOpensTheBuyShopInsteadOfAsking) {
    const GoldCase c = GetParam();
    ShieldAt(1, 10, 500, 15);
    // One short of the price of 500, the closest amount that must still be turned away.
    Sample().gold = 499;
    Sample().diamonds = c.diamonds;
    ShieldDetailInfoImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_ShieldDetailInfo, "btn_SheldLevelUP"));
    ASSERT_TRUE(Settle());
    // The gold is checked before anything is sent, so the shop opens without a request.
    EXPECT_TRUE(Sent(PkgCS::kCmdShieldUpgradeReq).empty());
    EXPECT_TRUE(PageShown(VeyGame::PanelType_BuyShop));
    // Only the diamond page (nine diamonds or fewer) gives the buttons back at once.
    ASSERT_TRUE(PageTest::Binds<VeyGame::SheldLvUPBinder>(page));
    EXPECT_EQ(c.enabledAgain, Shown(page).btn_SheldLevelUP->mEnable);
    EXPECT_TRUE(Snapshot("pet-shield-too-little-gold-" + std::to_string(c.diamonds) + "-diamonds"));
}

// 9 is the largest count that still leads to the diamond page; 20 lies clearly on the other side.
INSTANTIATE_TEST_SUITE_P(Shops, ShieldTooLittleGold, ::testing::Values(GoldCase{20, false}, GoldCase{9, true}),
                         [](const ::testing::TestParamInfo<GoldCase>& info) {
                             return "Diamonds" + std::to_string(info.param.diamonds);
                         });

}  // namespace
}  // namespace PetPagesTest
