/*
 * Shows the page after a successful payment: what was bought, which gifts came with it, and
 * buttons to return or buy again. mixGift() first merges the product's own gifts with those of the
 * first charge offer into mGifts. initAllSubviews() then builds the views from that list under a
 * scroll view, and layoutSubviews() finds them by tag and places them from top to bottom. The
 * count in mPropCnt ties the last two together, since it decides which gift views exist.
 */
#include "UIResultView.h"

#include <algorithm>

#include "CommonUtility.h"
#include "GameProductModel.h"
#include "PayMallCommands.h"
#include "Picture.h"
#include "UIAttributedLabel.h"
#include "UIDotBorderedAttributeLabel.h"
#include "VqTallyImageHelper.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

ui::Rect Bottom(const ui::View* view, float* bottom) {
    const ui::Rect f = view->frame();
    *bottom = f.y + f.height;
    return f;
}

}  // namespace

UIResultView::UIResultView(const ui::Rect& frame, const std::shared_ptr<PayGoodsResovle>& goodsResolve,
                           const std::shared_ptr<GameProductModel>& product, int orientation)
    : ui::View(frame), mOrientation(orientation), mProduct(product), mRe(goodsResolve) {
    cornerRadius = 2.0f;
    backgroundColor = CommonUtility::getColorFromRed(239, 239, 244, 255);
    // The gifts must be merged before the views are built, because initAllSubviews() takes its
    // labels and mPropCnt from mGifts.
    mixGift();
    initAllSubviews();
}

// Everything hangs under the scroll view, so removing the direct subviews clears the whole page.
// The merge starts again from the product and the offer, so repeated calls do not add up gifts
// twice.
void UIResultView::reload() {
    while (!subviews().empty()) subviews().back()->removeFromSuperview();
    mixGift();
    initAllSubviews();
}

void UIResultView::mixGift() {
    mGifts.clear();
    mSendCoin.reset();
    if (!mProduct) return;
    const std::shared_ptr<GameProductsModel> products = mRe ? mRe->Products : nullptr;
    const std::shared_ptr<Utpmpinfo> first = products ? products->firstChargeInfo : nullptr;
    const long long coins = VqIntValue(mProduct->coinCount.value_or(std::string()));
    // -1 stands for no first charge bonus, as distinct from a bonus of zero.
    long long bonus = -1;
    bool goods = false;
    // The offer counts only when the coins bought reach its threshold. goods can become true only
    // in here, so the code below may use first without a null test whenever goods is set.
    if (first && coins >= VqIntValue(first->Number)) {
        bonus = VqIntValue(PayGoodsResovle::bonusFor(first, first->Number));
        goods = !first->GoodsList.empty();
    }
    const std::string extra = mProduct->exCoinCount.value_or(std::string());
    // std::max keeps the -1 out of the sum: an extra of 20 without an offer stays 20, and with a
    // bonus of 10 it becomes 30. With neither, the result is -1 and no coin entry is made.
    const long long all = !extra.empty() && VqIntValue(extra) != 0 ? VqIntValue(extra) + std::max(bonus, 0LL) : bonus;
    if (all > 0) {
        mSendCoin = std::make_shared<MpGoodsInfo>();
        mSendCoin->GoodsNumber = std::to_string(all);
        mSendCoin->Name = products ? products->name.value_or(std::string()) : std::string();
    }
    const auto& presented = mProduct->gamePropertiesPresented;
    if (goods && !presented.empty()) {
        // A copy, because matched entries are erased from it while the product's own list must
        // stay as it is. An offer of A×2 and B×1 with product gifts A×3 and C×1 gives A×5, B×1,
        // C×1.
        std::vector<std::shared_ptr<MpGoodsInfo>> rest = presented;
        for (const auto& gift : first->GoodsList) {
            auto same = std::find_if(rest.begin(), rest.end(), [&](const std::shared_ptr<MpGoodsInfo>& g) {
                return g && gift && g->Name == gift->Name;
            });
            if (same == rest.end()) {
                mGifts.push_back(gift);
                continue;
            }
            // The sum goes into a new object, since both originals are shared with the offer and
            // the product and changing them would raise the count on the next merge.
            auto summed = std::make_shared<MpGoodsInfo>();
            summed->Name = gift->Name;
            summed->GoodsNumber = std::to_string(VqIntValue(gift->GoodsNumber) + VqIntValue((*same)->GoodsNumber));
            mGifts.push_back(summed);
            // Erasing the match leaves in rest only what the offer did not name, which is appended
            // after the loop.
            rest.erase(same);
        }
        mGifts.insert(mGifts.end(), rest.begin(), rest.end());
    } else if (goods) {
        mGifts = first->GoodsList;
    } else {
        mGifts = presented;
    }
    // Null entries pass through the merge unmatched and are dropped here, because
    // initAllSubviews() dereferences each gift it shows.
    mGifts.erase(std::remove(mGifts.begin(), mGifts.end(), nullptr), mGifts.end());
    // The bonus coins go first, so the limit of kMaxGifts cannot cut them off.
    if (mSendCoin) mGifts.insert(mGifts.begin(), mSendCoin);
}

ui::Size UIResultView::getPropLabelSize() const {
    const bool landscape = mOrientation == 3 || mOrientation == 4;
    return CommonUtility::isPad() || landscape ? ui::Size{120, 30} : ui::Size{80, 30};
}

void UIResultView::initAllSubviews() {
    const ui::Color grey = CommonUtility::getColorFromRed(102, 102, 102, 255);
    const ui::Color orange = CommonUtility::getColorFromRed(255, 119, 0, 255);
    mScroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, bounds().width, bounds().height});
    mScroll->tag = kTagScroll;
    addSubview(mScroll);
    auto image = std::make_shared<ui::ImageView>();
    image->tag = kTagImage;
    image->image = CommonUtility::imageNamed("vendpay_iconsuc");
    mScroll->addSubview(image);
    auto title = std::make_shared<ui::Label>();
    title->tag = kTagTitle;
    title->text = "支付成功";
    title->fontSize = 24.0f;
    title->textAlignment = ui::kAlignCenter;
    title->textColor = CommonUtility::getColorFromRed(85, 153, 0, 255);
    mScroll->addSubview(title);
    const std::string name = mProduct ? mProduct->name.value_or(std::string()) : std::string();
    const std::string count = mProduct ? mProduct->coinCount.value_or(std::string()) : std::string();
    auto summary = std::make_shared<ui::AttributedLabel>();
    summary->tag = kTagSummary;
    summary->setFont(14.0f);
    summary->setText("成功充值" + name + kVqTimes + count + "个");
    // Colour ranges are counted in characters, as the byte length of the Chinese text would be
    // larger. A name of two characters gives a lead of 6, and with a count of 100 the orange part
    // is the 4 characters from the times sign to the last digit.
    const size_t lead = VqCharCount("成功充值" + name);
    summary->setColor(grey, 0, lead);
    summary->setColor(orange, lead, 1 + VqCharCount(count));
    summary->sizeToFit();  // the same size a plain label of the text and font measures
    mScroll->addSubview(summary);
    auto back = std::make_shared<ui::Button>();
    back->tag = kTagReturn;
    back->setTitle("返回游戏", ui::kStateNormal);
    back->backgroundColor = CommonUtility::getColorFromRed(255, 120, 0, 255);
    back->cornerRadius = 2.0f;
    back->borderWidth = 1.0f;
    back->borderColor = CommonUtility::getColorFromRed(230, 90, 0, 255);
    back->addTarget(ui::kTouchUpInside, [this](ui::Button*) { returnToGame(); });
    mScroll->addSubview(back);
    auto again = std::make_shared<ui::Button>();
    again->tag = kTagBuyAgain;
    again->setTitle("继续购买", ui::kStateNormal);
    again->setTitleColor(ui::Color::Rgba(0, 0, 0, 1), ui::kStateNormal);
    again->backgroundColor = CommonUtility::getColorFromRed(239, 239, 239, 255);
    again->cornerRadius = 2.0f;
    again->borderWidth = 1.0f;
    again->borderColor = CommonUtility::getColorFromRed(212, 212, 212, 255);
    again->addTarget(ui::kTouchUpInside, [this](ui::Button*) { continueToBuy(); });
    mScroll->addSubview(again);

    // layoutSubviews() tests this same count before it looks up the heading, rules and gift
    // labels, so it must match the views created below.
    mPropCnt = uint32_t(std::min<size_t>(kMaxGifts, mGifts.size()));
    if (mPropCnt > 0) {
        auto heading = std::make_shared<ui::Label>();
        heading->tag = kTagGiftHeading;
        heading->text = "赠送";
        heading->fontSize = 12.0f;
        heading->textColor = grey;
        heading->sizeToFit();
        mScroll->addSubview(heading);
        for (int tag : {kTagLeftRule, kTagRightRule}) {
            auto rule = std::make_shared<ui::ImageView>();
            rule->tag = tag;
            rule->image = CommonUtility::imageNamed("vendpay_line");
            mScroll->addSubview(rule);
        }
    }
    const ui::Size box = getPropLabelSize();
    // The narrow 80 point box takes names of up to 4 characters, the 120 point one up to 6.
    const size_t longest = box.width == 80.0f ? 4 : 6;
    for (uint32_t i = 0; i < mPropCnt; ++i) {
        const MpGoodsInfo& gift = *mGifts[i];
        std::string shown = gift.Name;
        // With a limit of 4, a name of 4 characters stays whole, while ABCDEF becomes ABC followed
        // by three dots.
        if (VqCharCount(shown) > longest) shown = VqCharPrefix(shown, longest - 1) + "...";
        auto label = std::make_shared<UIDotBorderedAttributeLabel>(ui::Rect{0, 0, box.width, box.height});
        label->tag = kTagFirstGift + int32_t(i);
        label->setText(shown + kVqTimes + gift.GoodsNumber);
        // Counted after the shortening, so that the dots are grey like the name and orange starts
        // at the times sign.
        const size_t nameLength = VqCharCount(shown);
        label->setFont(12.0f, 0, label->attributedLabel()->length());
        label->setColor(grey, 0, nameLength);
        label->setColor(orange, nameLength, label->attributedLabel()->length() - nameLength);
        mScroll->addSubview(label);
    }
    layoutSubviews();
}

void UIResultView::layoutSubviews() {
    if (!mScroll) return;
    const float W = bounds().width;
    const float H = bounds().height;
    const float R = 10 * CommonUtility::getSizeRatio(mOrientation).height;
    const ui::Size S = getPropLabelSize();
    ui::View* root = mScroll.get();
    mScroll->setFrame(ui::Rect{0, 0, W, H});
    auto* image = static_cast<ui::ImageView*>(CommonUtility::getSubview(root, kTagImage));
    const ui::Size imageSize = VqTallyImageHelper::pointSize(image->image);
    image->setFrame(ui::Rect{W / 2 - imageSize.width / 2, 40, imageSize.width, imageSize.height});
    float bottom = 0.0f;
    Bottom(image, &bottom);
    ui::View* title = CommonUtility::getSubview(root, kTagTitle);
    title->setFrame(ui::Rect{0, bottom + 20, W, 24});
    Bottom(title, &bottom);
    ui::View* summary = CommonUtility::getSubview(root, kTagSummary);
    // Only the position changes here; the size is the one sizeToFit() gave when the label was
    // built.
    const ui::Rect s = summary->bounds();
    summary->setFrame(ui::Rect{(W - s.width) / 2, bottom + 20, s.width, s.height});
    float summaryBottom = 0.0f;
    Bottom(summary, &summaryBottom);
    ui::View* back = CommonUtility::getSubview(root, kTagReturn);
    ui::View* again = CommonUtility::getSubview(root, kTagBuyAgain);
    // The top of the button pair when it is pinned to the bottom: two buttons of 40, a gap of 10
    // and the margin R. With H = 480 and R = 10, Y is 380 and the second button ends at 470.
    const float Y = H - R - 80 - 10;
    if (mPropCnt > 0) {
        auto* heading = static_cast<ui::Label*>(CommonUtility::getSubview(root, kTagGiftHeading));
        const ui::Rect h{(W - heading->bounds().width) / 2, summaryBottom + 20, heading->bounds().width,
                         heading->bounds().height};
        heading->setFrame(h);
        // Each rule runs from a 20 point side margin to 5 points from the heading. With W = 320
        // and a heading of 24, that makes 123 points a side.
        const float ruleWidth = (W - 40 - h.width - 10) / 2;
        CommonUtility::getSubview(root, kTagLeftRule)->setFrame(ui::Rect{20, h.y + 6, ruleWidth, imageSize.height});
        CommonUtility::getSubview(root, kTagRightRule)
            ->setFrame(ui::Rect{W - 20 - ruleWidth, h.y + 6, ruleWidth, imageSize.height});
        const float firstRow = h.y + h.height + 10;
        float lastBottom = firstRow;
        if (mPropCnt > 2) {
            for (uint32_t i = 0; i < mPropCnt; ++i) {
                // Three columns spread over the width between the margins. With W = 320 and boxes
                // of 80 the gaps are 20 and the columns start at 20, 120 and 220; the fourth gift
                // begins a second row 40 points lower.
                const float x = 20 + ((W - 40 - 3 * S.width) / 2 + S.width) * float(i % 3);
                const float y = firstRow + (S.height + 10) * float(i / 3);
                CommonUtility::getSubview(root, kTagFirstGift + int32_t(i))
                    ->setFrame(ui::Rect{x, y, S.width, S.height});
                lastBottom = y + S.height;
            }
        } else {
            const float n = float(mPropCnt);
            const float g = (W - 40 - n * S.width) / n + 1;
            // Two boxes are centred as a group: with W = 320 and boxes of 80, g is 61 and they
            // start at 49.5 and 190.5, leaving 49.5 on either side.
            const float firstX = (W - g * (n - 1) - n * S.width) / 2;
            for (uint32_t i = 0; i < mPropCnt; ++i) {
                float x = firstX + float(i) * (g + S.width);
                if (mPropCnt == 1) x = h.x + h.width / 2 - S.width / 2;
                CommonUtility::getSubview(root, kTagFirstGift + int32_t(i))
                    ->setFrame(ui::Rect{x, firstRow, S.width, S.height});
            }
            // One or two gifts make a single row, so the first box gives the bottom for both.
            Bottom(CommonUtility::getSubview(root, kTagFirstGift), &lastBottom);
        }
        const float T = lastBottom + 24;
        back->setFrame(ui::Rect{20, T, W - 40, 40});
        again->setFrame(ui::Rect{20, T + 50, W - 40, 40});
        // The buttons follow the gifts when space is short, and move down to the bottom edge when
        // the page has room left. At H = 480 that happens for T below 350.
        if (T + 50 + 40 + 40 < H) {
            back->setFrame(ui::Rect{20, Y, W - 40, 40});
            again->setFrame(ui::Rect{20, Y + 50, W - 40, 40});
        }
        // For pinned buttons this comes to exactly H, so the page does not scroll; otherwise it
        // reaches R below the last button.
        mScroll->contentSize = ui::Size{W, again->frame().y + 40 + R};
        return;
    }
    // Pinned buttons would run into the summary on a low screen, so there they go 24 points below
    // it and the page scrolls, with 40 points left under the last button.
    if (Y <= summaryBottom) {
        back->setFrame(ui::Rect{20, summaryBottom + 24, W - 40, 40});
        again->setFrame(ui::Rect{20, summaryBottom + 24 + 50, W - 40, 40});
        mScroll->contentSize = ui::Size{W, again->frame().y + 40 + 40};
    } else {
        back->setFrame(ui::Rect{20, Y, W - 40, 40});
        again->setFrame(ui::Rect{20, Y + 50, W - 40, 40});
        mScroll->contentSize = ui::Size{W, H};
    }
}

// The page does not close itself; it only reports the tap, and without a delegate nothing happens.
void UIResultView::returnToGame() {
    if (delegate) delegate->onReturnToGame();
}

void UIResultView::continueToBuy() {
    if (delegate) delegate->onContinueToBuy();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
