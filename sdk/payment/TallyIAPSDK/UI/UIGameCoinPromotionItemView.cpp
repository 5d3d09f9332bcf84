#include "UIGameCoinPromotionItemView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CommonUtility.h"
#include "Picture.h"
#include "UIAttributedLabel.h"
#include "UICornerTextView.h"
#include "VqTallyImageHelper.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

const char* const kYuanSign = "\xEF\xBF\xA5";  // ￥

}  // namespace

UIGameCoinPromotionItemView::UIGameCoinPromotionItemView(const std::shared_ptr<Picture>& coinImg, int orientation)
    : UIListItemView(ui::Rect()), mCoinImg(coinImg), mOrientation(orientation) {
    backgroundColor = CommonUtility::getColorFromRed(255, 255, 255, 255);
    if (landscape()) {
        const float r = CommonUtility::getSizeRatio(orientation).width;
        if (r >= 1.4f) {
            mPropNameLenToDivide = 11;
            mPropNameLenAfterDivide = 9;
        } else if (r >= 1.2f) {
            mPropNameLenToDivide = 9;
            mPropNameLenAfterDivide = 7;
        } else if (r >= 1.1f) {
            mPropNameLenToDivide = 7;
            mPropNameLenAfterDivide = 5;
        }
    }
    auto coin = std::make_shared<ui::ImageView>();
    coin->tag = kTagCoinImage;
    coin->image = coinImg;
    coin->backgroundColor = backgroundColor;
    addSubview(coin);
    auto giftIcon = std::make_shared<ui::ImageView>();
    giftIcon->tag = kTagGiftIcon;
    giftIcon->image = CommonUtility::imageNamed("vendpay_iconsend");
    giftIcon->setHidden(true);
    addSubview(giftIcon);
    auto count = std::make_shared<ui::Label>();
    count->tag = kTagCount;
    count->fontSize = 24.0f;
    addSubview(count);
    auto bonus = std::make_shared<ui::Label>();
    bonus->tag = kTagBonus;
    bonus->fontSize = 16.0f;
    bonus->textColor = CommonUtility::getColorFromRed(0, 0, 0, 255);
    addSubview(bonus);
    if (landscape()) {
        mRibbon = UICornerTextView::cornerTextView();
        mRibbon->tag = kTagBadge;
        mRibbon->label()->fontSize = 10.0f;
        mRibbon->label()->textColor = CommonUtility::getColorFromRed(255, 255, 255, 255);
        mRibbon->setHidden(true);
        addSubview(mRibbon);
    } else {
        auto box = std::make_shared<ui::View>();
        box->tag = kTagBadgeBox;
        box->backgroundColor = CommonUtility::getColorFromRed(255, 119, 0, 255);
        box->cornerRadius = 8.0f;
        box->setHidden(true);
        auto badge = std::make_shared<ui::Label>();
        badge->tag = kTagBadge;
        badge->fontSize = 12.0f;
        badge->textColor = CommonUtility::getColorFromRed(255, 255, 255, 255);
        box->addSubview(badge);
        addSubview(box);
    }
    for (int i = 0; i < kGiftLabels; ++i) {
        auto gift = std::make_shared<ui::Label>();
        gift->tag = kTagFirstGift + i;
        gift->fontSize = 12.0f;
        gift->textColor = CommonUtility::getColorFromRed(128, 128, 128, 255);
        gift->setHidden(true);
        gift->numberOfLines = landscape() ? 1 : 0;
        addSubview(gift);
        mPropLabels.push_back(gift.get());
    }
    auto priceBox = std::make_shared<ui::View>();
    priceBox->tag = kTagPriceBox;
    priceBox->backgroundColor = CommonUtility::getColorFromRed(255, 119, 0, 255);
    mPrice = std::make_shared<ui::AttributedLabel>();
    mPrice->tag = kTagPrice;
    mPrice->textAlignment = ui::kAlignCenter;
    priceBox->addSubview(mPrice);
    addSubview(priceBox);
    // One, two or three quick taps are one touch.
    std::shared_ptr<ui::TapGestureRecognizer> taps[3];
    for (uint32_t i = 0; i < 3; ++i) {
        taps[i] = std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { onTapped(); });
        taps[i]->numberOfTapsRequired = i + 1;
        addGestureRecognizer(taps[i]);
    }
    taps[0]->requireGestureRecognizerToFail(taps[1]);
    taps[0]->requireGestureRecognizerToFail(taps[2]);
}

bool UIGameCoinPromotionItemView::landscape() const { return mOrientation == 3 || mOrientation == 4; }

ui::Label* UIGameCoinPromotionItemView::labelWithTag(int tag) const {
    return static_cast<ui::Label*>(CommonUtility::getSubview(const_cast<UIGameCoinPromotionItemView*>(this), tag));
}

ui::View* UIGameCoinPromotionItemView::badgeBox() const {
    return CommonUtility::getSubview(const_cast<UIGameCoinPromotionItemView*>(this), kTagBadgeBox);
}

void UIGameCoinPromotionItemView::setCoinCount(const VqText& coinCount, const VqText& extraCoinCount) {
    ui::Label* count = labelWithTag(kTagCount);
    count->text = coinCount.value_or(std::string());
    count->sizeToFit();
    ui::Label* bonus = labelWithTag(kTagBonus);
    const std::string extra = extraCoinCount.value_or(std::string());
    bonus->text = extra.empty() || extra == "0" ? std::string() : "+" + extra;
    bonus->sizeToFit();
}

void UIGameCoinPromotionItemView::setRealCurrencyPrice(const VqText& price) {
    std::string text;
    if (price && !price->empty()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s%.02f", kYuanSign, std::strtod(price->c_str(), nullptr) / 100.0);
        text = buffer;
    }
    mPrice->setText(text);
    mPrice->setTextColor(CommonUtility::getColorFromRed(255, 255, 255, 255));
    // The yuan and the whole amount larger than the two decimals.
    const std::string::size_type point = text.find('.');
    const size_t head = point == std::string::npos ? VqCharCount(text) : VqCharCount(text.substr(0, point + 1));
    mPrice->setFont(16.0f, 0, head);
    mPrice->setFont(12.0f, head, mPrice->length() - head);
    mPrice->sizeToFit();
}

void UIGameCoinPromotionItemView::setSendExt(const VqText& sendExt) {
    const std::string text = sendExt.value_or(std::string());
    ui::Label* bonus = labelWithTag(kTagBonus);
    const ui::Color orange = CommonUtility::getColorFromRed(255, 119, 0, 255);
    const ui::Color black = CommonUtility::getColorFromRed(0, 0, 0, 255);
    if (landscape()) {
        mRibbon->label()->text = text;
        mRibbon->setHidden(text.empty());
        if (!text.empty()) {
            mRibbon->label()->sizeToFit();
            mRibbon->layoutSubviews();
        }
    } else {
        ui::View* box = badgeBox();
        auto* badge = static_cast<ui::Label*>(CommonUtility::getSubview(box, kTagBadge));
        badge->text = text;
        badge->sizeToFit();
        box->setHidden(text.empty());
    }
    bonus->textColor = text.empty() ? black : orange;
    layoutSubviews();
}

bool UIGameCoinPromotionItemView::dividePropertyString(const std::string& text, std::string* shortened) const {
    if (text.empty()) return false;
    const std::string::size_type times = text.find(kVqTimes);
    if (times == std::string::npos) {
        *shortened = text;
        return true;
    }
    const std::string name = text.substr(0, times);
    const std::string rest = text.substr(times);
    if (name.empty()) {
        *shortened = rest;
    } else if (VqCharCount(name) < mPropNameLenToDivide) {
        *shortened = text;
    } else {
        *shortened = VqCharPrefix(name, mPropNameLenAfterDivide) + "..." + rest;
    }
    return true;
}

void UIGameCoinPromotionItemView::setGameProperty(const std::vector<std::string>* gifts) {
    mGamePropStrings = gifts ? *gifts : std::vector<std::string>();
    auto* icon = static_cast<ui::ImageView*>(CommonUtility::getSubview(this, kTagGiftIcon));
    for (ui::Label* label : mPropLabels) {
        label->text.clear();
        label->setHidden(true);
    }
    if (!mGamePropStrings.empty()) {
        mMaxPropLabelWidth = 0.0f;
        icon->setHidden(false);
        if (landscape()) {
            for (size_t i = 0; i < mGamePropStrings.size() && i < mPropLabels.size(); ++i) {
                ui::Label* label = mPropLabels[i];
                std::string shortened;
                label->text = dividePropertyString(mGamePropStrings[i], &shortened) ? shortened : std::string();
                label->setHidden(false);
                label->sizeToFit();
                mMaxPropLabelWidth = std::max(mMaxPropLabelWidth, label->bounds().width);
            }
            mExpand = true;
        } else {
            std::string joined;
            for (size_t i = 0; i < mGamePropStrings.size(); ++i) {
                if (mGamePropStrings[i].empty()) continue;
                joined += mGamePropStrings[i];
                if (i + 1 < mGamePropStrings.size()) joined += kVqFullComma;
            }
            mPropLabels[0]->text = joined;
            mPropLabels[0]->setHidden(false);
        }
    } else {
        icon->setHidden(true);
        mExpand = false;
    }
    const ui::Size size = calcViewSize();
    const ui::Rect f = frame();
    if (size.width != f.width || size.height != f.height) {
        setFrame(ui::Rect{f.x, f.y, size.width, size.height});
        layoutSubviews();
        if (delegate) delegate->onItemViewSizeChanged(this);
    }
}

bool UIGameCoinPromotionItemView::hasPromotion() const {
    return !labelWithTag(kTagBonus)->text.empty() || !mPropLabels[0]->text.empty();
}

ui::Size UIGameCoinPromotionItemView::calcViewSize() {
    const float W = bounds().width;
    if (landscape()) return ui::Size{mFixedWidth ? W : hasPromotion() ? 102.5f : 80.0f, 200.0f};
    ui::Label* gifts = mPropLabels[0];
    if (gifts->text.empty()) return ui::Size{W, 50.0f};
    auto* icon = static_cast<ui::ImageView*>(CommonUtility::getSubview(this, kTagGiftIcon));
    const float iconWidth = VqTallyImageHelper::pointSize(icon->image).width;
    const ui::Size text =
        CommonUtility::sizeWithText(gifts->text, gifts->fontSize, ui::Size{W - 18 - 32 - 80 - iconWidth, 54.0f}, 0);
    return ui::Size{W, text.height + 36.0f};
}

void UIGameCoinPromotionItemView::setFixedWidth(float width) {
    mFixedWidth = true;
    const ui::Rect f = frame();
    setFrame(ui::Rect{f.x, f.y, width, f.height});
    setFrame(ui::Rect{f.x, f.y, width, calcViewSize().height});
    layoutSubviews();
}

void UIGameCoinPromotionItemView::setExpand(bool expand) {
    if (!landscape() || mExpand == expand) return;
    mExpand = expand;
    layoutSubviews();
}

bool UIGameCoinPromotionItemView::getExpand() const { return landscape() && mExpand; }

void UIGameCoinPromotionItemView::setOrientation(int orientation) {
    if (orientation == mOrientation) return;
    mOrientation = orientation;
    layoutSubviews();
}

void UIGameCoinPromotionItemView::onTapped() {
    if (delegate) delegate->onItemViewTapped(this);
}

void UIGameCoinPromotionItemView::layoutSubviews() {
    const float W = bounds().width;
    const float H = bounds().height;
    ui::View* coin = CommonUtility::getSubview(this, kTagCoinImage);
    auto* icon = static_cast<ui::ImageView*>(CommonUtility::getSubview(this, kTagGiftIcon));
    ui::Label* count = labelWithTag(kTagCount);
    ui::Label* bonus = labelWithTag(kTagBonus);
    ui::View* priceBox = CommonUtility::getSubview(this, kTagPriceBox);
    const bool gifts = !icon->isHidden();
    const ui::Size iconSize = VqTallyImageHelper::pointSize(icon->image);
    const float iconW = iconSize.width, iconH = iconSize.height;
    const float cw = count->bounds().width, bw = bonus->bounds().width, bh = bonus->bounds().height;
    if (landscape()) {
        coin->setFrame(ui::Rect{(W - 32) / 2, gifts ? 15.0f : (H - 45) / 2 - 32, 32, 32});
        const float coinBottom = coin->frame().y + 32;
        const ui::Rect c{(W - cw - bw) / 2, coinBottom + (gifts ? 6.0f : 12.0f), cw, 24};
        count->setFrame(c);
        bonus->setFrame(ui::Rect{c.x + c.width, c.y + c.height - bh, bw, bh});
        const ui::Rect i{std::max(6.0f, W / 2 - mMaxPropLabelWidth / 2 - iconW / 2), c.y + c.height + 6, iconW, iconH};
        icon->setFrame(i);
        for (size_t k = 0; k < mPropLabels.size(); ++k) {
            mPropLabels[k]->setFrame(
                ui::Rect{i.x + i.width, i.y + i.height / 2 - 6 + 12.0f * float(k), (W - 12) - iconW, 12});
        }
        if (mRibbon) mRibbon->setFrame(ui::Rect{W - 45, 0, 45, 45});
        if (mRibbon) mRibbon->layoutSubviews();
        priceBox->setFrame(ui::Rect{0, H - 45, W, 45});
    } else {
        coin->setFrame(ui::Rect{6, (H - 32) / 2, 32, 32});
        const ui::Rect c{6 + 32 + 6, gifts ? 6.0f : (H - 24) / 2, cw, 24};
        count->setFrame(c);
        bonus->setFrame(ui::Rect{c.x + c.width, c.y + (c.height - bh) / 2, bw, bh});
        const ui::Rect i{c.x, c.y + c.height, iconW, iconH};
        icon->setFrame(i);
        mPropLabels[0]->setFrame(ui::Rect{i.x + i.width, i.y + 1, W - 130 - iconW, H - 12 - c.height});
        ui::View* box = badgeBox();
        auto* badge = static_cast<ui::Label*>(CommonUtility::getSubview(box, kTagBadge));
        const ui::Rect b = bonus->frame();
        const float lh = badge->bounds().height;
        const float boxW = std::min(W - b.x - b.width - 80 - 12, badge->bounds().width + 16);
        box->setFrame(ui::Rect{b.x + b.width + 6, c.y + (c.height - lh) / 2, boxW, lh});
        badge->setFrame(ui::Rect{8, 0, boxW - 16, lh});
        priceBox->setFrame(ui::Rect{W - 80, 0, 80, H});
    }
    const ui::Rect pb = priceBox->bounds();
    const float pw = std::min(mPrice->bounds().width, pb.width);
    const float ph = std::min(mPrice->bounds().height, pb.height);
    mPrice->setFrame(ui::Rect{(pb.width - pw) / 2, (pb.height - ph) / 2, pw, ph});
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
