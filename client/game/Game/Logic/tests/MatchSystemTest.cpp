/*
 * Drives the match system of a signed-in player through the hub's frame updates and checks the
 * requests it sends and the events it raises. Requests are read back from the session; events are
 * collected in two vectors, one filled by a GUI component and one by a probed entity, which shows
 * who hears which event. The fixture starts each test with a new hub, session and login and with
 * the match timers reset. The later tests need no frames: they call the match system directly
 * about stakes, reward configs and the rival's data.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "LogicTestSupport.h"
#include "MainQueue.h"
#include "MatchSystem.h"
#include "PetSkillSystem.h"
#include "TalumTestSupport.h"

namespace VeyGame {
namespace {

// Game event ids a page heard.
class PageEars : public Talum::GUIComponent {
public:
    // The vector is borrowed from the fixture and must live as long as the component and its
    // clones can hear events.
    explicit PageEars(std::vector<std::int32_t>* heard) : mHeard(heard) {}
    // A clone writes into the same vector, so events are recorded whichever copy receives them.
    Talum::Component* Clone() const override { return new PageEars(mHeard); }
    void OnEvent(Talum::Event* event) override { mHeard->push_back(event->mID); }

private:
    std::vector<std::int32_t>* mHeard;
};

// The parameters do not follow the field order: kind comes second here but lands in value7. Kind 0
// stakes gold; the tests use kinds 1 and 2 with diamonds.
PkgCS::PvpMatchRewardConfig Reward(std::uint32_t id, std::uint32_t kind, std::uint32_t gold, std::uint32_t diamonds) {
    PkgCS::PvpMatchRewardConfig config;
    config.construct();
    config.value1 = id;
    config.value2 = gold;
    config.value3 = diamonds;
    config.value7 = kind;
    return config;
}

// The statuses of the heartbeats (kCmdPvpMatchStatusGetHeartBeatReq) and the texts of the chat requests
// (kCmdPvpMatchChatReq) the session holds, in order.
std::vector<PkgCS::PVPMATCH_STATUS> SentHeartBeats() {
    std::vector<PkgCS::PVPMATCH_STATUS> out;
    for (const HubTest::Sent& sent : HubTest::SentRequests(432))
        out.push_back(static_cast<PkgCS::PVPMATCH_STATUS>(sent.Body().CSPvpMatchStatusGetHeartBeatReq.status.status));
    return out;
}

std::vector<std::string> SentChats() {
    std::vector<std::string> out;
    for (const HubTest::Sent& sent : HubTest::SentRequests(439)) {
        const PkgCS::ChatContent& content = sent.Body().CSPvpMatchChatReq.content;
        // The string is built from the text and its length, so it does not rely on a terminating
        // zero.
        out.emplace_back(reinterpret_cast<const char*>(content.text), static_cast<std::size_t>(content.length));
    }
    return out;
}

class MatchFixture : public TalumTest::FrameworkTest {
protected:
    void SetUp() override {
        TalumTest::FrameworkTest::SetUp();
        // The timers belong to the class and not to a player, so time left over from an earlier
        // test would shift the frames on which polls act.
        MatchSystem::ResetTimers();
        auto* page = new Talum::Entity(1, "page", nullptr);
        ASSERT_TRUE(page->AddComponent(new PageEars(&pages)));
        ASSERT_TRUE(Entities().AddEntity(page));
        TalumTest::EventProbe::AddProbedEntity(2, [this](Talum::Event* event) { components.push_back(event->mID); });
        // Releasing first makes the login below start from a new session, with no requests left
        // from another test.
        HubTest::ReleaseHubAndSession();
        hub = GameNetHandler::GetInstance();
        HubTest::LogIn("ME000001");
        // The match system belongs to the logged-in player. After another login this pointer must
        // be fetched again.
        match = hub->GetPlayer()->GetMatchSystem();
    }
    void TearDown() override {
        HubTest::ReleaseHubAndSession();
        MatchSystem::ResetTimers();
        // Undoes the manual clock that the heartbeat test switches on, which would otherwise stand
        // still for later tests.
        MainQueue::Get()->reset();
    }
    // Frames of dt seconds through the player, as the hub's frame update runs them.
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) hub->Update(dt);
    }

    std::vector<std::int32_t> pages;
    std::vector<std::int32_t> components;
    GameNetHandler* hub = nullptr;
    MatchSystem* match = nullptr;
};

TEST_F(MatchFixture, UnansweredHeartbeatsEndTheMatchAfterTwentyOne) {
    match->GetRival().heartbeatOn = true;
    std::vector<int> sentAt;
    // The session's clock runs with the frames.
    MainQueue::Get()->setManualClock(true);
    // The 200 frames are just a stop for a match that never ends: 21 beats at 6 frames apart need
    // about 130.
    for (int frame = 0; frame < 200 && match->GetRival().heartbeatOn; ++frame) {
        // The number is read afresh in each frame, so the check does not depend on what becomes of
        // answered beats in the list.
        const std::size_t before = SentHeartBeats().size();
        // Half a second in microseconds, the same step the hub gets below, so that the session's
        // clock and the match timers stay together.
        MainQueue::Get()->advance(500000);
        hub->Update(0.5f);
        if (SentHeartBeats().size() != before) sentAt.push_back(frame);
        // The server stays silent and the session drops each beat as a lost connection would, so
        // that only the match system counts them.
        HubTest::AnsweredAll(432);
    }
    ASSERT_EQ(sentAt.size(), 21u);
    for (PkgCS::PVPMATCH_STATUS status : SentHeartBeats()) EXPECT_EQ(status, PkgCS::PVPMATCH_KNOW_RIVAL);
    // A tick acts on the frame after its time exceeds 2 s: every 6th frame of 0.5 s.
    for (std::size_t i = 1; i < sentAt.size(); ++i) EXPECT_EQ(sentAt[i] - sentAt[i - 1], 6);
    EXPECT_FALSE(match->GetRival().heartbeatOn);
    // 204 goes to the pages only; the page's entity hears 396 with every component.
    EXPECT_EQ(pages, (std::vector<std::int32_t>{204, 396}));
    EXPECT_EQ(components, (std::vector<std::int32_t>{396}));
}

TEST_F(MatchFixture, TheWaitForARivalEndsJustAfterItsLimit) {
    // Without the start flag nothing begins, and the limit of 5 is not kept either.
    match->StartMatch(false, 5);
    EXPECT_FALSE(match->IsWaiting());
    EXPECT_EQ(match->GetWaitLimit(), 0.0f);

    match->StartMatch(true, 1000);
    // A frame judges the time gathered before it. After these 1000 frames, frame 1001 sees 1000 s
    // and is not beyond the limit; frame 1002 sees 1001 s and ends the wait.
    Run(1000, 1.0f);
    EXPECT_TRUE(pages.empty());
    Run(1, 1.0f);  // 1000 s: not yet beyond the limit
    EXPECT_TRUE(pages.empty());
    Run(1, 1.0f);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{204, 396}));
    EXPECT_FALSE(match->IsWaiting());
    // The end of the wait also clears the limit, which leaves the same values as a match that was
    // never started.
    EXPECT_EQ(match->GetWaitLimit(), 0.0f);
}

TEST_F(MatchFixture, PollsRunOnlyWhileAMatchTypeIsChosen) {
    match->mChatPollOn = match->mAgainPollOn = match->mIdlePollOn = true;
    match->GetMine().chatText = std::string(200, 'x');
    // Twenty seconds, longer than the 3 s and 5 s periods of these polls, so the silence comes
    // from the bet state and not from too little time.
    Run(40, 0.5f);
    EXPECT_TRUE(SentHeartBeats().empty());
    EXPECT_TRUE(SentChats().empty());

    // Bet state 0 lets the polls run. The twenty seconds before do not count for them: otherwise
    // the idle poll would already act within the next eight frames.
    match->mBetState = 0;
    Run(8, 0.5f);  // the again poll acts once 3 s are exceeded
    EXPECT_EQ(SentHeartBeats(), (std::vector<PkgCS::PVPMATCH_STATUS>{PkgCS::PVPMATCH_AGAIN}));
    Run(4, 0.5f);  // chat and idle polls once 5 s are exceeded
    // The 200 characters are cut to 127 in the request. The whole text is then cleared, so the
    // rest is not sent later.
    EXPECT_EQ(SentChats(), (std::vector<std::string>{std::string(127, 'x')}));
    EXPECT_TRUE(match->GetMine().chatText.empty());
    EXPECT_EQ(SentHeartBeats().back(), PkgCS::PVPMATCH_IDLE);

    // The result poll runs whatever the bet state.
    match->mBetState = 1;
    const std::size_t before = SentHeartBeats().size();
    // The other three polls are still switched on but silent in bet state 1, so the one extra beat
    // must be that of the result poll.
    match->GetRival().waitingForResult = true;
    Run(12, 0.5f);
    const auto beats = SentHeartBeats();
    ASSERT_EQ(beats.size(), before + 1);
    EXPECT_EQ(beats.back(), PkgCS::PVPMATCH_GET_REWARD);
}

// A stake is shown taken once and given back once, however often either is asked for.
TEST_F(MatchFixture, AStakeIsTakenOnceAndGivenBackOnce) {
    // Type 11 costs 300 gold, type 12 costs 20 diamonds and type 13 costs 5 diamonds.
    const PkgCS::PvpMatchRewardConfig configs[] = {Reward(11, 0, 300, 0), Reward(12, 1, 0, 20), Reward(13, 2, 0, 5)};
    match->RefreshConfig(3, configs);
    Player& player = *hub->GetPlayer();
    player.SetGold(1000);
    player.SetDiamond(100);
    EXPECT_TRUE(match->IsMoneyMatch(11));
    EXPECT_FALSE(match->IsMoneyMatch(12));
    EXPECT_FALSE(match->IsMoneyMatch(99));

    match->mChosenType = 11;
    match->MakeABet();  // bet state 1: nothing
    EXPECT_EQ(player.GetGold(), 1000u);
    // Bet state 0 is what allows a stake to be taken; the call before it, in state 1, leaves the
    // 1000 gold alone.
    match->mBetState = 0;
    match->MakeABet();
    // The second call finds the stake already shown as taken. Without that memory the gold would
    // fall to 400, and the second cancel below would raise it to 1300.
    match->MakeABet();
    EXPECT_EQ(player.GetGold(), 700u) << "taken once";
    match->CancelABet();
    match->CancelABet();
    EXPECT_EQ(player.GetGold(), 1000u) << "given back once";

    EXPECT_FALSE(match->StakeShown());

    match->mChosenType = 12;
    match->MakeABet();
    EXPECT_EQ(player.GetDiamond(), 80);
    // Gives the 20 diamonds back before the type changes, so that the next bet starts with no
    // stake shown.
    match->CancelABet();
    // Type 99 has no config and therefore no price, so the diamonds stay at 100.
    match->mChosenType = 99;
    match->MakeABet();
    EXPECT_EQ(player.GetDiamond(), 100);

    // A ticket for the type pays the stake.
    PkgCS::pvpticketdata tickets{};
    // Tickets are indexed by the match type's id. With one for type 13 the diamonds stay at 100
    // instead of falling to 95.
    tickets.values[13] = 1;
    player.SetPvpTicketData(tickets);
    match->mChosenType = 13;
    match->MakeABet();
    EXPECT_EQ(player.GetDiamond(), 100);
}

TEST_F(MatchFixture, TheFirstDiamondAndLandlordTypesAreKeptAcrossPlayers) {
    // Both values are static and outlive players and tests. They are zeroed here because a value
    // that is already set is not replaced.
    MatchSystem::s_DiamondCheck = 0;
    MatchSystem::s_LandLordCheck = 0;
    const PkgCS::PvpMatchRewardConfig first[] = {Reward(5, 1, 0, 1), Reward(6, 2, 0, 1), Reward(7, 1, 0, 1)};
    match->RefreshConfig(3, first);
    // Type 5 is the first of kind 1 and type 6 the first of kind 2. Type 7 is also of kind 1 but
    // comes too late to count.
    EXPECT_EQ(MatchSystem::s_DiamondCheck, 5);
    EXPECT_EQ(MatchSystem::s_LandLordCheck, 6);

    HubTest::LogIn("ME000002");
    match = hub->GetPlayer()->GetMatchSystem();
    // The new player has a match system of its own without the earlier configs, while the two
    // static values stay.
    EXPECT_EQ(match->GetConfigById(5), nullptr);
    const PkgCS::PvpMatchRewardConfig later[] = {Reward(8, 1, 0, 1), Reward(8, 2, 0, 9)};
    match->RefreshConfig(2, later);
    EXPECT_EQ(MatchSystem::s_DiamondCheck, 5);
    EXPECT_EQ(MatchSystem::s_LandLordCheck, 6);
    ASSERT_NE(match->GetConfigById(8), nullptr);
    EXPECT_EQ(match->GetConfigById(8)->value3, 9u);  // a later duplicate replaces
}

// The rival block: seventeen little-endian 16-bit values.
std::vector<std::uint8_t> Block(std::initializer_list<std::uint16_t> values) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t v : values) {
        // The low byte goes first: 0x0102 becomes 0x02, 0x01.
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return bytes;
}

TEST_F(MatchFixture, RivalBlockTable) {
    // The player knows skills 301 to 303, with display values 44, 55 and 66.
    auto config = LogicTest::Make<PkgCS::CSPetSkillCfgNtf>();
    config->totalCount = 3;
    config->skillCount = 3;
    for (std::uint32_t i = 0; i < 3; ++i) {
        config->skills[i].skillId = 301 + i;
        config->skills[i].value1 = 5;
        config->skills[i].value3 = 44 + 11 * i;
    }
    // The skills must be known before a rival arrives, because the rival's skill ids are looked up
    // among them and an unknown one is dropped.
    hub->GetPlayer()->GetPetSkillSystem()->OnPetSkillCfgNtf(config.get());

    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::vector<std::int32_t> skillIds;
        std::vector<std::int32_t> levels;
        std::int32_t species;
        std::int32_t shieldValue;
    };
    // The values are, in order: species, two pet values, shield id, skill count, five skill ids,
    // five levels, one more pet value and the shield value. Ids and levels pair by slot, so when
    // ids 0 and 999 are skipped, 303 keeps level 3 from the third slot. A count of 7 is held to
    // the five slots, and a block that ends after ten values gives levels of 0.
    const Case cases[] = {
        {"two skills",
         Block({0x0102, 7, 8, 40, 2, 301, 302, 0, 0, 0, 3, 4, 0, 0, 0, 15, 350}),
         {301, 302},
         {3, 4},
         0x0102,
         350},
        {"count 7 reads five slots",
         Block({1, 0, 0, 0, 7, 301, 302, 303, 301, 302, 1, 2, 3, 4, 5, 0, 0}),
         {301, 302, 303, 301, 302},
         {1, 2, 3, 4, 5},
         1,
         0},
        {"id 0 and an unknown id skipped",
         Block({1, 0, 0, 0, 3, 0, 999, 303, 0, 0, 1, 2, 3, 0, 0, 0, 0}),
         {303},
         {3},
         1,
         0},
        {"a 20-byte block reads 0 past its end",
         Block({9, 0, 0, 0, 2, 301, 302, 303, 301, 302}),
         {301, 302},
         {0, 0},
         9,
         0},
    };
    for (const Case& c : cases) {
        auto rival = LogicTest::Make<PkgCS::PvpRivalInfo>();
        LogicTest::Copy(rival->openId, "RIVAL001");
        LogicTest::Copy(rival->nickName, "Bo");
        rival->value1 = 17;
        // The length is in bytes: 34 for a full block of seventeen values and 20 for the short
        // one.
        rival->extraLength = static_cast<std::int32_t>(c.block.size());
        std::memcpy(rival->extraData, c.block.data(), c.block.size());
        match->SetCurrentRivalInfo(*rival);
        const LocalRivalInfo& info = match->GetRival();
        EXPECT_EQ(info.openId, "RIVAL001") << c.what;
        EXPECT_EQ(info.rivalValue, 17) << c.what;
        EXPECT_EQ(info.petSpecies, c.species) << c.what;
        EXPECT_EQ(info.shield.mValue, c.shieldValue) << c.what;
        // The shield starts full: its current value equals its whole value.
        EXPECT_EQ(info.shield.mCurValue, c.shieldValue) << c.what;
        std::vector<std::int32_t> ids;
        std::vector<std::int32_t> levels;
        // One match system serves all the cases, so the comparison also shows that the skills of
        // the previous rival are replaced and not added to.
        for (const PetSkill& s : info.skills) {
            ids.push_back(s.id);
            levels.push_back(s.level);
        }
        EXPECT_EQ(ids, c.skillIds) << c.what;
        EXPECT_EQ(levels, c.levels) << c.what;
    }
    // The first case's values and the known skill's picture value.
    auto rival = LogicTest::Make<PkgCS::PvpRivalInfo>();
    const std::vector<std::uint8_t> block = cases[0].block;
    rival->extraLength = static_cast<std::int32_t>(block.size());
    std::memcpy(rival->extraData, block.data(), block.size());
    match->SetCurrentRivalInfo(*rival);
    const LocalRivalInfo& info = match->GetRival();
    EXPECT_EQ(info.petValue1, 7);
    EXPECT_EQ(info.petValue2, 8);
    EXPECT_EQ(info.shield.mId, 40);
    EXPECT_EQ(info.petValue15, 15);
    // The second skill is 302, whose value3 was set to 44 + 11 = 55 in the skill config above.
    EXPECT_EQ(info.skills[1].displayValue, 55);

    // A reset keeps the pet values, the shield and the skills.
    match->GetRival().Reset();
    // The reference still points at the live rival data, so these checks see the state after the
    // reset.
    EXPECT_EQ(info.openId, "");
    EXPECT_EQ(info.petSpecies, 0);
    EXPECT_EQ(info.petValue1, 7);
    EXPECT_EQ(info.shield.mId, 40);
    EXPECT_EQ(info.skills.size(), 2u);
}

TEST_F(MatchFixture, RivalStatusKeepsTheOpenIdAndCutsTheChat) {
    auto status = LogicTest::Make<PkgCS::RivalStatus>();
    LogicTest::Copy(status->openId, "OTHER001");
    status->status = PkgCS::PVPMATCH_AGAIN;
    status->value1 = 900;
    status->chatLength = 5000;
    // The array is filled to its end with no terminating zero, so the 128 characters expected
    // below must come from a limit on the announced length of 5000.
    std::memset(status->chat, 'c', sizeof status->chat);
    status->value2 = 1;
    status->value3 = 42;
    // Set to another id than the status carries, to show that an update leaves the rival's
    // identity as it was.
    match->GetRival().openId = "RIVAL001";
    match->UpdateRivalStatus(*status);
    const LocalRivalInfo& info = match->GetRival();
    EXPECT_EQ(info.openId, "RIVAL001");
    EXPECT_EQ(info.rivalStatus, PkgCS::PVPMATCH_AGAIN);
    // The score comes from value1, the flag from value2 being 1 and the last value from value3.
    EXPECT_EQ(info.rivalScore, 900);
    EXPECT_EQ(info.chatText, std::string(128, 'c'));
    EXPECT_TRUE(info.rivalFlag);
    EXPECT_EQ(info.rivalLastValue, 42);
}

}  // namespace
}  // namespace VeyGame
