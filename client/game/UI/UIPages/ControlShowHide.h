#pragma once

namespace VeyGame {

// ControlShow and ControlHide of a page that so far only records its orders: each is recorded in
// the page's call log and shows or hides the page with its animation. Page derives from it and
// from a PageCallLog.
template <class Page>
class ControlShowHide {
public:
    void ControlShow() {
        Self().RecordCall("ControlShow");
        Self().Show(true);
    }
    void ControlHide() {
        Self().RecordCall("ControlHide");
        Self().Hide(true);
    }

private:
    Page& Self() { return static_cast<Page&>(*this); }
};

}  // namespace VeyGame
