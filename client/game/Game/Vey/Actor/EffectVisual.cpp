/*
 * Keeps short effects cheap by cycling actors between a pool and the visual's root actor. Burst
 * takes one, plays it and hangs it below the root; the end event hides it and queues it, and the
 * next OnUpdate unhooks it and returns it to the pool.
 */
#include "EffectVisual.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Event/Event.h"
#include "VeyViewEvents.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

const Talum::RTTI EffectVisual::sRTTI("EffectVisual", &JqVisualComponent::sRTTI);

namespace {

// Cuts the link on both sides, the parent's entry and the node's own pointer, so the node can be
// hung below a parent again.
void Unhook(ZoNode* node) {
    if (ZoNode* parent = node->GetParent()) parent->RemoveChildEntry(node);
    node->SetParent(nullptr);
}

}  // namespace

EffectVisual::EffectVisual()
    : mIdleActors([] {
          auto* actor = new Zo2DSActorRef(nullptr);
          const float scale = BattleFx::DeviceScale();
          actor->LocalScale = ZoVector3(scale, scale, 1.0f);
          actor->mLocalChanged = true;
          return actor;
      }) {}

void EffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(BattleFx::LayerSetting(settings));
    const std::uint32_t file = BattleFx::ActionFileSetting(settings);
    // An actor, so that the animation ends of the actors below it are watched.
    SetSprite(new Zo2DSActorRef(nullptr), file);
    SetVisible(true);
}

void EffectVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mIdleActors.Expand(kPoolStart);
}

Zo2DSActorRef* EffectVisual::GetIdleActor() {
    Zo2DSActorRef* actor = mIdleActors.Take();
    actor->SetVisible(true);
    return actor;
}

Zo2DSActorRef* EffectVisual::Burst(std::uint32_t file, const char* name, float x, float y) {
    Zo2DSActorRef* actor = GetIdleActor();
    actor->LocalTrans = ZoVector3(x, y, 0.0f);
    actor->mLocalChanged = true;
    BattleFx::PlayInPlace(*this, actor, file, name, false);
    if (ZoNode* root = GetSprite()) root->AddChild(actor);
    return actor;
}

void EffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != kEvtVisualAnimOver) return;
    auto* actor = static_cast<Zo2DSActorRef*>(event->mData);
    // Accepts direct children of the root alone; the root itself and actors already unhooked are
    // skipped.
    if (actor == nullptr || actor == GetSprite() || actor->GetParent() != GetSprite()) return;
    // A second entry would put the same actor into the pool twice, and two later bursts would then
    // share it.
    if (std::find(mFinishedActors.begin(), mFinishedActors.end(), actor) != mFinishedActors.end()) return;
    actor->SetVisible(false);
    mFinishedActors.push_back(actor);
}

void EffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    std::list<Zo2DSActorRef*> finished;
    // Swapped out first, so an actor that finishes during the callbacks below waits for the next
    // update instead of changing the list being walked.
    finished.swap(mFinishedActors);
    for (Zo2DSActorRef* actor : finished) {
        Unhook(actor);
        mIdleActors.Give(actor);
        // Called after the return to the pool, so an override may already get this actor again
        // from GetIdleActor.
        OnEffectAnimOver(actor);
    }
}

void EffectVisual::OnDestroy() {
    // The pool releases its idle actors; those still playing or queued hang below the root and go
    // with its children, so the queue is merely cleared.
    mIdleActors.Release();
    mFinishedActors.clear();
    BattleFx::DestroyChildren(GetSprite());
    JqVisualComponent::OnDestroy();
}

}  // namespace VeyGame
