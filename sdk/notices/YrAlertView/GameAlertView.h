#pragma once

#include <memory>
#include <string>

#include "YrAlertView.h"

// The simple message alert: default sections with a title and a message, a cancel button and a
// confirming button when their titles are not empty, side by side in the bottom section.
class GameAlertView : public YrAlertView {
public:
    GameAlertView(const std::string& txt, const std::string& title, const std::string& cancelTitle, Block cancelblock,
                  const std::string& confirmTitle, Block confirmblock);
    void layoutSubviews() override;
    bool becomeFirstResponder() {
        mFirstResponder = true;
        return true;
    }
    bool isFirstResponder() const { return mFirstResponder; }
    // Shows such an alert without blocks when no pop-up is shown; the shown one, or null.
    static std::shared_ptr<GameAlertView> hxnoticeWithMsg(const std::string& msg, const std::string& title,
                                                          const std::string& confirmTitle,
                                                          const std::string& cancelTitle);

private:
    void PlaceButtons();
    bool mFirstResponder = false;
};
