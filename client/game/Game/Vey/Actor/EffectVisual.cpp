#include "EffectVisual.h"

#include <algorithm>
#include <vector>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Event/Event.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

const Talum::RTTI EffectVisual::sRTTI("EffectVisual", &JqVisualComponent::sRTTI);

namespace {

void Unhook(ZoNode* node) {
    if (ZoNode* parent = node->GetParent()) parent->RemoveChildEntry(node);
    node->SetParent(nullptr);
}

}  // namespace

EffectVisual::~EffectVisual() {
    for (Zo2DSActorRef* actor : mIdleActors) actor->DeleteThis();
    mIdleActors.clear();
}

void EffectVisual::OnCreate(TiXmlNode* settings) {
    JqVisualComponent::OnCreate(settings);
    SetVisible(true);
}

void EffectVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    for (int i = 0; i < kPoolStart; ++i) mIdleActors.push_back(MakeActor());
}

Zo2DSActorRef* EffectVisual::MakeActor() {
    auto* actor = new Zo2DSActorRef(nullptr);
    const float scale = BattleFx::DeviceScale();
    actor->LocalScale = ZoVector3(scale, scale, 1.0f);
    actor->mLocalChanged = true;
    ++mPoolSize;
    return actor;
}

Zo2DSActorRef* EffectVisual::GetIdleActor() {
    if (mIdleActors.empty()) mIdleActors.push_back(MakeActor());
    Zo2DSActorRef* actor = mIdleActors.front();
    mIdleActors.pop_front();
    actor->SetVisible(true);
    return actor;
}

Zo2DSActorRef* EffectVisual::Burst(std::uint32_t file, const char* name, float x, float y) {
    Zo2DSActorRef* actor = GetIdleActor();
    actor->LocalTrans = ZoVector3(x, y, 0.0f);
    actor->mLocalChanged = true;
    PlayAnim(actor, file, name, false);
    if (ZoNode* root = GetSprite()) root->AddChild(actor);
    return actor;
}

void EffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != BattleFx::kVisualAnimOver) return;
    auto* actor = static_cast<Zo2DSActorRef*>(event->mData);
    if (actor == nullptr || actor == GetSprite() || actor->GetParent() != GetSprite()) return;
    if (std::find(mFinishedActors.begin(), mFinishedActors.end(), actor) != mFinishedActors.end()) return;
    actor->SetVisible(false);
    mFinishedActors.push_back(actor);
}

void EffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    std::list<Zo2DSActorRef*> finished;
    finished.swap(mFinishedActors);
    for (Zo2DSActorRef* actor : finished) {
        Unhook(actor);
        mIdleActors.push_back(actor);
        OnEffectAnimOver(actor);
    }
}

void EffectVisual::OnDestroy() {
    for (Zo2DSActorRef* actor : mIdleActors) actor->DeleteThis();
    mIdleActors.clear();
    mFinishedActors.clear();
    if (ZoNode* root = GetSprite()) {
        std::vector<ZoRenderObject*> children(root->mChildren.begin(), root->mChildren.end());
        for (ZoRenderObject* child : children) {
            root->RemoveChildEntry(child);
            child->SetParent(nullptr);
            child->DeleteThis();
        }
    }
    JqVisualComponent::OnDestroy();
}

}  // namespace VeyGame
