#pragma once

#include <string>
#include <vector>

#include "ZoGUILabel.h"
#include "ZoGUITemplated.h"

// A label that reacts to a finger: while a touch holds it, it may draw pressed frames in place of
// its back frames, move its text and draw it with a second font drawing; a release over it
// raises ButtonClick right after MouseClick. A button is held while it is the desktop's catch
// control, and looks pressed while held with its touch point on it.
class ZoGUIButton : public ZoGUITemplated<ZoGUIButton, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIButton();
    // window: not owned.
    explicit ZoGUIButton(ZoGUIWindow* window);
    ~ZoGUIButton() override;

    void Initialize(ZoGUIWindow* window);
    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnMouseDown(ZoGUIMouseEventArgs& args) override;
    void OnMouseRise(ZoGUIMouseEventArgs& args) override;
    void OnMouseDrag(ZoGUIMouseEventArgs& args) override;
    void OnMouseClick(ZoGUIMouseEventArgs& args) override;
    void RenderBack() override;
    void RenderFore() override;
    ZoFontInfo GetRealFontInfo() const override;
    ZoFontDraw GetRealFontDraw() const override;

    // The first pressed frame, or ZoGUIFrameRef::Invalid.
    const ZoGUIFrameRef& GetDownFrame() const;
    // Leaves exactly this one pressed frame, in white.
    void SetDownFrame(const ZoGUIFrameRef& frame);

    // True while the desktop's catch control is this button.
    bool IsHeld() const;
    // Held, with the last touch point on the button.
    bool LooksPressed() const;
    // The client rectangle when mDrawInner is set, else the whole control (local pixels).
    ZoRect FrameRect() const;
    // Draws the pressed frames into the frame rectangle; nothing while mDrawFrame is off.
    void RenderDownFrames();

    std::vector<ZoGUIFrameRefWrap> mDownFrames;
    ZoVector2 mTextDownDist;
    ZoFontDraw mTextDownDraw;
};
