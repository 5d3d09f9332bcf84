#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIListView.h"
#include "VqGlobalInfoManager.h"

class Picture;

namespace ui {
class AttributedLabel;
}

namespace Corvane {
namespace Tally {
namespace IAP {

class UICornerTextView;

// One product of the native mall: a vertical card in landscape, a horizontal row in portrait, with
// the coin image, count and bonus, the price in yuan, a badge and up to five gifts. One, two or
// three quick taps count as one touch.
class UIGameCoinPromotionItemView : public UIListItemView {
public:
    static constexpr int kTagCoinImage = 1;
    static constexpr int kTagGiftIcon = 2;
    static constexpr int kTagCount = 3;
    static constexpr int kTagBonus = 4;
    static constexpr int kTagPrice = 5;
    static constexpr int kTagPriceBox = 6;
    static constexpr int kTagBadge = 7;     // the ribbon in landscape, the badge label in portrait
    static constexpr int kTagBadgeBox = 8;  // portrait
    static constexpr int kTagFirstGift = 100;
    static constexpr int kGiftLabels = 5;

    UIGameCoinPromotionItemView(const std::shared_ptr<Picture>& coinImg, int orientation);

    void setCoinCount(const VqText& coinCount, const VqText& extraCoinCount);
    // The price in fen.
    void setRealCurrencyPrice(const VqText& price);
    void setSendExt(const VqText& sendExt);
    // Gift texts ("name×number"); null or empty hides the gifts.
    void setGameProperty(const std::vector<std::string>* gifts);
    void setFixedWidth(float width) override;
    ui::Size calcViewSize() override;
    void setExpand(bool expand) override;
    bool getExpand() const override;
    bool hasPromotion() const override;
    void setOrientation(int orientation);
    void layoutSubviews();
    // "name×n" shortened by the item's name lengths; an empty text gives nothing (false).
    bool dividePropertyString(const std::string& text, std::string* shortened) const;

    const std::shared_ptr<Picture>& coinImg() const { return mCoinImg; }
    const std::vector<std::string>& gamePropStrings() const { return mGamePropStrings; }
    uint32_t propNameLenToDivide() const { return mPropNameLenToDivide; }
    uint32_t propNameLenAfterDivide() const { return mPropNameLenAfterDivide; }
    float maxPropLabelWidth() const { return mMaxPropLabelWidth; }

    // The handler of the tap recognisers.
    void onTapped();

private:
    bool landscape() const;
    ui::Label* labelWithTag(int tag) const;
    ui::View* badgeBox() const;

    std::shared_ptr<Picture> mCoinImg;
    int mOrientation;
    bool mExpand = false;
    bool mFixedWidth = false;
    float mMaxPropLabelWidth = 0.0f;
    uint32_t mPropNameLenToDivide = 5;
    uint32_t mPropNameLenAfterDivide = 3;
    std::vector<std::string> mGamePropStrings;
    std::vector<ui::Label*> mPropLabels;
    std::shared_ptr<UICornerTextView> mRibbon;
    std::shared_ptr<ui::AttributedLabel> mPrice;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
