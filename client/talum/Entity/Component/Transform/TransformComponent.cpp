/*
 * Keeps an entity's local and world transform together with its links to a parent and children.
 * Settings fill the local part first; OnFinalize then registers the component, links it under the
 * parent named by id and announces the placement. The setters change one part of a copy and pass
 * it through SetTransform to UpdateTransform, which recomputes the world part before it tells the
 * entity. Adding or removing a child rewrites the child's local part, after the link itself has
 * changed.
 */
#include "Entity/Component/Transform/TransformComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Core/TalumAssert.h"
#include "Core/TalumMath.h"
#include "Entity/Component/Transform/TransformManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/TemplateSettings.h"
#include "Event/Event.h"

namespace Talum {

const RTTI TransformComponent::sRTTI("TransformComponent", &Component::sRTTI);

namespace {

// The parts of a transform a settings text names; each starts from its default value, so a
// text that does not parse gives the default.
void ParsePosition(const std::string& text, Transform& transform) {
    // A shorter text fills the axes it has: "5" gives (5, 0), as sscanf stops at the missing
    // comma.
    transform.mPosition = Vec2D<float>(0.0f, 0.0f);
    sscanf(text.c_str(), "%f,%f", &transform.mPosition.x, &transform.mPosition.y);
}

void ParseRotation(const std::string& text, Transform& transform) {
    transform.mRotation = 0.0f;
    sscanf(text.c_str(), "%f", &transform.mRotation);
}

void ParseScale(const std::string& text, Transform& transform) {
    transform.mScale = Vec2D<float>(1.0f, 1.0f);
    sscanf(text.c_str(), "%f,%f", &transform.mScale.x, &transform.mScale.y);
}

}  // namespace

TransformComponent::TransformComponent() : mParent(nullptr), mDepth(0.0f), mParentID(0) {}

TransformComponent::~TransformComponent() {
    // Parent and children hold raw pointers to this component, so both sides are cleared before it
    // goes. After OnRelease the links are normally gone already and nothing is left to do.
    if (mParent != nullptr) {
        auto& siblings = mParent->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TransformComponent* child : mChildren) {
        child->mParent = nullptr;
    }
}

TransformComponent* TransformComponent::FromEntity(const Entity* entity) {
    if (entity == nullptr) {
        return nullptr;
    }
    Component* component = entity->GetComponent(kFamilyTransform);
    if (component == nullptr || !component->GetRTTI()->IsKindOf(&sRTTI)) {
        return nullptr;
    }
    return static_cast<TransformComponent*>(component);
}

void TransformComponent::OnCreate(TiXmlNode* settings) {
    std::string text;
    // A missing key leaves that part as it is. Nothing is announced here, and the world transform
    // stays old until OnFinalize.
    if (GetSettingText(settings, "Position", text)) {
        ParsePosition(text, mLocal);
    }
    if (GetSettingText(settings, "Rotation", text)) {
        ParseRotation(text, mLocal);
    }
    if (GetSettingText(settings, "Scale", text)) {
        ParseScale(text, mLocal);
    }
    if (GetSettingText(settings, "Parent", text)) {
        sscanf(text.c_str(), "%u", &mParentID);
    }
}

void TransformComponent::OnCreate(Json::Value* settings) {
    // An absent key gives the default part; only the parent id stays as it was.
    std::string text;
    ParsePosition(GetSettingText(settings, "Position", text) ? text : std::string(), mLocal);
    ParseRotation(GetSettingText(settings, "Rotation", text) ? text : std::string(), mLocal);
    ParseScale(GetSettingText(settings, "Scale", text) ? text : std::string(), mLocal);
    if (GetSettingText(settings, "Parent", text)) {
        sscanf(text.c_str(), "%u", &mParentID);
    }
}

bool TransformComponent::OnUpdateData(TiXmlNode* settings) {
    // Changes gather in a copy, so a new position, rotation and scale reach the entity as one
    // event, or none when nothing differs.
    Transform transform = mLocal;
    std::string text;
    if (GetSettingText(settings, "Position", text)) {
        ParsePosition(text, transform);
    }
    if (GetSettingText(settings, "Rotation", text)) {
        ParseRotation(text, transform);
    }
    if (GetSettingText(settings, "Scale", text)) {
        ParseScale(text, transform);
    }
    SetTransform(transform);
    return true;
}

void TransformComponent::OnFinalize() {
    if (TransformManager::self != nullptr) {
        TransformManager::self->AddComponent(this);
    }
    // AddChild works out the local transform from the world one, so the world must be current
    // first. A "Position" with a parent is therefore a world position: (10, 5) under a parent at
    // (4, 1) becomes local (6, 4).
    ComputeWorldTransform();
    if (mParentID != 0 && EntityManager::self != nullptr) {
        TransformComponent* parent = FromEntity(EntityManager::self->GetEntity(mParentID));
        if (parent != nullptr) {
            parent->AddChild(this);
        }
    }
    // The entity hears its placement once whenever it goes live.
    UpdateTransform(mLocal);
}

void TransformComponent::OnRelease() {
    if (TransformManager::self != nullptr) {
        TransformManager::self->RemoveComponent(this);
    }
    if (mParent != nullptr) {
        mParent->RemoveChild(this);
    }
    std::vector<TransformComponent*> children;
    // SetTransform sends events, so a handler that changes mChildren does not touch the vector
    // being walked. Clearing mParent before the call turns the child's world transform into its
    // local one: (2, 0) under (10, 0) becomes (12, 0).
    children.swap(mChildren);
    for (TransformComponent* child : children) {
        child->mParent = nullptr;
        child->SetTransform(child->mWorld);
    }
}

void TransformComponent::OnEvent(Event* event) {
    if (event != nullptr && event->mType == kEventTypeTransformCopy && event->mID == kTransformCopyEvent &&
        event->mData != nullptr) {
        SetTransform(static_cast<TransformChangeData*>(event->mData)->mNewLocal);
    }
}

void TransformComponent::SetTransform(const Transform& transform) {
    // A handler that sets the same transform again while being told of it ends here, as mLocal
    // already holds it.
    if (transform != mLocal) {
        UpdateTransform(transform);
    }
}

void TransformComponent::UpdateTransform(const Transform& transform) {
    // The record sits on the stack and the event points to it, so a handler must copy what it
    // needs later.
    TransformChangeData change;
    change.mOldLocal = mLocal;
    change.mOldWorld = mWorld;
    mLocal = transform;
    ComputeWorldTransform();
    change.mNewLocal = mLocal;
    change.mNewWorld = mWorld;
    if (mEntity != nullptr) {
        Event event(kEventTypeEntity, kEntityEventTransformChanged, &change);
        mEntity->OnEvent(&event);
    }
}

void TransformComponent::SetPosition(const Vec2D<float>& position) {
    Transform transform = mLocal;
    transform.mPosition = position;
    SetTransform(transform);
}

void TransformComponent::SetRotation(float rotation) {
    Transform transform = mLocal;
    transform.mRotation = rotation;
    SetTransform(transform);
}

void TransformComponent::SetScale(const Vec2D<float>& scale) {
    Transform transform = mLocal;
    transform.mScale = scale;
    SetTransform(transform);
}

void TransformComponent::ComputeWorldTransform() {
    // The copy is the whole answer for a root. With a parent, local (2, 3) and scale 2 under a
    // parent at (10, 20) with scale 0.5 give (12, 23) and scale 1.
    mWorld = mLocal;
    if (mParent != nullptr) {
        const Transform& parent = mParent->mWorld;
        mWorld.mPosition = mLocal.mPosition + parent.mPosition;
        mWorld.mRotation = mLocal.mRotation + parent.mRotation;
        mWorld.mScale = Vec2D<float>(mLocal.mScale.x * parent.mScale.x, mLocal.mScale.y * parent.mScale.y);
    }
}

void TransformComponent::AnnounceDepth(float depth) {
    if (mEntity != nullptr) {
        // Listeners get whole numbers, cut towards zero: 2.7 is sent as 2 while mDepth keeps 2.7.
        float whole = std::trunc(depth);
        Event event(kEventTypeEntity, kEntityEventDepthChanged, &whole);
        mEntity->OnEvent(&event);
    }
}

void TransformComponent::SetDepth(float depth) {
    // The plain comparison also catches two equal infinities, whose difference is not a number.
    if (depth == mDepth || std::fabs(depth - mDepth) < Epselon) {
        return;
    }
    if (!TalumAssert(mParent == nullptr || mParent->mDepth < depth, "Invalid Depth.")) {
        return;
    }
    mDepth = depth;
    AnnounceDepth(depth);
}

void TransformComponent::AddChild(TransformComponent* child) {
    if (child == nullptr || child == this) {
        return;
    }
    if (!TalumAssert(child != mParent, "You can not add your parent as your child.")) {
        return;
    }
    if (child->mParent == this) {
        return;
    }
    if (child->mParent != nullptr) {
        child->mParent->RemoveChild(child);
    }
    child->mParent = this;
    mChildren.push_back(child);
    // Linking asks for a full step: under a parent at 4, a child at 4.5 goes to 5 and one at 7
    // stays.
    if (child->mDepth < mDepth + 1.0f) {
        child->mDepth = mDepth + 1.0f;
        child->AnnounceDepth(child->mDepth);
    }
    // The child keeps its world placement: its local transform becomes relative to this one.
    Transform relative = child->mWorld;
    // The reverse of ComputeWorldTransform: a child at (12, 5) under a parent at (10, 1) gets (2,
    // 4), which adds up to (12, 5) again.
    relative.mPosition = child->mWorld.mPosition - mWorld.mPosition;
    relative.mRotation = child->mWorld.mRotation - mWorld.mRotation;
    // A parent scale of 0 cannot be divided out; that part of the child's scale stays as it is.
    relative.mScale =
        Vec2D<float>(mWorld.mScale.x != 0.0f ? child->mWorld.mScale.x / mWorld.mScale.x : child->mWorld.mScale.x,
                     mWorld.mScale.y != 0.0f ? child->mWorld.mScale.y / mWorld.mScale.y : child->mWorld.mScale.y);
    child->SetTransform(relative);
}

void TransformComponent::RemoveChild(TransformComponent* child) {
    if (child == nullptr || child->mParent != this) {
        return;
    }
    // With mParent cleared first, SetTransform recomputes the child as a root, so its world
    // transform does not move.
    child->mParent = nullptr;
    mChildren.erase(std::remove(mChildren.begin(), mChildren.end(), child), mChildren.end());
    child->SetTransform(child->mWorld);
}

}  // namespace Talum
