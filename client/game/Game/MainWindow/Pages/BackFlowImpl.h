#pragma once

#include <cstdint>

#include "BackFlowDesign.h"
#include "ControllerLinks.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRichText;

namespace VeyGame {

// Shows one reward of the returning-player page: its amount in element 1 of the rich text and, by kind, a
// picture-condition index or the pet's head avatar (kinds outside 1 to 6 show neither picture). None of the
// controls is owned; any may be null.
void SetRewardDetail(std::int32_t kind, std::int32_t id, std::int32_t amount, ZoGUIPicture* pet,
                     ZoGUIPictureCondition* picture, ZoGUIRichText* amountText);

// The returning-player reward page (page type 175): the day of the return period the player reached, the
// three gifts of the period with up to three rewards each, the gifts already had, and a stamp played on
// today's gift 15 frames after the page shows. It sends nothing; closed, it hands on to the lobby's next
// start-up prompt.
class BackFlowImpl : public BackFlowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"BackFlowImpl", &VeyWindow::sRTTI};
    // Frames between the show event and the stamp.
    static constexpr std::int32_t kStampDelay = 15;

    struct Reward {
        std::int32_t kind = 0;
        std::int32_t id = 0;
        std::int32_t amount = 0;
    };
    // The controls of one gift panel, its rewards in order.
    struct Gift {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPicture* received = nullptr;
        ZoGUILabel* stamp = nullptr;
        ZoGUIPanel* grey = nullptr;
        ZoGUIPicture* pets[3] = {nullptr, nullptr, nullptr};
        ZoGUIPictureCondition* pictures[3] = {nullptr, nullptr, nullptr};
        ZoGUIRichText* amounts[3] = {nullptr, nullptr, nullptr};
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the page for the player's return day: the days, the rewards, the gifts had and the one to stamp.
    void OnInit();
    // Reads the returning-player reward table: per gift (1 to 3) its day and three rewards. A record for another gift
    // is ignored, a later record for a gift replaces an earlier one; gifts the table lacks keep day 0.
    void LoadGifts();
    // The third gift's day in that table, as LoadGifts reads it: what a return day may reach for the
    // page to show; 0 without the table or the gift.
    static std::int32_t LastGiftDay();

    // The gift (0 to 2) whose stamp is still to play, or -1.
    std::int32_t AnimatedGift() const { return mAnimatedGift; }
    const Gift& GiftControls(int gift) const { return mGifts[gift]; }

    // The day counts of the three gifts (kinds 1 to 3) as the page loaded them; 0 unknown.
    std::int32_t mGiftDays[3] = {0, 0, 0};
    Reward mGiftRewards[3][3];

protected:
    // Groups each gift's controls and reads the reward table.
    void OnBound() override;

private:
    void MarkReceived(int gift);

    Gift mGifts[3];
    std::int32_t mAnimatedGift = -1;
    std::int32_t mStampDelay = -1;
};

}  // namespace VeyGame
