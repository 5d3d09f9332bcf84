#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Stands in for the phone's alert view: a title, a message and buttons. A shown alert stays on
// screen (in the visible list, newest last) until a button is pressed, which dismisses it and
// tells the callback the button's index. Tests press buttons. Main thread.
class AlertView {
public:
    using Clicked = std::function<void(AlertView* alert, int32_t buttonIndex)>;

    AlertView(const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
              const std::vector<std::string>& otherButtonTitles);
    ~AlertView();
    AlertView(const AlertView&) = delete;
    AlertView& operator=(const AlertView&) = delete;

    const std::string& title() const { return mTitle; }
    const std::string& message() const { return mMessage; }
    // The cancel button first (when there is one), then the others.
    const std::vector<std::string>& buttonTitles() const { return mButtons; }
    int32_t cancelButtonIndex() const { return mCancelIndex; }
    int32_t tag = 0;
    // Called after the alert left the screen.
    void setClicked(Clicked clicked) { mClicked = std::move(clicked); }

    void show();
    bool isVisible() const;
    // Presses the button; false for an index out of range or an alert not on screen.
    bool pressButton(int32_t index);
    // Dismisses without a press.
    void dismiss();

    // The alerts on screen, oldest first; not owned.
    static const std::vector<AlertView*>& visibleAlerts();

private:
    std::string mTitle;
    std::string mMessage;
    std::vector<std::string> mButtons;
    int32_t mCancelIndex = -1;
    Clicked mClicked;
};
