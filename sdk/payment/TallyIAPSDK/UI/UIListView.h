#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

class UIListView;

class UIListItemView;

class UIGameCoinItemViewDelegate {
public:
    virtual void onItemViewSizeChanged(UIListItemView* item) = 0;
    virtual void onItemViewTapped(UIListItemView* item) = 0;

protected:
    ~UIGameCoinItemViewDelegate() = default;
};

// What a list item (a product row or card) answers its list; the list becomes its delegate.
class UIListItemView : public ui::View {
public:
    using ui::View::View;
    virtual void setFixedWidth(float width) = 0;
    virtual ui::Size calcViewSize() = 0;
    virtual void setExpand(bool expand) = 0;
    virtual bool getExpand() const = 0;
    virtual bool hasPromotion() const = 0;
    UIGameCoinItemViewDelegate* delegate = nullptr;  // not owned: the list
};

// The two list callbacks that share a selector's first part carry the rest of it in their names.
class UIListViewDataSource {
public:
    virtual float seperatorMarginWidthOfListView(UIListView* list) = 0;
    // Null skips the index.
    virtual std::shared_ptr<UIListItemView> listViewCellAtIndex(UIListView* list, uint32_t index) = 0;
    virtual uint32_t cellCountOfListView(UIListView* list) = 0;

protected:
    ~UIListViewDataSource() = default;
};

class UIListViewDeleate {
public:
    virtual void listViewOnSelectedAtIndex(UIListView* list, uint32_t index) = 0;

protected:
    ~UIListViewDeleate() = default;
};

// A scroll view laying out items in a row (landscape) or a column (portrait), sized so that five
// items (four when one has a promotion) show at first sight; taps are reported by item index.
class UIListView : public ui::ScrollView, public UIGameCoinItemViewDelegate {
public:
    explicit UIListView(int orientation);

    void reloadData();
    void setMaxBoundSize(const ui::Size& size);
    void calcSizeByContent();
    bool shouldShowMaxItemsOnFirstSight() const;
    void layoutSubviews();
    const std::vector<std::shared_ptr<UIListItemView>>& cells() const { return mCells; }

    void onItemViewSizeChanged(UIListItemView* item) override;
    void onItemViewTapped(UIListItemView* item) override;

    UIListViewDeleate* listViewDelegate = nullptr;  // not owned
    UIListViewDataSource* datasource = nullptr;     // not owned

private:
    bool landscape() const;

    int mOrientation;
    ui::Size mMaxSize;
    std::vector<std::shared_ptr<UIListItemView>> mCells;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
