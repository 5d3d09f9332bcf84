#pragma once

#include "JqVisualComponent.h"
#include "ZoVector2.h"

namespace Talum {
class TransformComponent;
}

namespace VeyGame {

// The tutorial's hand (entity template "NewGuideHandTip"): a looping hand animation of
// "Game/Action/pveEff_1.zoAction" at a screen point, swiping in one of four directions or tapping.
// The tutorial runner makes one entity per hint and removes it when the hint ends.
class NewGuideHandTipVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static const char* const kActionFolder;
    static const char* const kActionFile;

    NewGuideHandTipVisual() = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new NewGuideHandTipVisual(); }
    // The template's settings are not read: the hand always plays from the same action file.
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;

    // The entity's draw depth; nothing before the entity is finalised.
    void SetDepth(float depth);
    // Each moves the hand to point (screen units) and loops its animation there.
    void PlayLeft2RightTip(const ZoVector2& point);
    void PlayRight2LeftTip(const ZoVector2& point);
    void PlayUp2DownTip(const ZoVector2& point);
    void PlayLDown2UpTip(const ZoVector2& point);
    void PlayPointTip(const ZoVector2& point);

private:
    void PlayTip(const ZoVector2& point, const char* name);

    Talum::TransformComponent* mTransform = nullptr;  // the entity's; not owned
};

}  // namespace VeyGame
