#pragma once

#include <string>
#include <vector>

#include "ZoGUILabel.h"
#include "ZoGUITemplated.h"

// A label holding alternative texts, each with its own key and drawing settings, of which the
// one an index chooses is drawn. The label's own text and drawing are kept but not shown.
class ZoGUILabelCondition : public ZoGUITemplated<ZoGUILabelCondition, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    struct RenderText {
        std::wstring mText;
        std::string mTextKey;
        ZoFontDraw mTextDraw = ZoFontDraw::Default;
    };

    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

    ZoGUILabelCondition();
    ~ZoGUILabelCondition() override;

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
    ZoFontInfo GetRealFontInfo() const override;
    ZoFontDraw GetRealFontDraw() const override;

    // Any value; one outside the list shows nothing.
    virtual void SetIndex(unsigned long index);
    // Replaces the entry at index and re-texts every entry; an index past the end is ignored.
    void SetRenderText(unsigned long index, const RenderText& text);

    uint32_t mIndex;
    std::vector<RenderText> mRenderTextList;

private:
    // The chosen entry's drawing, or the defaults when the index is out of range.
    const ZoFontDraw& ChosenDraw() const;
};
