/*
 * Checks the figure of the weekly boss: where it stands, which actor it shows and when it changes.
 * Most tests step the controller by hand with frames that carry no time and report the end of an
 * actor themselves, so the order of queue, hits and resting figures can be followed frame by
 * frame. State changes and skills go through the boss's queue, which starts one entry per frame,
 * while hits and the shield bypass it. The last fixture plays the same stage with running time,
 * where actors and bullet flights end by themselves.
 */
#include <set>
#include <string>
#include <vector>

#include "AnimationItem.h"
#include "ControlData.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "LevelTestSupport.h"
#include "RemoveLogic/WeekGame/WeekGameAI.h"
#include "WeekGameBossAnimationController.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::BossAnimationType;
using VeyGame::WeekGameBossAnimationController;

// Stands in for the display's answer to the control position query.
class ControlPosAnswer : public Talum::Component {
public:
    // Names the base class's type record as parent, so type checks through the base still hold for
    // this component.
    inline static const Talum::RTTI sRTTI{"ControlPosAnswer", &Talum::Component::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ControlPosAnswer(); }
    std::uint32_t GetFamily() const override { return 15; }
    void OnEvent(Talum::Event* event) override {
        // Other events, and all events while mAnswer is off, leave the query as it came, which is
        // how a missing page looks to the asker.
        if (!mAnswer || !event || event->mType != Talum::kEventTypeEntity || event->mID != 462 || !event->mData) return;
        auto* query = static_cast<VeyGame::Control_Data*>(event->mData);
        if (query->pageType != 167) return;
        // The comma joins both assignments under the one condition. The fractions are there to
        // show truncation: 100.7 must become 100, where rounding would give 101.
        if (query->name == "lab_WeeklyBoss_Pos") query->x = 100.7f, query->y = 200.2f;
        // Below zero, truncation and rounding down differ: -80.6 must become -80 and not -81.
        if (query->name == "lab_WeeklyFruit_Pos") query->x = 300.0f, query->y = -80.6f;
    }
    // Cleared by a test to play a display without the page.
    bool mAnswer = true;
};

// A weekly-contest stage in play: the controller made the boss, the HUD's weekly ready-go let it enter.
class WeeklyBoss : public LevelRun {
protected:
    // The answering entity is added before the level starts, because the boss asks for its
    // position when it is made. Added later, it would leave the boss at 0,0.
    void SetUp() override {
        LevelRun::SetUp();
        Talum::Entity* page = new Talum::Entity(9001, "HudPositions", nullptr);
        mPositions = new ControlPosAnswer();
        page->AddComponent(mPositions);
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(page));
        StartWeekly();
        ASSERT_TRUE(AI()->IsReady());
        Ready();
        ASSERT_NE(nullptr, Boss());
    }

    // A weekly-contest stage of 50 boss hit points where every animal shoots.
    void StartWeekly() {
        // The weekly fields go into the shared game data after the stage is loaded and before the
        // level is made from it.
        VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
        LoadStage("step_stage.txt");
        data->mIsWeekGame = true;
        data->mWeekBossHealth = 50;
        // Gives a bullet entry to each of the five types 30 to 34, so a move that removes any of
        // these animals shoots the boss.
        for (std::int32_t type = 30; type <= 34; ++type)
            data->mWeekBullets.push_back(VeyGame::WeekGameApplyBullet{type, 0});
        MakeLevel();
        mController->InitPuzzleData(100000, 1, 1357);
    }

    WeekGameBossAnimationController* Boss() const { return mController->GetWeekGameBossAnimationController(); }
    // One controller frame (the tests that play on screen use the game's own frames).
    void Frame() { mController->OnUpdate(0.0f); }
    // Tells a missing item, "(none)", from an item that is there but shows no actor, which gives
    // an empty name.
    std::string Showing() const { return Boss()->GetBossItem() ? Boss()->GetBossItem()->mActorName : "(none)"; }
    // The boss figure's actor ends, as its visual reports it.
    void EndShown() {
        const VeyGame::AnimationItem* item = Boss()->GetBossItem();
        ASSERT_NE(nullptr, item);
        ASSERT_NE(nullptr, item->GetVisual());
        // Frames here carry no time, so an actor would not reach its end by itself. The call makes
        // the report its visual would make, under the name being shown.
        item->GetVisual()->OnEventAmimOver(nullptr, item->mActorName);
    }
    // The entrance played to its end and the resting figure up.
    void Entered() {
        // Brings the boss to rest in three moves: a frame starts the queued entrance, its end is
        // reported, and the next frame puts up the resting figure. Tests that call this begin with
        // an empty queue.
        Frame();
        ASSERT_EQ("boss1_ruchang", Showing());
        EndShown();
        Frame();
        ASSERT_EQ("boss1_daiji", Showing());
    }
    static bool IsVariant(const std::string& name, const std::string& stem) {
        // Accepts the stem plus exactly one digit from 1 to 3: "boss1_shouji0" matches
        // "boss1_shouji02" but not "boss1_shouji0" itself. The length is compared first, so back()
        // is not called on an empty name.
        return name.size() == stem.size() + 1 && name.compare(0, stem.size(), stem) == 0 && name.back() >= '1' &&
               name.back() <= '3';
    }

    ControlPosAnswer* mPositions = nullptr;
};

TEST_F(WeeklyBoss, StandsWhereTheDisplaySaysBehindABackgroundAndEntersOnItsCue) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Boss()->GetWeekGameBossPos(x, y);
    EXPECT_EQ(100, x);
    EXPECT_EQ(200, y);
    Boss()->GetWeekGameAttackBossPos(x, y);
    EXPECT_EQ(300, x);
    EXPECT_EQ(-80, y) << "truncated toward zero";
    const float s = VeyGame::AnimationItemScreenScale();
    const Talum::Vec2D<float> at = Boss()->GetBossItem()->GetTransform()->GetTransform().mPosition;
    // The item is placed from the truncated position times the screen scale, so the fraction of
    // 100.7 is already gone.
    EXPECT_FLOAT_EQ(100.0f * s, at.x);
    EXPECT_FLOAT_EQ(200.0f * s, at.y);
    EXPECT_EQ(VeyGame::AnimationItem::ITEM_POS_SCREEN, Boss()->GetBossItem()->mPosMode);

    const VeyGame::DeviceAdaptor* adaptor = VeyGame::ConfigCenter::self->GetDeviceAdaptor();
    struct Layer {
        const VeyGame::AnimationItem* item;
        const char* name;
        float depth;
    };
    for (const Layer& layer :
         {Layer{Boss()->GetBgUpItem(), "BGup", -1.0f}, Layer{Boss()->GetBgDownItem(), "BGdown", 2.0f}}) {
        SCOPED_TRACE(layer.name);
        ASSERT_NE(nullptr, layer.item);
        EXPECT_EQ(layer.name, layer.item->mActorName);
        EXPECT_TRUE(layer.item->mLoop);
        EXPECT_TRUE(layer.item->mNoAnimNotice);
        // The two backgrounds lie on different depths, -1 and 2, while the shield in a later test
        // lies at 1.
        EXPECT_FLOAT_EQ(layer.depth, layer.item->GetVisual()->GetItemDepth());
        const Talum::Vec2D<float> centre = layer.item->GetTransform()->GetTransform().mPosition;
        EXPECT_FLOAT_EQ(adaptor->GetScreenWidth() / 2.0f, centre.x);
        EXPECT_FLOAT_EQ(adaptor->GetScreenHeight() / 2.0f, centre.y);
    }

    // The HUD's cue (730, at the end of its weekly ready-go) queued the entrance.
    EXPECT_TRUE(Boss()->IsEntered());
    // With the cue already given, one frame is enough to start the entrance.
    Entered();

    // No page answers: the boss stands at the top-left corner; until it enters, states are ignored.
    mPositions->mAnswer = false;
    // Sets the boss up anew, which also takes back the cue: it has an item without an actor and
    // has not entered.
    Boss()->InitBossAnimationItem(0);
    Boss()->GetWeekGameBossPos(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ("", Showing());
    EXPECT_FALSE(Boss()->IsEntered());
    // Before the entrance the change is dropped and not kept for later: neither the flag nor the
    // queue shows it.
    Boss()->ChangeWeekGameBossLogicState(VeyGame::WEEK_BOSS_DIZZY);
    EXPECT_FALSE(Boss()->IsDizzy());
    EXPECT_TRUE(Boss()->GetQueue().empty());
}

TEST_F(WeeklyBoss, AHitBypassesTheQueueAndTheRestFollowsOneFrameAfterItEnds) {
    Frame();
    ASSERT_EQ("boss1_ruchang", Showing());
    // Zero steps left means the boss is not charging, so the later rest is the plain one.
    Boss()->UpdateBossUseSkillStatus(0);
    Boss()->BossUseSkill();  // queued behind the entrance
    Boss()->AttackBoss();
    EXPECT_TRUE(IsVariant(Showing(), "boss1_shouji0")) << Showing() << ": the hit cuts the entrance at once";
    // The one entry is the skill. The entrance left the queue when it started.
    EXPECT_EQ(1u, Boss()->GetQueue().size()) << "a hit never enters the queue";
    // The waiting skill cuts the hit on the next frame, though the hit's end was never reported.
    Frame();
    EXPECT_EQ("boss1_gongji", Showing());
    EndShown();
    EXPECT_EQ("boss1_gongji", Showing()) << "the rest waits for the next frame";
    Frame();
    EXPECT_EQ("boss1_daiji", Showing());
    EXPECT_TRUE(Boss()->GetBossItem()->mLoop);

    // The same again with an empty queue: now nothing cuts the hit, and the rest comes on the
    // frame after its end.
    Boss()->AttackBoss();
    EndShown();
    Frame();
    EXPECT_EQ("boss1_daiji", Showing());
    Frame();
    EXPECT_EQ("boss1_daiji", Showing()) << "a looping rest never ends, nothing else starts";
}

TEST_F(WeeklyBoss, AStateChangeCutsAHitOnTheNextFrame) {
    Entered();
    Boss()->AttackBoss();
    ASSERT_TRUE(IsVariant(Showing(), "boss1_shouji0"));
    Boss()->ChangeWeekGameBossLogicState(VeyGame::WEEK_BOSS_DIZZY);
    // The change has only been queued, so the hit stays up until a frame takes the entry.
    EXPECT_TRUE(IsVariant(Showing(), "boss1_shouji0"));
    Frame();
    EXPECT_EQ("boss1_yun", Showing());
}

TEST_F(WeeklyBoss, ThreeQueuedInOneFrameStartOnThreeFrames) {
    // One step left makes the boss charge. With the cued entrance, the charge and the skill, three
    // entries now wait.
    Boss()->UpdateBossUseSkillStatus(1);
    Boss()->BossUseSkill();
    std::vector<std::string> shown;
    // An entry does not wait for the one before it to end, so three frames show three figures. On
    // the fourth the queue is empty and the attack stays up.
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        shown.push_back(Showing());
    }
    EXPECT_EQ((std::vector<std::string>{"boss1_ruchang", "boss1_xuli", "boss1_gongji", "boss1_gongji"}), shown);
    EndShown();
    Frame();
    EXPECT_EQ("boss1_daiji", Showing()) << "the attack cleared the charge";
}

TEST_F(WeeklyBoss, TheRestingFigureFollowsTheStateDizzyOverCharging) {
    Entered();
    struct Case {
        VeyGame::WeekGameBossStatus status;
        std::int32_t stepsLeft;
        const char* rest;
        const char* hit;  // stem of the hit variants
    };
    // The rows build on each other and must keep their order, as the boss carries its state along.
    // The normal status in the third row ends the dizziness of the second. Once angry, the boss
    // keeps the "boss1B" figures, and the angry status in the last row does not end the dizziness
    // of the fifth.
    const Case cases[] = {
        {VeyGame::WEEK_BOSS_NORMAL, 1, "boss1_xuli", "boss1_xulishouji"},
        {VeyGame::WEEK_BOSS_DIZZY, 1, "boss1_yun", "boss1_yunshouji"},
        {VeyGame::WEEK_BOSS_NORMAL, 0, "boss1_daiji", "boss1_shouji0"},
        {VeyGame::WEEK_BOSS_ANGRY, 1, "boss1B_xuli", "boss1B_xulishouji"},
        {VeyGame::WEEK_BOSS_DIZZY, 1, "boss1B_yun", "boss1B_yunshouji"},  // angry stays
        {VeyGame::WEEK_BOSS_ANGRY, 0, "boss1B_yun", "boss1B_yunshouji"},  // and so does dizzy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        Boss()->ChangeWeekGameBossLogicState(c.status);
        Boss()->UpdateBossUseSkillStatus(c.stepsLeft);
        while (!Boss()->GetQueue().empty()) Frame();
        // The queue is empty by now, so the figure that follows the hit is chosen from the boss's
        // state and not from a waiting entry.
        Boss()->AttackBoss();
        EXPECT_TRUE(IsVariant(Showing(), c.hit)) << Showing();
        EndShown();
        Frame();
        EXPECT_EQ(c.rest, Showing());
    }
}

TEST_F(WeeklyBoss, NothingFollowsTheDefeat) {
    Entered();
    Boss()->SetBossShield(true);
    Boss()->ChangeWeekGameBossLogicState(VeyGame::WEEK_BOSS_DEAD);
    // The shield goes at once, before a frame has shown the defeat. Its item remains and shows no
    // actor.
    EXPECT_EQ("", Boss()->GetExtraItem()->mActorName) << "the shield layer is emptied";
    Frame();
    EXPECT_EQ("boss1_shibai", Showing());
    // The item itself is compared, so a hit that replaced it by one of the same name would be
    // noticed.
    const VeyGame::AnimationItem* figure = Boss()->GetBossItem();
    Boss()->AttackBoss();
    EXPECT_EQ(figure, Boss()->GetBossItem()) << "a defeated boss takes no hit";
    // Even the reported end of the defeat brings no resting figure, unlike the end of every other
    // figure here.
    EndShown();
    Frame();
    EXPECT_EQ("boss1_shibai", Showing());
    EXPECT_TRUE(Boss()->GetQueue().empty());
}

TEST_F(WeeklyBoss, TheShieldLoopsOverTheBossAndGoesEmpty) {
    Entered();
    Boss()->SetBossShield(true);
    ASSERT_NE(nullptr, Boss()->GetExtraItem());
    EXPECT_EQ("wudi", Boss()->GetExtraItem()->mActorName);
    EXPECT_TRUE(Boss()->GetExtraItem()->mLoop);
    // The shield is an item of its own, so it comes and goes without a frame and without the
    // queue.
    EXPECT_FLOAT_EQ(1.0f, Boss()->GetExtraItem()->GetVisual()->GetItemDepth());
    EXPECT_EQ("boss1_daiji", Showing()) << "the figure is not touched";
    Boss()->SetBossShield(false);
    EXPECT_FALSE(Boss()->IsShield());
    EXPECT_EQ("", Boss()->GetExtraItem()->mActorName);
}

TEST_F(WeeklyBoss, TheRulesTranslationsReachTheBoss) {
    Entered();
    using VeyGame::Any;
    // Translations 29 (skill used) and 34 (skill steps left) as the scene routes them.
    mController->UIEventHandler(VeyGame::UI_EVENT_BOSS_SKILL_STEPS, {Any(std::int32_t(1))});
    // The flags change within the handler, while the figures wait in the queue. That is why all
    // states can be read here before a single frame has run.
    EXPECT_TRUE(Boss()->IsCharging());
    mController->UIEventHandler(VeyGame::UI_EVENT_BOSS_SKILL_USED, {});
    EXPECT_FALSE(Boss()->IsCharging());
    mController->UIEventHandler(VeyGame::UI_EVENT_BOSS_STATE, {Any(std::int32_t(VeyGame::WEEK_BOSS_ANGRY))});
    EXPECT_TRUE(Boss()->IsAngry());
    mController->UIEventHandler(VeyGame::UI_EVENT_BOSS_SHIELD_ON, {});
    EXPECT_TRUE(Boss()->IsShield());
    mController->UIEventHandler(VeyGame::UI_EVENT_BOSS_SHIELD_OFF, {});
    EXPECT_FALSE(Boss()->IsShield());
    std::vector<std::string> shown;
    // Five translations leave three figures: the charge, the attack and the angry rest. The two
    // shield events add none.
    while (!Boss()->GetQueue().empty()) {
        Frame();
        shown.push_back(Showing());
    }
    EXPECT_EQ((std::vector<std::string>{"boss1_xuli", "boss1_gongji", "boss1B_daiji"}), shown);
}

TEST_F(WeeklyBoss, EveryBossActorIsInTheSampleFileWithItsLoopFlag) {
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    const std::uint32_t id = actors->GetFileID("UI/Action/", "boss.zoAction", true);
    ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, id);
    Zo2DSActorFile* file = actors->GetFile(id);
    ASSERT_NE(nullptr, file);
    std::set<std::string> names;
    // Walks the type numbers from 0 to 20. Of these 21 types, 0, 18 and 20 have no actor and the
    // other 18 must be in the file.
    for (int type = 0; type <= 20; ++type) {
        // Enough draws to meet every variant of a hit.
        for (int draw = 0; draw < 60; ++draw) {
            std::string name;
            // Starts as true so that a type without an actor has to clear it.
            bool loop = true;
            WeekGameBossAnimationController::GetBossAnimationInfo(static_cast<BossAnimationType>(type), name, loop);
            if (name.empty()) {
                EXPECT_FALSE(loop);
                EXPECT_TRUE(type == 0 || type == 18 || type == 20) << type;
                // A type without a name has no variants to draw, so the remaining draws are
                // skipped.
                break;
            }
            names.insert(name);
            const std::int32_t asset = file->GetAssetID(name);
            ASSERT_GE(asset, 0) << name;
            EXPECT_EQ(loop, file->GetActor(std::uint32_t(asset))->mLoop) << name;
        }
    }
    // Normal form: 6 figures and 3 x 3 hits; angry form: 4 and 3 x 3; the shield and its 3 hits.
    EXPECT_EQ(32u, names.size());
    EXPECT_GE(file->GetAssetID("BGup"), 0);
    EXPECT_GE(file->GetAssetID("BGdown"), 0);
}

// The player reports how many animations it started and how many of them are already over, and the
// batch has to wait for the difference. A flight counts 1 and 0. An empty cell counts 0 and 0, so
// the batch does not wait for a bullet that was never made.
TEST_F(WeeklyBoss, ABulletPointAwaitsTheFlightOfAPieceOrObstacleAndCountsNothingOnAnEmptyCell) {
    struct Case {
        const char* what;
        std::int32_t type, attr, staticType;
        bool flies;
    };
    const Case cases[] = {
        {"a piece", VeyGame::MOVING_ANIMAL_1, VeyGame::ATTR_NORMAL, 0, true},
        {"an obstacle", -1, -1, VeyGame::STATIC_BOX, true},
        {"an empty cell", VeyGame::MOVING_EMPTY, VeyGame::ATTR_NORMAL, 0, false},
        {"nothing at all", -1, -1, 0, false},
    };
    std::int32_t key = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeyGame::OnePointAnimation point{};
        point.mType = VeyGame::POINT_BULLET;
        // The key is raised before use, so the flights are kept under 901 to 904 and a case cannot
        // find the bullet of another.
        point.mBullet = VeyGame::PointBullet{3, 4, c.type, c.attr, c.staticType, 0, ++key};
        const VeyGame::AnalysisAnimationBatch::PointCount count = Player()->PlayPoint(5, point);
        EXPECT_EQ(c.flies ? 1 : 0, count.started);
        EXPECT_EQ(0, count.finished);
        const auto found = Player()->GetSpecialItems().find(key);
        // Stops the test if the item is missing where one is due, before it is read below.
        ASSERT_EQ(c.flies, found != Player()->GetSpecialItems().end());
        if (!c.flies) continue;
        const VeyGame::AnimationItem* bullet = found->second;
        EXPECT_EQ(5, bullet->mBatchId);
        EXPECT_FLOAT_EQ(1200.0f, bullet->mRotateSpeed);
        // The target is the truncated attack position, 300 and -80, without the screen scale.
        EXPECT_FLOAT_EQ(300.0f, bullet->mDistPosition.x) << "to where hits on the boss land";
        EXPECT_FLOAT_EQ(-80.0f, bullet->mDistPosition.y);
    }
}

// The same stage played on screen frame by frame with the real batch player and sample art.
class WeeklyBossOnScreen : public WeeklyBoss {
protected:
    void SetUp() override {
        // Calls the base of the base: WeeklyBoss::SetUp would start the level at once, before the
        // first world has settled, and would make it ready by hand.
        LevelRun::SetUp();
        // The first world the game loads replaces every entity: let it settle before the level.
        for (int i = 0; i < 3; ++i) LevelRun::Frame(33);
        StartWeekly();
        WorldLoaded();
        ASSERT_NE(nullptr, Boss());
    }
    // Frames until control is back, noting what the boss showed; false when it never is.
    bool PlayToIdle(std::set<std::string>& shown) {
        // The frame limit turns a flight that never reports its end into a failed test and not an
        // endless loop. LevelRun::Frame is named in full because the Frame of WeeklyBoss hides it.
        for (int i = 0; i < 4000; ++i) {
            LevelRun::Frame(33);
            shown.insert(Showing());
            // All three are needed: before play has started, or between a batch and the return of
            // control, one of them alone may already hold.
            if (mController->IsPlayStarted() && mController->IsIdle() && !Player()->IsPlaying()) return true;
        }
        return false;
    }
};

TEST_F(WeeklyBossOnScreen, BulletsFlyToTheBossAndEachEndedFlightHitsIt) {
    std::set<std::string> shown;
    ASSERT_TRUE(PlayToIdle(shown));
    EXPECT_TRUE(shown.count("boss1_ruchang")) << "the entrance played";
    // Control may come back while the entrance is still playing, so it gets 60 more frames to end.
    for (int i = 0; i < 60; ++i) LevelRun::Frame(33);
    EXPECT_EQ("boss1_daiji", Showing()) << "the entrance ended by itself and the rest followed";

    const std::int32_t health = AI()->GetWeekGameAI()->GetComputer()->GetCurrentHealth();
    VeyGame::GridPosition from;
    VeyGame::GridPosition to;
    ASSERT_TRUE(FindMove(from, to));
    mController->ProcessSlide(from, to);
    mController->BeginGetAnimationBatch();
    // Forgets what the entrance showed, so a hit found afterwards belongs to this move.
    shown.clear();
    ASSERT_TRUE(PlayToIdle(shown)) << "every flight reported its end";
    ASSERT_LT(AI()->GetWeekGameAI()->GetComputer()->GetCurrentHealth(), health) << "the move shot the boss";
    bool hit = false;
    // The boss is neither charging nor dizzy nor angry here, so the plain hit variants are
    // expected.
    for (const std::string& name : shown) hit = hit || IsVariant(name, "boss1_shouji0");
    EXPECT_TRUE(hit);
    for (int i = 0; i < 90; ++i) LevelRun::Frame(33);
    // Tested by the loop flag and not by name, since the resting figure depends on the state the
    // move left the boss in.
    EXPECT_TRUE(Boss()->GetBossItem()->mLoop) << Showing() << ": each hit ended by itself, a rest follows";
}

}  // namespace
