#pragma once

#include "Entity/Component/Component.h"
#include "Entity/Component/InterAction/IAData.h"

namespace Talum {

// Makes its entity touchable (family 5): it turns the raw touches the interaction manager offers
// into touch entity events for its own entity, and keeps a rectangle that follows the entity's
// position. Setting: "LocalRect" as "left,top,right,bottom" relative to the entity.
class IAComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyInteraction;

    IAComponent() : mDepth(0.0f) {}

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new IAComponent(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnCreate(Json::Value* settings) override;
    // Registers in the interaction manager's depth-ordered list.
    void OnFinalize() override;
    void OnRelease() override;
    void OnUpdate(float seconds) override { (void)seconds; }
    void OnEvent(Event* event) override;
    uint32_t GetFamily() const override { return kFamily; }

    const IARect& GetLocalRect() const { return mLocalRect; }
    const IARect& GetWorldRect() const { return mWorldRect; }
    void SetLocalRect(const IARect& rect) { mLocalRect = rect; }
    // The entity's depth as last announced.
    float GetDepth() const { return mDepth; }

private:
    IARect mLocalRect;
    IARect mWorldRect;
    float mDepth;
};

}  // namespace Talum
