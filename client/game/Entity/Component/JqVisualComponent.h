#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Entity/Component/Component.h"

class Zo2DSActorRef;
class Zo2DSFrameRef;
class ZoNode;

namespace VeyGame {

constexpr uint32_t kFamilyJqVisual = 8;
constexpr int kJqVisualLayerCount = 6;
// Depths from this value up are drawn above the GUI.
constexpr int kJqVisualAboveGuiDepth = 500;

// The component posts its entity events (Talum::EntityEventID) to its owner.

// What a touch event of the component carries.
struct JqTouchRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t prevX = 0;
    int32_t prevY = 0;
    ZoNode* ref = nullptr;  // the actor or frame reference that was hit; not owned
};

// Shows one frame of a sprite frame file or an actor of a sprite actor file on one of six layers,
// ordered in the layer by depth (below 500 under the GUI, from 500 above it). Keeps the sprite in
// step with the entity's transform, hit-tests touches and turns animation ends and key-frame
// events into entity events.
class JqVisualComponent : public Talum::Component {
public:
    static const Talum::RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyJqVisual;

    JqVisualComponent() = default;
    // Deletes the sprite (leaving any display node that still holds it).
    ~JqVisualComponent() override;
    JqVisualComponent(const JqVisualComponent&) = delete;
    JqVisualComponent& operator=(const JqVisualComponent&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new JqVisualComponent(); }
    // "Layer", "WasAnim", "SpritePath", "SpriteName", "StartChild" of the template element.
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnRelease() override;
    void OnUpdate(float seconds) override;
    uint32_t GetFamily() const override { return kFamily; }

    virtual void ShowFrame(const std::string& name);
    virtual void ShowFrame(Zo2DSFrameRef* frameRef, const std::string& name);
    // Plays the own actor from startFrame, without looping; event 12 when stopFrame is reached
    // (-1: at the end). -1 without a valid file, else 0.
    virtual int PlayAnim(const std::string& name, int startFrame, int stopFrame);
    virtual void PlayAnim(const std::string& name, bool loop);
    virtual void PlayAnim(Zo2DSActorRef* actorRef, const std::string& name, bool loop);
    virtual void PlayAnim(Zo2DSActorRef* actorRef, unsigned long fileId, const std::string& name, bool loop);
    // Stops the own actor and posts event 12.
    virtual void StopAnim();

    void SetVisible(bool visible);
    bool WasVisible() const;
    // A layer outside 0..5 is logged and clamped.
    void SetLayer(int layer);
    // 1 when the touch goes on to others, 0 when it was consumed.
    int CheckEntityInput(int32_t input, int32_t x, int32_t y, int32_t prevX, int32_t prevY, ZoNode* ref);
    void CheckAnimEvents(ZoNode* ref);

    int GetLayer() const { return mLayer; }
    int GetDepth() const { return mDepth; }
    ZoNode* GetSprite() const { return mSprite; }
    // Takes ownership of sprite (an actor or frame reference), replacing the former one.
    void SetSprite(ZoNode* sprite, uint32_t fileId);

private:
    // Posts an entity event to the owner; true when it still may go on.
    bool Post(int32_t id, void* data);
    void MarkDirty();

    uint32_t mFileID = 0xFFFFFFFFu;
    ZoNode* mSprite = nullptr;  // owned
    int mLayer = 0;
    int mDepth = 0;
    std::map<Zo2DSActorRef*, int> mWatch;
};

}  // namespace VeyGame
