// The level boss fight in the game running headless: the fight's set-up, bullets, pet attacks,
// the boss's states, the bullet visuals and one drawn frame of a boss stage.
#include <filesystem>

#include "BattleFxEvents.h"
#include "EnhanceActorRef.h"
#include "FightBossTestSupport.h"
#include "LevelTestSupport.h"
#include "PuzzleBossActorAI.h"
#include "PuzzleBossActorVisual.h"
#include "PuzzleFightBossAI.h"
#include "PuzzleFightBossData.h"
#include "PuzzleFightBossVisual.h"
#include "PuzzleGameManager.h"
#include "PuzzlePetActorAI.h"
#include "PuzzlePetActorVisual.h"
#include "VeyEvents.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"

namespace {

using FightBossTest::BossStage;
using FightBossTest::EntityRecorder;
using FightBossTest::FightStandIn;
using VeyGame::PuzzleBossActorAI;
using VeyGame::PuzzleFightBossData;

// The handlers get the score through a pointer to a 32-bit integer, so the payload must be a
// std::int32_t.
constexpr std::int32_t kScoreProgress = VeyGame::EVENT_PUZZLE_PASS_SCORE;

// A missing reference or actor gives an empty name, so a comparison with an animation's name fails
// with a readable message instead of reading through null.
std::string AnimOf(const Zo2DSActorRef* actor) {
    return actor != nullptr && actor->GetActor() != nullptr ? actor->GetActor()->mName : std::string();
}

// The texts floating on the desktop.
std::vector<std::string> FloatingTexts() {
    // The texts keep the order of the desktop's children, so a newly appended one is at the back.
    // Children of other kinds are skipped by the cast.
    std::vector<std::string> texts;
    for (auto* child : ZoGUIDesktop::sInstance->mChildren) {
        auto* hud = dynamic_cast<VeyGame::VeyTextHUD*>(child);
        if (hud != nullptr && hud->GetLabel() != nullptr) texts.push_back(hud->GetLabel()->GetTextA());
    }
    return texts;
}

// The fixture steps the fight by hand: a test calls the OnUpdate of just the parts it wants to
// move, so the others stand still. StartBossStage fills the members below; a test that starts the
// level without it has only mStandIn.
class FightRun : public LevelTest::LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // The first world the game loads replaces every entity: let it settle before the level.
        for (int i = 0; i < 3; ++i) Frame(33);
        // The level before the stand-in: entities hear events in the order they were made, so the
        // stand-in's places for the fight come after the HUD's own and are the ones the fight gets.
        MakeLevel();
        Talum::EntityManager* entities = Talum::EntityManager::self;
        auto* standIn = new Talum::Entity(entities->GenerateEntityID(), "FightStandIn", nullptr);
        mStandIn = new FightStandIn();
        standIn->AddComponent(mStandIn);
        entities->AddEntity(standIn);
    }

    // A boss stage started with a signed-in player: the level creates the fight, which sets up.
    void StartBossStage(const BossStage& stage = BossStage()) {
        // The player has to be signed in before the level starts: a fight that finds no player
        // does not set itself up.
        mPlayer = FightBossTest::SignIn(stage);
        Start("step_stage.txt");
        mFightEntity = Talum::EntityManager::self->GetLiveEntity("PuzzleFightBoss");
        ASSERT_NE(nullptr, mFightEntity);
        mFightAI = dynamic_cast<VeyGame::PuzzleFightBossAI*>(mFightEntity->GetComponent(Talum::kFamilyAI));
        mFightVisual = VeyGame::PuzzleFightBossVisual::Of(mFightEntity);
        ASSERT_NE(nullptr, mFightAI);
        ASSERT_NE(nullptr, mFightVisual);
        // The recorder joins after the set-up, so it holds nothing of the stage's start. Its own
        // component family lets it stand beside the fight's AI and visual.
        mShots = new EntityRecorder();
        mFightEntity->AddComponent(mShots);
        // A stage without a pet or a boss leaves the matching entity id at 0, and the pointers
        // taken from it below then stay null.
        Talum::Entity* pet = Talum::EntityManager::self->GetEntity(mFightAI->mPetEntity);
        Talum::Entity* boss = Talum::EntityManager::self->GetEntity(mFightAI->mBossEntity);
        mPetAI = pet ? dynamic_cast<VeyGame::PuzzlePetActorAI*>(pet->GetComponent(Talum::kFamilyAI)) : nullptr;
        mPetVisual = VeyGame::PuzzlePetActorVisual::Of(pet);
        mBossAI = PuzzleBossActorAI::Of(boss);
        mBossVisual = VeyGame::PuzzleBossActorVisual::Of(boss);
        // Without a boss mBossEvents stays null, so only tests with a boss may read it.
        if (boss) {
            mBossEvents = new EntityRecorder();
            boss->AddComponent(mBossEvents);
        }
    }

    static PuzzleFightBossData& Fight() { return *PuzzleFightBossData::self; }
    // The value is the running total, not the gain: 250 followed by 350 is a gain of 100, and a
    // lower total than before takes a move back. The payload points at this call's own parameter,
    // so it is valid only until the call returns.
    static void Score(std::int32_t score) { VeyGame::PuzzlePost::AI(kScoreProgress, &score); }
    // The boss standing, as after its run.
    void BossStands() {
        // Changing the state directly skips the wait and the run. The events recorded up to here
        // are dropped, so that later counts start from zero.
        mBossAI->ChangeState(PuzzleBossActorAI::kIdle);
        mBossEvents->seen.clear();
    }
    // One frame of the pet: its logic, then its visual.
    void PetFrame() {
        // The logic goes first, so that an attack it starts is seen by the visual in the same
        // frame.
        mPetAI->OnUpdate(0.033f);
        mPetVisual->OnUpdate(0.033f);
    }
    // Reports an actor's animation as ended without playing it out. The actor travels as the
    // event's data, which is how a visual with many actors, such as the bullets, tells which one
    // has finished.
    static void AnimOver(Talum::Entity* entity, Zo2DSActorRef* actor) {
        Talum::Event over(Talum::kEventTypeEntity, VeyGame::kEvtVisualAnimOver, actor);
        entity->OnEvent(&over);
    }

    FightStandIn* mStandIn = nullptr;
    VeyGame::Player* mPlayer = nullptr;
    Talum::Entity* mFightEntity = nullptr;
    VeyGame::PuzzleFightBossAI* mFightAI = nullptr;
    VeyGame::PuzzleFightBossVisual* mFightVisual = nullptr;
    EntityRecorder* mShots = nullptr;
    EntityRecorder* mBossEvents = nullptr;
    VeyGame::PuzzlePetActorAI* mPetAI = nullptr;
    VeyGame::PuzzlePetActorVisual* mPetVisual = nullptr;
    PuzzleBossActorAI* mBossAI = nullptr;
    VeyGame::PuzzleBossActorVisual* mBossVisual = nullptr;
};

TEST_F(FightRun, TheStageStartBringsInPetAndBossAndSetsTheModelUp) {
    StartBossStage();
    ASSERT_NE(nullptr, mPetVisual);
    ASSERT_NE(nullptr, mBossAI);
    ASSERT_NE(nullptr, mBossVisual);
    EXPECT_EQ(1, mStandIn->Count(VeyGame::FightBoss::kLevelBossFightReady));
    // 5000 and 40 are the life and the pet attack that BossStage holds by default.
    EXPECT_EQ(5000, Fight().GetBossLife());
    EXPECT_EQ(40, Fight().mPetPower);
    // The pet's picture is its avatar's, the boss's its skin's, both at the HUD's labels.
    const std::vector<std::pair<int, int>> petFrames = {{1, mPetVisual->mAssets.GetPetNormalFrameId(4)}};
    EXPECT_EQ(petFrames, mPetVisual->mBody->mReplaceFrames);
    const std::vector<std::pair<int, int>> bossFrames = {{1, mBossVisual->mAssets.GetBossNormalFrameId(2)}};
    EXPECT_EQ(bossFrames, mBossVisual->mBoss->mReplaceFrames);
    EXPECT_FLOAT_EQ(150.0f, mPetVisual->mBody->LocalTrans.x);
    EXPECT_FLOAT_EQ(470.0f, mBossVisual->mTarget.x);
    EXPECT_EQ("Pet_Enter_Anim", AnimOf(mPetVisual->mBody));

    // The boss runs in once more than a second has passed, and stands when it arrives.
    for (int frame = 0; frame < 2; ++frame) mBossAI->OnUpdate(0.5f);
    // Two updates of 0.5 s make exactly 1.0 s, which is not yet more than a second; the 0.01 s
    // that follows tips it over.
    EXPECT_EQ(PuzzleBossActorAI::kWaiting, mBossAI->mState);
    mBossAI->OnUpdate(0.01f);
    EXPECT_EQ(PuzzleBossActorAI::kEntering, mBossAI->mState);
    EXPECT_EQ("puzzleBoss_Run_Anim", AnimOf(mBossVisual->mBoss));
    EXPECT_TRUE(mBossVisual->mBoss->IsVisible());
    // The arrival is set by hand in place of the run. The visual notices it on its next update,
    // even one of no length, and the boss's logic then changes to standing.
    mBossVisual->mBoss->mArrived = true;
    mBossVisual->OnUpdate(0.0f);
    EXPECT_EQ(PuzzleBossActorAI::kIdle, mBossAI->mState);
    EXPECT_EQ("puzzleBoss_Stand_Anim", AnimOf(mBossVisual->mBoss));
}

TEST_F(FightRun, ANextStageInTheSceneSetsTheSameFightUpAgain) {
    StartBossStage();
    // The id is kept because the next set-up puts a new pet in its place.
    const unsigned firstPet = mFightAI->mPetEntity;
    // This leaves bullets and fruit attacks behind, so that the second set-up has something to
    // clear.
    Score(3000);
    mController->InitPuzzleData(1, 5, 99);
    EXPECT_EQ(mFightEntity, Talum::EntityManager::self->GetLiveEntity("PuzzleFightBoss"));
    EXPECT_NE(firstPet, mFightAI->mPetEntity);
    // The earlier pet may be gone already or may still be waiting for its removal; both count as
    // having left.
    Talum::Entity* old = Talum::EntityManager::self->GetEntity(firstPet);
    EXPECT_TRUE(old == nullptr || old->GetState() != Talum::Entity::kStateLive) << "the earlier pet leaves";
    EXPECT_TRUE(mFightAI->mBatches.empty());
    EXPECT_EQ(0, Fight().mFruitAttacks[0]);
    EXPECT_EQ(5000, Fight().GetBossLife());
}

TEST_F(FightRun, BoughtStepsInABossStageGrantAPetAttackAndTheNextBulletLevel) {
    Tables()->puzzleBuySteps[0] = {{0, 1, 30, 5}};
    StartBossStage();
    // The event carries no payload, so the number of purchases has to be in the player's puzzle
    // system before it is posted.
    mPlayer->GetPuzzleSystem().mBuyTimes = 1;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_BUY_STEP_SUCCESS);
    EXPECT_EQ(1, Fight().mExtraPetAttacks);
    EXPECT_EQ(1, Fight().mBulletLevel);
    // The stage's fruit attack is 10, and the purchase raises it to 15.
    EXPECT_EQ(15, Fight().GetCurrentBulletPower()) << "the fruit's power with the purchase's bonus";
}

TEST_F(FightRun, WithoutPetOrBossThePetIsMissingAndNothingFires) {
    // With petAttack at 0 SignIn sends none of the pet messages, and with bossId at 0 it fills in
    // no boss configuration.
    BossStage stage;
    stage.bossId = 0;
    stage.petAttack = 0;
    StartBossStage(stage);
    EXPECT_EQ(0u, mFightAI->mPetEntity);
    EXPECT_EQ(0u, mFightAI->mBossEntity);
    EXPECT_TRUE(Fight().IsBossDown());
    // The same score earns two pet attacks in a stage that has both actors, so the silence checked
    // below comes from their absence.
    Score(3000);
    std::int32_t none = 0;
    VeyGame::PuzzlePost::AI(VeyGame::BattleFx::kPetAttackRequest, &none);
    EXPECT_EQ(0, mStandIn->Count(VeyGame::kEvtMyPetBulletsFire));
    EXPECT_EQ(0, mStandIn->Count(VeyGame::BattleFx::kPetAttackCommand));
}

// StartBossStage would sign a player in, so the level is started directly and the fight's AI is
// looked up here.
TEST_F(FightRun, WithoutAPlayerTheFightStaysIdle) {
    Start("step_stage.txt");
    Talum::Entity* fight = Talum::EntityManager::self->GetLiveEntity("PuzzleFightBoss");
    ASSERT_NE(nullptr, fight) << "every stage outside the weekly contest has the fight";
    auto* ai = dynamic_cast<VeyGame::PuzzleFightBossAI*>(fight->GetComponent(Talum::kFamilyAI));
    ASSERT_NE(nullptr, ai);
    Score(3000);
    EXPECT_FALSE(ai->mInitialised);
    EXPECT_TRUE(ai->mBatches.empty());
    EXPECT_EQ(0, mStandIn->Count(VeyGame::FightBoss::kLevelBossFightReady));
}

TEST_F(FightRun, BulletsLeaveOneABatchEachFireInterval) {
    StartBossStage();
    Score(250);  // five bullets of 50 points each
    ASSERT_EQ(1, mStandIn->Count(VeyGame::kEvtMyPetBulletsFire));
    EXPECT_EQ(5, mStandIn->Of(VeyGame::kEvtMyPetBulletsFire)[0].bullet.count);
    EXPECT_EQ(5, Fight().mFruitAttacks[0]);
    // Two updates more than five shots need are run, to show that a sixth never comes.
    std::vector<int> shotFrames;
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = mShots->Count(VeyGame::kEvtPetBulletShot);
        mFightAI->OnUpdate(0.06f);
        if (mShots->Count(VeyGame::kEvtPetBulletShot) > before) shotFrames.push_back(frame);
    }
    // One update of 0.06 s is too short for a shot and two are enough. Time left over is not
    // carried to the next shot: 0.1 s is enough for one, as the updates further down show, so with
    // carrying the fifth shot would fall on frame 9 (0.54 s) at the latest.
    EXPECT_EQ((std::vector<int>{2, 4, 6, 8, 10}), shotFrames);
    for (const FightBossTest::Seen& shot : mShots->Of(VeyGame::kEvtPetBulletShot)) {
        // The batch of five leaves as single bullets, each with the stage's fruit attack of 10 as
        // its power.
        EXPECT_EQ(1, shot.bullet.count);
        EXPECT_EQ(10, shot.bullet.power);
        EXPECT_EQ(3, shot.bullet.avatar);
    }
    EXPECT_TRUE(mFightAI->mBatches.empty());

    // Two quick score changes fire side by side; a boss going down drops what is left.
    mShots->seen.clear();
    // From 250 to 350 and from 350 to 450 are 100 points each, so each change makes a batch of two
    // bullets. One update takes one bullet from both, and the two that remain are what the fallen
    // boss drops.
    Score(350);
    Score(450);
    ASSERT_EQ(2u, mFightAI->mBatches.size());
    mFightAI->OnUpdate(0.1f);
    EXPECT_EQ(2, mShots->Count(VeyGame::kEvtPetBulletShot));
    Fight().mBossLife = 0;
    mFightAI->OnUpdate(0.1f);
    EXPECT_EQ(2, mShots->Count(VeyGame::kEvtPetBulletShot));
    EXPECT_TRUE(mFightAI->mBatches.empty());
    Score(900);
    // The three are the batches made at 250, 350 and 450; the rise to 900 adds none.
    EXPECT_EQ(3, mStandIn->Count(VeyGame::kEvtMyPetBulletsFire)) << "no batch for a boss that is down";
}

TEST_F(FightRun, EarnedAttacksFollowOnConsecutiveFramesAndBothHit) {
    StartBossStage();
    BossStands();
    AnimOver(mPetVisual->GetEntity(), mPetVisual->mBody);  // the entrance is over
    ASSERT_EQ("Pet_Stand_Anim", AnimOf(mPetVisual->mBody));
    // The statistics belong to a singleton that outlives a test, so they are started afresh before
    // the counts below.
    VeyGame::SecurityFlowUtil::Instance()->init();
    Score(3000);
    ASSERT_EQ(2, Fight().GetPetValidAttackNum());
    // The fight's own AI is not updated here, so the bullets earned by the same score never leave,
    // and the boss loses life to the pet alone.
    for (int frame = 0; frame < 3; ++frame) {
        PetFrame();
        mBossAI->OnUpdate(0.033f);
        // The expected counts are 1, 2 and 2: one attack a frame, and nothing on the third frame
        // once both are spent.
        EXPECT_EQ(std::min(frame + 1, 2), mStandIn->Count(VeyGame::kEvtPetAttackHit)) << frame;
    }
    // The second attack plays no new animation over the first.
    EXPECT_EQ("Pet_Attack_Anim", AnimOf(mPetVisual->mBody));
    // The attack animation's end is never reported in this test, so the attack is still under way
    // for the visual.
    EXPECT_TRUE(mPetVisual->mAttackPending);
    for (const FightBossTest::Seen& hit : mStandIn->Of(VeyGame::kEvtPetAttackHit)) {
        EXPECT_EQ(40, hit.amount);
        EXPECT_EQ(0, hit.sequence);
    }
    EXPECT_EQ(5000 - 80, Fight().GetBossLife());
    const std::vector<FightBossTest::Seen> shown = mBossEvents->Of(VeyGame::BattleFx::kBossDamageShown);
    ASSERT_EQ(2u, shown.size());
    // The second hit shows its own 40, not the running sum of 80.
    EXPECT_EQ(40, shown[1].amount);
    VeyGame::SecurityFlowUtil* stats = VeyGame::SecurityFlowUtil::Instance();
    EXPECT_EQ(2, stats->GetPetAttackCount());
    EXPECT_EQ(80, stats->GetPetDamage());
    EXPECT_EQ(2, stats->GetRoundAnimalCount());

    // A bought attack comes first, even without anger.
    Fight().IncreaseExtraPetValidAttackNum();
    // Both earned attacks are spent by now, so a third hit can only come from the bought one,
    // which is used up by it.
    PetFrame();
    EXPECT_EQ(3, mStandIn->Count(VeyGame::kEvtPetAttackHit));
    EXPECT_EQ(0, Fight().mExtraPetAttacks);
}

TEST_F(FightRun, ThePowerShowsFromTwoThirdsOfTheFullAnger) {
    StartBossStage();
    struct Case {
        std::int32_t full;
        std::int32_t anger;
        bool shown;
    };
    // int(1500 x 0.66) = 990 and int(100 x 0.66) = 66; the last row takes the power back.
    const Case cases[] = {{1500, 989, false}, {1500, 990, true}, {100, 65, false},
                          {100, 66, true},    {100, 67, true},   {100, 65, false}};
    // The rows run in order on the same pet, so the last one checks that a power already showing
    // is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anger << " of " << c.full);
        Fight().mPetMaxAnger = c.full;
        Fight().mPetAnger = c.anger;
        mPetAI->UpdatePetPowerStatus();
        EXPECT_EQ(c.shown, mPetVisual->WasPowerAnimVisible());
        // The animation's name is compared only while the power is visible.
        if (c.shown) {
            EXPECT_EQ("Pet_Stand_BG_2_Anim", AnimOf(mPetVisual->mPower));
        }
    }
}

TEST_F(FightRun, TheBossGoesDownAndARollbackRevivesIt) {
    StartBossStage();
    BossStands();
    Score(3000);
    // The life left equals one pet hit, so the first hit is enough to bring the boss down.
    Fight().mBossLife = 40;
    // The payload carries the fight's present damage sequence. It is posted twice before the boss
    // updates, so that two hits are queued when the first one kills.
    VeyGame::DamagePayload hit = VeyGame::DamagePayload::Sequenced(40, Fight().mDamageSequence);
    VeyGame::PuzzlePost::AI(VeyGame::kEvtPetAttackHit, &hit);
    VeyGame::PuzzlePost::AI(VeyGame::kEvtPetAttackHit, &hit);
    // The hurt state comes with the event itself; the damage is taken from the queue only on the
    // boss's next update.
    EXPECT_EQ(PuzzleBossActorAI::kHurt, mBossAI->mState);
    mBossAI->OnUpdate(0.033f);
    EXPECT_TRUE(Fight().IsBossDown());
    EXPECT_EQ(PuzzleBossActorAI::kDown, mBossAI->mState);
    EXPECT_EQ(1, mBossEvents->Count(VeyGame::BattleFx::kBossDown));
    EXPECT_EQ("puzzleBoos_DieMubei", AnimOf(mBossVisual->mBoss));
    mBossAI->OnUpdate(0.033f);
    EXPECT_EQ(1, mBossEvents->Count(VeyGame::BattleFx::kBossDamageShown)) << "no hit is taken while down";
    VeyGame::PuzzlePost::AI(VeyGame::kEvtPetAttackHit, &hit);
    // Three hits were posted: the first was taken, the second still waits in the queue, and the
    // third came after the fall.
    EXPECT_EQ(1u, mBossAI->mHits.size()) << "the hit queued before the fall stays; new ones are refused";
    // A fruit hit on the fallen boss plays no hurt animation.
    VeyGame::PuzzlePost::Entities(VeyGame::BattleFx::kBossHurt);
    EXPECT_EQ("puzzleBoos_DieMubei", AnimOf(mBossVisual->mBoss));
    AnimOver(mBossVisual->GetEntity(), mBossVisual->mBoss);
    ASSERT_EQ(1, mStandIn->Count(VeyGame::BattleFx::kBossDownAnimOver));
    // The event's payload is the fallen boss's entity id, which the recorder keeps as a signed
    // integer.
    EXPECT_EQ(static_cast<std::int32_t>(mFightAI->mBossEntity),
              mStandIn->Of(VeyGame::BattleFx::kBossDownAnimOver)[0].amount);

    // The move that earned the win is taken back: the boss's life is reckoned again.
    Score(1000);
    // The total fell from 3000 to 1000, and the life worked out again from it is above zero. The
    // boss's logic stands it up on its next update.
    EXPECT_FALSE(Fight().IsBossDown());
    mBossAI->OnUpdate(0.033f);
    EXPECT_EQ(PuzzleBossActorAI::kIdle, mBossAI->mState);
    EXPECT_EQ("puzzleBoss_Stand_Anim", AnimOf(mBossVisual->mBoss));
}

TEST_F(FightRun, BulletsHitAndShowTheirPowerButNoNumberOnAFallenBoss) {
    StartBossStage();
    // The order matters: the second pass sets the boss's life to 0 and nothing restores it.
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down);
        mStandIn->seen.clear();
        // A number from the first pass may still be floating, so texts are counted against this
        // starting point.
        const std::size_t textsBefore = FloatingTexts().size();
        VeyGame::PuzzleBulletData shot;
        shot.count = 1;
        shot.power = 10;
        shot.damageSequence = Fight().mDamageSequence;
        mFightVisual->OnBulletShot(shot);
        ASSERT_EQ(1u, mFightVisual->mBullets.size());
        // The pointer is kept because the same actor is followed through spawning, flying and
        // hitting. The map holds just this bullet, so its first entry is the right one.
        VeyGame::EnhanceActorRef* bullet = mFightVisual->mBullets.begin()->first;
        EXPECT_EQ("Bullet_Spawn_Anim", AnimOf(bullet));
        AnimOver(mFightEntity, bullet);
        EXPECT_EQ("Bullet_Fly_Anim", AnimOf(bullet));
        EXPECT_TRUE(bullet->IsMoving());
        // The life runs out while the bullet is in the air, after it was shot at a standing boss.
        if (down) Fight().mBossLife = 0;
        bullet->mArrived = true;
        mFightVisual->OnUpdate(0.0f);
        ASSERT_EQ(1, mStandIn->Count(VeyGame::kEvtBossDamage)) << "the damage goes out either way";
        EXPECT_EQ(10, mStandIn->Of(VeyGame::kEvtBossDamage)[0].amount);
        EXPECT_EQ(1, mStandIn->Count(VeyGame::BattleFx::kBossHurt));
        EXPECT_EQ("Bullet_Hit_Anim", AnimOf(bullet));
        AnimOver(mFightEntity, bullet);
        EXPECT_TRUE(mFightVisual->mBullets.empty());
        const std::vector<std::string> texts = FloatingTexts();
        if (down) {
            EXPECT_EQ(textsBefore, texts.size());
        } else {
            ASSERT_EQ(textsBefore + 1, texts.size());
            // The newest text is the last child, and it shows the bullet's power of 10.
            EXPECT_EQ("10", texts.back());
        }
    }
}

TEST_F(FightRun, ThePoolGrowsPastFiftyAndNeverShrinks) {
    StartBossStage();
    EXPECT_EQ(VeyGame::PuzzleFightBossVisual::kPoolStart, mFightVisual->mPoolSize);
    VeyGame::PuzzleBulletData shot;
    shot.count = 52;
    mFightVisual->OnBulletShot(shot);
    // The size counts the actors made, not the idle ones: all 52 are in use here, so the pool
    // itself is empty.
    EXPECT_EQ(52, mFightVisual->mPoolSize);
    EXPECT_TRUE(mFightVisual->mPool.empty());
    for (auto& bullet : mFightVisual->mBullets) bullet.first->mArrived = true;
    mFightVisual->OnUpdate(0.0f);
    // The actors are copied out first, because the end of a hit animation takes its bullet out of
    // mBullets, which must not change while a loop walks it.
    std::vector<VeyGame::EnhanceActorRef*> flying;
    for (auto& bullet : mFightVisual->mBullets) flying.push_back(bullet.first);
    for (VeyGame::EnhanceActorRef* actor : flying) AnimOver(mFightEntity, actor);
    EXPECT_EQ(52u, mFightVisual->mRecycle.size());
    // Finished actors wait in mRecycle and return to the pool on the next update; its length plays
    // no part, so 0 will do.
    mFightVisual->OnUpdate(0.0f);
    EXPECT_EQ(52u, mFightVisual->mPool.size());
    EXPECT_EQ(52, mFightVisual->mPoolSize);
    EXPECT_EQ(nullptr, mFightVisual->mPool.front()->GetParent()) << "recycled actors leave the root actor";
}

TEST_F(FightRun, AFruitAreaUnderOneUnitScattersNothing) {
    // Set before the start, so that the answer holds whenever the fight asks for its places.
    mStandIn->flatFruitArea = true;
    StartBossStage();
    VeyGame::PuzzleBulletData shot;
    shot.count = 3;
    mFightVisual->OnBulletShot(shot);
    for (auto& bullet : mFightVisual->mBullets) {
        // Each bullet starts exactly at lab_Pet_Pos, (150, 170).
        EXPECT_FLOAT_EQ(150.0f, bullet.first->LocalTrans.x);
        EXPECT_FLOAT_EQ(170.0f, bullet.first->LocalTrans.y);
        AnimOver(mFightEntity, bullet.first);
        // The area runs from (380, 60) to (380.5, 60.5), half a unit each way, so every bullet
        // aims at its top left corner. Ending the spawn animation leaves the bullet in mBullets,
        // so this loop may walk the map directly.
        EXPECT_FLOAT_EQ(380.0f, bullet.first->mEndPoint.x);
        EXPECT_FLOAT_EQ(60.0f, bullet.first->mEndPoint.y);
    }
}

TEST_F(FightRun, ABossStageFrameShowsPetAndBossAboveTheBoard) {
    FillPixels();
    // Drawn under the real HUD: the fight stands where the HUD's layout puts it.
    mStandIn->answersPlaces = false;
    StartBossStage();
    // Only the level's drawing: the sample page of the first world would cover the board, and the
    // HUD's target tip dims everything until the stage has started.
    TheGame().GetSampleScene().Close();
    Ready();
    Frame(33);
    const ZoVector3 target = mBossVisual->mTarget;
    // The boss is still waiting, so this pixel shows the stage without it and serves as the
    // picture to compare with.
    const ZoTestPixel empty = mGL.ReadPixel2D(static_cast<int>(target.x), static_cast<int>(target.y));
    // The wait of just over a second takes about 31 frames of 33 ms; the limit of 60 ends the loop
    // if the state never changes.
    for (int frame = 0; frame < 60 && mBossAI->mState == PuzzleBossActorAI::kWaiting; ++frame) Frame(33);
    ASSERT_EQ(PuzzleBossActorAI::kEntering, mBossAI->mState);
    // The sample battle settings run the boss at one unit a second: hurry it for the picture.
    mBossVisual->mBoss->SetSpeedParam(1200.0f, 0.0f);
    for (int frame = 0; frame < 60 && mBossAI->mState != PuzzleBossActorAI::kIdle; ++frame) Frame(33);
    ASSERT_EQ(PuzzleBossActorAI::kIdle, mBossAI->mState) << "the boss has run in";
    // One more frame draws the boss in its standing state before the pixel is read.
    Frame(33);
    const ZoTestPixel boss = mGL.ReadPixel2D(static_cast<int>(target.x), static_cast<int>(target.y));
    // The three channels are packed into one number, so that a difference in any of them counts:
    // (1, 2, 3) gives 3002001. A channel stays below 1000, so two colours cannot share a number.
    EXPECT_NE(empty.r + 1000 * empty.g + 1000000 * empty.b, boss.r + 1000 * boss.g + 1000000 * boss.b)
        << "the boss stands at its label";
    EXPECT_TRUE(mPetVisual->mBody->IsVisible());
    // The y of cell (0, 0) is the board's top row, and y grows downwards, so a smaller y is above
    // the board.
    const float boardTop = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(0, 0).y;
    EXPECT_LT(mPetVisual->mBody->LocalTrans.y, boardTop);
    EXPECT_LT(target.y, boardTop);
    // Missing parent folders are made too, and a folder that already exists is no error, so the
    // test can be run again.
    std::filesystem::create_directories(VEYGAME_VISUAL_DIR);
    EXPECT_TRUE(mGL.WritePNG(std::string(VEYGAME_VISUAL_DIR) + "/level_boss_fight.png"));
}

}  // namespace
