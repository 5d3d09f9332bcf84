// The hub's pet requests: what goes on the wire and where the replies go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "HubFixture.h"
#include "LogicTestSupport.h"

namespace HubTest {
namespace {

// Notes the pet results the hub hands over, as "name code id".
class PetCalls : public VeyGame::PetProtocolCallBack {
public:
    // Kept in arrival order. The tests compare the whole list, so an extra or reordered callback
    // fails them as well as a missing one.
    std::vector<std::string> calls;
    // Arguments left out are written as zero, so a notice without data reads "list 0 0".
    void Note(const char* name, long a = 0, unsigned b = 0) {
        calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void OnSummonPetSuccess(int petId) override { Note("summoned", petId); }
    void OnSummonPetFailure(int code, unsigned reqId) override { Note("summonFailed", code, reqId); }
    void OnSummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes*) override { Note("batch"); }
    void OnSummonBatchPetFailure(int code, unsigned reqId) override { Note("batchFailed", code, reqId); }
    void OnPetTypeListNtf(PkgCS::CSPetConfigListNtf*) override {}
    void OnPetListNtf(PkgCS::CSPetListNtf*) override { Note("list"); }
    void OnPetTypeLevelConfigNtf(PkgCS::CSPetLevelConfigListNtf*) override {}
    void OnPetChangeNotify(PkgCS::CSPetChangeNtf*) override {}
    void OnPetColumnNtf(PkgCS::CSPetColumnNtf*) override {}
    void OnPetColumnConfNtf(PkgCS::CSPetColConfigNtf*) override {}
    void OnAttackQueueSetSuccess() override { Note("slots"); }
    void OnAttackQueueSetFailure(int code, unsigned reqId) override { Note("slotsFailed", code, reqId); }
    void OnPetSynthesisSucess(unsigned reqId) override { Note("merged", 0, reqId); }
    void OnPetSynthesisFailure(int code, unsigned reqId) override { Note("mergeFailed", code, reqId); }
    void OnPetRenameSuccess(int) override {}
    void OnPetRenameFailure(int, unsigned) override {}
    void OnAQSlotUnlockSuccess(int) override {}
    void OnAQSlotUnlockFailure(int, unsigned) override {}
    void OnBackPackLevelUpSuccess() override {}
    void OnBackPackLevelUpFailure(int, unsigned) override {}
};

class HubPets : public HubFixture {
protected:
    // The log-in needs the hub that the base set-up provides, and the callback goes in last.
    // SetPlayer(nullptr) drops the callback again, so a test that clears the player must install
    // it anew to hear more.
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
        Hub().mPetCallBack = &mCalls;
    }
    // The hub holds only this object's address. It stays valid through TearDown, because gtest
    // destroys the fixture afterwards.
    PetCalls mCalls;
};

TEST_F(HubPets, PetSlotsCarryOnlyTriplesWithASlot) {
    struct Row {
        int slots[3];
        std::vector<int> sentSlots;
    };
    // A slot of -1 means the pet has none, while 0 is a real slot. {0, -1, 2} therefore sends two
    // entries, closed up with no gap between them.
    const Row rows[] = {{{3, -1, -1}, {3}}, {{0, 1, 2}, {0, 1, 2}}, {{0, -1, 2}, {0, 2}}, {{-1, -1, -1}, {}}};
    for (const Row& row : rows) {
        // The digits make one number that names the row in a failure: {3, -1, -1} gives 300 - 10 -
        // 1 = 289.
        SCOPED_TRACE(row.slots[0] * 100 + row.slots[1] * 10 + row.slots[2]);
        // Each row starts with a fresh hub and session, so that at(0) below is this row's request
        // and not the first row's.
        ReleaseHubAndSession();
        Hub().Init();
        // The arguments run in triples of pet id, slot and state.
        Hub().ReqPetColumnSet(11, row.slots[0], 2, 12, row.slots[1], 2, 13, row.slots[2], 1);
        const PkgCS::CSPetColumnSetReq req = SentRequests(640).at(0).Body().CSPetColumnSetReq;
        std::vector<int> slots;
        for (int i = 0; i < req.columnCount; ++i) slots.push_back(req.columns[i].slotIndex);
        EXPECT_EQ(row.sentSlots, slots);
        // A count byte, then seven bytes an entry (pet id, slot index, state).
        EXPECT_EQ(1 + 7 * row.sentSlots.size(), LogicTest::Encode(req).size());
    }
}

TEST_F(HubPets, ASummonBodyIsTheTypeAndASixtyFourBitSerial) {
    // The serial has its top bit set on purpose: widened as a signed number, it would fill the
    // upper four bytes with 0xFF instead of zeros.
    const std::uint32_t id = Hub().ReqSummonPet(4, 0xFEDCBA98u);
    const PkgCS::CSPetSummonReq req = SentRequests(642).at(0).Body().CSPetSummonReq;
    const std::vector<unsigned char> wire = LogicTest::Encode(req);
    // The high byte goes first: the type 4, four zero bytes, then the 32 bits that were passed in.
    EXPECT_EQ((std::vector<unsigned char>{4, 0, 0, 0, 0, 0xFE, 0xDC, 0xBA, 0x98}), wire);

    PkgCS::CSPetSummonRes reply;
    reply.construct();
    reply.petId = 321;
    // SummonPetSuccess means only that a reply came. The result inside decides: left as
    // constructed it reports the pet, and -7 takes the failure callback with the server's code and
    // the request id.
    Hub().Pets().SummonPetSuccess(reply, id);
    reply.result = -7;
    Hub().Pets().SummonPetSuccess(reply, id);
    Hub().Pets().SummonPetFailure(10001, id);
    const std::string n = std::to_string(id);
    EXPECT_EQ((std::vector<std::string>{"summoned 321 0", "summonFailed -7 " + n, "summonFailed 10001 " + n}),
              mCalls.calls);
    // A refused summon shows no message of the hub's own; the callback is the only one told.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HubPets, SynthesisPassesTheRequestIdAndKeepsTwentyMaterials) {
    // Three more than the request holds. The surplus is cut off and the request still goes out, so
    // a caller gets no sign that materials were left out.
    std::vector<int> materials(23, 5);
    const std::uint32_t id = Hub().ReqPetSynthesis(1, materials);
    EXPECT_EQ(20, SentRequests(646).at(0).Body().CSPetSynthesisReq.materialCount);
    PkgCS::CSPetSynthesisRes reply;
    reply.construct();
    Hub().Pets().PetSynthesisSuccess(reply, id);
    EXPECT_EQ(std::vector<std::string>{"merged 0 " + std::to_string(id)}, mCalls.calls);
    // Without the pet system nothing is told.
    Hub().mPetCallBack = nullptr;
    // Both handlers must check the pointer, since a reply can arrive once the pet system is gone.
    // The count stays at the one call noted before.
    Hub().Pets().PetSynthesisSuccess(reply, id);
    Hub().Pets().PetSynthesisFailure(10002, id);
    EXPECT_EQ(1u, mCalls.calls.size());
}

TEST_F(HubPets, SkillGridsPairGridsWithSkills) {
    // More skills than grids is refused before sending: the caller gets 0 and a message box. The
    // opposite case, more grids than skills, is allowed below.
    EXPECT_EQ(0u, Hub().ReqExPetSkillList({1, 2}, {7, 8, 9}));
    EXPECT_TRUE(SentRequests(668).empty());
    ASSERT_EQ(1u, Boxes().size());
    ClearBoxes();
    // Pairs are made up to the shorter list, here (1, 7) and (2, 8), and grid 3 is dropped. The
    // next call has six possible pairs but is held to the five entries asserted at the end.
    Hub().ReqExPetSkillList({1, 2, 3}, {7, 8});
    Hub().ReqExPetSkillList({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6});
    const auto sent = SentRequests(668);
    ASSERT_EQ(2u, sent.size());
    const PkgCS::CSPetSkillGridChangeReq& two = sent[0].Body().CSPetSkillGridChangeReq;
    ASSERT_EQ(2, two.gridCount);
    EXPECT_EQ(2u, two.grids[1].gridId);
    EXPECT_EQ(8u, two.grids[1].skillId);
    EXPECT_EQ(5, sent[1].Body().CSPetSkillGridChangeReq.gridCount);
}

TEST_F(HubPets, BossTableFromTheNotice) {
    VeyGame::ConfigCenter::self->Initialize();
    VeyGame::BossConfig& bosses = *VeyGame::ConfigCenter::self->GetBossConfig();
    // Initialize may already have filled the table, so the test counts from here instead of from
    // zero.
    const std::size_t before = bosses.GetPrimitiveBosses().size();
    auto ntf = LogicTest::Make<PkgCS::CSPveBossCfgNtf>();
    // The notice as Make built it lists no boss and must leave the table as it was.
    Session().PostNotification(661, reinterpret_cast<unsigned char*>(ntf.get()), sizeof *ntf);
    EXPECT_EQ(before, bosses.GetPrimitiveBosses().size());

    ntf->bossCount = 1;
    PkgCS::CSPveBossCfgData& entry = ntf->bosses[0];
    entry.bossCfg.bossId = 8;
    entry.bossCfg.bossSubId = 2;
    entry.bossCfg.bossLevel = 30;
    LogicTest::Copy(entry.bossCfg.bossName, "Mole");
    entry.dropData.dropId = 4;
    entry.dropData.dropCount = 2;
    entry.dropData.dropList3[1] = 77;
    entry.dropData.value3 = 6;
    Hub().SetPlayer(nullptr);  // the table needs no player
    Session().PostNotification(661, reinterpret_cast<unsigned char*>(ntf.get()), sizeof *ntf);
    ASSERT_EQ(before + 1, bosses.GetPrimitiveBosses().size());
    // New bosses are appended, so back() is the one just posted. The reference is taken after the
    // post because growth of the list could invalidate an earlier one.
    const VeyGame::BossInfo& boss = bosses.GetPrimitiveBosses().back();
    EXPECT_EQ(8, boss.bossId);
    EXPECT_EQ(4, boss.values[0]);
    EXPECT_EQ(2, boss.values[3]);
    // The drop list keeps its positions: index 1 in the notice is index 1 in the table.
    EXPECT_EQ(77, boss.arrayC[1]);
    EXPECT_EQ(6, boss.extraValue);
    EXPECT_EQ("Mole", boss.name);
}

TEST_F(HubPets, NotificationsReachThePetSystems) {
    auto list = LogicTest::Make<PkgCS::CSPetListNtf>();
    Session().PostNotification(649, reinterpret_cast<unsigned char*>(list.get()), sizeof *list);
    EXPECT_EQ(std::vector<std::string>{"list 0 0"}, mCalls.calls);
    // Logging out forgets the systems.
    Hub().SetPlayer(nullptr);
    EXPECT_EQ(nullptr, Hub().mPetCallBack);
    // The same notice again, now with nobody to receive it. It must be dropped quietly, so the
    // count stays at one.
    Session().PostNotification(649, reinterpret_cast<unsigned char*>(list.get()), sizeof *list);
    EXPECT_EQ(1u, mCalls.calls.size());
}

}  // namespace
}  // namespace HubTest
