/*
 * Turns the help texts into a vertical stack of cloned panels inside a scroll panel. OnBound
 * fetches the texts and passes them to BuildBlocks, which measures each answer with GetRealHeight
 * and puts every block after the first directly under its predecessor. The finished list, mBlocks,
 * is what SetShowIndex later reads to turn a block number into a scroll offset. Leaving goes
 * through whichever host link is set.
 */
#include "QAGuideImpl.h"

#include <cmath>
#include <string>
#include <vector>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "TranslationConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"
#include "ZoRectangle.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Controls store position and size as units relative to an accepting area, so both are resolved to
// pixels before any arithmetic on them.
ZoVector2 QAPixelPos(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 QAPixelSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

void MoveQAControl(ZoGUIControl* control, float x, float y) {
    ControlAdaptor::SetRenderPosition(control, ZoVector2(x, y));
}

void SizeQAControl(ZoGUIControl* control, float w, float h) { ControlAdaptor::SetRenderSize(control, ZoVector2(w, h)); }

}  // namespace

const ZoRTTI QAGuideImpl::sRTTI("QAGuideImpl", &VeyWindow::sRTTI);
// The std::string has to stay leftmost: adding a char to a bare literal would move a pointer
// instead of appending.
const std::string QAGuideImpl::kQuestionLabel = std::string("lab") + '\x1f' + "_Question";
const std::string QAGuideImpl::kAnswerLabel = std::string("lab") + '\x1f' + "_Answer";

QAGuideImpl::QAGuideImpl() = default;

QAGuideImpl::~QAGuideImpl() = default;

void QAGuideImpl::OnBound() {
    // The background moves to the top of the window, its x kept.
    ZoGUIPicture* background = mUi.pic_BG;
    const ZoVector2 at = background->mRenderPT.ToReal(background->mAcceptPTLS);
    ZoGUIUnitVec2 top;
    top.ToUnit(background->mAcceptPTLS, ZoVector2(at.x, 0.0f));
    // The changed event is raised just when the unit position really differs, so a background
    // already at the top triggers nothing.
    if (!(top == background->mRenderPT)) {
        background->mRenderPT = top;
        ZoGUIEventArgs moved(background, 0, 0);
        background->OnRenderPTChanged(moved);
    }
    // Without a config center or text table the list is empty, and BuildBlocks then leaves the
    // page without blocks.
    const TranslationConfig* texts = ConfigCenter::self ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    BuildBlocks(texts != nullptr ? texts->GetHelpTexts() : std::vector<std::string>());
}

void QAGuideImpl::BuildBlocks(const std::vector<std::string>& help) {
    for (ZoGUIPanel* old : mBlocks) mUi.ScrPan_BG->DelChild(old, true);
    mBlocks.clear();
    if (mUi.ScrPan_BG->mVScrollCtrl != nullptr) mUi.ScrPan_BG->mVScrollCtrl->Clear();
    mUi.ScrPan_BG->SetVScrollValue(0);
    // The lookup comes after the clearing, so a missing template gives an empty page instead of
    // blocks with outdated texts.
    ZoGUIControl* source = ZoGUIPanel::sGetTemplate(kBlockTemplate);
    if (source == nullptr) {
        ubxDebug("QAGuideImpl: no template %s\n", kBlockTemplate);
        return;
    }
    ZoGUIPanel* previous = nullptr;
    // A last question without its answer is left out.
    for (std::size_t i = 0; i + 1 < help.size(); i += 2) {
        // Five texts give i = 0 and i = 2, so two blocks, and entry 4 is dropped. Testing i + 1 <
        // size also copes with an empty list, where size - 1 would wrap around.
        auto* block = new ZoGUIPanel();
        block->CloneFrom(source);
        ControlAdaptor::AdapotControl(block, ZoRect());
        mUi.ScrPan_BG->AddChild(block, true);
        pan_TextBinder texts;
        // A block whose labels cannot be bound keeps the template's size but is still stacked and
        // listed, so later block numbers do not shift.
        if (texts.Bind(block)) {
            ZoGUILabel* answer = texts.lab_Answer;
            texts.lab_Question->SetTextA(help[i]);
            answer->SetTextA(help[i + 1]);
            // The text must be set before it is measured. An answer at y 40 that needs 120 pixels
            // makes the block 160 high, and the next block starts 160 below this one's top.
            const int height = GetRealHeight(answer);
            SizeQAControl(answer, QAPixelSize(answer).x, static_cast<float>(height));
            SizeQAControl(block, QAPixelSize(block).x, QAPixelPos(answer).y + static_cast<float>(height));
        }
        if (previous != nullptr) {
            MoveQAControl(block, QAPixelPos(block).x, QAPixelPos(previous).y + QAPixelSize(previous).y);
        }
        mBlocks.push_back(block);
        previous = block;
    }
    mUi.ScrPan_BG->UpdateInvalid();
}

// Uses the label's current pixel width, so the label must be laid out first. Gives 0 without a
// label or a font instance.
int QAGuideImpl::GetRealHeight(ZoGUILabel* label) {
    if (label == nullptr || ZoFontImpl::sInstance == nullptr) return 0;
    const ZoVector2 size = QAPixelSize(label);
    const ZoRect area(0, 0, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
    return ZoFontImpl::sInstance->MearsureSizeH(label->mText, label->GetRealFontInfo(), label->GetRealFontDraw(), area,
                                                false);
}

void QAGuideImpl::SetShowIndex(int n) {
    // Zero, negative and too large numbers leave the scroll position alone; n = 1 is mBlocks[0].
    if (n <= 0 || n > static_cast<int>(mBlocks.size())) return;
    if (mUi.ScrPan_BG->mVScrollCtrl != nullptr) mUi.ScrPan_BG->mVScrollCtrl->Clear();
    mUi.ScrPan_BG->SetVScrollValue(static_cast<long>(QAPixelPos(mBlocks[static_cast<std::size_t>(n - 1)]).y));
}

void QAGuideImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    if (args.mSender != mUi.btn_Back) return;
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event close(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
        Talum::EntityManager::self->OnEvent(&close);
    }
    // The lobby is asked first and the level map just when there is no lobby link; with neither,
    // the page stays open.
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->PopUIStatus();
        mMainWindowComp->ExitQA();
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    }
}

}  // namespace VeyGame
