#pragma once

#include <cstdint>
#include <vector>

#include "ZoGUIEditBox.h"
#include "ZoGUITemplated.h"

// The edit box laid out over lines that fit its width, drawn one under another at a fixed line
// height; the caret and the selection follow the lines. It does not scroll. Its text always ends
// with a line feed, which the box adds back after every change.
class ZoGUIMultiEditBox : public ZoGUITemplated<ZoGUIMultiEditBox, ZoGUIEditBox> {
public:
    static const ZoRTTI sRTTI;

    // One laid-out line: the index of its first character and its length, line feed included.
    struct LineInfo {
        uint32_t start;
        uint32_t count;
    };

    ZoGUIMultiEditBox();
    ~ZoGUIMultiEditBox() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();
    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void Convert() override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void RenderFore() override;
    // Appends the closing line feed when missing, splits, then the edit box's reaction.
    void OnTextChanged(ZoGUIEventArgs& args) override;
    // A bar 5 pixels wide and one line high on the caret's line.
    void SetCaretRT() override;
    // Nothing: the box does not scroll.
    void SetCaretVisible() override;
    // Rows above the first or below the last resolve to the first or last line.
    uint32_t GetTextIndexByPosition(const ZoVector2& point) const override;

    // Cuts mText into lines that fit the text-area width.
    void SplitText();
    // The line holding index; the last line for an index at or past the end; 0 without lines.
    uint32_t GetLineIndexByIndex(uint32_t index) const;
    // The line height in pixels.
    int32_t LineHeight() const;

    int32_t mLineHeight;
    ZoGUIUnit mUnitHeight;
    std::vector<LineInfo> mLines;
};
