#pragma once

#include <cstdint>

#include "AudioComponent.h"

namespace VeyGame {

// The sound of the pet pages' entity: the standard behaviour of the audio component, nothing of
// its own; the pages play their clicks through the scene that shows them.
class PetHomeWindowAudio : public AudioComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PetHomeWindowAudio(); }
    void OnFinalize() override { AudioComponent::OnFinalize(); }
    void OnEvent(Talum::Event* event) override { AudioComponent::OnEvent(event); }
    void ResumeAudio() override {}

    std::int32_t mReserved = 0;
};

}  // namespace VeyGame
