/*
 * Builds the native mall's panel, fills it from a data source and passes taps on to a delegate.
 * update() pulls the message, title and rows and then lays everything out, while the list calls
 * back here for the row count, the gap and each finished row. Layout sets widths first, then reads
 * the heights that the header and the list have worked out, and fits the panel around them.
 */
#include "UIGameCoinPromotionView.h"

#include "CommonUtility.h"
#include "GameProductModel.h"
#include "UIGameCoinPromotionItemView.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

UIGameCoinPromotionView::UIGameCoinPromotionView(int orientation)
    : ui::View(ui::Rect()),
      mOrientation(orientation),
      mPanel(std::make_shared<ui::View>()),
      mHeader(std::make_shared<UIPayHeaderView>(std::string(), orientation)),
      mList(std::make_shared<UIListView>(orientation)) {
    backgroundColor = ui::Color::Clear();
    clipsToBounds = true;
    cornerRadius = 2.0f;
    mPanel->tag = kTagPanel;
    mPanel->backgroundColor = CommonUtility::getColorFromRed(239, 239, 244, 255);
    mHeader->tag = kTagHeader;
    mHeader->setShowRightImgBtn("vendpay_iconclose");
    // The header and the list point back here with plain pointers, so neither may be used after
    // this view is gone.
    mHeader->delegate = this;
    mHeader->setHeaderPromotionMessage(std::string());
    mList->tag = kTagList;
    mList->listViewDelegate = this;
    mList->datasource = this;
    mPanel->addSubview(mHeader);
    mPanel->addSubview(mList);
    addSubview(mPanel);
}

bool UIGameCoinPromotionView::landscape() const { return mOrientation == 3 || mOrientation == 4; }

void UIGameCoinPromotionView::update() {
    if (!datasource) return;
    mHeader->setHeaderPromotionMessage(datasource->promotionMessege().value_or(std::string()));
    const std::string name = datasource->produceName().value_or(std::string());
    // Without a product name the title stays empty instead of showing the verb alone.
    mHeader->setTitle(name.empty() ? std::string() : "购买" + name);
    mList->reloadData();
    mList->setContentOffset(ui::Point{0, 0}, false);
    layoutSubviews();
}

ui::Size UIGameCoinPromotionView::getPaddingByOrientation() const {
    if (CommonUtility::isPad()) return landscape() ? ui::Size{150, 100} : ui::Size{100, 100};
    const ui::Size ratio = CommonUtility::getSizeRatio(mOrientation);
    return ui::Size{10 * ratio.width, 10 * ratio.height};
}

void UIGameCoinPromotionView::layoutSubviews() {
    if (subviews().empty()) return;
    const ui::Size pad = getPaddingByOrientation();
    const ui::Size screen = CommonUtility::screenBounds();
    // The padding comes off both sides: a 1024 point view with a padding of 150 gives a 724 point
    // panel and a 704 point list.
    const float panelWidth = bounds().width - 2 * pad.width;
    mHeader->setFrame(ui::Rect{0, 0, panelWidth, mHeader->bounds().height});
    mHeader->layoutSubviews();
    const float headerHeight = mHeader->bounds().height;
    if (landscape()) {
        mList->setFrame(ui::Rect{10, headerHeight, panelWidth - 20, mList->bounds().height});
        // The list derives its cell sizes from its width, so it is reloaded after the new width is
        // set, and its height is read only after that.
        mList->reloadData();
        const float panelHeight = headerHeight + mList->bounds().height + 20;
        // The screen's bounds follow the orientation here, so its halves are not swapped.
        mPanel->setFrame(ui::Rect{0, 0, panelWidth, panelHeight});
        mPanel->setCenter(ui::Point{screen.width / 2, screen.height / 2});
        return;
    }
    mList->setMaxBoundSize(ui::Size{mList->bounds().width, mList->bounds().height});
    mList->setFrame(ui::Rect{10, headerHeight, panelWidth - 20, mList->bounds().height});
    mList->reloadData();
    // An empty portrait list is 230 points high, so under a 52 point header L is 302, and on a 640
    // point screen the panel starts at 169.
    const float L = headerHeight + 20 + mList->bounds().height;
    mPanel->setFrame(ui::Rect{pad.width, (screen.height - L) / 2, panelWidth, L});
}

void UIGameCoinPromotionView::onRightImgBtnTaped() {
    if (delegate) delegate->onClose();
}

void UIGameCoinPromotionView::listViewOnSelectedAtIndex(UIListView*, uint32_t index) {
    if (delegate) delegate->onRequestPay(index);
}

float UIGameCoinPromotionView::seperatorMarginWidthOfListView(UIListView*) { return 10.0f; }

uint32_t UIGameCoinPromotionView::cellCountOfListView(UIListView*) {
    return datasource ? datasource->productCount() : 0;
}

// A null result makes the list skip this index; later rows keep their own indexes, so onRequestPay
// still gets the data source's number.
std::shared_ptr<UIListItemView> UIGameCoinPromotionView::listViewCellAtIndex(UIListView*, uint32_t index) {
    if (!datasource) return nullptr;
    std::shared_ptr<GameProductModel> product = datasource->gameProductModelAtIndex(index);
    if (!product) return nullptr;
    auto item = std::make_shared<UIGameCoinPromotionItemView>(datasource->gameCoinIcon(), mOrientation);
    item->setCoinCount(product->coinCount, product->exCoinCount);
    item->setRealCurrencyPrice(product->price);
    item->setSendExt(product->sendExt);
    if (product->gamePropertiesPresented.empty()) {
        item->setGameProperty(nullptr);
    } else {
        std::vector<std::string> gifts;
        for (const auto& gift : product->gamePropertiesPresented) {
            // A null gift becomes an empty string, which keeps the other gifts at their positions.
            gifts.push_back(gift ? gift->Name + kVqTimes + gift->GoodsNumber : std::string());
        }
        // The vector ends with this block, so the pointer is good only during the call.
        item->setGameProperty(&gifts);
    }
    return item;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
