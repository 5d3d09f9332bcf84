/*
 * Owns the physics world, steps it, and passes its contacts on as entity events. Box2D calls
 * BeginContact and EndContact on this listener during the step. Both go to SendContact, which
 * finds the two entities through the bodies' user data and drops the contact if either is missing.
 */
#include "Entity/Component/Physics/Box2dManager.h"

#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Event/Event.h"

namespace Talum {

namespace {

Component* ComponentOf(b2Fixture* fixture) {
    if (fixture == nullptr || fixture->GetBody() == nullptr) {
        return nullptr;
    }
    // The integer is cast back with no type check, so it must have been stored from a Component*.
    // Zero becomes null, and SendContact then ignores the contact.
    return reinterpret_cast<Component*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

Box2dManager::Box2dManager() : mWorld(new b2World(b2Vec2(0.0f, -0.0f))) { mWorld->SetContactListener(this); }

Box2dManager::~Box2dManager() { delete mWorld; }

void Box2dManager::Update(float seconds) { mWorld->Step(seconds, kVelocityIterations, kPositionIterations); }

void Box2dManager::BeginContact(b2Contact* contact) { SendContact(contact, kEntityEventContactBegin); }

void Box2dManager::EndContact(b2Contact* contact) { SendContact(contact, kEntityEventContactEnd); }

void Box2dManager::SendContact(b2Contact* contact, int32_t eventId) {
    if (contact == nullptr) {
        return;
    }
    Component* a = ComponentOf(contact->GetFixtureA());
    Component* b = ComponentOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr || a->GetEntity() == nullptr || b->GetEntity() == nullptr) {
        return;
    }
    ContactEntities pair{a->GetEntity(), b->GetEntity()};
    Event event(kEventTypeEntity, eventId, &pair);
    pair.mEntityA->OnEvent(&event);
    pair.mEntityB->OnEvent(&event);
}

}  // namespace Talum
