#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// The drawing side of a sprite test on the sample resources: the resources folder as the working
// folder, one action frame of 100 ms, the renderer, the sprite library, the texture manager and
// the sprite-visual manager. A GL context must be current from Open to Close. Main thread only.
class SampleSpriteScene {
public:
    // Remembers the working folder that Close returns to.
    SampleSpriteScene();
    SampleSpriteScene(const SampleSpriteScene&) = delete;
    SampleSpriteScene& operator=(const SampleSpriteScene&) = delete;

    // Enters the resources folder and starts the libraries; false (nothing started) when the
    // folder cannot be entered.
    bool Open();
    // After an Open: deletes the sprite-visual manager (its components must be removed by then),
    // stops the libraries and restores the action time. Always returns to the remembered folder;
    // true when that worked.
    bool Close();

private:
    std::string mFormer;
    std::uint16_t mActionTime = 0;
    bool mOpen = false;
};

}  // namespace VeyGame
