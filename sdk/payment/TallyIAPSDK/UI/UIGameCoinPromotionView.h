/*
 * Declares the mall panel and the two interfaces it works between: a data source that supplies the
 * products and a delegate that hears of purchases and closing. The panel is itself the delegate
 * and data source of its header and list, so their callbacks arrive here and are passed on in the
 * mall's own terms. The data source must be set before update(), which otherwise returns at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "UIListView.h"
#include "UIPayHeaderView.h"
#include "VqGlobalInfoManager.h"

class Picture;

namespace Corvane {
namespace Tally {
namespace IAP {

class GameProductModel;

// The destructor is protected and not virtual, so an implementer cannot be deleted through this
// interface.
class UIGameCoinPromotionViewDelegate {
public:
    virtual void onRequestPay(uint32_t index) = 0;
    virtual void onClose() = 0;

protected:
    ~UIGameCoinPromotionViewDelegate() = default;
};

class UIGameCoinPromotionViewDatasource {
public:
    virtual uint32_t productCount() = 0;
    virtual VqText produceName() = 0;
    virtual std::shared_ptr<Picture> gameCoinIcon() = 0;
    // Asked with indexes below productCount(); null leaves that row out of the list.
    virtual std::shared_ptr<GameProductModel> gameProductModelAtIndex(uint32_t index) = 0;
    // Optional.
    virtual VqText promotionMessege() { return VqText(); }

protected:
    ~UIGameCoinPromotionViewDatasource() = default;
};

// The native mall's panel: the header bar (tag 2) and the product list (tag 3) in a rounded panel
// (tag 1).
class UIGameCoinPromotionView : public ui::View,
                                public UIPayHeaderViewDelegate,
                                public UIListViewDeleate,
                                public UIListViewDataSource {
public:
    static constexpr int kTagPanel = 1;
    static constexpr int kTagHeader = 2;
    static constexpr int kTagList = 3;

    explicit UIGameCoinPromotionView(int orientation);

    // Takes the message, title and rows from the data source again.
    void update();
    void layoutSubviews();
    UIPayHeaderView* header() const { return mHeader.get(); }
    UIListView* list() const { return mList.get(); }

    // Taps are dropped while this is null.
    UIGameCoinPromotionViewDelegate* delegate = nullptr;      // not owned
    UIGameCoinPromotionViewDatasource* datasource = nullptr;  // not owned

    void onRightImgBtnTaped() override;
    void listViewOnSelectedAtIndex(UIListView* list, uint32_t index) override;
    float seperatorMarginWidthOfListView(UIListView* list) override;
    std::shared_ptr<UIListItemView> listViewCellAtIndex(UIListView* list, uint32_t index) override;
    uint32_t cellCountOfListView(UIListView* list) override;

private:
    bool landscape() const;
    ui::Size getPaddingByOrientation() const;

    // 3 and 4 are landscape and any other value is portrait; only the constructor sets it.
    int mOrientation;
    std::shared_ptr<ui::View> mPanel;
    std::shared_ptr<UIPayHeaderView> mHeader;
    std::shared_ptr<UIListView> mList;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
