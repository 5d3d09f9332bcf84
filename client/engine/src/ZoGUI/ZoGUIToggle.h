#pragma once

#include <string>

#include "ZoGUIButton.h"
#include "ZoGUITemplated.h"

// A button that stays pushed. Toggles of one parent that share a group (other than
// kNoGroup) behave like tab buttons: at most one of them is pushed.
class ZoGUIToggle : public ZoGUITemplated<ZoGUIToggle, ZoGUIButton> {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNoGroup = 0xFFFFFFFFu;

    ZoGUIToggle();
    // window: not owned.
    explicit ZoGUIToggle(ZoGUIWindow* window);
    ~ZoGUIToggle() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();
    // A copy of the toggle class's template list.
    static ControlList sGetTemplateList();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnMouseClick(ZoGUIMouseEventArgs& args) override;
    void RenderBack() override;
    ZoFontInfo GetRealFontInfo() const override;
    ZoFontDraw GetRealFontDraw() const override;

    // Raises ToggleClick when the state changed and raise is set; pushing releases the other
    // pushed toggles of the group (without events) in every case.
    void SetPushed(bool pushed, bool raise);

    bool mPushed;
    uint32_t mGroup;
};

// A button with a checked state, drawn as a frame over the back, its text in a strip to the right.
class ZoGUICheckBox : public ZoGUITemplated<ZoGUICheckBox, ZoGUIButton> {
public:
    static const ZoRTTI sRTTI;
    // Width of the text strip right of the box, in pixels.
    static constexpr int32_t kTextStrip = 200;

    ZoGUICheckBox();
    ~ZoGUICheckBox() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnMouseClick(ZoGUIMouseEventArgs& args) override;
    void RenderBack() override;
    void RenderFore() override;

    // Raises CheckBoxChanged when the state changed and raise is set.
    virtual void SetChecked(bool checked, bool raise);

    bool mChecked;
    ZoGUIFrameRef mCheckFrame;
};

// A check box whose checked state is exclusive among the radio boxes of one parent with the same
// group.
class ZoGUIRadioBox : public ZoGUITemplated<ZoGUIRadioBox, ZoGUICheckBox> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIRadioBox();
    ~ZoGUIRadioBox() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnMouseClick(ZoGUIMouseEventArgs& args) override;
    // Checking unchecks the group's others, then raises RadioBoxChanged (when raise is set and the
    // box has a parent), also when it was checked already.
    void SetChecked(bool checked, bool raise) override;

    uint16_t mGroup;
};
