#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PageHostLinks.h"
#include "QAGuideDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIScrollPanel;

namespace VeyGame {

// The help page (page type 24): the help texts of the text table as question and answer blocks,
// stacked in a scrolling area, each as tall as its answer needs. It goes back to whichever of the
// lobby and the level map opened it.
class QAGuideImpl : public QAGuideDesign, public PageHostLinks {
public:
    static const ZoRTTI sRTTI;
    // The block template and its labels' names ("lab", the unit separator, the part).
    static constexpr const char* kBlockTemplate = "pan_Text";
    static const std::string kQuestionLabel;
    static const std::string kAnswerLabel;

    QAGuideImpl();
    ~QAGuideImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // "btn_Back": the close sound, then back to where the page was opened from.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Builds the blocks anew, one per question and answer pair of texts (entries 2k and 2k + 1); a
    // last question without its answer is left out.
    void BuildBlocks(const std::vector<std::string>& help);
    // Scrolls so that block n (1-based) is at the top; nothing for a block the page does not have.
    void SetShowIndex(int n);
    // The height in pixels the label's text needs wrapped to the label's width.
    static int GetRealHeight(ZoGUILabel* label);

    // The blocks in order (children of ScrPan_BG; not owned here).
    const std::vector<ZoGUIPanel*>& Blocks() const { return mBlocks; }

protected:
    // Moves the background to the top of the window and builds the blocks from the text table's
    // help texts.
    void OnBound() override;

private:
    std::vector<ZoGUIPanel*> mBlocks;
};

}  // namespace VeyGame
