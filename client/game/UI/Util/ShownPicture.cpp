#include "ShownPicture.h"

#include <algorithm>
#include <fstream>

#include "PanelCenter.h"
#include "VeyTextHUD.h"
#include "ZoFontImpl.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// A text as one field: its tabs and line breaks escaped.
std::string OneField(const std::string& text) {
    std::string field;
    for (const char c : text) {
        if (c == '\\') {
            field += "\\\\";
        } else if (c == '\n') {
            field += "\\n";
        } else if (c == '\t') {
            field += "\\t";
        } else if (c != '\r') {
            field += c;
        }
    }
    return field;
}

// Whether a finger may use the control: it and every control it lies in are enabled (a disabled one is
// drawn greyed, its texts too).
bool Enabled(const ZoGUIControl* control) {
    for (; control != nullptr; control = control->mParent) {
        if (!control->mEnable) return false;
    }
    return true;
}

// Whether the control lies in a passing effect's text (a score or a hit flying off the board for a
// moment): not a text that stays to be read.
bool Passing(const ZoGUIControl* control) {
    for (; control != nullptr; control = control->mParent) {
        if (dynamic_cast<const VeyTextHUD*>(control) != nullptr) return true;
    }
    return false;
}

const char* StateOf(const ZoGUIControl* control) {
    if (Passing(control)) return "passing";
    return Enabled(control) ? "enabled" : "disabled";
}

void WriteTexts(std::ofstream& out, const ZoGUIControl* control, const std::string& window) {
    if (control == nullptr || !control->mVisible) return;
    if (const auto* label = dynamic_cast<const ZoGUILabel*>(control)) {
        std::wstring text = label->mText;
        if (const auto* rich = dynamic_cast<const ZoGUIRichText*>(control)) {
            text.clear();
            for (const auto& elem : rich->mRichElemList) text += elem.mText;
        }
        // The rect its lines are drawn in (as the label measures it in its client rect by its alignment), as
        // far as its clip leaves it drawn (a list's row scrolled out of the list is clipped away).
        ZoRect lines = label->ClientRect();
        if (ZoFontImpl::sInstance != nullptr && !text.empty()) {
            lines = ZoFontImpl::sInstance->MearsureRect(text, label->GetRealFontInfo(), label->GetRealFontDraw(), lines,
                                                        label->mTextSL, label->mTextAlign);
        }
        const ZoVector2 at = control->GetRenderRealPTAbs();
        const ZoVector2 scale = control->GetRenderRealScale();
        const ZoRect& clip = control->GetClipedRealRTAbs();
        const float left = std::max(at.x + float(lines.left) * scale.x, float(clip.left));
        const float top = std::max(at.y + float(lines.top) * scale.y, float(clip.top));
        const float right = std::min(at.x + float(lines.right) * scale.x, float(clip.right));
        const float bottom = std::min(at.y + float(lines.bottom) * scale.y, float(clip.bottom));
        if (!text.empty() && right > left && bottom > top) {
            const ZoColor ink = label->GetRealFontDraw().mNormalColor;
            out << control->mName << '\t' << left << '\t' << top << '\t' << right - left << '\t' << bottom - top << '\t'
                << label->mTextFontInfo.mSize << '\t' << label->GetRealFontInfo().mSize << '\t' << ink.r << ',' << ink.g
                << ',' << ink.b << ',' << ink.a << '\t' << OneField(ZoStringUtil::UnicodeToUTF8(text)) << '\t' << window
                << '\t' << StateOf(control) << '\n';
        }
    }
    // Back to front, as they are drawn.
    for (auto child = control->mChildren.rbegin(); child != control->mChildren.rend(); ++child) {
        // The desktop's children are the windows.
        WriteTexts(out, *child, control == ZoGUIDesktop::sInstance ? (*child)->mName : window);
    }
}

}  // namespace

bool WriteShownPages(const std::string& path, const std::string& writer) {
    std::ofstream shown(path);
    shown << "# " << writer << "\n";
    if (PanelCenter::self != nullptr) {
        for (const auto& [type, page] : PanelCenter::self->GetPanels()) {
            if (page != nullptr && page->mVisible) shown << static_cast<int>(type) << " " << page->mName << "\n";
        }
    }
    shown.close();
    return !shown.fail();
}

bool WriteShownTexts(const std::string& path) {
    std::ofstream out(path);
    out << "# name\tx\ty\tw\th\tsize\tdrawn size\tr,g,b,a\ttext\twindow\tenabled (picture pixels, back to front)\n";
    WriteTexts(out, ZoGUIDesktop::sInstance, "");
    out.close();
    return !out.fail();
}

}  // namespace VeyGame
