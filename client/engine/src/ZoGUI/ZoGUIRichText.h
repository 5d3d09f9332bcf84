#pragma once

#include <string>
#include <vector>

#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUITemplated.h"

// A label whose content is a list of rich elements, each an inline icon or a run of text with its
// own drawing, laid out left to right into lines of one height inside the client rectangle.
class ZoGUIRichText : public ZoGUITemplated<ZoGUIRichText, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    struct RichElem {
        ZoGUIFrameRef mIcon;
        std::wstring mText;
        std::string mTextKey;
        ZoFontDraw mTextDraw = ZoFontDraw::Default;
    };

    // One laid-out piece; mRect is relative to the top-left corner of the text block.
    struct LineElem {
        uint32_t mIndex = 0;
        ZoRect mRect;
        ZoGUIFrameRef mIcon;
        std::wstring mText;
        ZoFontInfo mFontInfo = ZoFontInfo::Default;
        ZoFontDraw mFontDraw = ZoFontDraw::Default;
    };

    ZoGUIRichText();
    ~ZoGUIRichText() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void Retext() override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void RenderFore() override;

    void AddRichElem(const RichElem& elem);
    // Replaces the element at index; an index past the end is ignored.
    void SetRichElem(unsigned long index, const RichElem& elem);
    void DelRichElemAll();

    // Rebuilds mLineList from the elements.
    void SplitElem();
    // The width of the last line (starting the first line when there is none).
    int32_t GetLineReal();
    void AddLineIcon(unsigned long index, const ZoGUIFrameRef& frame);
    void AddLineText(unsigned long index, const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw);
    // The line height in pixels, from mUnitHeight.
    int32_t LineHeight() const;

    uint32_t mLineHeight;
    ZoGUIUnit mUnitHeight;
    std::vector<RichElem> mRichElemList;
    std::vector<std::vector<LineElem>> mLineList;
};

// A condition label whose text is kept equal to the joined texts of its entries; it draws no
// text of its own.
class ZoGUIRichLabel : public ZoGUITemplated<ZoGUIRichLabel, ZoGUILabelCondition> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIRichLabel();
    ~ZoGUIRichLabel() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void UpdateSelf(float seconds) override;
    void RenderFore() override;
    void SetIndex(unsigned long index) override;
};
