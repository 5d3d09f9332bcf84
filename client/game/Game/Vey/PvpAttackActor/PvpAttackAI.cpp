/*
 * Keeps the timing and damage count of one side's pet attacks, while the visual on the same entity
 * draws them. Fire events become queue records in OnEvent, OnUpdate posts their bullets to the
 * entity, and reported damage adds to pendingDamage until UpdateDamage passes it to the opposing
 * shield or pet. The side flag, set in OnFinalize, decides which events count and which actors and
 * positions are source or target. After a hand-over damageReady blocks the next one until the
 * absorbed event or a new stage.
 */
#include "PvpAttackAI.h"

#include <algorithm>
#include <cstdlib>

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "BossConfig.h"
#include "CommonEvent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "JqVisualComponent.h"
#include "MatchSystem.h"
#include "PetAttackQueue.h"
#include "PetInfo.h"
#include "PetShieldSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PvpActorVisualBase.h"
#include "PvpAttackVisual.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "PvpPetActorAI.h"
#include "PvpPetActorVisual.h"
#include "PvpShieldActorAI.h"
#include "PvpShieldActorVisual.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PvpAttackAI::sRTTI{"PvpAttackAI", &Talum::AIComponent::sRTTI};
const char* const PvpAttackAI::MY_PET_ENTITY = "PvpMyPetActor";
const char* const PvpAttackAI::ENE_PET_ENTITY = "PvpEnePetActor";
const char* const PvpAttackAI::MY_SHIELD_ENTITY = "PvpMyShieldActor";
const char* const PvpAttackAI::ENE_SHIELD_ENTITY = "PvpEneShieldActor";

namespace {

const char* const kRivalLayerEntity = "PvpEneAttackPlayer";

float BulletInterval() { return BattleFx::BattleValue(BattleDataConfig::kBulletInterval); }

const char* const kPlayerLayerEntity = "PvpMyAttackPlayer";

Talum::Entity* EntityOf(unsigned id) {
    return id != 0 && Talum::EntityManager::self != nullptr ? Talum::EntityManager::self->GetEntity(id) : nullptr;
}

// Different classes share one component family, so the RTTI test comes before the static_cast and
// another class gives null. A null entity is accepted, which lets callers pass a lookup result
// straight in.
template <typename T>
T* ComponentOf(Talum::Entity* entity, std::uint32_t family) {
    Talum::Component* component = entity != nullptr ? entity->GetComponent(family) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
}

ZoVector2 Position(const char* control) {
    const ZoVector3 at = BattleFx::ControlPosition(control);
    return ZoVector2(at.x, at.y);
}

// A scatter offset below the area's size; 0 for an area under one unit, which has no room.
int Scatter(float size) {
    const int span = static_cast<int>(size);
    return span >= 1 ? std::rand() % span : 0;
}

}  // namespace

// The order matters: InitEntID picks ids and positions by side, and InitUI hands the same side to
// the visual. Any entity name but the rival layer's, or no entity, counts as the player's side.
void PvpAttackAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    side = mEntity == nullptr || mEntity->GetName() != kRivalLayerEntity;
    InitEntID();
    if (PvpAttackVisual* visual = ComponentOf<PvpAttackVisual>(mEntity, kFamilyJqVisual)) visual->InitUI(side);
}

// A name is a source when its owner matches this layer's side. On the rival layer side is false,
// so ENE_PET_ENTITY gives mine == side and returns sourcePet, while MY_PET_ENTITY returns
// targetPet. Pass one of the four constants, since any other name falls through to a shield id.
unsigned PvpAttackAI::ActorId(const std::string& name) const {
    const bool mine = name == MY_PET_ENTITY || name == MY_SHIELD_ENTITY;
    const bool pet = name == MY_PET_ENTITY || name == ENE_PET_ENTITY;
    const bool source = mine == side;
    if (pet) return source ? sourcePet : targetPet;
    return source ? sourceShield : targetShield;
}

Talum::Entity* PvpAttackAI::FindOrCreate(const char* name) const {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    if (entities == nullptr) return nullptr;
    if (Talum::Entity* live = entities->GetLiveEntity(name)) return live;
    // Both layers go live in the same frame: the actors the other one made may still wait to.
    for (const char* layer : {kPlayerLayerEntity, kRivalLayerEntity}) {
        const PvpAttackAI* other = ComponentOf<PvpAttackAI>(entities->GetLiveEntity(layer), Talum::kFamilyAI);
        if (other == nullptr || other == this) continue;
        // The other layer's ids are 0 until its own InitEntID has run; the lookup then gives null
        // and this layer makes the actor itself.
        if (Talum::Entity* made = EntityOf(other->ActorId(name))) return made;
    }
    if (entities->GetEntityTemplate(name) == nullptr) return nullptr;
    return entities->CreateEntity(name, name, true);
}

void PvpAttackAI::InitEntID() {
    Talum::Entity* myPet = FindOrCreate(MY_PET_ENTITY);
    Talum::Entity* enePet = FindOrCreate(ENE_PET_ENTITY);
    Talum::Entity* myShield = FindOrCreate(MY_SHIELD_ENTITY);
    Talum::Entity* eneShield = FindOrCreate(ENE_SHIELD_ENTITY);
    const auto id = [](Talum::Entity* entity) { return entity != nullptr ? entity->GetID() : 0u; };
    sourcePet = id(side ? myPet : enePet);
    targetPet = id(side ? enePet : myPet);
    sourceShield = id(side ? myShield : eneShield);
    targetShield = id(side ? eneShield : myShield);

    sourcePetPos = Position(side ? "pan_Pet" : "pan_Boss");
    sourceFruitLT = Position(side ? "pan_SelfFruitLT" : "pan_OtherFruitLT");
    sourceFruitRB = Position(side ? "pan_SelfFruitRB" : "pan_OtherFruitRB");
    targetFruitLT = Position(side ? "pan_OtherFruitLT" : "pan_SelfFruitLT");
    targetFruitRB = Position(side ? "pan_OtherFruitRB" : "pan_SelfFruitRB");

    // Only the source pair gets this layer's side. The target pair is the other layer's source,
    // and writing it here would turn those actors round.
    Talum::Entity* pet = side ? myPet : enePet;
    Talum::Entity* shield = side ? myShield : eneShield;
    if (auto* visual = ComponentOf<PvpPetActorVisual>(pet, kFamilyJqVisual)) visual->side = side;
    if (auto* ai = ComponentOf<PvpPetActorAI>(pet, Talum::kFamilyAI)) ai->side = side;
    if (auto* visual = ComponentOf<PvpShieldActorVisual>(shield, kFamilyJqVisual)) visual->side = side;
    if (auto* ai = ComponentOf<PvpShieldActorAI>(shield, Talum::kFamilyAI)) ai->side = side;
}

void PvpAttackAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event->mType != 10) return;
    switch (event->mID) {
        case kEvtStageStarted:
            // A new stage drops damage left from the last one and opens the gate, so an unanswered
            // hand-over cannot block the new round.
            pendingDamage = 0;
            damageReady = true;
            InitializePvpPets();
            InitializePvpShield();
            break;
        case PvpEvent::kPetAttackRequest: {
            bool own = true;
            VeyRound::PostToEntity(sourcePet, PvpEvent::kPetAttackCommand, &own);
            break;
        }
        case PvpEvent::kPetLeftScene:
            if (event->mData != nullptr && PlayerData::self != nullptr &&
                static_cast<unsigned>(*static_cast<const std::int32_t*>(event->mData)) == sourcePet) {
                UserGameVO& values = PlayerData::self->userGameVO;
                values.petBlockState = 0;
                if (!values.myPets.petIds.empty()) values.myPets.petIds.erase(values.myPets.petIds.begin());
            }
            break;
        case kEvtMyPetBulletsFire:
        case kEvtEnemyBulletsFire:
            // The player's event suits only side true and the enemy's only side false.
            // CalBulletTarget must run first, because OnFireBullets copies the start, target and
            // hitsPet values it writes.
            if (event->mData != nullptr && side == (event->mID == kEvtMyPetBulletsFire)) {
                Bullet_Data* fire = static_cast<Bullet_Data*>(event->mData);
                CalBulletTarget(*fire);
                OnFireBullets(fire);
            }
            break;
        case kEvtBossDamage:
            pendingDamage += PvpValues::LandedDamage(event);
            break;
        case PvpEvent::kPetAttackDamage:
            if (const CommonEvent* damage = CommonEvent::From(event)) {
                if (damage->Get<bool>(0) == side) pendingDamage += damage->Get<int>(1);
            }
            break;
        case kEvtBossDamageAbsorbed:
            // Only a flag unlike this layer's own side opens the gate again; until then
            // UpdateDamage sends nothing.
            if (event->mData != nullptr && *static_cast<const bool*>(event->mData) != side) damageReady = true;
            break;
        default:
            break;
    }
}

void PvpAttackAI::OnUpdate(float dt) {
    UpdateBullets(dt);
    UpdateDamage();
}

// Uses the first slot in state 2 whose pet id is above 0 and looks at no later one. The player's
// avatar comes from that pet, the rival's from the species in the match data. If no avatar is
// found the skin stays as it is, but the actor still moves to its panel.
void PvpAttackAI::InitializePvpPets() {
    Player* player = SignedInPlayer();
    if (player == nullptr || !player->IsPVP()) return;
    PetSystem* pets = player->GetPetSystem();
    if (pets == nullptr) return;
    const PetAttackQueue& queue = pets->GetAttackQueue();
    for (int slot = 0; slot < queue.GetSlotCount(); ++slot) {
        if (queue.GetSlotInfo(slot).state != 2) continue;
        const std::int32_t petId = queue.GetEquiptPet(slot);
        if (petId <= 0) continue;
        std::int32_t avatar = -1;
        if (side) {
            avatar = pets->GetPetAvatarIndex(petId);
        } else if (MatchSystem* match = player->GetMatchSystem()) {
            const std::int32_t type = match->GetRival().petSpecies;
            const PetSpecies* species = type != -1 ? pets->FindPetSpecies(static_cast<PetTypeID>(type)) : nullptr;
            if (species != nullptr) avatar = species->avatarIndex;
        }
        PvpPetActorVisual* visual = ComponentOf<PvpPetActorVisual>(EntityOf(sourcePet), kFamilyJqVisual);
        if (visual == nullptr) return;
        if (avatar > 0) visual->ChangeAvatar(avatar, false);
        const ZoVector3 at = BattleFx::ControlPosition(side ? "pan_Pet" : "pan_Boss");
        visual->ChangePos(static_cast<int>(at.x), static_cast<int>(at.y));
        return;
    }
}

void PvpAttackAI::InitializePvpShield() {
    Player* player = SignedInPlayer();
    if (player == nullptr || !player->IsPVP()) return;
    // The refill stands before the visual lookup, so a missing shield actor does not keep the
    // shield at its old value.
    if (PetShield* own = PvpValues::SideShield(true)) own->mCurValue = own->mValue;
    const PetShield* shield = PvpValues::SideShield(side);
    const std::int32_t id = shield != nullptr ? shield->mId : -1;
    PvpShieldActorVisual* visual = ComponentOf<PvpShieldActorVisual>(EntityOf(sourceShield), kFamilyJqVisual);
    if (visual == nullptr) return;
    const ZoVector3 at = BattleFx::ControlPosition(side ? "pan_Pet" : "pan_Boss");
    visual->ChangePos(static_cast<int>(at.x), static_cast<int>(at.y));
    if (id > 0) visual->ChangeAvatar(id, 0);
}

void PvpAttackAI::CalBulletTarget(Bullet_Data& fire) {
    if (SignedInPlayer() == nullptr) return;
    const int rx = Scatter(sourceFruitRB.x - sourceFruitLT.x);
    const int ry = Scatter(sourceFruitRB.y - sourceFruitLT.y);
    fire.startX = side ? sourcePetPos.x - static_cast<float>(rx) : sourcePetPos.x + static_cast<float>(rx);
    fire.startY = sourcePetPos.y - static_cast<float>(ry);
    const int tx = Scatter(targetFruitRB.x - targetFruitLT.x);
    const int ty = Scatter(targetFruitRB.y - targetFruitLT.y);
    const PetShield* shield = PvpValues::SideShield(!side);
    BattlePetVO* attacker = PvpValues::SidePets(side);
    // The flag is cleared only if the shield would keep at least 1: 50 against 30 leaves 20 and
    // clears it, 50 against 50 leaves 0 and the event's value stays. It only steers how the hit is
    // shown; UpdateDamage picks the receiver later from the shield's value at that time.
    if (shield != nullptr && attacker != nullptr && shield->mCurValue - BattleFx::LastPetAttackDamage(*attacker) >= 1) {
        fire.hitsPet = 0;
    }
    fire.targetX = targetFruitLT.x + static_cast<float>(tx);
    fire.targetY = targetFruitLT.y + static_cast<float>(ty);
}

void PvpAttackAI::OnFireBullets(const Bullet_Data* fire) {
    // A count of 0 must not enter the queue: BulletDamage divides by it, and a record with nothing
    // remaining would stay at the front and hold back those behind it.
    if (fire == nullptr || fire->count <= 0) return;
    BulletsData record;
    record.startX = fire->startX;
    record.startY = fire->startY;
    record.avatar = fire->avatar;
    record.hitsPet = fire->hitsPet;
    record.targetX = fire->targetX;
    record.targetY = fire->targetY;
    record.count = fire->count;
    record.damage = fire->damage;
    // Starting with a full interval lets the first bullet go as soon as the record reaches the
    // front.
    record.timer = BulletInterval();
    record.remaining = fire->count;
    bullets.push_back(record);
}

std::int32_t PvpAttackAI::BulletDamage(const BulletsData& record) {
    // A record without damage still fires its bullets, each carrying 0, so that the attacker's
    // count of bullets in flight comes down as they land.
    const std::int32_t total = std::max(record.damage, 0);
    // Damage 10 over 3 bullets gives a share of 3, so they carry 3, 3 and 10 - 3 * 2 = 4 and the
    // sum stays exact. Call this before lowering remaining, because 1 marks the last bullet.
    const std::int32_t share = total / record.count;
    return record.remaining == 1 ? total - share * (record.count - 1) : share;
}

// Only the front record gains time. It fires at most one bullet per call and drops time beyond the
// interval, so a long frame causes no burst. After its last bullet the loop goes on to the next
// record, whose timer started full, so three queued records of one bullet each leave in the same
// call.
void PvpAttackAI::UpdateBullets(float dt) {
    const float interval = BulletInterval();
    while (!bullets.empty()) {
        BulletsData& record = bullets.front();
        record.timer += dt;
        if (record.timer >= interval && record.remaining > 0) {
            Bullet_Data shot;
            shot.startX = record.startX;
            shot.startY = record.startY;
            shot.avatar = record.avatar;
            shot.hitsPet = record.hitsPet;
            shot.targetX = record.targetX;
            shot.targetY = record.targetY;
            shot.count = 1;
            shot.damage = BulletDamage(record);
            record.timer = 0.0f;
            --record.remaining;
            const bool done = record.remaining <= 0;
            // The erase ends the life of the record reference, so the shot is filled and done is
            // read before it. Posting afterwards means handlers meet a settled queue.
            if (done) bullets.erase(bullets.begin());
            VeyRound::PostToEntity(mEntity, kEvtPetBulletShot, &shot);
            if (!done) return;
            continue;
        }
        return;
    }
}

// Amounts that arrive while the gate is shut add up and go out as one sum. If no receiver is
// found, sum and gate stay unchanged and the next update tries again.
void PvpAttackAI::UpdateDamage() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetMatchSystem() == nullptr || player->GetPetShieldSystem() == nullptr) return;
    if (!damageReady || pendingDamage == 0) return;
    const PetShield* shield = PvpValues::SideShield(!side);
    const std::int32_t value = shield != nullptr ? shield->mCurValue : 0;
    Talum::Entity* target = nullptr;
    if (value < 1) {
        Talum::Entity* pet = EntityOf(targetPet);
        const PvpPetActorAI* ai = ComponentOf<PvpPetActorAI>(pet, Talum::kFamilyAI);
        // A pet that is not standing or hurt keeps the damage waiting.
        if (ai != nullptr && (ai->status == PvpPetIdle || ai->status == PvpPetHurt)) target = pet;
    } else {
        target = EntityOf(targetShield);
    }
    if (target == nullptr) return;
    PvpValues::SendPendingDamage(target, &pendingDamage);
    damageReady = false;
}

}  // namespace VeyGame
