#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FakeGameServer.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "HubTestSupport.h"
#include "LogicTestSupport.h"
#include "PetHomeWindowAudio.h"
#include "PetHomeWindowComp.h"
#include "PetOverviewBinder.h"
#include "PetOverviewImpl.h"
#include "PetPages.h"
#include "PetRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillBinder.h"
#include "PetSkillSystem.h"
#include "PetSkillWindowImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "Player.h"
#include "ShieldDetailInfoImpl.h"
#include "SignedInPlayer.h"
#include "TempDataRoot.h"
#include "TranslationConfig.h"
#include "VeyTutorial.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"

namespace {

using namespace VeyGame;

constexpr std::uint32_t kRequestEntityId = 41;

// Commands of the pet requests, as the request hub sends them.
constexpr unsigned kCmdEquip = 640;
constexpr unsigned kCmdSummon = 642;
constexpr unsigned kCmdSynthesis = 646;
constexpr unsigned kCmdLearn = 662;
constexpr unsigned kCmdExchange = 668;
constexpr unsigned kCmdBatchSummon = 673;
constexpr unsigned kCmdUpgradeSkill = 675;
constexpr unsigned kCmdFruit = 727;
constexpr unsigned kCmdShield = 744;

// The pet pages' controller of a signed-in player whose session runs against the fake game server,
// over the real pages (headless, sample layouts and texts) and the real message-box queue. The
// player's files live in a fresh data root.
class PetRequestsTest : public PhoneScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        PhoneScene::SetUp();
        // The pet pages come from the registry, as the app registers them.
        VeyGame::RegisterPetPages();
        // The kernel constants give the prices: a gold egg 100, a skill learn 50 diamonds.
        ConfigCenter::self->LoadConfig(0x8);
        mApp.CreateManagers();
        mApp.RegisterComponentPrototypes();
        VeyTutorial::Create();
        HubTest::ReleaseHubAndSession();
        ASSERT_TRUE(mServer.Started());
        mServer.UseLoginSequence(FakeGameServer::LoginSequence{});
        ZoCSSocketService& session = *ZoCSSocketService::GetInstance();
        session.mCallBack = &mFlow;
        session.SetHostInfoVec({ZoHostInfo("127.0.0.1", mServer.Port(), 20)});
        session.mOpenId = "petkeeper01";
        session.Login();
        ASSERT_TRUE(HubTest::PumpUntil([] { return GameNetHandler::GetInstance()->GetBaseInfoFlag(1); }));
        PetPackGrid::curPetPackGridID = 0;
        PetBattleGrid::curPetBattleGridID = 0;
        // Species 1 and 2 are ordinary pets of star level 3 and 4, species 3 a star-3 feed pet.
        Species({{1, 3, 0}, {2, 4, 0}, {3, 3, 1}});
        Pack(6, {11, 12, 13}, {1, 2, 3});
        Queue({11, -1}, 1);
        VeyGame::SignedInPlayer()->SetGold(1000);
        VeyGame::SignedInPlayer()->SetDiamond(100);
    }
    void TearDown() override {
        if (mComp != nullptr) Talum::EntityManager::self->RemoveEntity(kRequestEntityId, true);
        mApp.ReleaseManagers();
        delete VeyTutorial::self;
        VeyTutorial::self = nullptr;
        if (ZoCSSocketService::Exists()) {
            ZoCSSocketService::GetInstance()->mCallBack = nullptr;
            ZoCSSocketService::GetInstance()->Close(true);
        }
        HubTest::ReleaseHubAndSession();
        PhoneScene::TearDown();
    }

    static PetSystem& Pets() { return *VeyGame::SignedInPlayer()->GetPetSystem(); }

    // Species as {type, star level, feed kind}.
    static void Species(const std::vector<std::vector<int>>& rows) {
        auto ntf = LogicTest::Make<PkgCS::CSPetConfigListNtf>();
        ntf->totalCount = ntf->typeCount = std::uint16_t(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ntf->types[i].petType = std::uint16_t(rows[i][0]);
            ntf->types[i].starLevel = std::uint16_t(rows[i][1]);
            ntf->types[i].flag1 = std::uint8_t(rows[i][2]);
            ntf->types[i].value4 = 10;
        }
        Pets().OnPetTypeListNtf(ntf.get());
    }
    // The owned pets, of the given species (the last one repeated), in pages of 20 as the server
    // sends them.
    static void Pack(int capacity, const std::vector<int>& ids, const std::vector<int>& types) {
        constexpr std::size_t kPage = 20;
        std::size_t first = 0;
        for (std::uint8_t page = 0; page == 0 || first < ids.size(); ++page) {
            auto ntf = LogicTest::Make<PkgCS::CSPetListNtf>();
            ntf->value1 = std::uint16_t(capacity);
            ntf->pageIndex = page;
            ntf->totalCount = std::uint16_t(ids.size());
            const std::size_t count = std::min(kPage, ids.size() - first);
            ntf->petCount = std::uint16_t(count);
            for (std::size_t i = 0; i < count; ++i, ++first) {
                ntf->pets[i].petId = std::uint32_t(ids[first]);
                ntf->pets[i].petType = std::uint16_t(types[std::min(first, types.size() - 1)]);
                ntf->pets[i].level = 1;
            }
            Pets().OnPetListNtf(ntf.get());
        }
    }
    // n pets 100, 101 ... of species 1.
    static void PackOf(int capacity, int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(100 + i);
        Pack(capacity, ids, {1});
    }
    // Slots 0 .. n-1, slot i carrying petIds[i] (-1: none); slots from `open` on are locked.
    static void Queue(const std::vector<int>& petIds, std::size_t open) {
        auto conf = LogicTest::Make<PkgCS::CSPetColConfigNtf>();
        auto columns = LogicTest::Make<PkgCS::CSPetColumnNtf>();
        conf->slotCount = columns->columnCount = std::uint8_t(petIds.size());
        for (std::size_t i = 0; i < petIds.size(); ++i) {
            conf->slots[i].slotIndex = std::uint16_t(i);
            columns->columns[i].slotIndex = std::uint16_t(i);
            columns->columns[i].state = std::uint8_t(i >= open         ? kSlotLocked
                                                     : petIds[i] == -1 ? kSlotOpen
                                                                       : kSlotEquipped);
            columns->columns[i].petId = std::uint32_t(petIds[i]);
        }
        Pets().OnPetColumnConfNtf(conf.get());
        Pets().OnPetColumnNtf(columns.get());
    }

    // Adds the "PetHomeWindow" entity with the controller (finalised over the model above) and
    // opens the pet pages from the lobby (420) or from the level map (424).
    void Open(std::int32_t event = 420) {
        auto* entity = new Talum::Entity(kRequestEntityId, "PetHomeWindow", nullptr);
        mComp = new PetHomeWindowComp();
        ASSERT_TRUE(entity->AddComponent(mComp));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
        Post(event);
        ClearBoxes();
    }
    static void Post(std::int32_t id, void* data = nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, id, data);
        Talum::EntityManager::self->OnEvent(&event);
    }
    static void PostValue(std::int32_t id, int value) { Post(id, reinterpret_cast<void*>(std::intptr_t(value))); }

    template <class T>
    static T* Held(PanelType type) {
        return ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, false));
    }
    static std::string Text(int id) { return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }
    // The texts of the queued message boxes, in order; the queue is emptied.
    static std::vector<std::string> TakeBoxes() {
        std::vector<std::string> texts;
        for (const MessageInfo& box : PopupGUI::self->GetQueue())
            texts.push_back(box.texts.empty() ? "" : box.texts[0]);
        ClearBoxes();
        return texts;
    }
    static void ClearBoxes() {
        while (!PopupGUI::self->GetQueue().empty()) PopupGUI::self->ClearSpecialMsg();
    }
    static bool Pending(unsigned key) {
        const std::vector<unsigned>& ids = PopupGUI::self->GetRequestIds();
        return std::find(ids.begin(), ids.end(), key) != ids.end();
    }
    // How many requests of the command the session holds (sent or about to be).
    static std::size_t Queued(unsigned command) { return HubTest::SentRequests(command).size(); }
    // The packages of the command the fake server received, once it has count of them.
    std::vector<PkgCS::CSPKG> Received(unsigned command, std::size_t count) {
        std::vector<PkgCS::CSPKG> out;
        HubTest::PumpUntil([&] {
            out.clear();
            for (const FakeGameServer::Received& got : mServer.ReceivedPackages()) {
                if (got.head.command != command) continue;
                PkgCS::CSPKG package;
                package.construct();
                unsigned long used = 0;
                if (package.unpack(reinterpret_cast<const char*>(got.bytes.data()),
                                   static_cast<unsigned long>(got.bytes.size()), &used, 0) == 0)
                    out.push_back(package);
            }
            return out.size() >= count;
        });
        return out;
    }

    TempDataRoot mRoot;
    Talum::App mApp;
    FakeGameServer mServer;
    HubTest::LoginFlow mFlow;
    PetHomeWindowComp* mComp = nullptr;
};

// ---- Requests ----

TEST_F(PetRequestsTest, SummonsCheckThePackRoomAndPriceBeforeTheyGoToTheServer) {
    struct Case {
        const char* name;
        int capacity;
        int owned;
        SummonPetType type;
        std::uint32_t gold;
        bool novice;
        bool sent;
        int box;  // the text of the message box, 0: none
    };
    const Case cases[] = {
        {"ten pets into 30 with 21 owned", 30, 21, 2, 1000, false, false, 530234},
        {"ten pets into 30 with 20 owned", 30, 20, 2, 1000, false, true, 0},
        {"a full pack", 3, 3, 0, 1000, false, false, 530202},
        {"a gold egg without the gold", 6, 3, 0, 99, false, false, 0},
        {"the free gold egg costs nothing", 6, 3, 3, 0, false, true, 0},
        {"the novice summon is not priced", 6, 3, 0, 0, true, true, 0},
        {"the novice summon still needs room", 3, 3, 0, 1000, true, false, 530202},
    };
    Open();
    std::size_t one = 0;
    std::size_t ten = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackOf(c.capacity, c.owned);
        mComp->SynData();
        VeyGame::SignedInPlayer()->SetGold(c.gold);
        // Enough for the ten-pet price of the sample's kernel table.
        VeyGame::SignedInPlayer()->SetDiamond(1000);
        if (c.novice) {
            mComp->EnterSummon(true, 2, false);
        } else {
            mComp->EnterSummon(true, 0, false);
        }
        auto* page = Held<PetSummonImpl>(PanelType_PetSummon);
        page->mBusy = true;
        EXPECT_EQ(c.sent, mComp->SummonPet(c.type));
        (c.type == 2 ? ten : one) += c.sent ? 1 : 0;
        EXPECT_EQ(one, Queued(kCmdSummon));
        EXPECT_EQ(ten, Queued(kCmdBatchSummon));
        EXPECT_EQ(c.sent, page->mBusy) << "a refusal makes the page usable again";
        EXPECT_EQ(c.box == 0 ? std::vector<std::string>{} : std::vector<std::string>{Text(c.box)}, TakeBoxes());
        while (!mComp->GetWndStack().empty()) mComp->RollBack();
        // The summon's answer is not awaited: the session gives it up before the next case.
        HubTest::AnsweredAll(kCmdSummon);
        HubTest::AnsweredAll(kCmdBatchSummon);
    }
    // The eggs as the server got them: a ten-pet summon asks for diamond eggs, a free gold egg and
    // a gold egg for gold eggs.
    const auto batch = Received(kCmdBatchSummon, 1);
    ASSERT_EQ(1u, batch.size());
    EXPECT_EQ(1, batch[0].body.CSPetBatchSummonReq.summonType);
    const auto single = Received(kCmdSummon, 2);
    ASSERT_EQ(2u, single.size());
    EXPECT_EQ(0, single[0].body.CSPetSummonReq.summonType);
    EXPECT_EQ(0, single[1].body.CSPetSummonReq.summonType);
}

TEST_F(PetRequestsTest, SynthesisMaterialsAreCountedAndCheckedBeforeSending) {
    PackOf(30, 25);
    Open();
    mComp->EnterUpgrade(100, true, 0);
    PetUpgradeVirtualInfo& preview = mComp->GetUpgradeInfo();
    auto* page = Held<PetSynthesisImpl>(PanelType_PetSynthesis);
    ASSERT_NE(nullptr, page);

    // Choosing and unchoosing a material updates the preview and the page.
    PetPackGrid* cell = mComp->GetPetPackGridByPetIndentity(101);
    ASSERT_NE(nullptr, cell);
    EXPECT_TRUE(mComp->VicePetPackClickByID(cell->mGridId, true));
    EXPECT_TRUE(cell->mSelected);
    EXPECT_EQ(std::vector<std::int32_t>{101}, preview.mMaterials);
    EXPECT_TRUE(mComp->VicePetPackClickByID(cell->mGridId, false));
    EXPECT_FALSE(cell->mSelected);
    EXPECT_TRUE(preview.mMaterials.empty());
    // What the page shows of a choice is the synthesis page tests' (GamePetPages).

    // The 21st material is refused with its message.
    preview.mMaterials.assign(20, 102);
    EXPECT_FALSE(mComp->VicePetPackClickByID(cell->mGridId, true));
    EXPECT_FALSE(cell->mSelected);
    EXPECT_EQ(std::vector<std::string>{Text(530201)}, TakeBoxes());
    EXPECT_FALSE(mComp->VicePetPackClickByID(-5, true)) << "no such cell";

    std::vector<int> many;
    for (int id = 101; id <= 121; ++id) many.push_back(id);
    EXPECT_FALSE(mComp->PetSynthesis(100, many));
    EXPECT_EQ(std::vector<std::string>{Text(100013)}, TakeBoxes());
    EXPECT_FALSE(mComp->PetSynthesis(100, {101, -1}));
    EXPECT_FALSE(mComp->PetSynthesis(-1, {101}));
    EXPECT_EQ(0u, Queued(kCmdSynthesis));
    EXPECT_TRUE(TakeBoxes().empty());

    EXPECT_TRUE(mComp->PetSynthesis(100, {101, 102}));
    EXPECT_TRUE(Pending(646));
    const auto got = Received(kCmdSynthesis, 1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(100u, got[0].body.CSPetSynthesisReq.mainPetId);
    EXPECT_EQ(2, got[0].body.CSPetSynthesisReq.materialCount);
}

TEST_F(PetRequestsTest, AShortageOfGoldOpensTheGoldTabOnlyForAPlayerWithTenDiamonds) {
    struct Case {
        std::int32_t entry;
        std::int32_t diamonds;
        bool goldTab;
    };
    const Case cases[] = {{420, 10, true}, {420, 9, false}, {424, 10, true}, {424, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " with " + std::to_string(c.diamonds) + " diamonds");
        if (mComp == nullptr) {
            Open(c.entry);
        } else {
            Post(c.entry);
        }
        VeyGame::SignedInPlayer()->GetFruitBulletSystem().OnFruitInfoNtf(1, 10, 500, 20);
        VeyGame::SignedInPlayer()->SetGold(499);
        VeyGame::SignedInPlayer()->SetDiamond(c.diamonds);
        auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true));
        ASSERT_NE(nullptr, shop);
        auto* overview = Held<PetOverviewImpl>(PanelType_PetOverview);
        shop->mOpenPage = BuyShopImpl::kPageNone;
        overview->SetButtonEnable(false);
        EXPECT_FALSE(mComp->FruitBulletLevelUp());
        EXPECT_EQ(0u, Queued(kCmdFruit));
        EXPECT_FALSE(Pending(727));
        if (c.entry == 420) {
            // The lobby's pet pages show the shop page over themselves.
            EXPECT_EQ(c.goldTab ? BuyShopImpl::kPageGold : BuyShopImpl::kPageDiamond, shop->mOpenPage);
            EXPECT_EQ(kWndOverview, mComp->GetCurrentWnd().type);
        } else {
            // The level mode's enter the shop tab as one of their windows.
            EXPECT_EQ(c.goldTab ? kWndShopGold : kWndShopDiamond, mComp->GetCurrentWnd().type);
        }
        // The diamond tab gives the level-up controls back at once; the gold tab leaves them to the
        // next refresh.
        VeyGame::PetOverviewBinder shown;
        ASSERT_TRUE(shown.Bind(overview));
        EXPECT_EQ(!c.goldTab, shown.btn_FruitLevelUP->mEnable);
        while (!mComp->GetWndStack().empty()) mComp->RollBack();
    }
    // With the gold, the level-up goes out behind its (opaque) indicator.
    VeyGame::SignedInPlayer()->SetGold(500);
    Post(420);
    EXPECT_TRUE(mComp->FruitBulletLevelUp());
    EXPECT_TRUE(Pending(727));
    EXPECT_EQ(1u, Received(kCmdFruit, 1).size());
}

TEST_F(PetRequestsTest, AShortageOfDiamondsOpensTheDiamondTabAndTellsTheSkillPage) {
    Open(424);
    PkgCS::petattr attr{};
    attr.value1 = 0x10u;  // the pet tutorial is over; no free learn left
    Pets().SetPetAttr(attr);
    VeyGame::SignedInPlayer()->GetPetSkillSystem()->SetPetAttr(attr);
    VeyGame::SignedInPlayer()->SetDiamond(49);  // a learn costs 50
    // The learn button is pressed on the skill page.
    ASSERT_TRUE(mComp->EnterPetSkillView(true, false));
    VeyGame::PetSkillBinder skills;
    ASSERT_TRUE(skills.Bind(Held<PetSkillWindowImpl>(PanelType_PetSkillWindow)));
    // The learn button went inactive when pressed; the refusal makes it active again.
    skills.btn_HaveSkill->mEnable = false;
    EXPECT_FALSE(mComp->LearnSkill());
    EXPECT_TRUE(skills.btn_HaveSkill->mEnable);
    EXPECT_EQ((PetWndInfo{kWndShopDiamond, -1}), mComp->GetCurrentWnd());
    EXPECT_EQ(std::vector<std::string>{Text(530082)}, TakeBoxes()) << "the player is told why";
    VeyGame::SignedInPlayer()->GetPetSkillSystem()->mUpgradePrice = 50;
    EXPECT_FALSE(mComp->UpgradeSkill(7));
    EXPECT_EQ(std::vector<std::string>{Text(530082)}, TakeBoxes());
    EXPECT_EQ(0u, Queued(kCmdLearn) + Queued(kCmdUpgradeSkill));

    // The free learn of the tutorial's second stage asks no diamonds.
    attr.value1 = 0x8u;
    Pets().SetPetAttr(attr);
    EXPECT_TRUE(mComp->LearnSkill());
    EXPECT_TRUE(Pending(662));
    EXPECT_EQ(1u, Received(kCmdLearn, 1).size());
}

TEST_F(PetRequestsTest, ResultCodesShowTheirMessages) {
    struct Case {
        int code;
        std::vector<int> texts;
    };
    const Case cases[] = {{-121, {530235, 100013}}, {-120, {530235, 100013}}, {-119, {530082}}, {-105, {530082}},
                          {-118, {530233}},         {-117, {530234}},         {-111, {530202}}, {-104, {100035}},
                          {-110, {100013}},         {-100, {100013}},         {10002, {100013}}};
    Open();
    for (const Case& c : cases) {
        mComp->HandleNetworkError(c.code);
        std::vector<std::string> expected;
        for (int id : c.texts) expected.push_back(Text(id));
        ASSERT_FALSE(expected[0].empty()) << c.texts[0];
        EXPECT_EQ(expected, TakeBoxes()) << c.code;
    }
}

TEST_F(PetRequestsTest, ClosingAPackFullMessageOffersTheLeadingPetsSynthesis) {
    Open();
    mComp->EnterSummon(true, 0, false);
    auto* summon = Held<PetSummonImpl>(PanelType_PetSummon);
    summon->mSummonedPet = PetInfo(77, 101, 1, 0, "Old");
    PostValue(399, -111);  // the server found the pack full
    ASSERT_EQ(1u, PopupGUI::self->GetQueue().size());
    PopupGUI::self->OnConfirmClicked(1);
    EXPECT_EQ((PetWndInfo{kWndUpgrade, 3}), mComp->GetCurrentWnd());
    EXPECT_FALSE(summon->mSummonedPet.has_value()) << "back to the eggs";

    // Once the controller is gone, closing such a box reaches nothing.
    mComp->HandleNetworkError(-117);
    Talum::EntityManager::self->RemoveEntity(kRequestEntityId, true);
    Talum::EntityManager::self->Update(0.0f);
    mComp = nullptr;
    PopupGUI::self->OnConfirmClicked(0);
    EXPECT_TRUE(PopupGUI::self->GetQueue().empty());

    // The novice summon's failures show nothing.
    Open();
    mComp->EnterSummon(true, 2, false);
    PostValue(399, -111);
    PostValue(401, -117);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(PetRequestsTest, TapsOnPackCellsOpenTheDetailOrEquip) {
    Open();
    mComp->EnterPetMainHome(1, true);
    PetPackGrid* carried = mComp->GetPetPackGridByPetIndentity(11);
    PetPackGrid* free = mComp->GetPetPackGridByPetIndentity(12);
    // State 1 chooses a pet for slot 0: one already carried is refused and nothing is sent.
    EXPECT_FALSE(mComp->PetPackClickByID(carried->mGridId, 1));
    EXPECT_EQ(0u, Queued(kCmdEquip));
    EXPECT_FALSE(Pending(2));
    EXPECT_TRUE(mComp->PetPackClickByID(free->mGridId, 1));
    EXPECT_TRUE(Pending(2));
    ASSERT_EQ(1u, Received(kCmdEquip, 1).size());
    // Equipped (407 once the queue carries it): the key goes and the pages return to the overview.
    Queue({12, -1}, 1);
    Post(407);
    EXPECT_FALSE(Pending(2));
    EXPECT_EQ((PetWndInfo{kWndOverview, 0}), mComp->GetCurrentWnd());

    // State 0 opens the detail pop-up in the mode for a carried or a free pet.
    mComp->EnterPetMainHome(0, true);
    EXPECT_TRUE(mComp->PetPackClickByID(free->mGridId, 0));
    EXPECT_EQ(kWndPetDetail, mComp->GetCurrentWnd().type);
    EXPECT_FALSE(mComp->PetPackClickByID(9999, 0));
}

TEST_F(PetRequestsTest, RequestsRefusedLocallyHideTheirKeyAtOnce) {
    Open();
    // Slot 1 is locked: the pet model sends nothing and no result will come.
    EXPECT_FALSE(mComp->EquitPet(12, 1));
    EXPECT_FALSE(Pending(2));
    EXPECT_EQ(0u, Queued(kCmdEquip));
    // No skill grid is open for the exchange.
    EXPECT_FALSE(mComp->ExpPetSkillList({5, 6}));
    EXPECT_FALSE(Pending(668));
    EXPECT_EQ(0u, Queued(kCmdExchange));
    EXPECT_EQ(std::vector<std::string>{Text(530235)}, TakeBoxes());
}

TEST_F(PetRequestsTest, EachRequestsKeyIsHiddenByItsResult) {
    struct Case {
        const char* name;
        std::function<bool(PetHomeWindowComp&)> request;
        unsigned key;
        std::int32_t result;
    };
    Open();
    VeyGame::SignedInPlayer()->GetPetShieldSystem()->OnShieldUpgradeNtf(1, 10, 300, 20);
    const Case cases[] = {
        {"summon", [](PetHomeWindowComp& c) { return c.SummonPet(3); }, 642, 399},
        {"synthesis", [](PetHomeWindowComp& c) { return c.PetSynthesis(12, {13}); }, 646, 434},
        {"learn", [](PetHomeWindowComp& c) { return c.LearnSkill(); }, 662, 414},
        {"upgrade", [](PetHomeWindowComp& c) { return c.UpgradeSkill(4); }, 675, 419},
        {"equip", [](PetHomeWindowComp& c) { return c.EquitPet(12, 0); }, 2, 408},
        {"fruit", [](PetHomeWindowComp& c) { return c.FruitBulletLevelUp(); }, 727, 412},
        {"shield",
         [](PetHomeWindowComp& c) {
             c.ShieldLevelUp();
             return true;
         },
         744, 769},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.request(*mComp));
        EXPECT_TRUE(Pending(c.key));
        PostValue(c.result, 10002);
        EXPECT_FALSE(Pending(c.key));
        ClearBoxes();
    }
    EXPECT_EQ(1u, Received(kCmdShield, 1).size());
}

TEST_F(PetRequestsTest, ThePetHomeWindowTemplateMakesTheControllerWithItsSound) {
    Talum::EntityManager& entities = *Talum::EntityManager::self;
    ASSERT_TRUE(entities.Initialize("Entity/EntityTemplate.xml"));
    entities.AddComponentPrototype(new PetHomeWindowComp());
    entities.AddComponentPrototype(new PetHomeWindowAudio());
    Talum::Entity* entity = entities.CreateEntity(kRequestEntityId, "PetHomeWindow", "PetHomeWindow", true);
    ASSERT_NE(nullptr, entity);
    mComp = dynamic_cast<PetHomeWindowComp*>(entity->GetComponent(Talum::GUIComponent::kFamily));
    ASSERT_NE(nullptr, mComp);
    EXPECT_NE(nullptr, dynamic_cast<PetHomeWindowAudio*>(entity->GetComponent(AudioComponent::kFamily)));
    // The controller of the template drives the pages.
    Post(420);
    EXPECT_EQ((PetWndInfo{kWndOverview, 0}), mComp->GetCurrentWnd());
    EXPECT_TRUE(mComp->SummonPet(3));
}

// ---- Synthesis confirmation counters ----

TEST_F(PetRequestsTest, ConfirmationIsAskedUntilTheCounterReachesThree) {
    Open();
    const std::string folder = mComp->GetLocalDataFolder();
    ASSERT_EQ(0u, folder.rfind(mRoot.Path(), 0)) << folder;
    const std::string starThree = folder + "petkeeper01.txt";
    const std::string starFour = folder + "petkeeper01_3above_1040_Star.txt";
    struct Case {
        const char* content;  // null: no file
        int count;
        bool asks;
    };
    const Case cases[] = {{nullptr, 0, true},
                          {"0\n", 0, true},
                          {"1\n", 1, true},
                          {"2\n", 2, true},
                          {"3\n", 3, false},
                          {"-5\n", 0, true},
                          {"99999999999\n", 2147483647, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content != nullptr ? c.content : "no file");
        std::remove(starThree.c_str());
        if (c.content != nullptr) std::ofstream(starThree) << c.content;
        EXPECT_EQ(c.count, mComp->GetEatThreeStartTime());
        EXPECT_EQ(c.asks, mComp->ShouldConfirmSynthesis({11}));
    }
    // A feed pet never asks, whatever the counter; a star-4 pet reads its own counter.
    std::remove(starThree.c_str());
    EXPECT_FALSE(mComp->ShouldConfirmSynthesis({13}));
    EXPECT_TRUE(mComp->ShouldConfirmSynthesis({12}));
    mComp->SaveEatThreeAboveStartTime(3);
    EXPECT_EQ(3, mComp->GetEatThreeAboveStartTime());
    EXPECT_FALSE(mComp->ShouldConfirmSynthesis({12}));
    // The walk stops at -1 and at a pet that is not in the pack.
    EXPECT_FALSE(mComp->ShouldConfirmSynthesis({-1, 11}));
    EXPECT_FALSE(mComp->ShouldConfirmSynthesis({77, 11}));
    // Raising a counter writes its file.
    mComp->SaveEatThreeStartTime(mComp->GetEatThreeStartTime() + 1);
    std::ifstream written(starThree);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ("1", line);
    std::ifstream four(starFour);
    std::getline(four, line);
    EXPECT_EQ("3", line);
}

TEST_F(PetRequestsTest, AnOpenIdWithASlashStaysInTheLocalDataFolder) {
    Open();
    VeyGame::SignedInPlayer()->SetOpenId("../evil/x");
    mComp->SaveEatThreeStartTime(2);
    EXPECT_EQ(2, mComp->GetEatThreeStartTime());
    const std::string folder = mComp->GetLocalDataFolder();
    std::ifstream inside(folder + "%2E%2E%2Fevil%2Fx.txt");
    EXPECT_TRUE(inside.good());
    std::ifstream outside(folder + "../evil/x.txt");
    EXPECT_FALSE(outside.good());
}

}  // namespace
