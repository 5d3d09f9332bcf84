#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

class GameProductModel;
class MpGoodsInfo;
class PayGoodsResovle;

class UIResultViewDelegate {
public:
    virtual void onReturnToGame() = 0;
    virtual void onContinueToBuy() = 0;

protected:
    ~UIResultViewDelegate() = default;
};

// The native result panel: the success image and title, what was bought, the bonus currency and
// gifts in dashed boxes (at most 20), and the return and buy-again buttons, in a scroll view
// (tag 0).
class UIResultView : public ui::View {
public:
    static constexpr uint32_t kMaxGifts = 20;
    static constexpr int kTagScroll = 0;
    static constexpr int kTagImage = 1;
    static constexpr int kTagTitle = 2;
    static constexpr int kTagSummary = 3;
    static constexpr int kTagGiftHeading = 4;
    static constexpr int kTagLeftRule = 5;
    static constexpr int kTagRightRule = 6;
    static constexpr int kTagReturn = 7;
    static constexpr int kTagBuyAgain = 8;
    static constexpr int kTagFirstGift = 100;

    UIResultView(const ui::Rect& frame, const std::shared_ptr<PayGoodsResovle>& goodsResolve,
                 const std::shared_ptr<GameProductModel>& product, int orientation);

    // Works the gifts out again and rebuilds every subview.
    void reload();
    void layoutSubviews();
    void returnToGame();
    void continueToBuy();
    ui::Size getPropLabelSize() const;

    uint32_t propCnt() const { return mPropCnt; }
    const std::vector<std::shared_ptr<MpGoodsInfo>>& gifts() const { return mGifts; }
    const std::shared_ptr<MpGoodsInfo>& sendCoin() const { return mSendCoin; }
    void setProduct(const std::shared_ptr<GameProductModel>& product) { mProduct = product; }
    const std::shared_ptr<GameProductModel>& product() const { return mProduct; }
    void setRe(const std::shared_ptr<PayGoodsResovle>& re) { mRe = re; }
    const std::shared_ptr<PayGoodsResovle>& re() const { return mRe; }
    ui::ScrollView* scrollView() const { return mScroll.get(); }
    UIResultViewDelegate* delegate = nullptr;  // not owned: the controller

private:
    void mixGift();
    void initAllSubviews();

    uint32_t mPropCnt = 0;
    int mOrientation;
    std::shared_ptr<GameProductModel> mProduct;
    std::shared_ptr<PayGoodsResovle> mRe;
    std::vector<std::shared_ptr<MpGoodsInfo>> mGifts;
    std::shared_ptr<MpGoodsInfo> mSendCoin;
    std::shared_ptr<ui::ScrollView> mScroll;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
