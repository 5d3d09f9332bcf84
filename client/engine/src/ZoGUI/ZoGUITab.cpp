/*
 * Builds a tabbed container whose buttons are painted rather than created as child controls.
 * GetStrip computes one rectangle per page; RenderTail draws them and OnMouseDown tests the
 * pointer against the same ones. A click shows the page, ZoGUITabPage::OnShow hides its siblings,
 * and each page's mVisible then decides whether its button is drawn pressed, so no selected index
 * is kept. PerformLayout fits the children into the area the strip leaves. Both PerformLayout and
 * GetStrip do nothing while mToggleTemplateCtrl is null; OnLoadProperty fills it from the
 * template's name.
 */
#include "ZoGUITab.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoFontImpl.h"
#include "ZoGUILanguage.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUIToggle.h"
#include "ZoMathWrap.h"
#include "ZoMatrix4x4.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUITabPage::sRTTI("ZoGUITabPage", &ZoGUIPanel::sRTTI);
// ZoGUITemplated has no type record of its own, so the tab's record points straight at
// ZoGUIControl.
const ZoRTTI ZoGUITab::sRTTI("ZoGUITab", &ZoGUIControl::sRTTI);

namespace {

const std::string kToggleText("ToggleText");
const std::string kToggleTextKey("ToggleTextKey");
const std::string kToggleTemplate("ToggleTemplate");
const std::string kToggleName("ToggleName");
const std::string kToggleDockStyle("ToggleDockStyle");
const std::string kToggleGrap("ToggleGrap");
const std::string kToggleRela("ToggleRela");
const std::string kToggleIndent("ToggleIndent");
const std::string kToggleOffset("ToggleOffset");

// Tested against mDrawFlag in TabToggleRender: when set, the caption's outline takes mStrokeWidth,
// otherwise it is 0.
constexpr uint8_t kStrokeBit = 2;

// An empty name means no template is set and gives null without a search. The control found stays
// owned by ZoGUIToggle's template store.
ZoGUIToggle* ToggleTemplate(const std::string& name) {
    return name.empty() ? nullptr : ZoDynamicCast<ZoGUIToggle>(ZoGUIToggle::sGetTemplate(name));
}

// The page area and the strip both take button sizes from here, so their shared edge is rounded
// alike. t must not be null.
ZoVector2 ButtonSize(const ZoGUIToggle* t) {
    const ZoVector2 s = t->mRenderSZ.ToReal(t->mAcceptSZLS);
    return ZoVector2(float(ZoMathWrap::ToPixel(s.x)), float(ZoMathWrap::ToPixel(s.y)));
}

// Places child in real pixels, converting back to its unit form against the same mAcceptPTLS and
// mAcceptSZLS the old value was read with. A value that already matches is left alone and raises
// no event, so repeating an unchanged layout does not set off layouts further down, such as in a
// nested tab.
void Assign(ZoGUIControl* child, const ZoVector2& position, const ZoVector2& size) {
    if (!(child->mRenderPT.ToReal(child->mAcceptPTLS) == position)) {
        child->mRenderPT.ToUnit(child->mAcceptPTLS, position);
        ZoGUIEventArgs args(child, 0, 0);
        child->OnRenderPTChanged(args);
    }
    if (!(child->mRenderSZ.ToReal(child->mAcceptSZLS) == size)) {
        child->mRenderSZ.ToUnit(child->mAcceptSZLS, size);
        ZoGUIEventArgs args(child, 0, 0);
        child->OnRenderSZChanged(args);
    }
}

}  // namespace

// ---- Tab page ----

ZoGUITabPage::ZoGUITabPage() : mToggleTemplateCtrl(nullptr) {}

ZoGUITabPage::~ZoGUITabPage() = default;

const ZoRTTI* ZoGUITabPage::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUITabPage::NewControl() { return new ZoGUITabPage(); }

void ZoGUITabPage::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIPanel::LoadXmlProperty(node);
    ZoXmlHelper::ImportValue(node, kToggleText, mToggleText);
    ZoXmlHelper::ImportValue(node, kToggleTextKey, mToggleTextKey);
    ZoXmlHelper::ImportValue(node, kToggleTemplate, mToggleTemplate);
    ZoXmlHelper::ImportValue(node, kToggleName, mToggleName);
}

// mToggleName is left out: it names a toggle child of an old layout, and ZoGUITab::Convert deletes
// those toggles.
void ZoGUITabPage::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIPanel::SaveXmlProperty(node);
    ZoXmlHelper::ExportValue(node, kToggleText, mToggleText);
    ZoXmlHelper::ExportValue(node, kToggleTextKey, mToggleTextKey);
    ZoXmlHelper::ExportValue(node, kToggleTemplate, mToggleTemplate);
}

// Must read in the order SaveBinProperty writes, stopping at the first failed read. Unlike the
// tab's fields, these are in the stream whether or not there is a template link.
bool ZoGUITabPage::LoadBinProperty(ZoStream* stream) {
    return ZoGUIPanel::LoadBinProperty(stream) && ZoBinHelper::ImportValue(stream, mToggleText) &&
           ZoBinHelper::ImportValue(stream, mToggleTextKey) && ZoBinHelper::ImportValue(stream, mToggleTemplate);
}

void ZoGUITabPage::SaveBinProperty(ZoStream* stream) {
    ZoGUIPanel::SaveBinProperty(stream);
    ZoBinHelper::ExportValue(stream, mToggleText);
    ZoBinHelper::ExportValue(stream, mToggleTextKey);
    ZoBinHelper::ExportValue(stream, mToggleTemplate);
}

void ZoGUITabPage::CloningProperty(ZoGUIControl* control) {
    ZoGUIPanel::CloningProperty(control);
    if (const ZoGUITabPage* source = ZoDynamicCast<ZoGUITabPage>(control)) {
        mToggleText = source->mToggleText;
        mToggleTextKey = source->mToggleTextKey;
        mToggleTemplate = source->mToggleTemplate;
    }
}

void ZoGUITabPage::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIPanel::OnLoadProperty(args);
    mToggleTemplateCtrl = ToggleTemplate(mToggleTemplate);
}

// Makes the pages exclusive: showing one hides the tab's other children, whatever their class.
// Under a parent that is not a tab, the page behaves as a plain panel.
void ZoGUITabPage::OnShow(ZoGUIEventArgs& args) {
    ZoGUIPanel::OnShow(args);
    if (!mParent || !ZoIsKindOf<ZoGUITab>(mParent)) {
        return;
    }
    for (ZoGUIControl* sibling : mParent->mChildren) {
        if (sibling != this) {
            sibling->Hide(true);
        }
    }
    // The buttons are painted by the tab from each page's mVisible, so the tab itself has to be
    // redrawn.
    mParent->Redraw();
}

// A language key wins over a stored text: the looked-up string overwrites mToggleText. With no key
// or no language table, the stored text stays.
void ZoGUITabPage::Retext() {
    ZoGUIPanel::Retext();
    if (mToggleTextKey.empty() || !ZoGUILanguage::sInstance) {
        return;
    }
    mToggleText = ZoGUILanguage::sInstance->GetText(mToggleTextKey);
    // The caption appears on the parent's strip, not inside the page, so redrawing the page alone
    // would leave the old text showing.
    if (mParent) {
        mParent->Redraw();
    }
    Redraw();
}

// Takes the caption over from the old layout's toggle, so it has to run while that toggle is still
// a child of the tab. The search ends at the first child of that name; if it is not a toggle,
// mToggleText keeps its value.
void ZoGUITabPage::Convert() {
    if (mParent) {
        for (ZoGUIControl* c : mParent->mChildren) {
            if (c->mName == mToggleName) {
                if (const ZoGUIToggle* toggle = ZoDynamicCast<ZoGUIToggle>(c)) {
                    mToggleText = toggle->mText;
                }
                break;
            }
        }
    }
    ZoGUIPanel::Convert();
}

// ---- Tab ----

ZoGUITab::ZoGUITab() : mToggleDockStyle(0), mToggleTemplateCtrl(nullptr) {}

ZoGUITab::~ZoGUITab() = default;

const ZoRTTI* ZoGUITab::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUITab::NewControl() { return new ZoGUITab(); }

ZoGUITemplateStore& ZoGUITab::sTemplateStore() {
    // Built on first use, so it does not depend on the order in which statics of different files
    // are set up.
    static ZoGUITemplateStore store("ZoGUITab", &ZoGUITab::NewControl);
    return store;
}

void ZoGUITab::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    // A linked tab neither saves nor loads its own strip settings. The four load and save methods
    // must keep the same test, or the binary stream gets out of step.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kToggleDockStyle, mToggleDockStyle);
    ZoXmlHelper::ImportValue(node, kToggleGrap, mToggleGrap);
    ZoXmlHelper::ImportValue(node, kToggleRela, mToggleRela);
    ZoXmlHelper::ImportValue(node, kToggleTemplate, mToggleTemplate);
    float indent = 0.0f;
    float offset = 0.0f;
    ZoXmlHelper::ImportValue(node, kToggleIndent, indent);
    ZoXmlHelper::ImportValue(node, kToggleOffset, offset);
    // A non-zero indent or offset replaces both parts of mToggleRela: an indent of 8 with no
    // offset gives (8, 0), whatever ToggleRela held. SaveXmlProperty writes the result back as
    // ToggleRela alone.
    if (indent != 0.0f || offset != 0.0f) {
        mToggleRela.ToUnit(mAcceptPTLS, ZoVector2(indent, offset));
    }
}

void ZoGUITab::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kToggleDockStyle, mToggleDockStyle);
    ZoXmlHelper::ExportValue(node, kToggleGrap, mToggleGrap);
    ZoXmlHelper::ExportValue(node, kToggleRela, mToggleRela);
    ZoXmlHelper::ExportValue(node, kToggleTemplate, mToggleTemplate);
}

bool ZoGUITab::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    // For a linked tab the base part is all there is; reading on would consume bytes that belong
    // to whatever follows.
    return mTemplateLink ||
           (ZoBinHelper::ImportValue(stream, mToggleDockStyle) && ZoBinHelper::ImportValue(stream, mToggleGrap) &&
            ZoBinHelper::ImportValue(stream, mToggleRela) && ZoBinHelper::ImportValue(stream, mToggleTemplate));
}

void ZoGUITab::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mToggleDockStyle);
    ZoBinHelper::ExportValue(stream, mToggleGrap);
    ZoBinHelper::ExportValue(stream, mToggleRela);
    ZoBinHelper::ExportValue(stream, mToggleTemplate);
}

void ZoGUITab::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    if (const ZoGUITab* source = ZoDynamicCast<ZoGUITab>(control)) {
        mToggleDockStyle = source->mToggleDockStyle;
        mToggleGrap = source->mToggleGrap;
        mToggleRela = source->mToggleRela;
        mToggleTemplate = source->mToggleTemplate;
    }
}

// Removes the old layout's toggle children, whose captions the pages copy in
// ZoGUITabPage::Convert. The base conversion is kept ahead of the deletion for that reason.
void ZoGUITab::Convert() {
    ZoGUIControl::Convert();
    // A copy is walked because DelChild changes mChildren during the loop.
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        // Compares the exact type, so a control of a class derived from ZoGUIToggle is kept.
        if (child->GetRTTI() == &ZoGUIToggle::sRTTI) {
            DelChild(child, true);
        }
    }
}

void ZoGUITab::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIControl::OnLoadProperty(args);
    // The pointer is cached here, so a later change to mToggleTemplate has no effect until this
    // runs again. Page templates are looked up by name in ToggleFor instead.
    mToggleTemplateCtrl = ToggleTemplate(mToggleTemplate);
}

void ZoGUITab::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnRenderSZChanged(args);
    PerformLayout();
}

// A page whose template name is empty or not found falls back to the tab's template. The result
// can be null only when the tab has none either.
ZoGUIToggle* ZoGUITab::ToggleFor(const ZoGUITabPage* page) const {
    ZoGUIToggle* own = page ? ToggleTemplate(page->mToggleTemplate) : nullptr;
    return own ? own : mToggleTemplateCtrl;
}

// Starts from the tab's padded area and cuts one button's depth off the docked edge. For a 200 by
// 100 tab without padding and a 60 by 20 button, style 0 puts the children at (0, 20) with size
// 200 by 80, and style 2 at (0, 0) with size 140 by 100. Only the tab's own template sets this
// depth, and mToggleRela does not enter into it.
void ZoGUITab::PerformLayout() {
    if (!mToggleTemplateCtrl) {
        return;
    }
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoVector2 button = ButtonSize(mToggleTemplateCtrl);
    float left = float(mClientPD.left);
    float top = float(mClientPD.top);
    float right = float(ZoMathWrap::ToPixel(size.x)) - float(mClientPD.right);
    float bottom = float(ZoMathWrap::ToPixel(size.y)) - float(mClientPD.bottom);
    switch (mToggleDockStyle) {
        case 0:
            top += button.y;
            break;
        case 1:
            left += button.x;
            break;
        case 2:
            right -= button.x;
            break;
        case 3:
            bottom -= button.y;
            break;
        // An unknown style reserves no room for the strip.
        default:
            break;
    }
    for (ZoGUIControl* child : mChildren) {
        Assign(child, ZoVector2(left, top), ZoVector2(right - left, bottom - top));
    }
}

// Walks the pages in child order, moving on by each button's own size plus the gap. With 60 by 20
// buttons, a horizontal gap of 4, no padding or shift and style 3 in a 200 by 100 tab, the first
// two rectangles are (0, 80, 60, 100) and (64, 80, 124, 100).
std::vector<std::pair<ZoGUITabPage*, ZoRect>> ZoGUITab::GetStrip() const {
    std::vector<std::pair<ZoGUITabPage*, ZoRect>> strip;
    if (!mToggleTemplateCtrl) {
        return strip;
    }
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t w = ZoMathWrap::ToPixel(size.x);
    const int32_t h = ZoMathWrap::ToPixel(size.y);
    const ZoVector2 b0 = ButtonSize(mToggleTemplateCtrl);
    const ZoVector2 rela = mToggleRela.ToReal(mAcceptPTLS);
    const ZoVector2 grap = mToggleGrap.ToReal(mAcceptPTLS);
    const int32_t rx = ZoMathWrap::ToPixel(rela.x);
    const int32_t ry = ZoMathWrap::ToPixel(rela.y);
    const int32_t gx = ZoMathWrap::ToPixel(grap.x);
    const int32_t gy = ZoMathWrap::ToPixel(grap.y);
    int32_t x = 0;
    int32_t y = 0;
    switch (mToggleDockStyle) {
        case 0:
        case 1:
            x = mClientPD.left + rx;
            y = mClientPD.top + ry;
            break;
        // Right and bottom docking measure back from the far edge by the tab template's button
        // size; mToggleRela then shifts the whole strip.
        case 2:
            x = w - mClientPD.right - int32_t(b0.x) + rx;
            y = mClientPD.top + ry;
            break;
        case 3:
            x = mClientPD.left + rx;
            y = h - mClientPD.bottom - int32_t(b0.y) + ry;
            break;
        // With an unknown style the strip starts at (0, 0), without padding or shift, and runs
        // horizontally.
        default:
            break;
    }
    // Left and right docking stack the buttons downwards; the other styles line them up along x.
    const bool vertical = mToggleDockStyle == 1 || mToggleDockStyle == 2;
    for (ZoGUIControl* child : mChildren) {
        ZoGUITabPage* page = ZoDynamicCast<ZoGUITabPage>(child);
        if (!page) {
            continue;
        }
        // ToggleFor cannot return null here, since the tab's template was checked at the top.
        const ZoVector2 b = ButtonSize(ToggleFor(page));
        const int32_t tw = int32_t(b.x);
        const int32_t th = int32_t(b.y);
        strip.emplace_back(page, ZoRect(x, y, x + tw, y + th));
        if (vertical) {
            y += th + gy;
        } else {
            x += tw + gx;
        }
    }
    return strip;
}

void ZoGUITab::OnMouseDown(ZoGUIMouseEventArgs& args) {
    ZoGUIControl::OnMouseDown(args);
    // The strip is in the tab's own pixels while the pointer is compared in absolute ones, so each
    // rectangle is moved by the tab's absolute position.
    const ZoVector2& abs = GetRenderRealPTAbs();
    const int32_t px = int32_t(args.mPoint.x);
    const int32_t py = int32_t(args.mPoint.y);
    for (const auto& [page, r] : GetStrip()) {
        const int32_t left = r.left + int32_t(abs.x);
        const int32_t top = r.top + int32_t(abs.y);
        // The right and bottom edges are excluded, so touching buttons do not both claim a pixel.
        // A button of width 60 at absolute x 100 takes 100 to 159.
        if (px >= left && px < left + r.Width() && py >= top && py < top + r.Height()) {
            page->Show(true);
            return;
        }
    }
}

// The rectangles are computed afresh on each draw, so there is no stored strip to refresh when
// pages are added, renamed or resized.
void ZoGUITab::RenderTail() {
    ZoGUIControl::RenderTail();
    for (const auto& [page, r] : GetStrip()) {
        TabToggleRender(page, r);
    }
}

// Borrows the template's frames, fonts and padding and takes only the caption and the pressed
// state from the page. The frame is drawn even when there is no font or no caption.
void ZoGUITab::TabToggleRender(ZoGUITabPage* page, const ZoRect& rect) {
    ZoGUIToggle* t = ToggleFor(page);
    if (!t || !page) {
        return;
    }
    const bool selected = page->mVisible;
    DrawFrame(rect, ZoColor::White, selected ? t->GetDownFrame() : t->GetBackFrame(), 0);
    ZoFontImpl* font = ZoFontImpl::sInstance;
    if (!font || page->mToggleText.empty()) {
        return;
    }
    // A copy, because the tint below must not change the template shared by other buttons.
    ZoFontDraw draw = selected ? t->mTextDownDraw : t->mTextBackDraw;
    const ZoColor tint = GetRenderRealColor();
    draw.mNormalColor = draw.mNormalColor * tint;
    draw.mShadowColor = draw.mShadowColor * tint;
    draw.mStrokeColor = draw.mStrokeColor * tint;
    ZoFontInfo info = t->mTextFontInfo;
    // The size is worked out from the template's font unit and replaces the one stored in its font
    // info.
    info.mSize = ZoGUILabel::UnitPixels(t->mTextFontUnit);
    info.mOutline = (draw.mDrawFlag & kStrokeBit) ? int32_t(draw.mStrokeWidth) : 0;
    // The caption is aligned within the template's padding: a button spanning 0 to 60 with 5 on
    // either side leaves 5 to 55.
    const ZoRect inner(rect.left + t->mClientPD.left, rect.top + t->mClientPD.top, rect.right - t->mClientPD.right,
                       rect.bottom - t->mClientPD.bottom);
    const ZoRect measured = font->MearsureRect(page->mToggleText, info, draw, inner, true, t->mTextAlign);
    font->DrawTextTrans(page->mToggleText, info, draw, measured, true, LocalMatrix());
}
