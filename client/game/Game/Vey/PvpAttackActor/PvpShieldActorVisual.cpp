/*
 * Turns the events that a shield's logic sends to its entity into animations and pictures on a
 * single actor. The entering animation hands control back: when it ends, the logic is moved to
 * idle, and the idle event that follows brings in the first stage. The stage is worked out afresh
 * from the side's record at each idle or hurt event, and the record is read here but not changed.
 */
#include "PvpShieldActorVisual.h"

#include "BattleFx.h"
#include "BossConfig.h"
#include "ConfigCenter.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "PetShieldSystem.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "PvpShieldActorAI.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PvpShieldActorVisual::sRTTI{"PvpShieldActorVisual", &PvpActorVisualBase::sRTTI};

namespace {

const std::string kEnterAnim = "Dun_Enter_Anim";
const std::string kStageAnims[3] = {"Dun_Stand_Anim1", "Dun_Stand_Anim2", "Dun_Stand_Anim3"};
const std::string kBreakAnim = "Dun_Pohuai_Anim";

}  // namespace

void PvpShieldActorVisual::OnCreate(TiXmlNode* settings) {
    CreateRoot(settings);
    shield = new EnhanceActorRef();
    mRoot->AddChild(shield);
    // Stays hidden until the enter event or the first stage shows it.
    shield->SetVisible(false);
}

void PvpShieldActorVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    SetDepth(100.0f);
    ScaleActor(shield, screenScale * BattleFx::BattleValue(BattleDataConfig::kActorScale));
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr) {
        assets = ConfigCenter::self->GetVeyGameConfig()->GetGameAssets().pvp;
    }
}

void PvpShieldActorVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event->mType != 10) return;
    switch (event->mID) {
        case Talum::kEntityEventAnimDone:
            OnEventAnimOver(event);
            break;
        case PvpEvent::kBossIdle:
            ShowStage(0);
            break;
        case PvpEvent::kBossHurt:
            // The payload is damage the shield has taken over but not yet drained from its record;
            // without a payload nothing counts as pending.
            ShowStage(event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0);
            break;
        case PvpEvent::kShieldEnter:
            PlayAnim(shield, assets.shieldActorFile, kEnterAnim, false);
            shield->SetVisible(true);
            break;
        default:
            break;
    }
}

void PvpShieldActorVisual::ShowStage(std::int32_t pendingDamage) {
    const PetShield* record = PvpValues::SideShield(side);
    // The hurt event comes before the record is drained, so the pending damage is subtracted here:
    // 30 left with 30 pending gives 0, and the break starts at once. A missing record counts as a
    // value of 0 and also ends in the break branch.
    const float remaining = static_cast<float>((record != nullptr ? record->mCurValue : 0) - pendingDamage);
    const float full = static_cast<float>(record != nullptr ? record->mValue : 0);
    if (remaining < 1.0f) {
        stage = 2;
        PlayAnim(shield, assets.shieldActorFile, kBreakAnim, false);
        VeyRound::PostToEntityManager(kEvtShieldBroken);
    } else if (remaining > 2.0f * full / 3.0f) {
        // Both limits are strict: of a full 90, 61 is stage 0, 60 falls to stage 1 and 30 to stage
        // 2.
        stage = 0;
        PlayAnim(shield, assets.shieldActorFile, kStageAnims[0], true);
    } else if (remaining > full / 3.0f) {
        stage = 1;
        PlayAnim(shield, assets.shieldActorFile, kStageAnims[1], false);
    } else {
        stage = 2;
        PlayAnim(shield, assets.shieldActorFile, kStageAnims[2], false);
    }
    ChangeAvatar(record != nullptr ? record->mId : -1, stage);
    shield->SetVisible(true);
}

void PvpShieldActorVisual::PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop) {
    if (actor == nullptr) return;
    // Repeated hits within one stage must not restart its animation. The file is compared too,
    // since two files may use the same name.
    if (ShownAnim(actor) == name && mShownFile == file) return;
    mShownFile = file;
    PlayNamed(actor, file, name, loop, !side, 0.5f);
}

void PvpShieldActorVisual::ChangeAvatar(int shieldId, int shownStage) {
    const int picture = assets.GetShieldFrameId(shieldId, shownStage);
    shield->ReplaceFrame(0, picture);
    shield->ReplaceFrame(1, picture);
}

void PvpShieldActorVisual::ChangePos(int x, int y) {
    home = ZoVector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    PlaceActor(shield, home);
}

void PvpShieldActorVisual::OnEventAnimOver(Talum::Event* event) {
    const Zo2DSActorRef* actor = static_cast<const Zo2DSActorRef*>(event->mData);
    // Stage animations that don't loop end as well, so the name is checked: just the end of the
    // entering one may start the idle state.
    if (actor != shield || ShownAnim(actor) != kEnterAnim || mEntity == nullptr) return;
    Talum::Component* ai = mEntity->GetComponent(Talum::kFamilyAI);
    if (ai != nullptr && ai->GetRTTI()->IsKindOf(&PvpShieldActorAI::sRTTI)) {
        static_cast<PvpShieldActorAI*>(ai)->ChangeShieldState(PvpShieldIdle);
    }
}

}  // namespace VeyGame
