/*
 * Fills the general pop-up with at most two text buttons and spaces them evenly along its bottom
 * row. The constructor makes the buttons first and places them last, since the spacing depends on
 * their number.
 */
#include "GameAlertView.h"

GameAlertView::GameAlertView(const std::string& txt, const std::string& alertTitle, const std::string& cancelTitleText,
                             Block cancelblock, const std::string& confirmTitleText, Block confirmblock)
    : YrAlertView(alertTitle, txt, 0) {
    // An empty title leaves the button out altogether, and its block is then never stored.
    if (!cancelTitleText.empty()) setCancelButtonTitle(cancelTitleText, std::move(cancelblock));
    if (!confirmTitleText.empty()) addButtonWithTitle(confirmTitleText, std::move(confirmblock));
    PlaceButtons();
}

void GameAlertView::PlaceButtons() {
    // The buttons share the bottom section's row, cancel first; a single one is centred.
    const ui::Rect row = mBottomView ? mBottomView->frame() : ui::Rect{0, bounds().height - 40, bounds().width, 40};
    std::vector<ui::Button*> buttons;
    if (cancelButton) buttons.push_back(cancelButton.get());
    for (const auto& other : otherButtons) buttons.push_back(other.get());
    if (buttons.empty()) return;
    // With a row 276 wide, two buttons get the full 120 and gaps of 12, so they start at 12 and
    // 144. Three get 92 each and no gap.
    const float width = std::min(row.width / float(buttons.size()), 120.0f);
    const float gap = (row.width - width * float(buttons.size())) / float(buttons.size() + 1);
    float x = gap;
    for (ui::Button* button : buttons) {
        button->setFrame(ui::Rect{x, row.y + 4, width, row.height - 8});
        x += width + gap;
    }
}

void GameAlertView::layoutSubviews() {
    YrAlertView::layoutSubviews();
    becomeFirstResponder();
    // Runs after the base layout, which may have rebuilt or moved things.
    if (otherButtons.empty() && cancelButton) {
        cancelButton->setCenter(ui::Point{bounds().width / 2, cancelButton->center().y});
    }
}

std::shared_ptr<GameAlertView> GameAlertView::hxnoticeWithMsg(const std::string& msg, const std::string& alertTitle,
                                                              const std::string& confirmTitleText,
                                                              const std::string& cancelTitleText) {
    // Null blocks are fine here: a tap then just dismisses.
    if (alreadyPopover()) return nullptr;
    auto alert = std::make_shared<GameAlertView>(msg, alertTitle, cancelTitleText, nullptr, confirmTitleText, nullptr);
    alert->show();
    return alert;
}
