#pragma once

#include <string>

#include "ZoGUITemplated.h"

class ZoGUIButton;
class ZoGUITemplateStore;

// The shared part of the switch and the slider: a plain control owning one inner button, the
// knob, dragged along its width; the part left of the knob's centre shows a fill frame.
class ZoGUIKnobControl : public ZoGUIControl {
public:
    ZoGUIKnobControl();
    ~ZoGUIKnobControl() override;

    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnEventRenderPTChanged(ZoGUIEventArgs& args) override;

    // Left end of the knob's travel, in local pixels.
    float LeftEnd() const;
    // Right end: W - right padding - knob width.
    float RightEnd() const;
    // The knob's real position and width (local pixels).
    ZoVector2 KnobPosition() const;
    float KnobWidth() const;
    // Moves the knob to (x, y) in local pixels; notifies only when its units change.
    void PlaceKnob(float x, float y);
    // The knob's units for (x, y).
    ZoGUIUnitVec2 KnobUnits(float x, float y) const;
    // Draws the fill frame from the control's left edge to the knob's centre.
    void RenderFill(const ZoGUIFrameRef& fill);
    // Centres the knob vertically in the client area.
    void CentreKnob();

    // The knob: a child, owned by the control tree.
    ZoGUIButton* mMidBtn;
    std::string mMidBtnTemplate;
};

// On or off; the knob rests at the right end when on. Raises SwitchChanged.
class ZoGUISwitch : public ZoGUITemplated<ZoGUISwitch, ZoGUIKnobControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUISwitch();
    ~ZoGUISwitch() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void RenderBack() override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;

    // The only way the state changes; animate slides the knob over key frames 0 to 5.
    void SetTurnon(bool turnon, bool animate);

    bool mTurnon;
    ZoGUIFrameRef mTurnonFrame;
};

// A whole value from 0 to mSliderRange that the knob's position follows. Raises SliderChanged.
class ZoGUISlider : public ZoGUITemplated<ZoGUISlider, ZoGUIKnobControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUISlider();
    ~ZoGUISlider() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void RenderBack() override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;

    // Clamped to the range; the knob follows, then SliderChanged.
    void SetSliderValue(uint32_t value);
    // Knob from value.
    virtual void UpdateMidByPos();
    // Value from knob; 0 when the knob leaves no room to travel.
    virtual void UpdatePosByMid();

    ZoGUIFrameRef mStatusFrame;
    uint32_t mSliderRange;
    uint32_t mSliderValue;
};
