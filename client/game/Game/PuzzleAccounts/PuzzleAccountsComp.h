#pragma once

#include <cstdint>

#include "Entity/Component/GUI/GUIComponent.h"

class TiXmlNode;

namespace Json {
class Value;
}  // namespace Json

namespace VeyGame {

class PuzzleToolTipsImpl;

// The level result scene's GUI component. So far it owns the tool offer after a lost stage (page
// type 172): it makes itself the offer's owner and hides it when its entity is finalised, tells
// whether the offer is due, and shows it. The offer page belongs to the registry; the component
// only borrows it and clears itself from it when it goes. Main thread only.
class PuzzleAccountsComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;
    // Lost tries on a stage before the offer comes, and showings at most.
    static constexpr std::int32_t kFailuresBeforeOffer = 5;
    static constexpr std::int32_t kMostOffers = 3;

    PuzzleAccountsComp() = default;
    ~PuzzleAccountsComp() override = default;
    PuzzleAccountsComp(const PuzzleAccountsComp&) = delete;
    PuzzleAccountsComp& operator=(const PuzzleAccountsComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleAccountsComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Takes the tool offer from the page registry, owns it and hides it.
    void OnFinalize() override;
    // Clears itself from the offer.
    void OnDestroy() override;

    // Whether the offer is due after the stage just lost: the stage was lost often enough, the
    // offer was shown fewer than kMostOffers times, and the offer has a tool to offer.
    bool NeedPuzzlePropertyGuid() const;
    // Draws a tool, brings the offer to the front, shows it and counts the showing.
    void ShowPuzzleToolTips();

    // The offer, borrowed from the registry; null until taken.
    PuzzleToolTipsImpl* mToolTips = nullptr;
    // Whether the stage was lost, how often it was lost, and how often the offer was shown.
    bool mLost = false;
    std::int32_t mFailCount = 0;
    std::int32_t mToolTipsShown = 0;
};

}  // namespace VeyGame
