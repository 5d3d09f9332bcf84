#pragma once

#include <cstdint>

#include "Core/RTTI.h"
#include "Event/EventListener.h"

class TiXmlNode;
namespace Json {
class Value;
}

namespace Talum {

class Entity;

// Component families; the game's own families use the numbers after these, below kMaxFamilies.
constexpr uint32_t kFamilyVisual = 1;
constexpr uint32_t kFamilyTransform = 2;
constexpr uint32_t kFamilyAI = 3;
constexpr uint32_t kFamilyPhysics = 4;
constexpr uint32_t kFamilyInteraction = 5;
constexpr uint32_t kFamilyGUI = 6;
constexpr uint32_t kMaxFamilies = 16;

// A part of an entity, owned by it. Prototypes registered with the entity manager make fresh
// components through Clone; settings come from the template through OnCreate.
class Component : public EventListener {
public:
    static const RTTI sRTTI;

    Component() : mEntity(nullptr) {}
    ~Component() override {}

    // Entity events reach a component through its entity.
    void OnEvent(Event* event) override { (void)event; }
    virtual const RTTI* GetRTTI() const { return &sRTTI; }
    // A new default object of the concrete class; no state is copied.
    virtual Component* Clone() const = 0;
    // Settings from the template's component object or element (not owned).
    virtual void OnCreate(Json::Value* settings) { (void)settings; }
    virtual void OnCreate(TiXmlNode* settings) { (void)settings; }
    // Added to an entity.
    virtual void OnAttached() {}
    // The entity goes live; framework components register with their manager here.
    virtual void OnFinalize() {}
    // The entity is being removed; destroy tells whether it will be destroyed.
    virtual void OnRemove(bool destroy) { (void)destroy; }
    // The entity leaves the live set; framework components unregister here.
    virtual void OnRelease() {}
    // The entity is being destroyed: every component hears OnDetached before any OnDestroy.
    virtual void OnDetached() {}
    virtual void OnDestroy() {}
    virtual void OnUpdate(float seconds) { (void)seconds; }
    // Fresh data settings while live; true when they were taken.
    virtual bool OnUpdateData(TiXmlNode* settings) {
        (void)settings;
        return true;
    }
    // The family number, below kMaxFamilies.
    virtual uint32_t GetFamily() const = 0;

    void Attach(Entity* entity) { mEntity = entity; }
    void Detach(Entity* entity) {
        (void)entity;
        mEntity = nullptr;
    }
    // The owning entity, null while detached.
    Entity* GetEntity() const { return mEntity; }

protected:
    Entity* mEntity;
};

}  // namespace Talum
