#pragma once

#include "Entity/Component/GUI/GUIComponent.h"

class TiXmlNode;

namespace Json {
class Value;
}  // namespace Json

namespace VeyGame {

class WeekGameMainWindowImpl;
class WeekGameRankTipsWindowImpl;
class WeekGameRewardWindowImpl;

// The GUI component of the weekly contest's world ("WeekGame"): binds the contest's screen, last
// week's reward window and the rank tips, answers the contest system's events, starts a stage of
// the contest or leaves for the level map. The pages belong to the registry: the component points
// them (and the diamond shop) at itself and clears those pointers when it goes. Main thread only.
class WeekGameUIComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    WeekGameUIComp() = default;
    ~WeekGameUIComp() override = default;
    WeekGameUIComp(const WeekGameUIComp&) = delete;
    WeekGameUIComp& operator=(const WeekGameUIComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new WeekGameUIComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Binds and shows the pages.
    void OnFinalize() override;
    void OnEvent(Talum::Event* event) override;
    // Clears itself from the pages it bound.
    void OnDestroy() override;

    // Enters the level scene on the contest's next stage (activity 100000).
    void LoadWeekGame();
    // Leaves for the level map, asking for that window of it.
    void EnterPuzzle(int window);
    // The contest system's start; false without a signed-in player.
    bool StartWeekGame();

    WeekGameMainWindowImpl* mMainWindow = nullptr;
    WeekGameRewardWindowImpl* mRewardWindow = nullptr;
    WeekGameRankTipsWindowImpl* mRankTipsWindow = nullptr;
};

}  // namespace VeyGame
