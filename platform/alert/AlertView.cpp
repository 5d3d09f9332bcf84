#include "AlertView.h"

#include <algorithm>

namespace {

std::vector<AlertView*>& Visible() {
    // Never destroyed: alerts held by other statics dismiss themselves at exit, after this list
    // would otherwise be gone.
    static auto* visible = new std::vector<AlertView*>();
    return *visible;
}

}  // namespace

AlertView::AlertView(const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles)
    : mTitle(title), mMessage(message) {
    if (!cancelButtonTitle.empty()) {
        mCancelIndex = 0;
        mButtons.push_back(cancelButtonTitle);
    }
    mButtons.insert(mButtons.end(), otherButtonTitles.begin(), otherButtonTitles.end());
}

AlertView::~AlertView() { dismiss(); }

void AlertView::show() {
    if (!isVisible()) Visible().push_back(this);
}

bool AlertView::isVisible() const { return std::find(Visible().begin(), Visible().end(), this) != Visible().end(); }

void AlertView::dismiss() {
    auto found = std::find(Visible().begin(), Visible().end(), this);
    if (found != Visible().end()) Visible().erase(found);
}

bool AlertView::pressButton(int32_t index) {
    if (index < 0 || size_t(index) >= mButtons.size() || !isVisible()) return false;
    dismiss();
    // The callback may delete the alert: nothing of it is used afterwards.
    const Clicked clicked = mClicked;
    if (clicked) clicked(this, index);
    return true;
}

const std::vector<AlertView*>& AlertView::visibleAlerts() { return Visible(); }
