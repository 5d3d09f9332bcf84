#pragma once

#include "WorldIntruductionDesign.h"

namespace VeyGame {

class WorldIntruductionComp;

// The opening world introduction (page type 55): the opening picture plays its show animation, and
// its end marks the introduction played for the signed-in player and leads on to the level map.
class WorldIntruductionImpl : public WorldIntruductionDesign {
public:
    inline static const ZoRTTI sRTTI{"WorldIntruductionImpl", &VeyWindow::sRTTI};
    // The player's persistent key and value that mark the introduction played.
    static constexpr const char* kPlayedKey = "WorldIntroduction";
    static constexpr const char* kPlayedValue = "PLAYED";

    WorldIntruductionImpl();
    ~WorldIntruductionImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The page's own show starts the opening picture's show animation.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // Any animation of the page that ends stores the mark and asks for the level map.
    void OnEventAnimStop(ZoGUIEventArgs& args) override;

    // The world introduction scene that shows the page; not owned.
    WorldIntruductionComp* mOwner = nullptr;
};

}  // namespace VeyGame
