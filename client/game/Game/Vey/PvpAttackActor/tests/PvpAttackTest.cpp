#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include "App/App.h"
#include "BattleFx.h"
#include "BattlePetVO.h"
#include "Bullet_Data.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "JqVisualComponent.h"
#include "MatchSystem.h"
#include "PetShieldSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PvpAttackAI.h"
#include "PvpAttackVisual.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "PvpPetActorAI.h"
#include "PvpPetActorVisual.h"
#include "PvpPrototypes.h"
#include "PvpShieldActorAI.h"
#include "PvpShieldActorVisual.h"
#include "VeyEvents.h"
#include "VeyViewEvents.h"
#include "XpkBinLoader.h"

namespace VeyGame {
namespace {

// One event seen on the AI manager or broadcast to the entities: its id and, where the payload
// is a bool or an int, that value.
struct Seen {
    std::int32_t id;
    std::int32_t value;
};

class EventLog : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"PvpEventLog", &Talum::AIComponent::sRTTI};
    explicit EventLog(std::vector<Seen>* sink) : seen(sink) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventLog(seen); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != 10) return;
        std::int32_t value = 0;
        if (event->mID == kEvtBossDamageAbsorbed && event->mData != nullptr) {
            value = *static_cast<const bool*>(event->mData) ? 1 : 0;
        } else if ((event->mID == PvpEvent::kPetLeftScene || event->mID == kEvtPlaySoundEffect) &&
                   event->mData != nullptr) {
            value = *static_cast<const std::int32_t*>(event->mData);
        } else if (const CommonEvent* common = CommonEvent::From(event)) {
            value = common->Get<int>(1);
        }
        seen->push_back({event->mID, value});
    }
    std::vector<Seen>* seen;
};

std::string Template(const std::string& name, const std::string& ai, const std::string& visual) {
    return "<Template><TemplateName>" + name +
           "</TemplateName><TemplateType>Normal</TemplateType>"
           "<Component><ClassName>TransformComponent</ClassName></Component>"
           "<Component><ClassName>" +
           ai +
           "</ClassName></Component>"
           "<Component><ClassName>" +
           visual + "</ClassName><Layer>2</Layer></Component></Template>";
}

template <typename T>
T* Part(const char* entityName, std::uint32_t family) {
    Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(entityName);
    Talum::Component* component = entity != nullptr ? entity->GetComponent(family) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
}

// A live match's two attack layers with the four actors, made as the round driver makes them, on
// the battle table of a fixture root; a player is signed in with a shield and a rival.
class PvpRoundTest : public ::testing::Test {
protected:
    void SetUp() override { Start("pvp"); }

    void Start(const std::string& root) {
        app.CreateManagers();
        app.RegisterComponentPrototypes();
        Talum::EntityManager& entities = *Talum::EntityManager::self;
        RegisterPvpPrototypes(entities);
        for (const std::string& text : {Template("PvpMyAttackPlayer", "PvpAttackAI", "PvpAttackVisual"),
                                        Template("PvpEneAttackPlayer", "PvpAttackAI", "PvpAttackVisual"),
                                        Template("PvpMyPetActor", "PvpPetActorAI", "PvpPetActorVisual"),
                                        Template("PvpEnePetActor", "PvpPetActorAI", "PvpPetActorVisual"),
                                        Template("PvpMyShieldActor", "PvpShieldActorAI", "PvpShieldActorVisual"),
                                        Template("PvpEneShieldActor", "PvpShieldActorAI", "PvpShieldActorVisual")}) {
            TiXmlDocument doc;
            doc.Parse(text.c_str());
            entities.AddEntityTemplate(new Talum::EntityTemplate(*doc.RootElement()));
        }
        Talum::Entity* log = new Talum::Entity(9000, "Log", nullptr);
        log->AddComponent(new EventLog(&seen));
        entities.AddEntity(log);

        char cwd[4096];
        if (getcwd(cwd, sizeof cwd) != nullptr) oldDir = cwd;
        ASSERT_EQ(0, chdir((std::string(PVP_FIXTURES_DIR) + "/" + root).c_str()));
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x8000);
        PlayerData::Create();

        Player::SetDeviceClock([]() -> std::int64_t { return 0; });
        player = new Player();
        GameNetHandler::GetInstance()->SetPlayer(player);
        PetShield& own = player->GetPetShieldSystem()->mCurrent;
        own.mId = 1;
        own.mValue = own.mCurValue = 90;
        PetShield& rival = player->GetMatchSystem()->GetRival().shield;
        rival.mId = 1;
        rival.mValue = rival.mCurValue = 90;

        entities.CreateEntity("PvpMyAttackPlayer", "PvpMyAttackPlayer", true);
        entities.CreateEntity("PvpEneAttackPlayer", "PvpEneAttackPlayer", true);
        entities.Update(0.0f);
        seen.clear();
    }

    void TearDown() override {
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        Player::SetDeviceClock(nullptr);
        delete PlayerData::self;
        PlayerData::self = nullptr;
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        if (!oldDir.empty()) {
            EXPECT_EQ(0, chdir(oldDir.c_str()));
        }
    }

    PvpAttackAI* Layer(bool side) {
        return Part<PvpAttackAI>(side ? "PvpMyAttackPlayer" : "PvpEneAttackPlayer", Talum::kFamilyAI);
    }
    PvpAttackVisual* LayerLook(bool side) {
        return Part<PvpAttackVisual>(side ? "PvpMyAttackPlayer" : "PvpEneAttackPlayer", kFamilyJqVisual);
    }
    UserGameVO& Values() { return PlayerData::self->userGameVO; }
    int Count(std::int32_t id) const {
        int n = 0;
        for (const Seen& s : seen) n += s.id == id ? 1 : 0;
        return n;
    }
    // The damages of the bullets the layer's visual has in flight, in firing order.
    std::vector<std::int32_t> ShotDamages(bool side) {
        std::vector<std::int32_t> out;
        PvpAttackVisual* look = LayerLook(side);
        for (EnhanceActorRef* bullet : look->bullets) out.push_back(look->records[bullet].damage);
        return out;
    }
    void Fire(std::int32_t id, std::int32_t count, std::int32_t damage) {
        Bullet_Data fire;
        fire.hitsPet = 1;
        fire.count = count;
        fire.damage = damage;
        Talum::Event event(10, id, &fire);
        Talum::AIManager::self->OnEvent(&event);
    }

    Talum::App app;
    Player* player = nullptr;
    std::vector<Seen> seen;
    std::string oldDir;
};

TEST_F(PvpRoundTest, TheLayersShareTheFourActorsAndGiveThemTheirSides) {
    PvpAttackAI* mine = Layer(true);
    PvpAttackAI* rival = Layer(false);
    ASSERT_NE(nullptr, mine);
    ASSERT_NE(nullptr, rival);
    EXPECT_TRUE(mine->side);
    EXPECT_FALSE(rival->side);
    EXPECT_NE(0u, mine->sourcePet);
    EXPECT_EQ(mine->sourcePet, rival->targetPet);
    EXPECT_EQ(mine->targetPet, rival->sourcePet);
    EXPECT_EQ(mine->sourceShield, rival->targetShield);
    EXPECT_EQ(mine->targetShield, rival->sourceShield);
    EXPECT_TRUE(Part<PvpPetActorAI>("PvpMyPetActor", Talum::kFamilyAI)->side);
    EXPECT_FALSE(Part<PvpPetActorAI>("PvpEnePetActor", Talum::kFamilyAI)->side);
    EXPECT_FALSE(Part<PvpShieldActorAI>("PvpEneShieldActor", Talum::kFamilyAI)->side);
    EXPECT_FALSE(Part<PvpShieldActorVisual>("PvpEneShieldActor", kFamilyJqVisual)->side);
}

// A record's bullets leave one interval (0.5 s) apart, the first on the next update; their damages
// add up to the record's, the last taking the rest. The next record follows in the update that
// ends the one before. A record without damage still fires (its bullets carry 0) and the next
// record follows it; one without bullets is not queued.
TEST_F(PvpRoundTest, RecordsFireTheirBulletsOneIntervalApartSharingTheDamage) {
    struct Case {
        std::vector<std::pair<int, int>> records;  // count, damage
        std::vector<std::int32_t> shots;
        std::vector<std::size_t> inFlight;  // bullets fired after each of the first updates of 0.25 s
    };
    const Case cases[] = {
        {{{3, 10}}, {3, 3, 4}, {1, 1, 2, 2, 3}},
        {{{1, 7}}, {7}, {1, 1, 1}},
        {{{0, 9}, {2, 5}}, {2, 3}, {1, 1, 2, 2}},
        {{{2, 0}, {1, 6}}, {0, 0, 6}, {1, 1, 3, 3}},
    };
    for (const Case& c : cases) {
        PvpAttackAI* layer = Layer(true);
        for (const auto& record : c.records) Fire(kEvtMyPetBulletsFire, record.first, record.second);
        std::vector<std::size_t> fired;
        for (int step = 0; step < 12; ++step) {
            layer->UpdateBullets(0.25f);
            fired.push_back(LayerLook(true)->bullets.size());
        }
        EXPECT_EQ(c.shots, ShotDamages(true));
        fired.resize(c.inFlight.size());
        EXPECT_EQ(c.inFlight, fired);
        EXPECT_TRUE(layer->bullets.empty());
        // Clear the bullets for the next case.
        PvpAttackVisual* look = LayerLook(true);
        look->recycle.insert(look->recycle.end(), look->bullets.begin(), look->bullets.end());
        look->bullets.clear();
        look->UpdateRecycle();
    }
}

TEST_F(PvpRoundTest, EachLayerTakesOnlyItsOwnSidesFireAndDamage) {
    Fire(kEvtMyPetBulletsFire, 1, 4);
    Fire(kEvtEnemyBulletsFire, 2, 6);
    ASSERT_EQ(1u, Layer(true)->bullets.size());
    EXPECT_EQ(1, Layer(true)->bullets[0].count);
    ASSERT_EQ(1u, Layer(false)->bullets.size());
    EXPECT_EQ(2, Layer(false)->bullets[0].count);

    for (bool side : {true, false}) {
        CommonEvent damage(10, PvpEvent::kPetAttackDamage, nullptr, true);
        damage.Add(side);
        damage.Add(side ? 9 : 4);
        Talum::AIManager::self->OnEvent(&damage);
    }
    EXPECT_EQ(9, Layer(true)->pendingDamage);
    EXPECT_EQ(4, Layer(false)->pendingDamage);

    Layer(true)->damageReady = Layer(false)->damageReady = false;
    bool rivalActor = false;
    Talum::Event absorbed(10, kEvtBossDamageAbsorbed, &rivalActor);
    Talum::AIManager::self->OnEvent(&absorbed);
    EXPECT_TRUE(Layer(true)->damageReady);
    EXPECT_FALSE(Layer(false)->damageReady);
}

// The shield in front takes a record when it outlasts the attacker's last pet attack.
TEST_F(PvpRoundTest, BulletsReachThePetUnlessTheShieldOutlastsTheLastPetAttack) {
    for (const auto& [shield, hitsPet] : {std::pair<int, int>{5, 1}, {6, 0}}) {
        player->GetMatchSystem()->GetRival().shield.mCurValue = shield;
        BattleFx::LastPetAttackDamage(Values().myPets) = 5;
        Bullet_Data fire;
        fire.hitsPet = 1;
        fire.count = 1;
        Layer(true)->CalBulletTarget(fire);
        EXPECT_EQ(hitsPet, fire.hitsPet) << "shield " << shield;
        // No page answered: both areas are empty, so the bullets start at the pet and land on the
        // area's corner without scattering.
        EXPECT_EQ(Layer(true)->sourcePetPos.x, fire.startX);
        EXPECT_EQ(Layer(true)->targetFruitLT.y, fire.targetY);
    }
}

// The shield keeps what it holds and passes the rest back; once it is broken the pet takes the
// rest, and every absorbed damage is booked on the attacker.
TEST_F(PvpRoundTest, DamageBeyondTheShieldGoesToThePetAfterTheShieldBreaks) {
    player->GetMatchSystem()->GetRival().shield.mCurValue = 30;
    PvpAttackAI* layer = Layer(true);
    PvpShieldActorAI* shield = Part<PvpShieldActorAI>("PvpEneShieldActor", Talum::kFamilyAI);
    PvpPetActorAI* pet = Part<PvpPetActorAI>("PvpEnePetActor", Talum::kFamilyAI);
    shield->status = PvpShieldIdle;
    layer->pendingDamage = 50;

    layer->UpdateDamage();
    EXPECT_EQ(20, layer->pendingDamage);
    EXPECT_EQ(30, shield->pending);
    EXPECT_FALSE(layer->damageReady);
    PvpShieldActorVisual* look = Part<PvpShieldActorVisual>("PvpEneShieldActor", kFamilyJqVisual);
    EXPECT_EQ("Dun_Pohuai_Anim", look->ShownAnim(look->shield));
    EXPECT_EQ(1, Count(kEvtShieldBroken));

    layer->UpdateDamage();  // waits for the shield
    EXPECT_EQ(20, layer->pendingDamage);
    shield->OnUpdate(0.03f);
    EXPECT_EQ(0, player->GetMatchSystem()->GetRival().shield.mCurValue);
    EXPECT_EQ(PvpShieldBroken, shield->status);
    EXPECT_TRUE(layer->damageReady);

    layer->UpdateDamage();  // the pet is not standing yet
    EXPECT_EQ(20, layer->pendingDamage);
    pet->status = PvpPetIdle;
    layer->UpdateDamage();
    EXPECT_EQ(0, layer->pendingDamage);
    EXPECT_EQ(PvpPetHurt, pet->status);
    EXPECT_EQ(10020, pet->maxLife);

    // The battle table lets it lose a tenth of 10020 an update: all 20 go at once.
    pet->OnUpdate(0.03f);
    EXPECT_EQ(0, pet->pending);
    EXPECT_EQ(10000, pet->life);
    EXPECT_EQ(50, BattleFx::ConsumedAttack(Values().myPets));
    EXPECT_EQ(20, Values().pvpAttack);
    EXPECT_EQ(2, Count(kEvtBossDamageAbsorbed));

    // A broken shield ignores further hits.
    std::int32_t more = 5;
    shield->OnShieldGetHurt(&more);
    EXPECT_EQ(5, more);
}

TEST_F(PvpRoundTest, ShieldPicturesFollowWhatRemainsOfItsFullValue) {
    struct Case {
        int remaining;
        int stage;
        const char* anim;
        int broken;
    };
    const Case cases[] = {
        {61, 0, "Dun_Stand_Anim1", 0},
        {60, 1, "Dun_Stand_Anim2", 0},
        {30, 2, "Dun_Stand_Anim3", 0},
        {0, 2, "Dun_Pohuai_Anim", 1},
    };
    Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity("PvpMyShieldActor");
    PvpShieldActorVisual* look = Part<PvpShieldActorVisual>("PvpMyShieldActor", kFamilyJqVisual);
    for (const Case& c : cases) {
        seen.clear();
        player->GetPetShieldSystem()->mCurrent.mCurValue = c.remaining;
        Talum::Event idle(10, PvpEvent::kBossIdle);
        entity->OnEvent(&idle);
        EXPECT_EQ(c.stage, look->stage) << c.remaining;
        EXPECT_EQ(c.anim, look->ShownAnim(look->shield)) << c.remaining;
        EXPECT_EQ(c.broken, Count(kEvtShieldBroken)) << c.remaining;
        EXPECT_TRUE(look->shield->IsVisible());
    }
}

// A pet attacks only while the other side's pet does not; an ordered attack waits and starts on a
// later update.
TEST_F(PvpRoundTest, APetWaitsForTheOtherSidesAttackToEnd) {
    PvpPetActorVisual* mine = Part<PvpPetActorVisual>("PvpMyPetActor", kFamilyJqVisual);
    PvpPetActorVisual* rival = Part<PvpPetActorVisual>("PvpEnePetActor", kFamilyJqVisual);
    rival->attacking = true;
    mine->PerformAttacks();
    mine->OnAttackStart();
    EXPECT_FALSE(mine->attacking);
    EXPECT_TRUE(mine->attackPending);
    EXPECT_EQ(0, Count(PvpEvent::kPetAttackDamage));

    rival->attacking = false;
    mine->OnUpdate(0.03f);
    EXPECT_TRUE(mine->attacking);
    EXPECT_FALSE(mine->attackPending);
    EXPECT_EQ(1, Count(PvpEvent::kPetAttackDamage));
    // The rival's shield stands: the skill plays its shield form.
    EXPECT_EQ("Pet_Skill_3Dun_Anim", mine->ShownAnim(mine->skill));
    EXPECT_TRUE(mine->shieldHit);
}

TEST_F(PvpRoundTest, AnOwnPetLeavesAfterItsAttackOnlyWithAnotherQueued) {
    PvpPetActorVisual* mine = Part<PvpPetActorVisual>("PvpMyPetActor", kFamilyJqVisual);
    for (const auto& [queued, leaves] : {std::pair<std::vector<std::int32_t>, int>{{4}, 0}, {{4, 5}, 1}}) {
        seen.clear();
        Values().myPets.petIds = queued;
        mine->attacking = true;
        mine->OnAttackOver();
        EXPECT_EQ(leaves, Count(PvpEvent::kPetLeftScene));
        EXPECT_FALSE(mine->attacking);
        EXPECT_EQ("Pet_Stand_Anim", mine->ShownAnim(mine->body));
    }
}

// A landed bullet hands its damage to its layer and no longer counts as in flight; a record the
// shield absorbs lands on the shield.
TEST_F(PvpRoundTest, LandedBulletsAddTheirDamageToTheirLayer) {
    PvpAttackVisual* look = LayerLook(false);
    BattleFx::NormalAttackTotal(Values().rivalPets) = 2;
    for (const auto& [hitsPet, anim] : {std::pair<int, const char*>{1, "Bullet_Hit_Anim"}, {0, "Bullet_Hit_AnimDun"}}) {
        seen.clear();
        Bullet_Data shot;
        shot.count = 1;
        shot.damage = 4;
        shot.hitsPet = hitsPet;
        look->OnBulletsShoot(&shot);
        EnhanceActorRef* bullet = look->bullets.back();
        bullet->mArrived = true;
        look->UpdateBullets();
        EXPECT_EQ(anim, look->ShownAnim(bullet));
        EXPECT_FALSE(bullet->IsArrived());
        EXPECT_EQ(1 - hitsPet, Count(kEvtShieldHitByFruit));
    }
    EXPECT_EQ(8, Layer(false)->pendingDamage);
    EXPECT_EQ(0, Layer(true)->pendingDamage);
    EXPECT_EQ(0, BattleFx::NormalAttackTotal(Values().rivalPets));
}

// The rival's slipper lands when its animation ends: its pending damage becomes its last and goes
// to the rival's layer, and the rival may throw again.
TEST_F(PvpRoundTest, TheRivalsSlipperLandsWhenItsAnimationEnds) {
    Values().attacksOn = 1;
    PvpAttackVisual* look = LayerLook(false);
    BattlePetVO& rival = Values().rivalPets;
    PvpValues::SlipperFlag(rival) = 1;
    BattleFx::PendingSlipperDamage(rival) = 12;
    std::int32_t slipper = 1;
    Talum::Event show(10, kEvtEnemyAttackShow, &slipper);
    Talum::EntityManager::self->OnEvent(&show);
    ASSERT_EQ(1u, look->attackAnims.size());
    EnhanceActorRef* actor = look->attackAnims.front();
    // The player's shield stands at 90: the slipper hits it.
    EXPECT_EQ("PVP_tuoxie_dun", look->ShownAnim(actor));
    EXPECT_EQ(1, Count(kEvtShieldHitBySlipper));
    EXPECT_EQ(0u, LayerLook(true)->attackAnims.size());

    Talum::Event over(10, Talum::kEntityEventAnimDone, actor);
    look->OnEvent(&over);
    EXPECT_EQ(0, PvpValues::SlipperFlag(rival));
    EXPECT_EQ(12, BattleFx::LastSlipperDamage(rival));
    EXPECT_EQ(0, BattleFx::PendingSlipperDamage(rival));
    EXPECT_EQ(12, Layer(false)->pendingDamage);
    EXPECT_EQ(1, Count(kEvtSlipperHit));
    EXPECT_TRUE(look->attackAnims.empty());
}

class PvpSlowPetTest : public PvpRoundTest {
protected:
    void SetUp() override { Start("slowpet"); }
};

// A damage rate that rounds to nothing still drains 1 an update, so the pet reports the hand-over.
TEST_F(PvpSlowPetTest, APetWhoseRateGivesNothingStillTakesOneAnUpdate) {
    PvpPetActorAI* pet = Part<PvpPetActorAI>("PvpEnePetActor", Talum::kFamilyAI);
    std::int32_t damage = 3;
    pet->OnBossGetHurt(&damage);
    EXPECT_EQ(0, damage);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, Count(kEvtBossDamageAbsorbed));
        pet->OnUpdate(0.03f);
    }
    EXPECT_EQ(0, pet->pending);
    EXPECT_EQ(1, Count(kEvtBossDamageAbsorbed));
}

}  // namespace
}  // namespace VeyGame
