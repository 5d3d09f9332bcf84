#pragma once

#include <cstdint>

#include "UIView.h"

namespace ui {

// A row of dots, one per page, the current one brighter; hidden for a single page when asked.
class PageControl : public View {
public:
    explicit PageControl(const Rect& frame = Rect()) : View(frame) {}

    int32_t numberOfPages() const { return mPages; }
    void setNumberOfPages(int32_t pages);
    int32_t currentPage() const { return mCurrent; }
    // Kept within the pages.
    void setCurrentPage(int32_t page);
    // Hides the control while it has one page or none.
    bool hidesForSinglePage = false;
    // Whether it draws now: not hidden, and not a single page that hides.
    bool isShown() const { return !isHidden() && !(hidesForSinglePage && mPages <= 1); }

    Color pageIndicatorTintColor = Color::Rgba(1, 1, 1, 0.4f);
    Color currentPageIndicatorTintColor = Color::Rgba(1, 1, 1, 1);

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;

private:
    int32_t mPages = 0;
    int32_t mCurrent = 0;
};

}  // namespace ui
