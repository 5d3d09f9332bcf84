#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "JqVisualComponent.h"
#include "ZoVector3.h"

class Zo2DSActorRef;
class TiXmlNode;

namespace VeyGame {

// What the PvP pet, shield and attack-layer visuals share: a root sprite actor that holds their
// actors, the device's screen scale, the entity's transform, the names of the animations their
// actors play (the name tests read them).
class PvpActorVisualBase : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }

    // The animation an actor was last told to play, empty when none.
    const std::string& ShownAnim(const Zo2DSActorRef* actor) const;
    // Plays the named animation of a file on an actor, as JqVisualComponent does, keeping the
    // actor's place and scale, and notes its name. shift places the actor's horizontal pivot at
    // (fraction - 0.5) x its width.
    void PlayNamed(Zo2DSActorRef* actor, std::uint32_t file, const std::string& name, bool loop, bool shift,
                   float fraction);
    // Forgets the name an actor showed (it goes back to a pool).
    void ForgetAnim(const Zo2DSActorRef* actor) { mShown.erase(actor); }

    Zo2DSActorRef* GetRoot() const { return mRoot; }
    float screenScale = 1.0f;

protected:
    // Reads "Layer" and makes the root actor the component's sprite.
    void CreateRoot(TiXmlNode* settings);
    // Sets the depth of the entity's transform.
    void SetDepth(float depth);

    Zo2DSActorRef* mRoot = nullptr;  // owned by the component as its sprite

private:
    std::map<const Zo2DSActorRef*, std::string> mShown;
};

// Places an actor (its local position) and marks its transform changed.
void PlaceActor(Zo2DSActorRef* actor, const ZoVector3& at);
// Sets an actor's x and y scale (z 1).
void ScaleActor(Zo2DSActorRef* actor, float scale);

}  // namespace VeyGame
