// What every paid request costs on the server, held to the game's own sample tables (the rows the
// pages show their prices from) or to the offer the server itself sent: one row a paid command, the
// price read from its table cell here, and what the ledger moved by when the server answered. A
// request the ledger cannot pay is refused and moves nothing; a value the ledger cannot hold is
// refused, not wrapped; mails give what they carry, once.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityReplies.h"
#include "Ledger.h"
#include "SampleServerFixture.h"
#include "SignInRewards.h"

namespace {

using FakeServerTest::Packages;
using FakeServerTest::SampleServer;
using Change = FakeReplies::Ledger::Change;

// One value of a table cell of the sample tables: the row whose first cell (or `keyColumn`) reads
// `key`, its `column`, the `index`-th of its ";" values.
std::int64_t TableCell(const std::string& file, int keyColumn, const std::string& key, int column, int index) {
    std::ifstream in(std::string(VEYGAME_SAMPLE_TABLES_DIR) + "/" + file);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, ',')) cells.push_back(cell);
        if (static_cast<int>(cells.size()) <= column || cells[keyColumn] != key) continue;
        std::istringstream values(cells[column]);
        std::string value;
        for (int i = 0; std::getline(values, value, ';'); ++i) {
            if (i == index) return std::stoll(value);
        }
    }
    ADD_FAILURE() << file << " has no cell " << column << "." << index << " in the row of " << key;
    return 0;
}

std::int64_t Kernel(const std::string& key) { return TableCell("VG_Kernel.csv", 0, key, 1, 0); }

class PriceServer : public SampleServer {
protected:
    void SetUp() override {
        SampleServer::SetUp();
        mSample.pets = mSamplePets;
        mSample.leaders.clear();
        mSample.ServeByHand();
        // The table's price is taken, not a free summon or learn.
        mSample.petFreeCoinSummons = 0;
        mSample.petFreeDiamondSummons = 0;
        mSample.petFlags = 0;
        mSample.petFreeSkillLearns = 0;
    }
    void LogInAndSettle() {
        mServer.UseSampleData(mSample);
        mClient = std::make_unique<FakeServerTest::RawClient>(mServer.Port());
        ASSERT_TRUE(mClient->Ok());
        mClient->Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
        // The log-in's pushes end when nothing more comes for a while.
        for (int quiet = 0; quiet < 20;) {
            const std::size_t before = mClient->mIn.size();
            mClient->ReadSome(&mServer);
            quiet = mClient->mIn.size() == before ? quiet + 1 : 0;
        }
        mSeen = FakeServerTest::DecodeAll(mClient->mIn).size();
        mLedger = FakeReplies::LedgerOf(mServer);
        ASSERT_NE(nullptr, mLedger);
    }
    // Sends a request and reads until its answer arrived; the answer.
    Packages Until(const FakeGameServer::Bytes& bytes, std::uint32_t answer) {
        mClient->Write(bytes);
        Packages fresh;
        for (int i = 0; i < 2000; ++i) {
            mClient->ReadSome(&mServer);
            Packages all = FakeServerTest::DecodeAll(mClient->mIn);
            bool done = false;
            for (std::size_t k = mSeen; k < all.size(); ++k) done = done || all[k]->head.command == answer;
            if (!done) continue;
            for (std::size_t k = mSeen; k < all.size(); ++k) fresh.push_back(std::move(all[k]));
            mSeen += fresh.size();
            break;
        }
        EXPECT_FALSE(fresh.empty()) << "no answer " << answer;
        return fresh;
    }
    Change Moved(const FakeReplies::Ledger& before) const {
        Change by;
        by.gold = std::int64_t(mLedger->gold) - before.gold;
        by.diamonds = std::int64_t(mLedger->diamonds) - before.diamonds;
        by.hearts = std::int64_t(mLedger->hearts) - before.hearts;
        by.score = std::int64_t(mLedger->storeScore) - before.storeScore;
        return by;
    }

    std::shared_ptr<FakeReplies::Ledger> mLedger;
};

std::string Text(const Change& c) {
    return "gold " + std::to_string(c.gold) + " diamonds " + std::to_string(c.diamonds) + " hearts " +
           std::to_string(c.hearts) + " score " + std::to_string(c.score);
}

struct PaidRow {
    const char* what;
    std::uint32_t command;
    FakePackages::BodyFill fill;
    std::uint32_t answer;
    std::function<Change()> price;  // read from the table when the row runs
};

Change Gold(std::int64_t price) { return FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kGold, -price); }
Change Diamonds(std::int64_t price) { return FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds, -price); }
Change Plus(Change a, const Change& b) {
    a.gold += b.gold;
    a.diamonds += b.diamonds;
    a.hearts += b.hearts;
    a.score += b.score;
    return a;
}
const Change kHeart = FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kHearts, -1);

FakePackages::BodyFill StartWith(std::uint32_t item) {
    return [item](PkgCS::CSPKGBody& b) {
        b.CSStageStartReq.stageId = 2;
        b.CSStageStartReq.itemsCount = item == 0 ? 0 : 1;
        b.CSStageStartReq.items[0] = item;
    };
}

FakePackages::BodyFill RoundWith(std::vector<std::uint32_t> items, std::uint64_t discountEnd) {
    return [items, discountEnd](PkgCS::CSPKGBody& b) {
        b.CSBattleStartReq.purchase.propIdsCount = static_cast<std::uint32_t>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) b.CSBattleStartReq.purchase.propIds[i] = items[i];
        b.CSBattleStartReq.purchase.itemDiscountEndTime = discountEnd;
    };
}

TEST_F(PriceServer, EveryPaidRequestMovesTheLedgerByItsTablesPrice) {
    // Enough of everything for every row.
    mSample.gold = 100000;
    mSample.diamonds = 10000;
    mSample.hearts = 10;
    mSample.stock = {3, 2, 1, 0, 1};
    LogInAndSettle();
    const SampleData& s = mSample;
    const std::vector<PaidRow> rows = {
        {"the coin egg", 642, [](PkgCS::CSPKGBody& b) { b.CSPetSummonReq.summonType = 0; }, 643,
         [] { return Gold(Kernel("28")); }},
        {"the diamond egg", 642, [](PkgCS::CSPKGBody& b) { b.CSPetSummonReq.summonType = 1; }, 643,
         [] { return Diamonds(Kernel("27")); }},
        {"ten pets", 673, {}, 674, [] { return Diamonds(Kernel("32")); }},
        {"a skill learn", 662, {}, 663, [] { return Diamonds(Kernel("31")); }},
        {"a skill upgrade", 675, [](PkgCS::CSPKGBody& b) { b.CSAssignPetSkillUpReq.value = 2; }, 676,
         [&s] { return Diamonds(s.skillUpgradePrice); }},
        {"the pet level-up at its first level", 727, {}, 728, [&s] { return Gold(s.petFruitLevels[0].cost); }},
        {"the pet level-up at its second level", 727, {}, 728, [&s] { return Gold(s.petFruitLevels[1].cost); }},
        {"the shield level-up", 744, {}, 745, [&s] { return Gold(s.petShieldCost); }},
        // A stage costs a heart and each item not held its shop-prop price; chosen again, a gold
        // item costs its repeat price; a diamond item stays at its price.
        {"a stage start without items", 698, StartWith(0), 699, [] { return kHeart; }},
        {"a stage start with an item", 698, StartWith(1), 699,
         [] { return Plus(kHeart, Gold(TableCell("VG_PuzzleShopProp.csv", 1, "1", 4, 0))); }},
        {"the same item chosen again", 698, StartWith(1), 699,
         [] { return Plus(kHeart, Gold(TableCell("VG_PuzzleShopProp.csv", 1, "1", 4, 1))); }},
        {"a diamond item", 698, StartWith(3), 699,
         [] { return Plus(kHeart, Diamonds(TableCell("VG_PuzzleShopProp.csv", 1, "3", 4, 0))); }},
        // Items bought inside the stage: the pack of the count asked, in the row's currency.
        // The sample's running discount of the hammer's first pack (kind 110, its percent the
        // second word, the pack the third), as the tool buy page shows it.
        {"a discounted hammer bought in the stage", 694,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageItemBuyReq.propId = 4;
             b.CSStageItemBuyReq.itemCount = 1;
         },
         695,
         [&s] {
             std::int64_t percent = 0;
             for (const SampleDiscount& d : s.levelWorld.discounts) {
                 if (d.kind == 110 && d.words.at(0) == 4 && d.words.at(2) == 1) percent = d.words.at(1);
             }
             EXPECT_NE(0, percent);
             return Diamonds(TableCell("VG_PuzzleShopProp.csv", 1, "4", 4, 0) * percent / 100);
         }},
        {"three items bought in the stage", 694,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageItemBuyReq.propId = 3;
             b.CSStageItemBuyReq.itemCount = 3;
         },
         695, [] { return Diamonds(TableCell("VG_PuzzleShopProp.csv", 1, "3", 4, 1)); }},
        {"a gold item bought in the stage", 694,
         [](PkgCS::CSPKGBody& b) {
             b.CSStageItemBuyReq.propId = 1;
             b.CSStageItemBuyReq.itemCount = 1;
         },
         695, [] { return Gold(TableCell("VG_PuzzleShopProp.csv", 1, "1", 4, 0)); }},
        // The play-on offers of the stage, in turn.
        {"the first extra moves",
         683,
         {},
         684,
         [] { return Diamonds(TableCell("VG_PuzzleBuyLastStep.csv", 0, "0", 2, 1)); }},
        {"the second extra moves",
         683,
         {},
         684,
         [] { return Diamonds(TableCell("VG_PuzzleBuyLastStep.csv", 0, "0", 2, 4)); }},
        {"a timed round", 600, {}, 601, [] { return kHeart; }},
        // A round's items: one not held costs its price of the items' table, the discounted one while
        // an item discount runs; a held one is used from the stock (the sample holds one of item 3).
        {"a round with an item not held", 600, RoundWith({4}, 0), 601,
         [] { return Plus(kHeart, Gold(TableCell("VG_Shop.csv", 1, "4", 2, 0))); }},
        {"a round with a discounted item", 600, RoundWith({4}, 1900000000), 601,
         [] { return Plus(kHeart, Gold(TableCell("VG_Shop.csv", 1, "4", 2, 1))); }},
        {"a round with the last held item", 600, RoundWith({3}, 0), 601, [] { return kHeart; }},
        {"a round with that item again", 600, RoundWith({3, 4}, 0), 601,
         [] {
             return Plus(kHeart, Gold(TableCell("VG_Shop.csv", 1, "3", 2, 0) + TableCell("VG_Shop.csv", 1, "4", 2, 0)));
         }},
        // The round's added seconds at the price its start offered, then one dearer.
        {"the first added seconds", 606, {}, 607, [&s] { return Diamonds(s.roundTimePrice); }},
        {"the second added seconds", 606, {}, 607, [&s] { return Diamonds(s.roundTimePrice + 1); }},
    };
    for (const PaidRow& row : rows) {
        SCOPED_TRACE(row.what);
        const FakeReplies::Ledger before = *mLedger;
        const Packages got = Until(Request(row.command, row.fill), row.answer);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(Text(row.price()), Text(Moved(before)));
        // Every change is pushed before the answer.
        EXPECT_EQ(253u, got.front()->head.command == 751 ? got[1]->head.command : got.front()->head.command);
    }
}

// The time-limit board's play-on offers (kind 3 of the buy-step table) in turn: each takes its
// price and gives the whole time limit again (1000 per mille), the seconds the offer shows; with no
// offer left the purchase is refused and gives nothing. Moves give no time.
TEST_F(PriceServer, BoughtTimeIsTheWholeLimitAtItsOffersPrice) {
    mSample.diamonds = 100;
    LogInAndSettle();
    const auto start = [](std::uint32_t stage) {
        return [stage](PkgCS::CSPKGBody& b) { b.CSStageStartReq.stageId = stage; };
    };
    ASSERT_EQ(0u, Until(Request(698, start(4)), 699).back()->body.CSStageStartRes.result) << "the sample's timed stage";
    const struct {
        std::int64_t price;
        std::uint32_t result;
        std::uint32_t time;
    } offers[] = {{TableCell("VG_PuzzleBuyLastStep.csv", 0, "3", 2, 1), 0, 1000},
                  {TableCell("VG_PuzzleBuyLastStep.csv", 0, "3", 2, 4), 0, 1000},
                  {0, 1, 0}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.price);
        const FakeReplies::Ledger before = *mLedger;
        const Packages got = Until(Request(683), 684);
        ASSERT_FALSE(got.empty());
        const PkgCS::CSStageDiamondBuyStepRes& reply = got.back()->body.CSStageDiamondBuyStepRes;
        EXPECT_EQ(offer.result, reply.result);
        EXPECT_EQ(0u, reply.value2);
        EXPECT_EQ(offer.time, reply.value3);
        EXPECT_EQ(Text(Diamonds(offer.price)), Text(Moved(before)));
    }
    ASSERT_EQ(0u, Until(Request(698, start(2)), 699).back()->body.CSStageStartRes.result);
    const Packages moves = Until(Request(683), 684);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(0u, moves.back()->body.CSStageDiamondBuyStepRes.result);
    EXPECT_EQ(0u, moves.back()->body.CSStageDiamondBuyStepRes.value3) << "moves give no time";
}

// The sign-in page sends no request: the log-in that tells a sign-in day pays what the page shows for
// it, from the reward table the server sends (259), once. Day 2 gives kind 1 (hearts), 20 of them,
// a member 10 diamonds more, and a running sign-in bonus its gold.
TEST_F(PriceServer, TheSignInDayPaysWhatItsPageShowsOnceAtTheLogIn) {
    mSample.signInDay = 2;
    mSample.signInMembers = {0, 0, 1};
    mSample.signInBonus = 15;
    const FakeReplies::Ledger opening = FakeReplies::Ledger::Of(mSample);
    LogInAndSettle();
    Change gift;
    gift.hearts = FakeReplies::SignInDayReward(2).value2;
    gift.diamonds = FakeReplies::SignInMemberReward(2).value2;
    gift.gold = 15;
    EXPECT_EQ(1u, FakeReplies::SignInDayReward(2).value1) << "the page shows day 2 as hearts";
    EXPECT_EQ(20, gift.hearts);
    EXPECT_EQ(10, gift.diamonds);
    EXPECT_EQ(Text(gift), Text(Moved(opening)));

    // Logged in again the same day: the day is told again and pays nothing more.
    const FakeReplies::Ledger paid = *mLedger;
    FakeServerTest::RawClient again(mServer.Port());
    ASSERT_TRUE(again.Ok());
    again.Write(PkgCSTest::goldenVector("account_login_req_package.hex"));
    for (int quiet = 0; quiet < 20;) {
        const std::size_t before = again.mIn.size();
        again.ReadSome(&mServer);
        quiet = again.mIn.size() == before ? quiet + 1 : 0;
    }
    EXPECT_EQ(Text(Change{}), Text(Moved(paid)));
}

// The held items a package's push of attribute 24 gives for an item; -1 when no package gives them.
std::int64_t HeldIn(const Packages& got, std::uint32_t item) {
    for (const auto& package : got) {
        if (package->head.command != 253) continue;
        const PkgCS::attribute& list = package->body.CSAttributeNtf.attribute;
        for (std::uint32_t i = 0; i < list.attrCount; ++i) {
            const PkgCS::stageitemdata& held = list.attrs[i].value.stageitemdata;
            if (list.attrs[i].keyword == 24 && item >= 1 && item <= held.itemCountsCount)
                return held.itemCounts[item - 1];
        }
    }
    return -1;
}

TEST_F(PriceServer, AToolBoughtInTheStageIsHeldAndOneUsedIsTakenFromTheStock) {
    mSample.diamonds = 1000;
    LogInAndSettle();
    const auto buy = [](std::uint32_t item, std::uint32_t count) {
        return [item, count](PkgCS::CSPKGBody& b) {
            b.CSStageItemBuyReq.propId = item;
            b.CSStageItemBuyReq.itemCount = count;
        };
    };
    const auto use = [](std::uint32_t item) {
        return [item](PkgCS::CSPKGBody& b) { b.CSStageItemUseReq.propId = item; };
    };
    // The sample holds no special piece (6) and one rollback (8): each change is pushed before the
    // answer; a use of none held is answered and changes nothing.
    EXPECT_EQ(3, HeldIn(Until(Request(694, buy(6, 3)), 695), 6));
    EXPECT_EQ(2, HeldIn(Until(Request(696, use(6)), 697), 6));
    EXPECT_EQ(0, HeldIn(Until(Request(696, use(8)), 697), 8));
    const Packages none = Until(Request(696, use(8)), 697);
    EXPECT_EQ(-1, HeldIn(none, 8));
    ASSERT_FALSE(none.empty());
    EXPECT_EQ(0u, none.back()->body.CSStageItemUseRes.result);
    // A purchase refused holds nothing more.
    EXPECT_EQ(-1, HeldIn(Until(Request(694, buy(6, 2)), 695), 6)) << "no pack of two";
}

TEST_F(PriceServer, APriceTheLedgerCannotPayIsRefusedAndTakesNothing) {
    mSample.gold = 10;
    mSample.diamonds = 1;
    mSample.hearts = 0;
    LogInAndSettle();
    const FakeReplies::Ledger before = *mLedger;
    EXPECT_EQ(-1, Until(Request(642), 643).back()->body.CSPetSummonRes.result);
    EXPECT_EQ(-1, Until(Request(673), 674).back()->body.CSPetSummonRes.result);
    EXPECT_EQ(std::uint32_t(-1), Until(Request(727), 728).back()->body.CSFruitLevelUpRes);
    EXPECT_EQ(1u, Until(Request(683), 684).back()->body.CSStageDiamondBuyStepRes.result);
    EXPECT_EQ(1u, Until(Request(698, StartWith(0)), 699).back()->body.CSStageStartRes.result);
    EXPECT_EQ(1u, Until(Request(600), 601).back()->body.CSBattleStartRes.result);
    EXPECT_EQ(1u, Until(Request(600, RoundWith({4}, 0)), 601).back()->body.CSBattleStartRes.result);
    EXPECT_EQ(std::uint32_t(-2), Until(Request(606), 607).back()->body.CSBuyTimeInBattleRes.result);
    EXPECT_EQ(Text(Change{}), Text(Moved(before)));
}

TEST_F(PriceServer, OpenedHeartMailsAndTakenAttachmentsGiveWhatTheyCarryOnce) {
    SampleMail gold;
    gold.id = 301;
    gold.title = "Gold#For you.";
    gold.attachment = {0, 1, 0, 250};
    mSample.mails.push_back(gold);
    mSample.hearts = 2;
    LogInAndSettle();
    FakeReplies::Ledger before = *mLedger;
    // Two heart mails of the sample and one it does not hold: two hearts.
    const auto open = [](PkgCS::CSPKGBody& b) {
        b.CSMailTypeOpReq.opKind = 2;
        b.CSMailTypeOpReq.mailCount = 3;
        b.CSMailTypeOpReq.mails[0].mailId = 101;
        b.CSMailTypeOpReq.mails[1].mailId = 102;
        b.CSMailTypeOpReq.mails[2].mailId = 9999;
    };
    Packages got = Until(Request(214, open), 215);
    EXPECT_EQ(Text(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kHearts, 2)), Text(Moved(before)));
    EXPECT_EQ(253u, got.front()->head.command);
    // Opened again: refused, nothing given.
    before = *mLedger;
    got = Until(Request(214, open), 215);
    EXPECT_EQ(1u, got.back()->body.CSMailTypeOpRes.request.mails[0].value);
    EXPECT_EQ(Text(Change{}), Text(Moved(before)));
    // The gold attachment, once; an item attachment moves nothing.
    const auto take = [](std::uint64_t id) {
        return [id](PkgCS::CSPKGBody& b) { b.CSMailAccessoryFetchReq.mailId = id; };
    };
    got = Until(Request(212, take(301)), 213);
    EXPECT_EQ(0u, got.back()->body.CSMailAccessoryFetchRes.result);
    EXPECT_EQ(Text(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kGold, 250)), Text(Moved(before)));
    before = *mLedger;
    EXPECT_EQ(1u, Until(Request(212, take(301)), 213).back()->body.CSMailAccessoryFetchRes.result);
    EXPECT_EQ(0u, Until(Request(212, take(201)), 213).back()->body.CSMailAccessoryFetchRes.result);
    EXPECT_EQ(Text(Change{}), Text(Moved(before)));
}

TEST_F(PriceServer, AClaimedActivityTaskGivesTheRewardsItShowsOnce) {
    LogInAndSettle();
    // Task 0 ready with gold, hearts, diamonds, shop score and a tool; task 1 still running.
    FakeReplies::SampleActivity activity;
    FakeReplies::SampleActivityEntry entry;
    entry.id = 501;
    entry.kind = 2;
    FakeReplies::SampleTask ready;
    ready.state = 2;
    ready.rewards = {{0, 0, 40}, {1, 0, 2}, {2, 0, 3}, {10, 0, 5}, {6, 3, 1}};
    FakeReplies::SampleTask running = ready;
    running.state = 0;
    entry.tasks = {ready, running};
    activity.activities = {entry};
    FakeReplies::InstallActivityReplies(mServer, activity, static_cast<std::uint32_t>(mSample.serverTime));
    const auto claim = [](std::uint16_t task) {
        return [task](PkgCS::CSPKGBody& b) {
            b.CSActivityGetOneProgressRewardReq.key.id64 = 501;
            b.CSActivityGetOneProgressRewardReq.stepIndex = task;
        };
    };
    FakeReplies::Ledger before = *mLedger;
    Packages got = Until(Request(759, claim(0)), 760);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(253u, got.front()->head.command) << "pushed before the answer";
    EXPECT_EQ(0, got.back()->body.CSActivityGetOneProgressRewardRes.result);
    EXPECT_EQ(1u, got.back()->body.CSActivityGetOneProgressRewardRes.progress.states[0].value2) << "claimed";
    Change given;
    given.gold = 40;
    given.hearts = 2;
    given.diamonds = 3;
    given.score = 5;
    EXPECT_EQ(Text(given), Text(Moved(before)));
    // Claimed again, or a task not ready: nothing more.
    before = *mLedger;
    Until(Request(759, claim(0)), 760);
    Until(Request(759, claim(1)), 760);
    EXPECT_EQ(Text(Change{}), Text(Moved(before)));
}

// A box claim (730) pays the reward the server chose for the box, which the picked box reveals: its
// four amounts are diamonds, gold, hearts and shop score; its item and tickets are not the ledger's.
// With no box left ready the claim is refused as all opened and gives nothing.
TEST_F(PriceServer, AClaimedGiftBoxGivesTheRewardItsPickedBoxRevealsOnce) {
    LogInAndSettle();
    FakeReplies::SampleActivity activity;
    activity.boxes.ready = 1;
    activity.boxes.drawBox = 1;
    activity.boxes.granted = 5;
    FakeReplies::SampleBoxReward chosen;
    chosen.id = 5;
    chosen.amounts[0] = 3;
    chosen.amounts[1] = 200;
    chosen.amounts[2] = 1;
    chosen.amounts[3] = 4;
    chosen.itemId = 2;
    chosen.itemCount = 1;
    FakeReplies::SampleBoxReward other;
    other.id = 6;
    other.amounts[1] = 999;
    activity.boxes.rewards = {other, chosen};
    FakeReplies::InstallActivityReplies(mServer, activity, static_cast<std::uint32_t>(mSample.serverTime));
    const auto claim = [](PkgCS::CSPKGBody& b) { b.CSReceiveActiveBoxReq.boxId = 1; };
    FakeReplies::Ledger before = *mLedger;
    Packages got = Until(Request(730, claim), 731);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(253u, got[0]->head.command) << "pushed before the answer";
    EXPECT_EQ(0, got[1]->body.CSReceiveActiveBoxRes.result);
    Change given;
    given.diamonds = 3;
    given.gold = 200;
    given.hearts = 1;
    given.score = 4;
    EXPECT_EQ(Text(given), Text(Moved(before)));
    before = *mLedger;
    got = Until(Request(730, claim), 731);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(-105, got.back()->body.CSReceiveActiveBoxRes.result);
    EXPECT_EQ(Text(Change{}), Text(Moved(before)));
}

TEST_F(PriceServer, ARecallGivesTheDiamondsOneRecallEarnsOncePerFriend) {
    mSample.recallReward = 15;
    LogInAndSettle();
    const auto recall = [](const char* openId) {
        return [openId](PkgCS::CSPKGBody& b) { std::strcpy(b.CSInviteLostPlayerReq.friendOpenId, openId); };
    };
    FakeReplies::Ledger before = *mLedger;
    Packages got = Until(Request(810, recall("FRIEND0007")), 811);
    EXPECT_EQ(253u, got.front()->head.command) << "pushed before the answer";
    EXPECT_EQ(0u, got.back()->body.CSInviteLostPlayerRes.result);
    EXPECT_EQ(Text(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds, 15)), Text(Moved(before)));
    before = *mLedger;
    Until(Request(810, recall("FRIEND0007")), 811);
    EXPECT_EQ(Text(Change{}), Text(Moved(before))) << "the same friend again";
}

TEST(Ledger, AValueItCannotHoldIsRefusedNotWrapped) {
    FakeReplies::Ledger ledger;
    ledger.diamonds = UINT32_MAX - 5;
    ledger.gold = 100;
    Change change;
    change.gold = 50;
    change.diamonds = 6;
    EXPECT_EQ(FakeReplies::Ledger::Moved::kRefused, ledger.Move(change, "a test"));
    EXPECT_EQ(UINT32_MAX - 5, ledger.diamonds);
    EXPECT_EQ(100u, ledger.gold);
    change.diamonds = 5;
    EXPECT_EQ(FakeReplies::Ledger::Moved::kDone, ledger.Move(change, "a test"));
    EXPECT_EQ(UINT32_MAX, ledger.diamonds);
    EXPECT_EQ(150u, ledger.gold);
    change = Change{};
    change.gold = -151;
    EXPECT_EQ(FakeReplies::Ledger::Moved::kShort, ledger.Move(change, "a test"));
    EXPECT_EQ(150u, ledger.gold);
}

}  // namespace
