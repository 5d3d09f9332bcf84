/*
 * Gives the derived visuals a root sprite and a way to switch animations without losing an actor's
 * placement. PlayNamed records the name under the actor's address before it binds the animation,
 * and ShownAnim reads it back. An actor that goes back to a pool needs ForgetAnim, or its next
 * user would see the old name.
 */
#include "PvpActorVisualBase.h"

#include <cstdio>

#include <tinyxml.h>

#include "BattleFx.h"
#include "PetShieldSystem.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kNoFile = 0xFFFFFFFFu;

}  // namespace

void PetShieldSystem::RotateActorHorizonal(Zo2DSActorRef* actor, float fraction) {
    if (actor == nullptr) return;
    const ZoRect local = actor->GetLocalBounding();
    // With a width of 80, fraction 0.75 puts the pivot at x 20; 0.5 puts it at 0.
    actor->LocalAnglePivot.x = (fraction - 0.5f) * static_cast<float>(local.right - local.left);
    actor->mLocalChanged = true;
}

const Talum::RTTI PvpActorVisualBase::sRTTI{"PvpActorVisualBase", &JqVisualComponent::sRTTI};

const std::string& PvpActorVisualBase::ShownAnim(const Zo2DSActorRef* actor) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    auto found = mShown.find(actor);
    return found != mShown.end() ? found->second : kNone;
}

void PvpActorVisualBase::PlayNamed(Zo2DSActorRef* actor, std::uint32_t file, const std::string& name, bool loop,
                                   bool shift, float fraction) {
    if (actor == nullptr) return;
    mShown[actor] = name;
    // Binding another animation puts the actor back at the origin at scale 1; these actors keep
    // the place and size their layer gave them.
    const ZoVector3 at = actor->LocalTrans;
    const ZoVector3 scale = actor->LocalScale;
    PlayAnim(actor, file, name, loop);
    actor->LocalTrans = at;
    actor->LocalScale = scale;
    actor->mLocalChanged = true;
    // Comes after PlayAnim, so the width is measured with the new animation bound.
    if (shift) PetShieldSystem::RotateActorHorizonal(actor, fraction);
}

void PvpActorVisualBase::CreateRoot(TiXmlNode* settings) {
    int layer = 0;
    TiXmlElement* element = settings != nullptr ? settings->FirstChildElement("Layer") : nullptr;
    // A missing, empty or non-numeric "Layer" leaves the layer at 0.
    if (element != nullptr && element->GetText() != nullptr) std::sscanf(element->GetText(), "%d", &layer);
    SetLayer(layer);
    screenScale = BattleFx::DeviceScale();
    mRoot = new Zo2DSActorRef(nullptr);
    SetSprite(mRoot, kNoFile);
}

void PvpActorVisualBase::SetDepth(float depth) { BattleFx::SetDepth(mEntity, depth); }

void PlaceActor(Zo2DSActorRef* actor, const ZoVector3& at) {
    if (actor == nullptr) return;
    actor->LocalTrans = at;
    actor->mLocalChanged = true;
}

void ScaleActor(Zo2DSActorRef* actor, float scale) {
    if (actor == nullptr) return;
    actor->LocalScale = ZoVector3(scale, scale, 1.0f);
    actor->mLocalChanged = true;
}

}  // namespace VeyGame
