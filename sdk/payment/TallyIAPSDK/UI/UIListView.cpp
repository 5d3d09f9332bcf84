/*
 * Fills a scroll view with cells from a data source and sizes it to the part that should show at
 * first. reloadData() replaces the cells, calcSizeByContent() gives them their widths and works
 * out the visible and scrollable sizes, and layoutSubviews() puts them one after another. The
 * width set from outside is an input to the sizing, so an owner sets it first, reloads, and then
 * reads the resulting frame.
 */
#include "UIListView.h"

#include <algorithm>

namespace Corvane {
namespace Tally {
namespace IAP {

UIListView::UIListView(int orientation) : ui::ScrollView(ui::Rect()), mOrientation(orientation) {}

bool UIListView::landscape() const { return mOrientation == 3 || mOrientation == 4; }

void UIListView::reloadData() {
    for (const auto& cell : mCells) cell->removeFromSuperview();
    mCells.clear();
    const uint32_t count = datasource ? datasource->cellCountOfListView(this) : 0;
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<UIListItemView> cell = datasource->listViewCellAtIndex(this, i);
        if (!cell) continue;
        mCells.push_back(cell);
        // The tag is the data source's index, not the place in mCells. If index 1 of three gives
        // null, the two cells carry 0 and 2, and a tap on the second reports 2.
        cell->tag = int32_t(i);
        cell->delegate = this;
        addSubview(cell);
    }
    calcSizeByContent();
    // With no cells calcSizeByContent() returns early and leaves the frame alone, so a fixed size
    // is set here to keep the empty list from collapsing.
    if (mCells.empty()) {
        const ui::Rect f = frame();
        setFrame(landscape() ? ui::Rect{f.x, f.y, 402, 200} : ui::Rect{f.x, f.y, 280, 230});
    }
}

void UIListView::setMaxBoundSize(const ui::Size& size) {
    mMaxSize = size;
    calcSizeByContent();
}

bool UIListView::shouldShowMaxItemsOnFirstSight() const {
    return std::none_of(mCells.begin(), mCells.end(),
                        [](const std::shared_ptr<UIListItemView>& c) { return c->hasPromotion(); });
}

void UIListView::calcSizeByContent() {
    const size_t n = mCells.size();
    if (n == 0) return;
    const size_t V = shouldShowMaxItemsOnFirstSight() ? 5 : 4;
    const float m = datasource ? datasource->seperatorMarginWidthOfListView(this) : 0.0f;
    const float L = bounds().width;
    ui::Size content, visible;
    const size_t k = std::min(n, V);
    // Extents of the items with a margin after every item but the list's last; the visible part
    // covers the first V items and drops the margin it ends with when more items follow.
    auto along = [&](float (*extent)(const UIListItemView&)) {
        float all = 0.0f, first = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const float step = extent(*mCells[i]) + (i + 1 < n ? m : 0.0f);
            all += step;
            if (i < k) first += step;
        }
        // The first of the pair is the whole extent and the second the visible part.
        return std::make_pair(all, first);
    };
    auto width = [](const UIListItemView& c) { return c.bounds().width; };
    auto height = [](const UIListItemView& c) { return c.bounds().height; };
    if (landscape()) {
        // The k visible cells share the width left after their gaps: 400 points, six cells and a
        // margin of 10 give k = 5 and cells of (400 - 40) / 5 = 72.
        for (const auto& cell : mCells) cell->setFixedWidth((L - m * float(k - 1)) / float(k));
        const auto widths = along(width);
        content = ui::Size{widths.first, mCells.front()->bounds().height};
        visible = ui::Size{widths.second, content.height};
        const bool expand = std::any_of(mCells.begin(), mCells.end(),
                                        [](const std::shared_ptr<UIListItemView>& c) { return c->getExpand(); });
        if (n >= V && expand && (mOrientation == 3 || mOrientation == 4)) {
            for (const auto& cell : mCells) cell->setExpand(true);
            float widest = 0.0f;
            for (const auto& cell : mCells) widest = std::max(widest, cell->bounds().width);
            for (const auto& cell : mCells) cell->setFixedWidth(widest);
            content.width = float(n) * (widest + m) - m;
            visible.width = (widest + m) * float(V);
        }
        if (n > V) visible.width -= m;
    } else {
        for (const auto& cell : mCells) cell->setFixedWidth(L);
        // Measured after the width is set, as a cell's height may depend on it. Six cells of 60
        // with a margin of 10 make 410 in all and, with five visible, 350 - 10 = 340.
        const auto heights = along(height);
        content = ui::Size{mCells.front()->bounds().width, heights.first};
        visible = ui::Size{content.width, heights.second};
        if (n > V) visible.height -= m;
    }
    const ui::Rect f = frame();
    setFrame(ui::Rect{f.x, f.y, visible.width, visible.height});
    contentSize = content;
    layoutSubviews();
}

void UIListView::layoutSubviews() {
    // This must be the same margin that calcSizeByContent() used, or the cells would not fill
    // contentSize exactly.
    const float m = datasource ? datasource->seperatorMarginWidthOfListView(this) : 0.0f;
    float run = 0.0f;
    for (const auto& cell : mCells) {
        const ui::Rect b = cell->bounds();
        if (landscape()) {
            cell->setFrame(ui::Rect{run, 0, b.width, b.height});
            run += b.width + m;
        } else {
            cell->setFrame(ui::Rect{0, run, b.width, b.height});
            run += b.height + m;
        }
    }
}

// One cell's size affects the whole list's extent and the places of those after it, so everything
// is measured again.
void UIListView::onItemViewSizeChanged(UIListItemView*) { calcSizeByContent(); }

void UIListView::onItemViewTapped(UIListItemView* item) {
    if (item && listViewDelegate) listViewDelegate->listViewOnSelectedAtIndex(this, uint32_t(item->tag));
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
