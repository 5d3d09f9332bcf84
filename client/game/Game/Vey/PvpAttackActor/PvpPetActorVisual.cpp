/*
 * Shows a pet through its animations and runs its attack from order to end. An order only sets a
 * flag; the attack starts once the other side's pet answers a query that it is not attacking, and
 * it ends when the skill actor's animation is over. The damage is sent at the start of the attack,
 * not at its end. Arrival and the end of a hurt animation are passed to the pet's AI, whose state
 * events come back here and choose the next animation.
 */
#include "PvpPetActorVisual.h"

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "BossConfig.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "MatchSystem.h"
#include "PetInfo.h"
#include "PetShieldSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "PvpPetActorAI.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PvpPetActorVisual::sRTTI{"PvpPetActorVisual", &PvpActorVisualBase::sRTTI};

namespace {

const std::string kEnterAnim = "Pet_Enter_Anim";
const std::string kStandAnim = "Pet_Stand_Anim";
const std::string kAttackAnim = "Pet_Attack_Anim";
const std::string kHurtAnim = "Boss_Hurt_Anim";
const std::string kSkillAnim = "Pet_Skill_3_Anim";
const std::string kSkillShieldAnim = "Pet_Skill_3Dun_Anim";
const std::string kSkillBgAnim = "Pet_Skill_3_BG_Anim";
const std::string kStandBgAnim = "Pet_Stand_BG_1_Anim";
const std::string kBlowAnim = "petBlow";

EnhanceActorRef* NewChild(Zo2DSActorRef* root, bool visible) {
    EnhanceActorRef* actor = new EnhanceActorRef();
    root->AddChild(actor);
    actor->SetVisible(visible);
    return actor;
}

}  // namespace

// Null when there is no entity or its AI component is of another kind, so callers have to test the
// result.
PvpPetActorAI* PvpPetActorVisual::AI() const {
    if (mEntity == nullptr) return nullptr;
    Talum::Component* ai = mEntity->GetComponent(Talum::kFamilyAI);
    return ai != nullptr && ai->GetRTTI()->IsKindOf(&PvpPetActorAI::sRTTI) ? static_cast<PvpPetActorAI*>(ai) : nullptr;
}

void PvpPetActorVisual::OnCreate(TiXmlNode* settings) {
    CreateRoot(settings);
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr) {
        // The file indices and picture ids used by the animations come from this copy; without the
        // configuration it keeps its default values.
        assets = ConfigCenter::self->GetVeyGameConfig()->GetGameAssets().pvp;
    }
    standBg = NewChild(mRoot, false);
    skillBg = NewChild(mRoot, false);
    body = NewChild(mRoot, true);
    blow = NewChild(mRoot, true);
    skill = NewChild(mRoot, false);
}

void PvpPetActorVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    SetDepth(100.0f);
    // The body and its standing background also take the battle table's scale; the effect actors
    // follow the screen scale alone.
    const float actorScale = screenScale * BattleFx::BattleValue(BattleDataConfig::kActorScale);
    ScaleActor(body, actorScale);
    ScaleActor(standBg, actorScale);
    ScaleActor(blow, screenScale);
    ScaleActor(skillBg, screenScale);
    ScaleActor(skill, screenScale);
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (adaptor != nullptr) {
        const AdaptorPoint at = adaptor->GetAdaptorPos(0, -90);
        // A later ChangePos replaces this position.
        PlaceActor(skillBg, ZoVector3(at.x, at.y, 0.0f));
    }
}

void PvpPetActorVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event->mType != 10) return;
    switch (event->mID) {
        case Talum::kEntityEventAnimDone:
            OnEventAnimOver(event);
            break;
        case PvpEvent::kPetAvatarChange:
            if (event->mData != nullptr) ChangeAvatar(*static_cast<const std::int32_t*>(event->mData), false);
            break;
        case PvpEvent::kPetAttackQuery: {
            const CommonEvent* query = CommonEvent::From(event);
            // The query reaches both pets. The asking pet skips its own question because the sides
            // match, and only the other one writes the reply.
            if (query != nullptr && event->mData != nullptr && query->Get<bool>(0) != side) {
                *static_cast<bool*>(event->mData) = attacking;
            }
            break;
        }
        case PvpEvent::kBossEnter: {
            // The player's pet loops this animation until arrival switches it to standing; the
            // rival's plays it once, and its end is handled in OnEventAnimOver.
            PlayAnim(body, assets.petActorFile, kEnterAnim, side, side, 0.5f);
            body->SetTarget(body->LocalTrans, home);
            body->SetSpeedParam(BattleFx::BattleValue(BattleDataConfig::kEnterSpeed) * screenScale, 0.0f);
            body->SetVisible(true);
            break;
        }
        case PvpEvent::kBossIdle:
            PlayAnim(body, assets.petActorFile, kStandAnim, true, !side, 0.5f);
            blow->SetVisible(false);
            break;
        case PvpEvent::kBossHurt: {
            // A remainder of 1 gives "Boss_Hurt_Anim02". Because of this suffix OnEventAnimOver
            // searches for the base name instead of comparing the whole one.
            const std::string name = kHurtAnim + "0" + std::to_string(Rand() % 3 + 1);
            // Only the body and the blow change here. A running attack's skill actor plays on, so
            // the attack still reaches OnAttackOver.
            PlayAnim(body, assets.petActorFile, name, false, side, 0.5f);
            PlayAnim(blow, assets.effectActorFile, kBlowAnim, false, side, 0.5f);
            body->SetVisible(true);
            blow->SetVisible(true);
            break;
        }
        default:
            break;
    }
}

void PvpPetActorVisual::OnUpdate(float dt) {
    JqVisualComponent::OnUpdate(dt);
    if (body != nullptr && body->IsArrived()) {
        if (PvpPetActorAI* ai = AI()) ai->ChangeState(PvpPetIdle);
        // Cleared by hand so that one walk reports one arrival; otherwise the pet would be set to
        // Idle again on the next update.
        body->mArrived = false;
    }
    // Tries again on each update while the other pet is attacking or this pet's own attack still
    // runs. OnAttackStart clears the flag only when it gets past both tests.
    if (attackPending) OnAttackStart();
}

void PvpPetActorVisual::PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop, bool shift,
                                 float fraction) {
    if (actor == nullptr) return;
    actor->LocalAnglePivot.x = 0.0f;
    // The pivot is written directly, so the change has to be flagged by hand.
    actor->mLocalChanged = true;
    PlayNamed(actor, file, name, loop, shift, fraction);
}

void PvpPetActorVisual::ChangeAvatar(int petType, bool shadow) {
    const int picture = shadow ? assets.GetPetShadowFrameId(petType) : assets.GetPetNormalFrameId(petType);
    body->ReplaceFrame(1, picture);
    body->ReplaceFrame(2, -1);
    skillBg->ReplaceFrame(1, picture);
}

// The skill background does not stand at the pet's home. It goes to x = 0 for the player and to
// the design width for the rival, for example (640, 0) when designW is 640.
void PvpPetActorVisual::ChangePos(int x, int y) {
    home = ZoVector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    for (EnhanceActorRef* actor : {body, skill, standBg, blow}) PlaceActor(actor, home);
    float right = 0.0f;
    if (!side && ConfigCenter::self != nullptr && ConfigCenter::self->GetDeviceAdaptor() != nullptr) {
        right = static_cast<float>(ConfigCenter::self->GetDeviceAdaptor()->GetAdaptor().designW);
    }
    PlaceActor(skillBg, ZoVector3(right, 0.0f, 0.0f));
}

// The flag is set first because OnAttackStart may return without starting. It holds one order:
// several orders during a running attack lead to one further attack.
void PvpPetActorVisual::PerformAttacks() {
    attackPending = true;
    if (ShownAnim(body) == kStandAnim) OnAttackStart();
}

// The body and the background loop, while the skill plays once, since its end is what finishes the
// attack.
void PvpPetActorVisual::PlayAttackAnims(bool shielded) {
    const bool shift = !side;
    PlayAnim(body, assets.petActorFile, kAttackAnim, true, shift, 0.5f);
    PlayAnim(skillBg, assets.effectActorFile, kSkillBgAnim, true, shift, 0.5f);
    PlayAnim(skill, assets.effectActorFile, shielded ? kSkillShieldAnim : kSkillAnim, false, shift, 0.5f);
}

void PvpPetActorVisual::OnAttackStart() {
    // Starts as true, so without an answer from the other side's pet the attack stays pending.
    bool otherAttacking = true;
    CommonEvent query(10, PvpEvent::kPetAttackQuery, &otherAttacking, true);
    query.Add(side);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&query);
    if (otherAttacking || attacking) return;

    skillBg->SetVisible(true);
    skill->SetVisible(true);
    // The attacking pet is at depth 99 until OnAttackOver sets it back to 100.
    SetDepth(99.0f);
    const PetShield* target = PvpValues::SideShield(!side);
    const bool standing = target != nullptr && target->mCurValue >= 1;
    // Remembered for OnAttackOver, which has to know whether a shield that is gone by then was
    // standing at the start.
    shieldHit = standing;
    PlayAttackAnims(standing);
    if (standing) VeyRound::PostToEntityManager(kEvtShieldHitBySkill);

    constexpr std::int32_t kPetSound = 135;
    std::int32_t sound = kPetSound;
    std::int32_t power = 0;
    Player* player = SignedInPlayer();
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets != nullptr) {
        if (side) {
            BattlePetVO* own = PvpValues::SidePets(true);
            // The first id in the list is the pet now fighting; -1 stands for an empty list.
            const std::int32_t pet = own != nullptr && !own->petIds.empty() ? own->petIds.front() : -1;
            power = pets->GetPetAttackPower(pet);
            if (const PetInfo* info = pets->FindPetInfo(pet)) {
                const std::int32_t star = info->GetStarLevel();
                // One star keeps sound 135, two stars give 136 and any other level 137. The
                // rival's attack keeps 135.
                if (star == 2)
                    sound = 136;
                else if (star != 1)
                    sound = 137;
            }
        } else if (MatchSystem* match = player->GetMatchSystem()) {
            const LocalRivalInfo& rival = match->GetRival();
            power = pets->GetPetAttackPower(static_cast<PetTypeID>(rival.petSpecies), rival.petValue1);
        }
    }
    // Recorded before the damage event goes out, because ReportShownDamage reads this value when
    // the damage is absorbed.
    if (BattlePetVO* attacker = PvpValues::SidePets(side)) BattleFx::LastPetAttackDamage(*attacker) = power;
    CommonEvent damage(10, PvpEvent::kPetAttackDamage, nullptr, true);
    // This is the attacker's side, not the side that is hit.
    damage.Add(side);
    damage.Add(power);
    if (Talum::AIManager::self != nullptr) Talum::AIManager::self->OnEvent(&damage);
    BattleFx::PostSound(sound);

    attackFinished = false;
    // From here on the other pet's query is answered with true, which keeps the two pets from
    // attacking at the same time.
    attacking = true;
    attackPending = false;
}

void PvpPetActorVisual::OnAttackOver() {
    const PetShield* target = PvpValues::SideShield(!side);
    // The replay sends no second damage, and attacking stays true, so the other pet goes on
    // waiting. Clearing shieldHit lets the next end of the skill finish the attack.
    if (shieldHit && (target == nullptr || target->mCurValue <= 0)) {
        // The shield broke during this attack: the skill plays again at the pet itself.
        shieldHit = false;
        PlayAttackAnims(false);
        return;
    }
    if (side) {
        BattlePetVO* own = PvpValues::SidePets(true);
        // With two or more ids another pet is queued behind this one, so this one is reported as
        // leaving. The last pet stays, and so does the rival's as far as this step goes.
        if (own != nullptr && own->petIds.size() >= 2) {
            std::int32_t id = mEntity != nullptr ? static_cast<std::int32_t>(mEntity->GetID()) : 0;
            VeyRound::PostToAIManager(PvpEvent::kPetLeftScene, &id);
        }
    }
    skill->SetVisible(false);
    skillBg->SetVisible(false);
    SetDepth(100.0f);
    OnStandScene();
    attacking = false;
    attackFinished = true;
}

// Changes only the picture, not the AI's status. The background is hidden from OnCreate until the
// first call, and nothing in this class hides it again.
void PvpPetActorVisual::OnStandScene() {
    standBg->SetVisible(true);
    PlayAnim(standBg, assets.effectActorFile, kStandBgAnim, true, !side, 0.5f);
    PlayAnim(body, assets.petActorFile, kStandAnim, true, !side, 0.5f);
}

void PvpPetActorVisual::OnEventAnimOver(Talum::Event* event) {
    const Zo2DSActorRef* actor = static_cast<const Zo2DSActorRef*>(event->mData);
    if (actor == nullptr) return;
    const std::string& name = ShownAnim(actor);
    // The skill is recognised by its actor because it plays under two names, with and without a
    // shield; the other actors are told apart by animation name.
    if (actor == skill) {
        OnAttackOver();
    } else if (name == kEnterAnim) {
        if (attackPending)
            OnAttackStart();
        else
            OnStandScene();
    } else if (name.find(kHurtAnim) != std::string::npos) {
        // Idle comes first because its event plays the standing animation on the body; in the
        // reverse order it would replace the attack animation just started.
        if (PvpPetActorAI* ai = AI()) ai->ChangeState(PvpPetIdle);
        if (attackPending) OnAttackStart();
    } else if (name == kBlowAnim) {
        blow->SetVisible(false);
    }
}

}  // namespace VeyGame
