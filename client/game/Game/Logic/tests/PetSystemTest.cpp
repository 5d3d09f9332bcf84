/*
 * Feeds the signed-in player's pet system hand-built notifications and replies, then checks what
 * its accessors return, which requests went out and which events a page heard. The helpers fill a
 * packet and pass it straight to the matching handler, so no server or decoding is involved. The
 * tests share the fixture's state: heard events pile up in mHeard until a test clears it, and the
 * clock supplies the summon serials. Order matters in the packets as well: slots must be
 * configured before a column notification can fill them, and a paged table or list is complete
 * only when the announced total of rows has arrived.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AttributeRecords.h"
#include "LogicTestSupport.h"
#include "MainWindow.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "PetTestSupport.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"

namespace {

using VeyGame::PetSystem;

// One species row: type, base attack, growth, provided experience, top level, star level, feed
// kind, voice, gold and score bonuses.
struct SpeciesRow {
    std::uint16_t type;
    std::uint32_t attack;
    std::uint32_t grow;
    std::uint32_t exp;
    std::uint16_t maxLevel;
    std::uint16_t star;
    std::uint8_t feed;
    std::uint8_t voice;
    std::uint16_t money;
    std::uint16_t score;
};

// The tables start from the login that SetUp performs for each test, so a test sends just the
// pages it needs. The helpers narrow plain ints to the packets' field widths to keep the test data
// short.
class PetSystemTest : public LogicTest::PetFixture {
protected:
    // Looked up through the signed-in player on each call instead of being kept, so it can be used
    // only while a player is logged in.
    PetSystem& Pets() { return *VeyGame::SignedInPlayer()->GetPetSystem(); }

    // The page index counts from 0, and total is the number of rows over the whole sequence, not
    // the number of pages. Two rows sent with a total of 3 therefore leave the table unfinished.
    // The rows must fit the packet's types array.
    void SpeciesPage(std::uint8_t page, std::uint16_t total, const std::vector<SpeciesRow>& rows) {
        // The packet lasts only until this helper returns, so what a test reads back later has to
        // be what the handler took out of it during the call.
        auto ntf = LogicTest::Make<PkgCS::CSPetConfigListNtf>();
        ntf->pageIndex = page;
        ntf->totalCount = total;
        ntf->typeCount = std::uint16_t(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            PkgCS::PetConfigInfo& e = ntf->types[i];
            const SpeciesRow& r = rows[i];
            e.petType = r.type;
            e.attackPower = r.attack;
            e.attackGrow = r.grow;
            e.provideExp = r.exp;
            // The top level travels in value4; the numbered packet fields do not follow the order
            // of SpeciesRow.
            e.value4 = r.maxLevel;
            e.starLevel = r.star;
            // The avatar index is derived from the type so that each species gets its own: type 6
            // gives 106, which a test can tell apart from the type itself.
            e.value7 = std::uint16_t(r.type + 100);
            e.flag1 = r.feed;
            e.flag2 = r.voice;
            e.moneyAdd = r.money;
            e.scoreAdd = r.score;
            LogicTest::Copy(e.name, ("Kind" + std::to_string(r.type)).c_str());
        }
        Pets().OnPetTypeListNtf(ntf.get());
    }
    // Pets as {id, type, level, exp}.
    void PetPage(std::uint8_t page, std::uint16_t total, const std::vector<std::vector<int>>& pets) {
        auto ntf = LogicTest::Make<PkgCS::CSPetListNtf>();
        // The five header values differ from each other, so a field stored in the wrong place
        // shows up: 30 is read back as mPackCapacity and 5 as mHeaderE.
        ntf->value1 = 30;
        ntf->value2 = 2;
        ntf->value3 = 3;
        ntf->value4 = 4;
        ntf->value5 = 5;
        ntf->pageIndex = page;
        ntf->totalCount = total;
        ntf->petCount = std::uint16_t(pets.size());
        for (std::size_t i = 0; i < pets.size(); ++i) {
            // Each inner vector must hold four numbers, since they are read by position without a
            // default.
            ntf->pets[i].petId = std::uint32_t(pets[i][0]);
            ntf->pets[i].petType = std::uint16_t(pets[i][1]);
            ntf->pets[i].level = std::uint16_t(pets[i][2]);
            ntf->pets[i].exp = std::uint32_t(pets[i][3]);
            LogicTest::Copy(ntf->pets[i].name, "Pip");
        }
        Pets().OnPetListNtf(ntf.get());
    }
    // Level rows as {level, exp to rise, provided exp, gold, score}.
    void LevelPage(std::uint8_t page, std::uint16_t total, const std::vector<std::vector<int>>& rows) {
        auto ntf = LogicTest::Make<PkgCS::CSPetLevelConfigListNtf>();
        ntf->pageIndex = page;
        ntf->totalCount = total;
        ntf->rowCount = std::uint16_t(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ntf->rows[i].level = std::uint16_t(rows[i][0]);
            ntf->rows[i].levelUpExp = std::uint32_t(rows[i][1]);
            ntf->rows[i].provideExp = std::uint32_t(rows[i][2]);
            ntf->rows[i].moneyAdd = std::uint16_t(rows[i][3]);
            ntf->rows[i].scoreAdd = std::uint16_t(rows[i][4]);
        }
        Pets().OnPetTypeLevelConfigNtf(ntf.get());
    }
    // Slots as {slot id, pay type, price}.
    void ColumnConfig(const std::vector<std::vector<int>>& slots) {
        PkgCS::CSPetColConfigNtf ntf{};
        ntf.slotCount = std::uint8_t(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ntf.slots[i].slotIndex = std::uint16_t(slots[i][0]);
            // This packet's state field carries the pay type and its value field the price. In the
            // column packet below, a field also called state carries the slot's state instead.
            ntf.slots[i].state = std::uint8_t(slots[i][1]);
            ntf.slots[i].value = std::uint16_t(slots[i][2]);
        }
        Pets().OnPetColumnConfNtf(&ntf);
    }
    // Columns as {pet id, slot id, state}.
    void Columns(const std::vector<std::vector<int>>& columns) {
        PkgCS::CSPetColumnNtf ntf{};
        ntf.columnCount = std::uint8_t(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A pet id of 0 goes with an open but empty slot. The tests use state 1 for open and
            // state 2 for a slot that carries a pet, so {10, 0, 2} puts pet 10 in slot 0.
            ntf.columns[i].petId = std::uint32_t(columns[i][0]);
            ntf.columns[i].slotIndex = std::uint16_t(columns[i][1]);
            ntf.columns[i].state = std::uint8_t(columns[i][2]);
        }
        Pets().OnPetColumnNtf(&ntf);
    }
    // Keeps the system's own index order, so comparing the result checks the sorting as well as
    // the contents.
    std::vector<int> PetIds() {
        std::vector<int> ids;
        for (int i = 0; i < Pets().GetPetCount(); ++i) ids.push_back(Pets().GetPetInfoByIndex(i)->petId);
        return ids;
    }
    std::vector<int> SpeciesIds() {
        std::vector<int> ids;
        for (int i = 0; i < Pets().GetPetSpeciesCount(); ++i) ids.push_back(Pets().GetPetSpeciesByIndex(i)->typeId);
        return ids;
    }
    // Replaces the whole attribute record: words that are not given go in as 0, so nothing remains
    // from an earlier call.
    void SetFlags(std::uint32_t flags, std::uint32_t ownedWord1 = 0, std::uint32_t freeLearns = 0) {
        PkgCS::petattr attr{};
        attr.value1 = flags;
        attr.values[1] = ownedWord1;
        attr.value4 = freeLearns;
        VeyGame::SignedInPlayer()->SetPetAttrData(attr);
    }
};

TEST_F(PetSystemTest, PageZeroStartsTheSpeciesTableOverAndOnlyTheLastPageCompletesIt) {
    SpeciesPage(0, 3, {{1, 10, 1, 5, 5, 1, 0, 0, 0, 0}, {2, 10, 1, 5, 5, 1, 0, 0, 0, 0}});
    // A new sequence in the middle of the old one.
    SpeciesPage(0, 2, {{5, 10, 1, 5, 5, 1, 0, 0, 0, 0}});
    // The rows of the abandoned sequence are gone, and the new row can be read before its table is
    // complete. Owned pets behave differently: their unfinished list stays hidden.
    EXPECT_EQ(SpeciesIds(), (std::vector<int>{5}));
    EXPECT_TRUE(mHeard.empty());
    SpeciesPage(1, 2, {{6, 10, 1, 5, 5, 1, 0, 0, 0, 0}});
    EXPECT_EQ(SpeciesIds(), (std::vector<int>{5, 6}));
    // One event for two sequences: the first stopped at 2 of 3 rows and never completed, the
    // second reached 2 of 2.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{402}));
    EXPECT_TRUE(mHeard[0].common);
    EXPECT_TRUE(mEntityHeard.empty()) << "pet events go to the pages only";
    EXPECT_EQ(Pets().FindPetSpecies(6)->name, "Kind6");
    EXPECT_EQ(Pets().FindPetSpecies(6)->avatarIndex, 106);

    // The level table pages the same way.
    LevelPage(0, 2, {{1, 100, 10, 1, 2}});
    LevelPage(1, 2, {{2, 200, 20, 3, 4}});
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{402, 406}));
    EXPECT_EQ(Pets().GetLevelUpExp(2), 200);
    // A level without a row needs 0 experience, so callers get a number and not a failure.
    EXPECT_EQ(Pets().GetLevelUpExp(3), 0);
}

TEST_F(PetSystemTest, AnIncompleteListNeverReplacesTheOwnedPets) {
    PetPage(0, 1, {{1, 5, 1, 0}});
    ASSERT_EQ(PetIds(), (std::vector<int>{1}));
    // Two of three pets have arrived, so this list waits aside while pet 1 remains the owned one.
    PetPage(0, 3, {{10, 5, 2, 0}, {12, 5, 3, 0}});
    EXPECT_EQ(PetIds(), (std::vector<int>{1}));
    EXPECT_EQ(Pets().mPackCapacity, 30u);
    EXPECT_EQ(Pets().mHeaderE, 5u);
    PetPage(1, 3, {{11, 6, 4, 7}});
    // The pets arrived as 10, 12, 11 but are listed by ascending id, across page boundaries.
    EXPECT_EQ(PetIds(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(Pets().FindPetInfo(11)->exp, 7);
    // One event for each completed list; the partial page in between raised none.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{403, 403}));

    // A list of none completes at once and leaves no pets.
    PetPage(0, 0, {});
    EXPECT_TRUE(PetIds().empty());

    // One changed pet is stored or added at once.
    PkgCS::CSPetChangeNtf change{};
    change.pet.petId = 40;
    change.pet.petType = 5;
    change.pet.level = 9;
    Pets().OnPetChangeNotify(&change);
    EXPECT_EQ(Pets().GetPetLevel(40), 9);
    EXPECT_EQ(mHeard.back().id, 404);
    // The event carries the pet's id, not a pointer to the pet.
    EXPECT_EQ(mHeard.back().data, 40);
    EXPECT_TRUE(Pets().RemoveBackpackPet(40));
    EXPECT_FALSE(Pets().RemoveBackpackPet(40));
}

TEST_F(PetSystemTest, ColumnsFillTheConfiguredSlotsAndALaterConfigurationEmptiesThem) {
    ColumnConfig({{0, 1, 0}, {1, 2, 50}, {2, 2, 80}});
    Columns({{10, 0, 2}, {0, 1, 1}, {77, 9, 2}});
    // Held by reference, so the checks below see what each later packet does to the same queue.
    const VeyGame::PetAttackQueue& queue = Pets().GetAttackQueue();
    EXPECT_EQ(queue.GetEquiptPet(0), 10);
    EXPECT_TRUE(queue.IsOpened(1));
    EXPECT_FALSE(queue.IsEquipted(1));
    // Slot 2 is configured, but no column entry named it, so it has not been opened.
    EXPECT_FALSE(queue.IsOpened(2));
    // The unknown slot 9 changed nothing, but its entry still counts as equipped.
    EXPECT_EQ(queue.mEquippedCount, 2);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{405}));

    Columns({{0, 1, 1}});
    // The count is taken afresh from each notification; adding to the former 2 would not give 0.
    EXPECT_EQ(queue.mEquippedCount, 0);

    Columns({{10, 0, 2}});
    ColumnConfig({{0, 1, 0}, {1, 2, 60}});
    const VeyGame::AQSlot slot = queue.GetSlotInfo(0);
    EXPECT_EQ(slot.state, VeyGame::kSlotLocked);
    EXPECT_EQ(slot.petId, -1);
    EXPECT_EQ(queue.GetSlotInfo(1).price, 60);
    // The second configuration names two slots, yet slot 2 from the first one stays in the queue.
    EXPECT_EQ(queue.GetSlotCount(), 3);

    const VeyGame::AQSlot unknown = queue.GetSlotInfo(7);
    EXPECT_EQ(unknown.slotId, -1);
    EXPECT_EQ(unknown.state, 0);
    EXPECT_EQ(unknown.petId, -1);
    EXPECT_EQ(unknown.payType, 10);
    EXPECT_EQ(unknown.price, 0);
}

TEST_F(PetSystemTest, TheFrontPetIsTheSpeciesOfThePetInSlotZero) {
    EXPECT_EQ(0, Pets().GetFrontPetType()) << "no slot yet";
    ColumnConfig({{0, 1, 0}, {1, 1, 0}});
    PetPage(0, 2, {{10, 5, 1, 0}, {11, 6, 1, 0}});
    EXPECT_EQ(0, Pets().GetFrontPetType()) << "slot 0 empty";
    Columns({{11, 1, 2}});
    EXPECT_EQ(0, Pets().GetFrontPetType()) << "only slot 1 carries a pet";
    // The lookup takes two steps: slot 0 gives pet 10, then the pet list gives its species 5. If
    // either step finds nothing the answer is 0, as the pet 77 case below shows.
    Columns({{10, 0, 2}});
    EXPECT_EQ(5, Pets().GetFrontPetType());
    Columns({{77, 0, 2}});
    EXPECT_EQ(0, Pets().GetFrontPetType()) << "a pet the list does not know";
}

TEST_F(PetSystemTest, DerivedValuesAddTheSpeciesAndLevelRows) {
    SpeciesPage(0, 1, {{5, 100, 7, 40, 10, 3, 0, 2, 50, 60}});
    // Level 2 has no row here, so level 3 must be found by its level number and not by its
    // position.
    LevelPage(0, 2, {{1, 100, 10, 1, 2}, {3, 300, 30, 5, 6}});
    PetPage(0, 4, {{1, 5, 0, 0}, {2, 5, 1, 0}, {3, 5, 3, 0}, {4, 9, 3, 0}});
    // Attack is base plus growth times (level - 1): 100 + 7 * 2 = 114 at level 3, and 100 - 7 = 93
    // at level 0. Gold, score and experience add the level row to the species row, so level 3
    // gives 50 + 5, 60 + 6 and 40 + 30. Without a species row, attack, gold and score are 0.
    struct Case {
        int petId;
        int attack;
        int money;
        int score;
        int provided;
    } cases[] = {
        {1, 93, 50, 60, 40},                     // level 0: base minus growth; no level row
        {2, 100, 51, 62, 50},                    // level 1: the base attack
        {3, 114, 55, 66, 70}, {4, 0, 0, 0, 30},  // unknown species: only the level row's experience
        {99, 0, 0, 0, 0},                        // unknown pet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petId);
        EXPECT_EQ(Pets().GetPetAttackPower(c.petId), c.attack);
        EXPECT_EQ(Pets().GetPetMoneyAdd(c.petId), c.money);
        EXPECT_EQ(Pets().GetPetScoreAdd(c.petId), c.score);
        EXPECT_EQ(Pets().GetPetProvidExp(c.petId), c.provided);
    }
    // The owned pet asks the signed-in player's pet system.
    EXPECT_EQ(Pets().FindPetInfo(3)->GetAttackPower(), 114);
    EXPECT_EQ(Pets().FindPetInfo(3)->GetMoneyAddtion(), 55);
    EXPECT_EQ(Pets().FindPetInfo(3)->GetStarLevel(), 3);
    EXPECT_EQ(Pets().GetPetAvatarIndex(3), 105);
    // Pet 4 is owned but its species 9 has no row, which gives -1 and not 0.
    EXPECT_EQ(Pets().GetPetAvatarIndex(4), -1);
}

TEST_F(PetSystemTest, FlagsGiveTheTutorialStageAndTheOwnedSpecies) {
    // The first three cases drop one bit at a time, 0x10 and then 0x08, and the stage falls by one
    // each time. The highest stage whose bit is set therefore wins, and 0x04 alone marks no stage.
    struct Case {
        std::uint32_t flags;
        VeyGame::NEWBIESTAGE stage;
    } cases[] = {{0x19, VeyGame::kNewbieStage3},
                 {0x09, VeyGame::kNewbieStage2},
                 {0x01, VeyGame::kNewbieStage1},
                 {0x04, VeyGame::kNewbieStageNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        SetFlags(c.flags);
        EXPECT_EQ(Pets().GetNewbieStage(), c.stage);
    }
    // Reads the flags left by the last case above, 0x04, so the order of the cases matters here.
    EXPECT_TRUE(Pets().HaveGiftPetByDiamond());
    SetFlags(0x08, 0x1, 3);
    EXPECT_TRUE(Pets().IsSentNewbiePet());
    // Owned species are bits in 32-bit words: species 32 is word 32 / 32 = 1, bit 0, the one set
    // here. Species 33 is bit 1 of the same word and is clear.
    EXPECT_TRUE(Pets().IsEverHavePet(32));
    EXPECT_FALSE(Pets().IsEverHavePet(33));
    EXPECT_FALSE(Pets().IsEverHavePet(0));
    EXPECT_FALSE(Pets().IsEverHavePet(320));
    EXPECT_FALSE(Pets().IsEverHavePet(-1));
    // The pet-skill system keeps its own copy for the free learns.
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetPetSkillSystem()->GetFreeSkillLearns(), 3);
}

TEST_F(PetSystemTest, SummonSerialsSurviveOnlyATimeOut) {
    // Each step: clock, then the outcome of the summon sent at that clock (0 success, else a code).
    struct Step {
        std::int64_t clock;
        bool batch;
        int outcome;
        std::uint64_t serialSent;
    } steps[] = {
        {7000, false, 10001, 7000},   {7100, true, 10001, 7000},  // a time-out keeps it, whatever the summon kind
        {7200, false, 0, 7000},                                   // the repeat succeeds
        {7300, false, -5, 7300},                                  // a new serial after a success
        {7400, true, 0, 7400},                                    // and after a refusal
        {0x100000000LL, false, 0, 1},                             // a clock whose low bits are 0 never gives 0
    };
    auto& hub = Hub();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clock);
        // The clock must be set before the summon, because a new serial is taken from it at that
        // moment.
        sClock = s.clock;
        if (s.batch) {
            Pets().SummonBatchPet(2);
            const auto sent = HubTest::SentRequests(673);
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back().Body().CSPetBatchSummonReq.serial, s.serialSent);
            EXPECT_EQ(sent.back().Body().CSPetBatchSummonReq.summonType, 2);
            if (s.outcome == 0) {
                PkgCS::CSPetBatchSummonRes reply{};
                Pets().OnSummonBatchPetSuccess(&reply);
                EXPECT_EQ(mHeard.back().id, 400);
                // The event carries the address of the reply itself, so a listener must read it
                // while the event is being handled.
                EXPECT_EQ(mHeard.back().data, reinterpret_cast<std::intptr_t>(&reply));
            } else {
                // The failure is reported under the id of the request just sent, as the hub would
                // do it.
                Pets().OnSummonBatchPetFailure(s.outcome, hub.GetLastRequestId());
                EXPECT_EQ(mHeard.back().id, 401);
            }
        } else {
            Pets().SummonPet(1);
            const auto sent = HubTest::SentRequests(642);
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back().Body().CSPetSummonReq.serial, s.serialSent);
            if (s.outcome == 0) {
                Pets().OnSummonPetSuccess(55);
                EXPECT_EQ(mHeard.back().id, 398);
                EXPECT_EQ(mHeard.back().data, 55);
            } else {
                Pets().OnSummonPetFailure(s.outcome, hub.GetLastRequestId());
                EXPECT_EQ(mHeard.back().id, 399);
                EXPECT_EQ(mHeard.back().data, s.outcome);
            }
        }
    }
    // The last step succeeded, which clears the serial. 0 thus means that no summon is waiting to
    // be repeated, which is why a serial taken from the clock must not be 0 itself.
    EXPECT_EQ(Pets().mSummonSerial, 0u);
}

TEST_F(PetSystemTest, SummonPricesComeFromTheKernelConstants) {
    const int expected[] = {5000, 120, 1000, 0, 0, 0};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(Pets().GetSummonPrice(type), expected[type]) << type;
    // With the constants gone the price falls to 0 at once, so it is looked up on each call and
    // not remembered.
    VeyGame::ConfigCenter::self->GetVeyGameConfig()->kernel.clear();
    EXPECT_EQ(Pets().GetSummonPrice(0), 0);
}

TEST_F(PetSystemTest, EquipSendsOnlyIntoAnOpenSlot) {
    ColumnConfig({{0, 1, 0}, {1, 2, 50}});
    Columns({{0, 0, 1}});
    // Slot 1 is configured but was not opened, and slot 4 does not exist. Both give request id 0,
    // the sign that nothing was sent.
    EXPECT_EQ(Pets().EquiptPet(1, 10), 0u);
    EXPECT_EQ(Pets().EquiptPet(4, 10), 0u);
    EXPECT_TRUE(HubTest::SentRequests(640).empty());

    const std::uint32_t id = Pets().EquiptPet(0, 10);
    EXPECT_NE(id, 0u);
    const auto sent = HubTest::SentRequests(640);
    ASSERT_EQ(sent.size(), 1u);
    const PkgCS::CSPetColumnSetReq& req = sent[0].Body().CSPetColumnSetReq;
    ASSERT_EQ(req.columnCount, 1);
    EXPECT_EQ(req.columns[0].petId, 10u);
    EXPECT_EQ(req.columns[0].slotIndex, 0);
    EXPECT_EQ(req.columns[0].state, 2);
    // The reply alone moves no pet.
    mHeard.clear();
    Pets().OnAttackQueueSetSuccess();
    Pets().OnAttackQueueSetFailure(-3, id);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{407, 408}));
    EXPECT_EQ(mHeard[1].data, -3);
    EXPECT_EQ(Pets().GetAttackQueue().GetEquiptPet(0), -1);
}

TEST_F(PetSystemTest, SynthesisConsumesItsMaterialsOnlyOnItsOwnReply) {
    PetPage(0, 4, {{1, 5, 1, 0}, {2, 5, 1, 0}, {3, 5, 1, 0}, {4, 5, 1, 0}});
    // One more than the 20 materials that a request may carry. The entries repeat pet 2, so only
    // the number of them is tested, not whether they differ.
    std::vector<int> tooMany(21, 2);
    EXPECT_EQ(Pets().PetSynthesis(1, tooMany), 0u);
    EXPECT_TRUE(HubTest::SentRequests(646).empty());
    std::vector<int> twenty(20, 2);
    EXPECT_NE(Pets().PetSynthesis(1, twenty), 0u);
    EXPECT_EQ(HubTest::SentRequests(646).back().Body().CSPetSynthesisReq.materialCount, 20);

    std::vector<int> materials = {2, 3};
    // This goes out although the request with twenty materials has had no answer: a different
    // synthesis is not held back, and its id becomes the one that a reply must match.
    const std::uint32_t id = Pets().PetSynthesis(1, materials);
    EXPECT_EQ(HubTest::SentRequests(646).back().Body().CSPetSynthesisReq.mainPetId, 1u);
    mHeard.clear();
    Pets().OnPetSynthesisSucess(id + 7);
    EXPECT_TRUE(mHeard.empty());
    EXPECT_EQ(PetIds(), (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> consumed;
    // The list is copied inside the callback because the event only points to it. The fixture
    // calls this for events the page heard, not for those of the plain entity.
    mOnEvent = [&consumed](Talum::Event* event) {
        if (event->mID == 432) consumed = *static_cast<std::vector<int>*>(event->mData);
    };
    Pets().OnPetSynthesisSucess(id);
    EXPECT_EQ(PetIds(), (std::vector<int>{1, 4}));
    EXPECT_EQ(consumed, materials);
    EXPECT_EQ(Pets().mSynthesisRequest, 0u);

    // A time-out keeps the request but not its materials: a late success removes nothing.
    std::vector<int> more = {4};
    const std::uint32_t late = Pets().PetSynthesis(1, more);
    Pets().OnPetSynthesisFailure(10001, late);
    EXPECT_EQ(Pets().mSynthesisRequest, late);
    Pets().OnPetSynthesisSucess(late);
    EXPECT_EQ(PetIds(), (std::vector<int>{1, 4}));
    // Being empty shows that the late success still raised event 432, with an empty list; without
    // the event, consumed would still hold 2 and 3.
    EXPECT_TRUE(consumed.empty());
    const std::uint32_t refused = Pets().PetSynthesis(1, more);
    Pets().OnPetSynthesisFailure(-2, refused);
    // A refusal forgets the request, whereas the time-out above kept it.
    EXPECT_EQ(Pets().mSynthesisRequest, 0u);
    EXPECT_EQ(mHeard.back().id, 434);
    EXPECT_EQ(mHeard.back().data, -2);

    // The same synthesis asked again while it is under way does not go out, and the answer of the
    // one under way still takes its materials.
    std::vector<int> last = {1};
    const std::uint32_t underWay = Pets().PetSynthesis(4, last);
    ASSERT_NE(underWay, 0u);
    // Returning 0 must leave mSynthesisRequest alone; if it were overwritten, the answer to the
    // first request would no longer match and pet 1 would stay.
    EXPECT_EQ(Pets().PetSynthesis(4, last), 0u);
    EXPECT_EQ(Pets().mSynthesisRequest, underWay);
    Pets().OnPetSynthesisSucess(underWay);
    EXPECT_EQ(PetIds(), (std::vector<int>{4}));
}

TEST_F(PetSystemTest, ANewPetSoundsItsSpeciesVoice) {
    SpeciesPage(0, 1, {{5, 1, 1, 1, 5, 1, 0, 4, 0, 0}});
    mHeard.clear();
    Pets().OnNewPetBeBorn(5);
    Pets().OnNewPetBeBorn(6);
    ASSERT_EQ(Ids(), (std::vector<std::int32_t>{409, 409}));
    EXPECT_EQ(mHeard[0].data, 4);
    // Species 6 has no row, so its voice is 0, but the event is still raised.
    EXPECT_EQ(mHeard[1].data, 0);
}

TEST_F(PetSystemTest, LaterTutorialStagesMarkAnExistingLobbyOnly) {
    Pets().CompletePetNewbieStage(VeyGame::kNewbieStage2);  // no lobby page: nothing to mark
    VeyGame::MainWindow lobby;
    // The registry gets the address of a local object, so it has to be emptied again before this
    // test returns; TearDown runs after the lobby is gone.
    mPanels->Hold(VeyGame::MainWindow::kPanelType, &lobby);
    Pets().CompletePetNewbieStage(VeyGame::kNewbieStage1);
    EXPECT_FALSE(lobby.mCheckPreRankOnShow);
    Pets().CompletePetNewbieStage(VeyGame::kNewbieStage3);
    EXPECT_TRUE(lobby.mCheckPreRankOnShow);
    mPanels->Hold(VeyGame::MainWindow::kPanelType, nullptr);
}

TEST_F(PetSystemTest, ThePlayerMakesThePetSystemsAndTheHubPointsAtThem) {
    // The hub hands replies to whatever these pointers name, so they must be the signed-in
    // player's own systems and not other instances.
    EXPECT_EQ(Hub().mPetCallBack, VeyGame::SignedInPlayer()->GetPetSystem());
    EXPECT_EQ(Hub().mPetSkillCallBack, VeyGame::SignedInPlayer()->GetPetSkillSystem());
    EXPECT_EQ(Hub().mFruitCallBack, &VeyGame::SignedInPlayer()->GetFruitBulletSystem());
    EXPECT_EQ(Hub().mShieldCallBack, VeyGame::SignedInPlayer()->GetPetShieldSystem());
    // Logging out must clear the pointers, or the hub would go on referring to the systems of a
    // player who is no longer signed in.
    Hub().Logout();
    EXPECT_EQ(Hub().mPetCallBack, nullptr);
    EXPECT_EQ(Hub().mShieldCallBack, nullptr);
}

}  // namespace
