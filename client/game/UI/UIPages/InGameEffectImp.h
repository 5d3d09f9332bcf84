#pragma once

#include <cstdint>
#include <string>

#include "VeyGameUIEffectDesign.h"

namespace Talum {
class Component;
}

namespace VeyGame {

// The praise animations over the timed round ("Cool", "Perfect", "Good") and the super-mode panel.
class InGameEffectImp : public VeyGameUIEffectDesign {
public:
    static const ZoRTTI sRTTI;

    // Praise kinds of PlayComboAnim.
    static constexpr int kCool = 1;
    static constexpr int kPerfect = 2;
    static constexpr int kGood = 3;

    InGameEffectImp();
    ~InGameEffectImp() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Hides any running praise and plays the one of kind (1 cool, 2 perfect, 3 good; others none).
    // The praise labels run without text: text is not shown.
    void PlayComboAnim(std::string text, int kind);

    // The round component the page serves (not owned; null while no round runs).
    Talum::Component* mRoundComponent = nullptr;

private:
    std::int32_t mReserved;
};

}  // namespace VeyGame
