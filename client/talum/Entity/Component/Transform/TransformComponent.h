#pragma once

#include <cstdint>
#include <vector>

#include "Entity/Component/Component.h"
#include "Entity/Component/Transform/Transform.h"

namespace Talum {

// An entity's 2D placement (family 2): a local transform, a world transform composed additively
// with the parent's (position and rotation added, scale multiplied; the parent's rotation and
// scale do not move the child), children, and a draw depth kept above the parent's. Every change
// is announced to the entity as an entity event. Parent and children are not owned; links exist
// between live components only.
class TransformComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyTransform;

    TransformComponent();
    // Leaves any parent and children it is still linked with, without events.
    ~TransformComponent() override;

    // The transform component of entity (null entity, or none, gives null).
    static TransformComponent* FromEntity(const Entity* entity);

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new TransformComponent(); }
    // "Position" and "Scale" as "x,y", "Rotation", and "Parent" the parent entity's id.
    void OnCreate(TiXmlNode* settings) override;
    void OnCreate(Json::Value* settings) override;
    // Registers, links to the parent entity's transform and announces the placement once.
    void OnFinalize() override;
    // Unregisters; the parent and the children are left in place as roots.
    void OnRelease() override;
    // A transform copy request sets the local transform from its record.
    void OnEvent(Event* event) override;
    // "Position", "Rotation" and "Scale" replace those parts of the local transform.
    bool OnUpdateData(TiXmlNode* settings) override;
    uint32_t GetFamily() const override { return kFamily; }

    // Nothing when equal to the local transform; else UpdateTransform.
    void SetTransform(const Transform& transform);
    // Sets the local transform, recomputes the world transform and announces the change.
    // Children are not recomputed.
    void UpdateTransform(const Transform& transform);
    void SetPosition(const Vec2D<float>& position);
    void SetRotation(float rotation);
    void SetScale(const Vec2D<float>& scale);
    // Refused when not above the parent's depth; nothing for a change below Epselon.
    void SetDepth(float depth);
    // Makes child a child of this one, keeping its world placement; its depth is raised above
    // this one's. Refused for this component's own parent, itself or null.
    void AddChild(TransformComponent* child);
    // The child becomes a root in place; nothing unless it is this one's child.
    void RemoveChild(TransformComponent* child);
    void ComputeWorldTransform();

    const Transform& GetTransform() const { return mLocal; }
    const Transform& GetWorldTransform() const { return mWorld; }
    TransformComponent* GetParent() const { return mParent; }
    const std::vector<TransformComponent*>& GetChildren() const { return mChildren; }
    float GetDepth() const { return mDepth; }
    uint32_t GetParentID() const { return mParentID; }

private:
    // Sends a depth-changed entity event for depth to this component's entity.
    void AnnounceDepth(float depth);

    Transform mLocal;
    Transform mWorld;
    TransformComponent* mParent;
    std::vector<TransformComponent*> mChildren;
    float mDepth;
    uint32_t mParentID;
};

}  // namespace Talum
