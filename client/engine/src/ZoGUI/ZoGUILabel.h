#pragma once

#include <string>

#include "ZoFontDraw.h"
#include "ZoFontInfo.h"
#include "ZoGUITemplated.h"

class ZoGUITemplateStore;

// A control that shows one line or one block of wide-character text through the font engine;
// base of every control that draws a caption. The text runs over the rectangle when it does not
// fit; only the control's clip cuts it.
class ZoGUILabel : public ZoGUITemplated<ZoGUILabel, ZoGUIControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUILabel();
    // window: not owned.
    explicit ZoGUILabel(ZoGUIWindow* window);
    ~ZoGUILabel() override;

    void Initialize(ZoGUIWindow* window);
    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void Retext() override;
    void Convert() override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void RenderFore() override;

    // The stored face and art switch, the pixel size of mTextFontUnit, and the stroke width as
    // outline when the stroke bit is set.
    virtual ZoFontInfo GetRealFontInfo() const;
    // mTextBackDraw with its three colours times the control's real colour.
    virtual ZoFontDraw GetRealFontDraw() const;
    virtual void OnTextChanged(ZoGUIEventArgs& args);

    // The text as UTF-8.
    std::string GetTextA() const;
    // Sets the text from UTF-8; a different text clears the key, so it survives a language switch.
    void SetTextA(const std::string& utf8);

    // rect in local pixels (before scaling), with the control's own font, drawing and alignment.
    void DrawText(const std::wstring& text, const ZoRect& rect);
    void DrawText(const std::wstring& text, const ZoRect& rect, const ZoFontInfo& info, const ZoFontDraw& draw,
                  uint8_t align, bool singleLine);

    // The font unit of a pixel size: a fraction of the GUI desktop height, or the plain pixels
    // while that height is 0.
    static ZoGUIUnit FontUnit(float pixels);
    // The vertical pixels of a unit, by the adapter rule of the fonts.
    static int32_t UnitPixels(const ZoGUIUnit& unit);
    // The padded client rectangle in local pixels.
    ZoRect ClientRect() const;
    // The whole control in local pixels.
    ZoRect OwnRect() const;
    // draw with its three colours times the control's real colour.
    ZoFontDraw Tinted(const ZoFontDraw& draw) const;
    // mTextFontInfo with the real size and the outline of draw.
    ZoFontInfo FontFor(const ZoFontDraw& draw) const;

    std::wstring mText;
    bool mTextSL;
    std::string mTextKey;
    uint8_t mTextAlign;
    ZoFontDraw mTextBackDraw;
    ZoFontInfo mTextFontInfo;
    ZoGUIUnit mTextFontUnit;
};
