// The level UI component's tutorial forwarders to the HUD page; each does nothing without a page.

#include "ConfigCenter.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "TranslationConfig.h"

namespace VeyGame {

// Page() is asked on each call instead of reading mPage, because the stored pointer is valid only
// while the page registry still holds that page. The other forwarders below follow the same rule.
void PuzzleGameUIComp::CoverNewBieTouchPanel(bool show) {
    if (PuzzleGameUIImpl* page = Page()) page->ShowTouchCover(show);
}

void PuzzleGameUIComp::ShowAllUIShadow(bool show) {
    if (PuzzleGameUIImpl* page = Page()) page->ShowAllUIShadow(show);
}

// The text id is turned into a string here, so the page receives finished text. When the config
// center or its translation table is absent, the dialog is still shown, with an empty string.
void PuzzleGameUIComp::ShowNewGuideDialog(int icon, float x, float y, int textId) {
    PuzzleGameUIImpl* page = Page();
    if (!page) return;
    const TranslationConfig* texts = ConfigCenter::self ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    page->ShowNewGuideDialog(icon, x, y, texts ? texts->GetTranslation(textId) : std::string());
}

void PuzzleGameUIComp::HideNewGuideDialog() {
    if (PuzzleGameUIImpl* page = Page()) page->HideNewGuideDialog();
}

void PuzzleGameUIComp::ShowNewGuideTouchAnim(float x, float y) {
    if (PuzzleGameUIImpl* page = Page()) page->ShowNewGuideTouchAnim(x, y);
}

void PuzzleGameUIComp::HideNewGuideTouchAnim() {
    if (PuzzleGameUIImpl* page = Page()) page->HideNewGuideTouchAnim();
}

void PuzzleGameUIComp::ShowNewGuidePanel() {
    if (PuzzleGameUIImpl* page = Page()) page->ShowNewGuidePanel();
}

void PuzzleGameUIComp::HideNewGuidePanel() {
    if (PuzzleGameUIImpl* page = Page()) page->HideNewGuidePanel();
}

void PuzzleGameUIComp::ShowHollowShadow(int n) {
    if (PuzzleGameUIImpl* page = Page()) page->ShowHollowShadow(n);
}

void PuzzleGameUIComp::HideHollowShadow(int n) {
    if (PuzzleGameUIImpl* page = Page()) page->HideHollowShadow(n);
}

// The answer is 0 when there is no page; otherwise the page's own result is passed through
// unchanged.
int PuzzleGameUIComp::CheckTouchinHLRect(int x, int y, int n) {
    PuzzleGameUIImpl* page = Page();
    return page ? page->CheckTouchinHLRect(x, y, n) : 0;
}

void PuzzleGameUIComp::PassButtonClickToUI(ZoGUIEventArgs& args) {
    if (PuzzleGameUIImpl* page = Page()) page->AcceptPassedButtonClick(args);
}

// Without a page the result is (0, 0), which is also an ordinary coordinate, so the value alone
// does not tell a caller that the page was absent.
ZoVector2 PuzzleGameUIComp::GetMaskPanelHLCenter(int n) {
    PuzzleGameUIImpl* page = Page();
    return page ? page->GetMaskPanelHLCenter(n) : ZoVector2(0.0f, 0.0f);
}

}  // namespace VeyGame
