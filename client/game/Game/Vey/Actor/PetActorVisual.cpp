/*
 * Runs a pet's stay on the stage as a chain of animations in which the end of one starts the next.
 * OnFinalize plays the entrance; its end leads through OnAnimOver to standing or, if
 * PerformAttacks was called meanwhile, straight to the attack. OnAttackStart posts the damage, and
 * the attack closes once the skill has played through and the round's attack totals balance, in
 * either order. OnAttackOver then lets the last pet stand and sends others to their exit, whose
 * end reports the departure. Subclasses may replace the virtual steps but share the flags
 * mAttackPending, mAttacking and mAttackOver.
 */
#include "PetActorVisual.h"

#include <string>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "ConfigCenter.h"
#include "DamagePayload.h"
#include "DeviceAdaptor.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PetActorVisual::sRTTI("PetActorVisual", &JqVisualComponent::sRTTI);

namespace {

constexpr unsigned kNoFile = 0xFFFFFFFFu;
constexpr int kPicturePart = 1;
// Design point of the skill background, below the pet panel.
constexpr int kSkillBgDesignX = 0;
constexpr int kSkillBgDesignY = -90;

// mLocalChanged goes with each write to a local transform in this code; a new write needs it too.
void SetScale(EnhanceActorRef* actor, float scale) {
    actor->LocalScale = ZoVector3(scale, scale, 1.0f);
    actor->mLocalChanged = true;
}

}  // namespace

// The kind check is what makes the static_cast valid: the visual family also holds components of
// other classes, and for those the result is null. Subclasses of PetActorVisual pass.
PetActorVisual* PetActorVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI) ? static_cast<PetActorVisual*>(component)
                                                                          : nullptr;
}

void PetActorVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mAssets.Initialize();
    auto* root = new Zo2DSActorRef(nullptr);
    // The root gets no sprite file and serves as the common parent, so hiding it in OnLeaveScene
    // takes the whole pet off the screen.
    SetSprite(root, kNoFile);
    mStandBg = new EnhanceActorRef();
    mSkillBg = new EnhanceActorRef();
    mBody = new EnhanceActorRef();
    mPower = new EnhanceActorRef();
    mSkill = new EnhanceActorRef();
    mStandBg->SetVisible(false);
    mSkillBg->SetVisible(false);
    mSkill->SetVisible(false);
    root->AddChild(mStandBg);
    root->AddChild(mSkillBg);
    root->AddChild(mBody);
    // Hung under the body, the power actor follows its position and scale, which is why ChangePos
    // and EnterStage don't mention it.
    mBody->AddChild(mPower);
    root->AddChild(mSkill);
}

void PetActorVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    EnterStage("pan_Pet", kBattlePageType, DeviceScale() * BattleValue(BattleDataConfig::kActorScale));
}

void PetActorVisual::EnterStage(const std::string& panel, PanelType pageType, float petScale) {
    mAttackPending = false;
    mAttacking = false;
    mAttackOver = false;
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
    if (mTransform != nullptr) mTransform->SetDepth(100.0f);
    const float fit = DeviceScale();
    SetScale(mBody, petScale);
    SetScale(mStandBg, petScale);
    SetScale(mSkill, fit);
    SetScale(mSkillBg, fit);
    const ZoVector3 at = ControlPosition(panel, pageType);
    // The casts drop the fraction so that the pet lands on whole units: 150.7 becomes 150.
    ChangePos(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    const ConfigCenter* centre = ConfigCenter::self;
    const DeviceAdaptor* adaptor = centre != nullptr ? centre->GetDeviceAdaptor() : nullptr;
    if (adaptor != nullptr) {
        // The skill background is placed from its own design point, not from the panel, and
        // ChangePos leaves it alone. Without an adaptor it keeps the position it had.
        const AdaptorPoint point = adaptor->GetAdaptorPos(kSkillBgDesignX, kSkillBgDesignY);
        mSkillBg->LocalTrans = ZoVector3(point.x, point.y, 0.0f);
        mSkillBg->mLocalChanged = true;
    }
    // Not repeated, because the end of this entrance is what OnAnimOver waits for before it lets
    // the pet stand or attack.
    PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[0], false);
}

void PetActorVisual::ChangePos(float x, float y) {
    for (EnhanceActorRef* actor : {mBody, mSkill, mStandBg}) {
        if (actor == nullptr) continue;
        actor->LocalTrans = ZoVector3(x, y, 0.0f);
        actor->mLocalChanged = true;
    }
}

void PetActorVisual::ChangeAvatar(std::int32_t index, bool shadow) {
    const int frame = shadow ? mAssets.GetPetShadowFrameId(index) : mAssets.GetPetNormalFrameId(index);
    if (mBody != nullptr) mBody->ReplaceFrame(kPicturePart, frame);
    if (mSkillBg != nullptr) mSkillBg->ReplaceFrame(kPicturePart, frame);
}

void PetActorVisual::FlipAvatar() {
    for (EnhanceActorRef* actor : {mBody, mStandBg}) {
        if (actor == nullptr) continue;
        // Mirrors by negating the x scale, so 1.5 becomes -1.5 and a second call turns the pet
        // back. EnterStage writes positive scales again if petScale is positive, which undoes a
        // flip.
        actor->LocalScale.x = -actor->LocalScale.x;
        actor->mLocalChanged = true;
    }
}

void PetActorVisual::PerformAttacks() {
    // Whether the pet stands is read from the animation its body plays, not from a flag. During
    // the entrance the name differs, so the request is kept and OnAnimOver picks it up when the
    // entrance ends.
    if (mBody != nullptr && AnimName(mBody) == mAssets.petAnims[1]) {
        OnAttackStart();
    } else {
        mAttackPending = true;
    }
}

void PetActorVisual::OnStandScene() {
    const std::uint32_t effect = static_cast<std::uint32_t>(mAssets.effectActorFile);
    mStandBg->SetVisible(true);
    mPower->SetVisible(true);
    PlayInPlace(*this, mStandBg, effect, mAssets.effectAnims[2], true);
    PlayInPlace(*this, mPower, effect, mAssets.effectAnims[3], true);
    PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[1], true);
}

void PetActorVisual::PlayAttack() {
    const std::uint32_t effect = static_cast<std::uint32_t>(mAssets.effectActorFile);
    PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[2], true);
    mSkillBg->SetVisible(true);
    mSkill->SetVisible(true);
    PlayInPlace(*this, mSkillBg, effect, mAssets.effectAnims[1], true);
    // The skill is started unrepeated while the body and the background repeat: its end is the
    // signal that the attack has been shown once in full.
    PlayInPlace(*this, mSkill, effect, mAssets.effectAnims[0], false);
}

void PetActorVisual::OnAttackStart() {
    PlayAttack();
    UserGameVO& values = VeyRound::Values();
    // Without a signed-in player or a queued pet the attack still runs, with damage 0 and the
    // default sound.
    int damage = 0;
    int sound = kSoundPetAttack;
    Player* player = SignedInPlayer();
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets != nullptr && !values.myPets.petIds.empty()) {
        const int pet = values.myPets.petIds.front();
        damage = pets->GetPetAttackPower(pet);
        if (const PetInfo* info = pets->FindPetInfo(pet)) {
            const int star = info->GetStarLevel();
            // Star 2 and star 1 have their own sounds and any other level takes the third, so
            // levels 3 and 5 sound alike. A pet without info never gets here and keeps the
            // default.
            sound = star == 2 ? kSoundPetAttackStar2 : star == 1 ? kSoundPetAttack : kSoundPetAttackStar3;
        }
    }
    // Recorded before the damage event goes out, so the stored value already belongs to this
    // attack when the event is handled.
    LastPetAttackDamage(values.myPets) = damage;
    DamagePayload hit = DamagePayload::Amount(damage);
    VeyRound::PostToAIManager(kEvtBossDamage, &hit);
    PostSound(sound);
    mAttacking = true;
    mAttackOver = false;
}

void PetActorVisual::OnAttackOver() {
    mSkill->SetVisible(false);
    mSkillBg->SetVisible(false);
    mPower->SetVisible(false);
    // The attacking pet is still at the head of the queue here, so a size of 1 means nobody
    // follows. With {7} the pet goes back to standing; with {7, 8} it plays its exit, and
    // OnAnimOver calls OnLeaveScene when that ends.
    if (VeyRound::Values().myPets.petIds.size() <= 1) {
        mStandBg->SetVisible(true);
        PlayInPlace(*this, mStandBg, static_cast<std::uint32_t>(mAssets.effectActorFile), mAssets.effectAnims[2], true);
        PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[1], true);
    } else {
        mStandBg->SetVisible(false);
        PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[3], false);
    }
    mAttacking = false;
    mAttackOver = true;
}

void PetActorVisual::OnLeaveScene() {
    mAttackPending = false;
    mStandBg->SetVisible(false);
    mSkillBg->SetVisible(false);
    mSkill->SetVisible(false);
    if (ZoNode* root = GetSprite()) root->SetVisible(false);
    int id = static_cast<int>(mEntity->GetID());
    VeyRound::PostToAIManager(kPetLeftScene, &id);
}

void PetActorVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // A visible skill background stands for an attack in progress. OnAttackOver hides it, which
    // keeps the check below from ending the same attack again on the next frame.
    if (mSkillBg == nullptr || !mSkillBg->IsVisible()) return;
    BattlePetVO& own = VeyRound::Values().myPets;
    // The totals balance when the whole attack is accounted for by the consumed part plus the
    // normal attacks at their current power. With 3 normal attacks, power 20, bonus 5 and 100
    // consumed, the total must be 100 + 3 * 25 = 175. If the skill has already played through, the
    // attack ends here; otherwise clearing mAttacking lets the end of the skill animation do it.
    if (AttackTotal(own) == ConsumedAttack(own) + NormalAttackTotal(own) * (own.attackPower + own.attackPowerBonus)) {
        mAttacking = false;
        if (mAttackOver) OnAttackOver();
    }
}

void PetActorVisual::OnAnimOver(void* data) {
    const auto* actor = static_cast<const Zo2DSActorRef*>(data);
    const std::string name = AnimName(actor);
    // Actor and name are both compared, because the body plays several animations and their ends
    // call for different steps.
    if (actor == mBody && name == mAssets.petAnims[0]) {
        if (mAttackPending) {
            mAttackPending = false;
            OnAttackStart();
        } else {
            OnStandScene();
        }
    } else if (actor == mSkill && name == mAssets.effectAnims[0]) {
        // The skill ended before the totals balanced: it repeats to fill the wait, and mAttackOver
        // tells OnUpdate that it may finish the attack.
        if (mAttacking) {
            mAttackOver = true;
            PlayInPlace(*this, mSkill, static_cast<std::uint32_t>(mAssets.effectActorFile), mAssets.effectAnims[0],
                        true);
        } else {
            OnAttackOver();
        }
    } else if (actor == mBody && name == mAssets.petAnims[3]) {
        OnLeaveScene();
    }
}

void PetActorVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (event->mID == kEvtVisualAnimOver) {
        OnAnimOver(event->mData);
    } else if (event->mID == kPetAvatarChange && event->mData != nullptr) {
        ChangeAvatar(*static_cast<const int*>(event->mData), false);
    }
}

}  // namespace VeyGame
