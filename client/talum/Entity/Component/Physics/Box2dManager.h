#pragma once

#include <box2d/box2d.h>

#include "Core/Singleton.h"
#include "Core/Updater.h"

namespace Talum {

class Entity;

// The data of the contact entity events: the entities of the two bodies' components.
struct ContactEntities {
    Entity* mEntityA;
    Entity* mEntityB;
};

// The physics world, without gravity. Bodies whose user data (b2BodyUserData::pointer) holds a
// framework Component* report their contacts to both entities as entity events 9 (begin) and 10
// (end). The game creates and steps it from its physics hook; the application does not. Hooks that
// receive contact events run inside the world step, where Box2D refuses to create or destroy
// bodies.
class Box2dManager : public Updater, public b2ContactListener, public Singleton<Box2dManager> {
public:
    static constexpr int32_t kVelocityIterations = 8;
    static constexpr int32_t kPositionIterations = 3;

    Box2dManager();
    ~Box2dManager() override;

    Box2dManager(const Box2dManager&) = delete;
    Box2dManager& operator=(const Box2dManager&) = delete;

    // One world step of seconds.
    void Update(float seconds) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // The world, owned by this manager.
    b2World* GetWorld() const { return mWorld; }

private:
    void SendContact(b2Contact* contact, int32_t eventId);

    b2World* mWorld;
};

}  // namespace Talum
