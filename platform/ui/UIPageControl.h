#pragma once

#include <cstdint>

#include "UIView.h"

namespace ui {

// A row of page dots, the current one brighter. With hidesForSinglePage it shows nothing for
// fewer than two pages.
class PageControl : public View {
public:
    explicit PageControl(const Rect& frame = Rect()) : View(frame) { userInteractionEnabled = false; }

    int32_t numberOfPages() const { return mPages; }
    // Negative counts read 0; the current page stays within the pages.
    void setNumberOfPages(int32_t pages);
    int32_t currentPage() const { return mCurrent; }
    void setCurrentPage(int32_t page);
    bool hidesForSinglePage = false;
    Color pageIndicatorTintColor = Color::Rgba(1, 1, 1, 0.4f);
    Color currentPageIndicatorTintColor = Color::Rgba(1, 1, 1, 1);
    // Whether dots are drawn now.
    bool showsDots() const { return mPages > 1 || (mPages == 1 && !hidesForSinglePage); }

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;

private:
    int32_t mPages = 0;
    int32_t mCurrent = 0;
};

}  // namespace ui
