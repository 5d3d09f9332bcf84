#pragma once

#include <cstdint>
#include <string>

#include "ZoGUILabel.h"
#include "ZoGUITemplated.h"

class ZoGUICaret;
class ZoGUITemplateStore;

// The single-line text input: a label the player touches to place a caret, drags across to
// select, and types into through the system keyboard (the text-input manager hands over the whole
// text and the caret). Shows a horizontally scrolling window onto the text, the caret, the
// selection, a password mask and a hint for the empty box. Indices count wide characters.
class ZoGUIEditBox : public ZoGUITemplated<ZoGUIEditBox, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIEditBox();
    // Detaches the box from the text-input manager when attached.
    ~ZoGUIEditBox() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void Update(float seconds) override;
    void Render() override;
    void OnLostFocus(ZoGUIEventArgs& args) override;
    void OnMouseDown(ZoGUIMouseEventArgs& args) override;
    void OnMouseDrag(ZoGUIMouseEventArgs& args) override;
    void RenderFore() override;
    // The label's, starting from mHintTextDraw while the text is empty.
    ZoFontInfo GetRealFontInfo() const override;
    ZoFontDraw GetRealFontDraw() const override;
    // Clears the selection, pulls the caret into the text, raises EditBoxTextChanged.
    void OnTextChanged(ZoGUIEventArgs& args) override;

    // Places the caret bar (3 pixels wide, screen pixels) at mCaretIndex.
    virtual void SetCaretRT();
    // Scrolls the shown part until the caret lies inside it or at its end.
    virtual void SetCaretVisible();
    // The index under a point in local pixels; 0 for an empty text.
    virtual uint32_t GetTextIndexByPosition(const ZoVector2& point) const;

    // Pixel width of text on one line (masked for a password box).
    int GetTextWidth(const std::wstring& text) const;
    // How many characters from mShowStart fit the text area.
    uint32_t GetShowCount() const;
    // The index of the character under the pixel offset x of text.
    int GetCharIndex(const std::wstring& text, long x) const;
    // text, or as many "*" for a password box.
    std::wstring Masked(const std::wstring& text) const;

    uint32_t mMaxLength;
    bool mPassword;
    bool mReadOnly;
    bool mNumberOnly;
    std::wstring mHintText;
    ZoFontDraw mHintTextDraw;
    uint32_t mSelStart;
    uint32_t mSelEnd;
    ZoGUICaret* mCaret;  // owned
    uint32_t mCaretIndex;
    uint32_t mShowStart;
    uint32_t mSelAnchor;

protected:
    // True when the box is the desktop's focus control.
    bool WasFocused() const;
    // Draws the caret clipped to the text area, unless scaled or rotated or without the focus.
    void RenderCaret(const ZoRect& area);

private:
    void Initialize(ZoGUIWindow* window);
};
