#pragma once

#include <cstdint>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

// Stands in for the level head-up display on the level entity until the display itself exists:
// it answers the controller's events as the display would once its animations had ended, at once.
// 23 (stage ready): 723 on a digger board, else 729 once the build-up batches have played, and 730
// on a weekly stage; 727 (ready-go): 729; the banners 684, 685, 686, 698, 700 and 701: 813 with
// their batch id, 685 then 689 (the display ends a lost stage); the buy pages 735 and 736: 648.
class PuzzleGameHudStandIn : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameHudStandIn(); }
    void OnEvent(Talum::Event* event) override;
    void OnUpdate(float seconds) override;

    // Whether the ready-go waits for the build-up batches.
    bool IsWaitingForBuildUp() const { return mWaitBuildUp; }
    // The ids of the events it answered, in order.
    const std::vector<std::int32_t>& GetAnswered() const { return mAnswered; }

private:
    void Answer(std::int32_t id, void* data = nullptr);

    bool mWaitBuildUp = false;
    std::vector<std::int32_t> mAnswered;
};

}  // namespace VeyGame
