/*
 * Draws one attack layer: pet bullets, block icons, and the slipper, dye and lock effects. Events
 * take an actor from the pool and put it in one of three lists; the per-frame updates react to its
 * arrival and OnEventAnimOver to the end of its animation, mostly choosing the next step by the
 * animation's name. Arrivals also report landed damage and pet attack requests to the shared
 * entity. A finished actor waits in recycle until the next update returns it to the pool. InitUI
 * has to set side and positions before effects start.
 */
#include "PvpAttackVisual.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "BossConfig.h"
#include "Bullet_Data.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameAssets.h"
#include "ParticleConfig.h"
#include "PetShieldSystem.h"
#include "PlayerData.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"

namespace VeyGame {

const Talum::RTTI PvpAttackVisual::sRTTI{"PvpAttackVisual", &PvpActorVisualBase::sRTTI};

namespace {

constexpr std::uint32_t kNoFile = 0xFFFFFFFFu;
constexpr int kBulletTrail = 4;
constexpr int kIconTrail = 5;
constexpr std::int32_t kHitSound = 133;
constexpr std::int32_t kBlockSound = 134;

// The row number is the file argument of PlayAnim, so the rows must keep their order: bullets use
// 0, block icons 2, the slipper 4, dye and lock 5.
const char* const kActionFiles[6][2] = {
    {"Game/Action/", "Pet_effect.zoAction"},     {"UI/Action/Menu/", "pet.zoAction"},
    {"Game/Action/", "peticon.zoAction"},        {"UI/Action/Menu/", "UI_icon_ingame.zoAction"},
    {"Game/Action/", "DirectInjury_1.zoAction"}, {"Game/Action/", "PVP_blik_eff.zoAction"},
};

bool RoundShowsAttacks() { return PlayerData::self != nullptr && PlayerData::self->userGameVO.attacksOn != 0; }

// Flights from OnAttackBossDirect go at 0.8 of a pet bullet's speed: a configured 500 at screen
// scale 1.5 gives 600, against 750 for a bullet.
float SlipperSpeed(float screenScale) {
    return static_cast<float>(static_cast<double>(BattleFx::BattleValue(BattleDataConfig::kBulletSpeed)) *
                              static_cast<double>(screenScale) * 0.8);
}

}  // namespace

void PvpAttackVisual::OnCreate(TiXmlNode* settings) {
    CreateRoot(settings);
    actionFiles.clear();
    for (const auto& file : kActionFiles) {
        // A failed lookup still takes up an entry, because skipping it would shift the index of
        // the files after it.
        actionFiles.push_back(Zo2DSActorFileMgr::sInstance != nullptr
                                  ? Zo2DSActorFileMgr::sInstance->GetFileID(file[0], file[1], true)
                                  : kNoFile);
    }
    pool.Refill(kInitialPool);
}

void PvpAttackVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    SetDepth(300.0f);
}

// PvpAttackAI::OnFinalize calls this once it knows the side. The positions are copies, so effects
// head for where the controls stood at that moment.
void PvpAttackVisual::InitUI(bool layerSide) {
    side = layerSide;
    fruitLT = BattleFx::ControlPosition(side ? "pan_FruitLT" : "pan_SelfFruitLT");
    blockPanel = BattleFx::ControlPosition("pan_Block");
    otherPet = BattleFx::ControlPosition(side ? "pan_Boss" : "pan_Pet");
    lock = BattleFx::ControlPosition("pan_Lock");
    rivalLock = BattleFx::ControlPosition("pan_BossLock");
    gun = BattleFx::ControlPosition(side ? "pan_Gun" : "pan_BossGun");
}

void PvpAttackVisual::OnUpdate(float dt) {
    JqVisualComponent::OnUpdate(dt);
    UpdateRecycle();
    UpdateBullets();
    UpdateBlocks();
    UpdateAttackAnim();
}

void PvpAttackVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event->mType != 10) return;
    switch (event->mID) {
        case Talum::kEntityEventAnimDone:
            OnEventAnimOver(event);
            break;
        case kEvtPetBulletShot:
            OnBulletsShoot(static_cast<const Bullet_Data*>(event->mData));
            break;
        case kEvtPetBlockCrashed:
            // Block and shield-item effects belong to the player's layer and the enemy attack show
            // to the rival's; the side tests keep the two layers from drawing the same effect
            // twice.
            if (side && event->mData != nullptr) {
                const float* at = static_cast<const float*>(event->mData);
                OnBlockExplode(at[0], at[1]);
            }
            break;
        case kEvtPetShieldItemErased:
            if (side && event->mData != nullptr) {
                const std::int32_t* cell = static_cast<const std::int32_t*>(event->mData);
                const VeyGameConfig* config = VeyRound::Config();
                if (config != nullptr) {
                    const auto point = config->GridToWorld(cell[0], cell[1]);
                    OnAttackBossDirect(static_cast<unsigned>(point.first), static_cast<unsigned>(point.second),
                                       cell[2]);
                }
            }
            break;
        case kEvtEnemyAttackShow:
            if (!side && event->mData != nullptr)
                OnAttackEneBossDirect(*static_cast<const std::int32_t*>(event->mData));
            break;
        default:
            break;
    }
}

void PvpAttackVisual::PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop, bool shift,
                               float fraction) {
    const std::uint32_t id = file < actionFiles.size() ? actionFiles[file] : kNoFile;
    PlayNamed(actor, id, name, loop, shift, fraction);
}

EnhanceActorRef* PvpAttackVisual::GetActor() {
    EnhanceActorRef* actor = pool.Take();
    actor->Clear();
    return actor;
}

// Does not detach the actor from its parent, so call it directly only for an actor not yet added
// to the root. One on screen goes through Recycle.
void PvpAttackVisual::ReturnActor(EnhanceActorRef* actor) {
    if (actor == nullptr) return;
    actor->Clear();
    pool.Give(actor);
}

void PvpAttackVisual::Expand(int n) { pool.Expand(n); }

// Swaps frame 0 for the avatar's picture; if the manager, file or sprite is missing, the action's
// own frame stays. The swap lasts until UpdateRecycle clears it, since the next user of the pooled
// actor may need another picture.
void PvpAttackVisual::SetBulletSkin(EnhanceActorRef* actor, int avatar) {
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    if (actor == nullptr || frames == nullptr) return;
    const std::uint32_t file = frames->GetFileID("UI/Sprite/Menu/", "fruit.zoSprite", true);
    const Zo2DSFrameFile* fruit = file != kNoFile ? frames->GetFile(file) : nullptr;
    if (fruit == nullptr) return;
    actor->ReplaceFrame(0, fruit->GetAssetID(AssetFrameName("Bullet_ID_Normal_Frame", avatar)));
}

EnhanceActorRef* PvpAttackVisual::Spawn(const ZoVector3& at, float scale, unsigned file, const std::string& name) {
    EnhanceActorRef* actor = GetActor();
    PlaceActor(actor, at);
    ScaleActor(actor, scale);
    actor->SetVisible(true);
    PlayAnim(actor, file, name);
    mRoot->AddChild(actor);
    return actor;
}

// Retires an actor in two steps, because it is called from that actor's own animation event: it
// leaves its list now and the scene at the next UpdateRecycle. An actor not in the list is
// ignored, so a repeated event cannot put it in the pool twice and let two effects share it.
void PvpAttackVisual::Recycle(std::list<EnhanceActorRef*>& from, EnhanceActorRef* actor) {
    auto found = std::find(from.begin(), from.end(), actor);
    if (found == from.end()) return;
    from.erase(found);
    recycle.push_back(actor);
}

void PvpAttackVisual::UpdateRecycle() {
    for (EnhanceActorRef* actor : recycle) {
        if (ZoNode* parent = actor->GetParent()) parent->RemoveChildEntry(actor);
        actor->SetParent(nullptr);
        actor->ClearReplaceFrames();
        // The pool can hand out the same address for another effect, so whatever is stored under
        // it must go before the actor is returned.
        records.erase(actor);
        ForgetAnim(actor);
        ReturnActor(actor);
    }
    recycle.clear();
}

void PvpAttackVisual::OnBulletsShoot(const Bullet_Data* shot) {
    if (shot == nullptr) return;
    // Each bullet gets the whole shot->damage, not a share; PvpAttackAI has already split the
    // damage and sends shots with a count of 1.
    for (int i = 0; i < shot->count; ++i) {
        EnhanceActorRef* actor = GetActor();
        SetBulletSkin(actor, shot->avatar);
        PlaceActor(actor, ZoVector3(shot->startX, shot->startY, 0.0f));
        ScaleActor(actor, BattleFx::BattleValue(BattleDataConfig::kBulletScale) * screenScale);
        actor->SetVisible(true);
        PlayAnim(actor, 0, "Bullet_Spawn_Anim");
        records[actor] = BulletRecord{shot->damage, shot->hitsPet, shot->targetX, shot->targetY};
        mRoot->AddChild(actor);
        bullets.push_back(actor);
    }
}

// Walks a copy, because the posts below may reach handlers that change the list. The pointers stay
// usable, as retired actors return to the pool only in UpdateRecycle.
void PvpAttackVisual::UpdateBullets() {
    const std::vector<EnhanceActorRef*> landed(bullets.begin(), bullets.end());
    for (EnhanceActorRef* actor : landed) {
        if (!actor->IsArrived()) continue;
        const BulletRecord record = records[actor];
        PvpValues::SendLandedDamage(mEntity, record.damage);
        BattleFx::PostSound(kHitSound);
        if (record.hitsPet == 1) {
            PlayAnim(actor, 0, "Bullet_Hit_Anim");
        } else {
            PlayAnim(actor, 0, "Bullet_Hit_AnimDun");
            VeyRound::PostToEntityManager(kEvtShieldHitByFruit);
        }
        // The actor stays in the list while its hit animation plays; without this reset the next
        // update would count the same landing again.
        actor->mArrived = false;
        if (BattlePetVO* attacker = PvpValues::SidePets(side)) --BattleFx::NormalAttackTotal(*attacker);
    }
}

// First of three steps: peticon_pow1 plays on the spot, OnEventAnimOver sends the icon to the
// block panel with peticon_pow2, and UpdateBlocks asks for the attack there and plays
// peticon_pow3.
void PvpAttackVisual::OnBlockExplode(float x, float y) {
    blocks.push_back(Spawn(ZoVector3(x, y, 0.0f), screenScale, 2, "peticon_pow1"));
    BattleFx::PostSound(kBlockSound);
}

void PvpAttackVisual::UpdateBlocks() {
    const std::vector<EnhanceActorRef*> icons(blocks.begin(), blocks.end());
    for (EnhanceActorRef* actor : icons) {
        if (!actor->IsArrived()) continue;
        VeyRound::PostToEntity(mEntity, PvpEvent::kPetAttackRequest);
        PlayAnim(actor, 2, "peticon_pow3");
        actor->mArrived = false;
    }
}

// Starts a flight from the given point to a goal set by kind: 4 to fruitLT, 5 to gun, 6 to
// rivalLock. UpdateAttackAnim handles the arrival by animation name. An unknown kind returns
// before an actor is taken, so nothing has to be given back.
void PvpAttackVisual::OnAttackBossDirect(unsigned x, unsigned y, int kind) {
    const ZoVector3 start(static_cast<float>(x), static_cast<float>(y), 0.0f);
    EnhanceActorRef* actor = nullptr;
    switch (kind) {
        case 4:
            actor = GetActor();
            PlayAnim(actor, 4, "Zha_1");
            actor->SetTarget(start, fruitLT);
            break;
        case 5:
            actor = GetActor();
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "dark_fly1");
            actor->SetTarget(start, gun);
            VeyRound::PostToEntityManager(kEvtPropAttackSound);
            VeyRound::PostToEntityManager(kEvtResetPropSound);
            break;
        case 6:
            actor = GetActor();
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "lock_ani1");
            actor->SetTarget(start, rivalLock);
            VeyRound::PostToEntityManager(kEvtPropAttackSound);
            VeyRound::PostToEntityManager(kEvtLockPropSound);
            break;
        default:
            return;
    }
    actor->SetVisible(true);
    actor->SetSpeedParam(SlipperSpeed(screenScale), 0.0f);
    mRoot->AddChild(actor);
    attackAnims.push_back(actor);
}

// Shows the rival's attacks in place, with no flight or target. The kinds are numbered apart from
// those of OnAttackBossDirect: 4 is the lock here but the slipper there.
void PvpAttackVisual::OnAttackEneBossDirect(int kind) {
    if (SignedInPlayer() == nullptr || !RoundShowsAttacks()) return;
    EnhanceActorRef* actor = GetActor();
    switch (kind) {
        case 4:
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "lock_ani4");
            VeyRound::PostToEntityManager(kEvtPropAttackSound);
            PlaceActor(actor, lock);
            break;
        case 3:
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "dark_fly2", true, true);
            VeyRound::PostToEntityManager(kEvtPropAttackHitSound);
            PlaceActor(actor, gun);
            break;
        case 1: {
            const PetShield* shield = PvpValues::SideShield(true);
            BattlePetVO* rival = PvpValues::SidePets(false);
            const std::int32_t value = shield != nullptr ? shield->mCurValue : 0;
            const std::int32_t slipper = rival != nullptr ? BattleFx::LastSlipperDamage(*rival) : 0;
            // The shield version plays only if at least 1 would be left: 20 against 5 leaves 15
            // and shows PVP_tuoxie_dun, 20 against 20 leaves 0 and shows PVP_tuoxie. A missing
            // shield counts as 0.
            if (value - slipper < 1) {
                PlayAnim(actor, 4, "PVP_tuoxie");
            } else {
                PlayAnim(actor, 4, "PVP_tuoxie_dun");
                VeyRound::PostToEntityManager(kEvtShieldHitBySlipper);
            }
            PlaceActor(actor, otherPet);
            break;
        }
        default:
            // An unknown kind shows nothing; the actor goes straight back.
            ReturnActor(actor);
            return;
    }
    actor->SetVisible(true);
    mRoot->AddChild(actor);
    attackAnims.push_back(actor);
}

// Books a slipper hit: the attacker's pending damage becomes its last damage, is set to 0 and goes
// out as landed. With 30 pending, one call sends 30 and a second sends 0. The hit event is posted
// even when there is no attacker data.
void PvpAttackVisual::LandSlipper(bool rival) {
    BattlePetVO* attacker = PvpValues::SidePets(rival ? false : side);
    VeyRound::PostToEntityManager(kEvtSlipperHit);
    if (attacker == nullptr) return;
    if (rival) PvpValues::SlipperFlag(*attacker) = 0;
    std::int32_t& pending = BattleFx::PendingSlipperDamage(*attacker);
    BattleFx::LastSlipperDamage(*attacker) = pending;
    // pending is a reference into the attacker's data, so the amount must be copied before the
    // next line zeroes it.
    const std::int32_t amount = pending;
    pending = 0;
    PvpValues::SendLandedDamage(mEntity, amount);
}

void PvpAttackVisual::UpdateAttackAnim() {
    if (!RoundShowsAttacks()) return;
    BattlePetVO* attacker = PvpValues::SidePets(side);
    if (attacker == nullptr) return;
    const std::vector<EnhanceActorRef*> shown(attackAnims.begin(), attackAnims.end());
    for (EnhanceActorRef* actor : shown) {
        const std::string name = ShownAnim(actor);
        // The time tests stand before the arrival test because dark_fly2 and lock_ani2 stay in
        // place and end when the attacker's time is exactly 0, not on arrival.
        if (PvpValues::DyeTime(*attacker) == 0.0f && name == "dark_fly2") {
            ScaleActor(actor, screenScale);
            // The rival's dye sits turned on the player's side: its pivot half a width to the left.
            PlayAnim(actor, 5, "dark_fly3", false, !side, side ? 0.5f : 0.0f);
            actor->mArrived = false;
        }
        if (PvpValues::LockTime(*attacker) == 0.0f && name == "lock_ani2") {
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "lock_ani3");
            actor->mArrived = false;
        }
        if (!actor->IsArrived()) continue;
        if (name == "Zha_1") {
            PlayAnim(actor, 4, "ShouJi_1");
            actor->mArrived = false;
            // This slipper counts on arrival, while ShouJi_1 still plays; the rival's counts when
            // its animation ends, in OnEventAnimOver.
            LandSlipper(false);
        } else if (name == "dark_fly1") {
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "dark_fly2", true);
            actor->mArrived = false;
            VeyRound::PostToEntityManager(kEvtSlipperHit);
        } else if (name == "lock_ani1") {
            ScaleActor(actor, screenScale);
            PlayAnim(actor, 5, "lock_ani2");
            actor->mArrived = false;
            VeyRound::PostToEntityManager(kEvtPropAttackHitSound);
        }
    }
}

// Names not listed need no step here: Bullet_Fly_Anim and peticon_pow2 end by arrival, dark_fly2
// and lock_ani2 by the times checked in UpdateAttackAnim.
void PvpAttackVisual::OnEventAnimOver(Talum::Event* event) {
    EnhanceActorRef* actor = static_cast<EnhanceActorRef*>(event->mData);
    if (actor == nullptr) return;
    const std::string name = ShownAnim(actor);
    if (name == "Bullet_Spawn_Anim") {
        const BulletRecord record = records[actor];
        PlayAnim(actor, 0, "Bullet_Fly_Anim");
        // The flight starts only now, from where the actor stands, so the spawn animation first
        // plays out at the start point.
        actor->SetTarget(actor->LocalTrans, ZoVector3(record.targetX, record.targetY, 0.0f));
        actor->SetSpeedParam(BattleFx::BattleValue(BattleDataConfig::kBulletSpeed) * screenScale, 0.0f);
        actor->AddParticle(ParticleConfig::GetTemplate(kBulletTrail));
        actor->ParticleActive();
    } else if (name == "Bullet_Hit_Anim" || name == "Bullet_Hit_AnimDun") {
        Recycle(bullets, actor);
    } else if (name == "peticon_pow1") {
        PlayAnim(actor, 2, "peticon_pow2");
        actor->SetTarget(actor->LocalTrans, blockPanel);
        actor->SetSpeedParam(BattleFx::BattleValue(BattleDataConfig::kIconSpeed) * screenScale, 0.0f);
        actor->AddParticle(ParticleConfig::GetTemplate(kIconTrail));
        actor->ParticleActive();
    } else if (name == "peticon_pow3") {
        Recycle(blocks, actor);
    } else if (name == "ShouJi_1" || name == "dark_fly3" || name == "lock_ani3") {
        Recycle(attackAnims, actor);
    } else if (name == "PVP_tuoxie" || name == "PVP_tuoxie_dun") {
        Recycle(attackAnims, actor);
        // With attacks switched off the actor is still retired, but no hit is booked and the
        // pending damage stays.
        if (RoundShowsAttacks()) LandSlipper(true);
    } else if (name == "lock_ani4") {
        // lock_ani4 is only the entry; from here the rival's lock shares lock_ani2 with the
        // player's, and UpdateAttackAnim ends both the same way.
        ScaleActor(actor, screenScale);
        PlayAnim(actor, 5, "lock_ani2");
        actor->mArrived = false;
        VeyRound::PostToEntityManager(kEvtPropAttackHitSound);
    }
}

}  // namespace VeyGame
