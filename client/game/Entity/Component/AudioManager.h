#pragma once

#include "AudioComponent.h"
#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"

namespace VeyGame {

// The audio components of the live entities by entity id: ticks them and tells them the game resumed.
class AudioManager : public Talum::ComponentManager<AudioComponent>, public Talum::Singleton<AudioManager> {
public:
    AudioManager() : Talum::ComponentManager<AudioComponent>(kFamilyAudio) {}

    // ResumeAudio of every component in entity-id order.
    void ResumeAudio();
};

}  // namespace VeyGame
