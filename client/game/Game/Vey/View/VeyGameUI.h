#pragma once

#include <cstdint>

#include "ControlData.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "VeyGameUIImp.h"

namespace VeyGame {

// The glue between the timed round and its pages: it turns the round's game events (kind 10) and
// HUD events (kind 9) into calls on the timed-mode page (type 2) and the in-game effect page
// (type 5), keeps the time display running, pauses and resumes the game and answers position
// queries for the page's controls.
class VeyGameUI : public Talum::GUIComponent, public FlyItemLandedListener {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new VeyGameUI(); }
    void OnEvent(Talum::Event* event) override;
    void OnFinalize() override;
    void OnDestroy() override;
    void OnUpdate(float seconds) override;
    // Shows the round's score on the page.
    virtual void OnGameDataChanged(Talum::Event* event);

    // A flown item landed on the page.
    void OnFlyItemAnimOver(FlyItemType kind) override;

private:
    void OnGameEvent(Talum::Event* event);
    void OnHudEvent(Talum::Event* event);
    // Pauses the game unless the round waits on the keep-life offer, a tutorial action runs or the
    // game is paused already; showPanel opens the pause panel.
    void Pause(bool showPanel);
    void Fly(FlyItemType kind, const std::int32_t* cell);

    // The entity of the last placed special item.
    std::int32_t mSpecialItemEntity = 0;
};

}  // namespace VeyGame
