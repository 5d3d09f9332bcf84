/*
 * Runs the whole purchase screen: it is presented over the game, holds the mall and result pages
 * as child controllers and slides between them. getViewController makes a child on first use and
 * finds it again by its view's tag, while mCurrentType names the one taken as showing. showMall
 * opens or closes the screen, setPaySucceded leads to the result, and showRepayUI leads back to
 * the mall. Native children slide at once; web pages load out of sight and slide when
 * onPageLoadSucess arrives. Events from the children change this state first and then reach the
 * delegate.
 */
#include "UITotalViewController.h"

#include <algorithm>

#include "CommonUtility.h"
#include "GameProductModel.h"
#include "HttpClientHelper.h"
#include "PayMallCommands.h"
#include "PayTool.h"
#include "Picture.h"
#include "RequestInfo.h"
#include "UIProgressHud.h"
#include "UITallyLoadingView.h"
#include "VqTallyImageHelper.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<UITotalViewController> UITotalViewController::totalControllerWithGameCoinIcon(
    const std::shared_ptr<Picture>& icon, const std::string& productName) {
    return std::make_shared<UITotalViewController>(icon, productName);
}

UITotalViewController::UITotalViewController(const std::shared_ptr<Picture>& icon, const std::string& productName)
    : mHud(std::make_shared<ui::ProgressHud>()),
      mLoadingView(UITallyLoadingView::tallyLoadingView()),
      mInfoImageView(std::make_shared<ui::ImageView>()),
      mIcon(icon),
      mProductName(productName),
      mAlive(std::make_shared<bool>(true)) {
    mInfoImageView->image = CommonUtility::imageNamed("vendpay_iconhint");
    // The hint picture may be missing; the image view then keeps its default frame.
    if (mInfoImageView->image) {
        const ui::Size size = VqTallyImageHelper::pointSize(*mInfoImageView->image);
        mInfoImageView->setFrame(ui::Rect{0, 0, size.width, size.height});
    }
    // Hiding takes the HUD out of the view tree, which is why the code that shows it checks
    // superview() and adds it again.
    mHud->removeFromSuperViewOnHide = true;
    mHud->margin = 10.0f;
}

UITotalViewController::~UITotalViewController() {
    // The observers capture a raw this, so they must be gone before the object is.
    // viewDidDisappear may already have removed them and set the ids to 0.
    NamedNotificationCenter::defaultCenter()->removeObserver(mResignObserver);
    NamedNotificationCenter::defaultCenter()->removeObserver(mActiveObserver);
}

std::shared_ptr<ui::View> UITotalViewController::loadView() {
    std::shared_ptr<ui::View> view = ui::ViewController::loadView();
    view->userInteractionEnabled = true;
    // Taken once at load: later rotations don't change mInitialOrientation, which fixes the
    // allowed orientation and is given to the children when they are made.
    mInitialOrientation = mLastOrientation = CommonUtility::statusBarOrientation();
    return view;
}

void UITotalViewController::viewDidLoad() {
    view()->addSubview(mHud);
    CommonUtility::setTransparentBackground(this, 0.5f, mInitialOrientation);
}

uint32_t UITotalViewController::supportedInterfaceOrientations() const {
    // The mask has the bit of the orientation's number, so 4 gives 16; a value outside 1 to 4
    // falls back to portrait.
    return mInitialOrientation >= 1 && mInitialOrientation <= 4 ? 1u << mInitialOrientation : 1u << 1;
}

bool UITotalViewController::shouldAutorotateToInterfaceOrientation(int orientation) const {
    return orientation == mInitialOrientation;
}

ui::Rect UITotalViewController::getFrame() const {
    // The screen's bounds follow the orientation on the systems this runs as: no swap.
    const ui::Size screen = CommonUtility::screenBounds();
    return ui::Rect{0, 0, screen.width, screen.height};
}

int UITotalViewController::StatusBarOrientation() { return CommonUtility::statusBarOrientation(); }

std::shared_ptr<GameProductModel> UITotalViewController::ProductAt(int32_t index) const {
    // A negative index means that no product was chosen. Null also stands for a missing list and
    // an index past its end, so callers must check the result.
    if (index < 0 || !mGoodsResolve || !mGoodsResolve->Products) return nullptr;
    const auto& products = mGoodsResolve->Products->products;
    return size_t(index) < products.size() ? products[size_t(index)] : nullptr;
}

void UITotalViewController::setGoodsResolve(const std::shared_ptr<PayGoodsResovle>& goodsResolve) {
    if (goodsResolve == mGoodsResolve) return;
    mGoodsResolve = goodsResolve;
    if (goodsResolve && goodsResolve->Products) {
        // The name and promotion text are written into the shared resolve itself, so its other
        // holders see them too.
        goodsResolve->Products->name = mProductName;
        if (goodsResolve->Products->firstChargeInfo) {
            goodsResolve->Products->promotionMessage =
                constructFirstChargePromotionString(goodsResolve->Products->firstChargeInfo, mProductName);
        }
    }
    // Only the native mall takes the new data directly. It is updated if it exists but not created
    // for this; the cast relies on getViewController giving that tag to that class alone.
    if (!VqGlobalInfoManager::singleton()->Mall_url.value_or(std::string()).empty()) return;
    for (const auto& child : mChildren) {
        if (child->view()->tag != kNativeMall) continue;
        std::static_pointer_cast<GameCoinPromotionViewController>(child)->setGoodsResolve(goodsResolve);
    }
}

std::string UITotalViewController::constructFirstChargePromotionString(const std::shared_ptr<Utpmpinfo>& info,
                                                                       const std::string& productName) {
    if (!info) return std::string();
    // With a Number of 100, a bonus of 10 and the name "coin" the text is
    // "首次充值满100coin，额外赠送10coin"; gifts follow after a "+". A threshold below 1 selects the wording
    // for a first purchase of whatever amount.
    const long long threshold = VqIntValue(info->Number);
    const std::string bonus = PayGoodsResovle::bonusFor(info, info->Number);
    const bool hasBonus = VqIntValue(bonus) >= 1;
    // With neither a bonus nor gifts there is nothing to promise, so no text is made.
    if (!hasBonus && info->GoodsList.empty()) return std::string();
    std::string text = threshold >= 1 ? "首次充值满" + std::to_string(threshold) + productName + "，额外赠送"
                                      : "首次充值任意数额" + productName + "，额外赠送";
    if (hasBonus) {
        text += bonus + productName;
        if (!info->GoodsList.empty()) text += "+";
    }
    for (size_t i = 0; i < info->GoodsList.size(); ++i) {
        const auto& gift = info->GoodsList[i];
        if (i > 0) text += kVqFullComma;
        if (gift) text += gift->Name + kVqTimes + gift->GoodsNumber;
    }
    return text;
}

void UITotalViewController::presentViewController(std::function<void()> completion) {
    // Kept because dismiss has to go through the same controller. Without a parent nothing is
    // presented and completion is not called.
    mTop = VqGlobalInfoManager::singleton()->parentVc;
    if (!mTop) {
        PayTool::singleton()->AppleLog("VqTally Log:parent view controller null");
        return;
    }
    std::weak_ptr<bool> alive = mAlive;
    // Works only while a shared_ptr owns this object, as the factory function arranges.
    auto self = std::static_pointer_cast<UITotalViewController>(shared_from_this());
    mTop->presentViewController(self, true, [this, alive, completion]() {
        if (!alive.lock()) return;
        // Runs once the presentation is over: the HUD comes first, then the delegate, then the
        // caller's completion.
        showWaitingHud(true, "正在进入安全支付环境", std::string());
        if (delegate) delegate->onUITotalViewWillOpened();
        if (completion) completion();
    });
}

std::shared_ptr<ui::ViewController> UITotalViewController::getViewController(int32_t type) {
    // One child per type is kept for the life of this controller, even after it is detached, so a
    // returning page is the same object with its earlier state.
    for (const auto& child : mChildren) {
        if (child->view()->tag == type) return child;
    }
    std::shared_ptr<ui::ViewController> made;
    if (type == kNativeMall) {
        auto mall =
            GameCoinPromotionViewController::gameCoinPromotionControllerWithOrientation(mInitialOrientation, mIcon);
        mall->delegate = this;
        mall->setGoodsResolve(mGoodsResolve);
        made = mall;
    } else if (type == kNativeResult) {
        // The product is null when none has been chosen; setPaySucceded sets it again, since a
        // cached child would still hold that of an earlier purchase.
        auto result = UIResultViewController::resultViewControllerWithGoodsResolve(
            mGoodsResolve, ProductAt(mCurrentProductModelIndexToPay), mInitialOrientation);
        result->delegate = this;
        made = result;
    } else if (type == kH5Mall || type == kH5Result) {
        auto page = UIH5ViewController::h5ViewControllerWithOrientation(mInitialOrientation);
        page->delegate = this;
        page->setPage(type == kH5Mall ? "list" : "result");
        // Must precede the view() call below: loading the view reads the padding, which depends on
        // this flag.
        page->setUseScreenSizeRatio(type == kH5Mall);
        made = page;
    } else {
        return nullptr;
    }
    // The tag is the key for getViewController and CurrentChild. The child is not attached here;
    // that is left to the callers.
    made->view()->tag = type;
    mChildren.push_back(made);
    return made;
}

ui::ViewController* UITotalViewController::CurrentChild() {
    if (mCurrentType == kNone) return nullptr;
    for (const auto& child : mChildren) {
        if (child->view()->tag == mCurrentType) return child.get();
    }
    return nullptr;
}

void UITotalViewController::SetChildTouches(bool enabled) {
    // Touches are blocked when a payment starts and allowed again by showMessageHud,
    // setPaySucceded or a newly opened mall.
    if (ui::ViewController* child = CurrentChild()) child->view()->userInteractionEnabled = enabled;
}

void UITotalViewController::Attach(const std::shared_ptr<ui::ViewController>& child) {
    // Can be called repeatedly: a child that already belongs here is not added twice.
    if (child && child->parentViewController() != this) addChildViewController(child);
}

void UITotalViewController::Detach(ui::ViewController* child) {
    if (!child) return;
    // The child leaves the screen and the controller tree but stays in mChildren for later use.
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
}

void UITotalViewController::LoadH5(int32_t type, const std::string& path) {
    // The cast holds for the two web types only. The page is created here if it doesn't exist yet.
    auto page = std::static_pointer_cast<UIH5ViewController>(getViewController(type));
    page->loadScheme("https", PayTool::singleton()->getH5Host(), path);
}

void UITotalViewController::showMall(bool show) {
    // A call for the state already in place does nothing, except after a repay request: then the
    // mall is asked for while the result is showing, and the way back starts here.
    if (show == mShow) {
        if (mIsRepaying) showRepayUI();
        return;
    }
    if (!show) {
        mShow = false;
        dismiss(nullptr);
        return;
    }
    mShow = true;
    SetChildTouches(true);
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    const bool landscape = Landscape(mInitialOrientation);
    const std::string mallUrl = global->Mall_url.value_or(std::string());
    std::string path;
    // A product id together with otherPath selects the channel page, even when Mall_url is set.
    // Otherwise an empty Mall_url means the native mall, and a filled one the web list.
    if (!global->productID.value_or(std::string()).empty() && !global->otherPath.value_or(std::string()).empty()) {
        path = PayTool::singleton()->getH5ChannelPagePath(
            std::string(), mInfo && mInfo->IsDepositGameCoin, *global->productID,
            mInfo ? mInfo->Payitem.value_or(std::string()) : std::string(),
            mInfo ? mInfo->VarItem.value_or(std::string()) : std::string(), landscape);
    } else if (mallUrl.empty()) {
        std::shared_ptr<ui::ViewController> mall = getViewController(kNativeMall);
        Attach(mall);
        view()->addSubview(mall->view());
        mall->view()->setFrame(getFrame());
        std::static_pointer_cast<GameCoinPromotionViewController>(mall)->setGoodsResolve(mGoodsResolve);
        mCurrentType = kNativeMall;
        // Comes after the resolve has been handed over, so the list is drawn from the new data.
        std::static_pointer_cast<GameCoinPromotionViewController>(mall)->update();
        return;
    } else {
        path = PayTool::singleton()->getH5ListPagePath(
            mallUrl, mGoodsResolve && mGoodsResolve->Products ? mGoodsResolve->Products->name.value_or("") : "",
            mGoodsResolve && mGoodsResolve->Info && mGoodsResolve->Info->IsDepositGameCoin,
            mGoodsResolve ? mGoodsResolve->Mpjson.value_or("") : "",
            mGoodsResolve ? mGoodsResolve->ProductListJson.value_or("") : "", landscape);
    }
    std::shared_ptr<ui::ViewController> page = getViewController(kH5Mall);
    view()->addSubview(page->view());
    Attach(page);
    page->view()->setFrame(getFrame());
    // Set before the page has loaded: the mall is first in place, so its own load must not be
    // taken for a page that has to slide in.
    mCurrentType = kH5Mall;
    LoadH5(kH5Mall, path);
}

void UITotalViewController::setPaySucceded() {
    // A repeated success message is ignored while a result is up or on its way.
    if (mResultShow) return;
    SetChildTouches(true);
    mIsPaying = false;
    // Without a chosen product there is no result to show, but touches and the paying flag have
    // been reset by now.
    if (mCurrentProductModelIndexToPay < 0) return;
    mResultShow = true;
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    const std::string resultUrl = global->Result_url.value_or(std::string());
    std::shared_ptr<GameProductModel> product = ProductAt(mCurrentProductModelIndexToPay);
    if (!resultUrl.empty()) {
        if (!product) return;
        showWaitingHud(true, "努力加载中...", std::string());
        // mGoodsResolve and its Products can be used unchecked here, because ProductAt returned a
        // product and that needs both.
        const std::string path = PayTool::singleton()->getH5ResultPagePath(
            resultUrl, mGoodsResolve->Products->name.value_or(""),
            mGoodsResolve->Info && mGoodsResolve->Info->IsDepositGameCoin, mGoodsResolve->Mpjson.value_or(""),
            mGoodsResolve->ProductListJson.value_or(""), product->productId.value_or(""),
            product->coinCount.value_or(""), Landscape(StatusBarOrientation()));
        // Attached without adding its view: the page loads out of sight and onPageLoadSucess
        // slides it in, after which it counts as current.
        Attach(getViewController(kH5Result));
        LoadH5(kH5Result, path);
        return;
    }
    auto result = std::static_pointer_cast<UIResultViewController>(getViewController(kNativeResult));
    Attach(result);
    // The child may date from an earlier purchase, so both values are set again. setProduct skips
    // an unchanged pointer, hence the explicit reload.
    result->setRe(mGoodsResolve);
    result->setProduct(product);
    result->reload();
    const float width = view()->bounds().width;
    const ui::Rect frame = getFrame();
    // Parked just off the right edge: with a width of 400 it starts at x = 400 and slides to 0.
    result->view()->setFrame(ui::Rect{width, frame.y, width, frame.height});
    std::shared_ptr<ui::ViewController> outgoing;
    // CurrentChild gives a raw pointer; the loop finds the owning one, so that the animation
    // callbacks keep the child alive.
    for (const auto& child : mChildren) {
        if (child.get() == CurrentChild()) outgoing = child;
    }
    std::weak_ptr<bool> alive = mAlive;
    // Shared by the animated and the direct path, so both leave the same state. It disregards the
    // finished flag: a cut-short slide still ends on the result.
    auto finish = [this, alive, result, outgoing](bool) {
        if (!alive.lock()) return;
        Detach(outgoing.get());
        result->didMoveToParentViewController(this);
        mCurrentType = kNativeResult;
        HttpClientHelper::reportOneRequest("sdk.iap.resultpage.native.loadsucess", VqText(), VqText());
    };
    if (!outgoing || outgoing == result || !outgoing->view()->superview()) {
        // Nothing shown to slide from: the result simply appears.
        view()->addSubview(result->view());
        result->view()->setFrame(getFrame());
        finish(true);
        return;
    }
    // UIKit's containment order: the old child is told it is leaving before the transition, and
    // the new one that it has arrived after it.
    outgoing->willMoveToParentViewController(nullptr);
    transitionFromViewController(
        outgoing, result, kSlideSeconds, kAnimationCurveEaseIn,
        [this, result, outgoing]() { animateInController(result.get(), outgoing.get(), true); }, finish);
}

void UITotalViewController::showRepayUI() {
    // Cleared first, so one request leads to one return even when the check below ends it.
    mIsRepaying = false;
    if (mCurrentType != kNativeResult && mCurrentType != kH5Result) return;
    const std::string mallUrl = VqGlobalInfoManager::singleton()->Mall_url.value_or(std::string());
    if (!mallUrl.empty()) {
        // Only starts the load. mCurrentType still names a result, so onPageLoadSucess then brings
        // the mall in from the left.
        LoadH5(
            kH5Mall,
            PayTool::singleton()->getH5ListPagePath(
                mallUrl, mGoodsResolve && mGoodsResolve->Products ? mGoodsResolve->Products->name.value_or("") : "",
                mGoodsResolve && mGoodsResolve->Info && mGoodsResolve->Info->IsDepositGameCoin,
                mGoodsResolve ? mGoodsResolve->Mpjson.value_or("") : "",
                mGoodsResolve ? mGoodsResolve->ProductListJson.value_or("") : "", Landscape(StatusBarOrientation())));
        return;
    }
    auto mall = std::static_pointer_cast<GameCoinPromotionViewController>(getViewController(kNativeMall));
    const float width = view()->bounds().width;
    const ui::Rect frame = getFrame();
    // The mirror of setPaySucceded: a width of 400 puts the mall at x = -400, and the result
    // leaves to the right.
    mall->view()->setFrame(ui::Rect{-width, frame.y, width, frame.height});
    mall->update();
    Attach(mall);
    std::shared_ptr<ui::ViewController> outgoing;
    for (const auto& child : mChildren) {
        if (child.get() == CurrentChild()) outgoing = child;
    }
    if (!outgoing || !outgoing->view()->superview()) return;
    std::weak_ptr<bool> alive = mAlive;
    transitionFromViewController(
        outgoing, mall, kSlideSeconds, kAnimationCurveEaseIn,
        [this, mall, outgoing]() { animateInController(mall.get(), outgoing.get(), false); },
        [this, alive, mall, outgoing](bool) {
            if (!alive.lock()) return;
            mCurrentType = kNativeMall;
            // Without this the next successful payment would be dropped by the check at the top of
            // setPaySucceded.
            mResultShow = false;
            Detach(outgoing.get());
            mall->didMoveToParentViewController(this);
            hideHud(true);
        });
}

void UITotalViewController::SlideTo(int32_t type, float x, bool left, int32_t typeAfter, bool resultShowAfter) {
    std::shared_ptr<ui::ViewController> incoming = getViewController(type);
    std::shared_ptr<ui::ViewController> outgoing;
    for (const auto& child : mChildren) {
        if (child.get() == CurrentChild()) outgoing = child;
    }
    // Nothing slides when no child is showing or when the loaded page is the current one, as after
    // a refresh in place.
    if (!outgoing || outgoing == incoming || !outgoing->view()->superview()) return;
    const ui::Rect frame = getFrame();
    const float width = view()->bounds().width;
    // x is the start position: the page's width for an entry from the right, its negative for one
    // from the left. It has to fit the left flag, which sets where the old page goes.
    incoming->view()->setFrame(ui::Rect{x, frame.y, width, frame.height});
    outgoing->willMoveToParentViewController(nullptr);
    Attach(incoming);
    std::weak_ptr<bool> alive = mAlive;
    transitionFromViewController(
        outgoing, incoming, kSlideSeconds, kAnimationCurveEaseIn,
        [this, incoming, outgoing, left]() { animateInController(incoming.get(), outgoing.get(), left); },
        [this, alive, incoming, outgoing, typeAfter, resultShowAfter](bool finished) {
            // A slide that was cut short changes neither the children nor the recorded type.
            if (!alive.lock() || !finished) return;
            Detach(outgoing.get());
            incoming->didMoveToParentViewController(this);
            mCurrentType = typeAfter;
            mResultShow = resultShowAfter;
        });
}

void UITotalViewController::animateInController(ui::ViewController* in, ui::ViewController* out, bool left) {
    // Called as the animation step, so these are end positions. With left set and a width of 400
    // the old page ends at -400 and the new one at 0; otherwise the old one ends at 400.
    const ui::Rect frame = getFrame();
    const float outWidth = out->view()->bounds().width;
    out->view()->setFrame(ui::Rect{left ? -outWidth : outWidth, frame.y, outWidth, frame.height});
    in->view()->setFrame(ui::Rect{0, frame.y, in->view()->bounds().width, frame.height});
}

void UITotalViewController::onPageLoadSucess(const std::string& page) {
    const float width = view()->bounds().width;
    // The direction follows from what is showing, not from the page's name. The local error page
    // arrives here as "404" and slides in like the page it stands for.
    switch (mCurrentType) {
        case kNativeMall:
            SlideTo(kH5Result, width, true, kH5Result, false);
            break;
        case kH5Mall:
            // The mall's first load finds just itself attached and must stay put. A second child
            // means that setPaySucceded has attached the result page.
            if (childViewControllers().size() >= 2) SlideTo(kH5Result, width, true, kH5Result, true);
            break;
        case kNativeResult:
        case kH5Result:
            SlideTo(kH5Mall, -width, false, kH5Mall, false);
            break;
        default:
            break;
    }
    if (delegate) delegate->onH5LoadSucess(page);
}

void UITotalViewController::showWaitingHud(bool, const std::string& message, const std::string& detailMessage) {
    // The same HUD serves waiting and messages, so the custom view and both texts are replaced
    // each time. The unnamed flag has no effect.
    mHud->setCustomView(mLoadingView);
    mHud->setLabelText(message);
    mHud->setDetailsLabelText(detailMessage);
    if (!mHud->superview()) view()->addSubview(mHud);
    mHud->show(true);
}

void UITotalViewController::showMessageHud(bool, const std::string& message, const std::string& detailMessage) {
    // A message ends the paying state. This comes before the empty check, so a call with two empty
    // texts still gives the touches back without showing the HUD.
    SetChildTouches(true);
    mIsPaying = false;
    if (message.empty() && detailMessage.empty()) return;
    mHud->setCustomView(mInfoImageView);
    mHud->setLabelText(message);
    mHud->setDetailsLabelText(detailMessage);
    if (!mHud->superview()) view()->addSubview(mHud);
    mHud->show(true);
}

void UITotalViewController::hideHud(bool animated) { mHud->hide(animated); }

void UITotalViewController::hideHud(bool animated, double afterDelay) { mHud->hide(animated, afterDelay); }

void UITotalViewController::dismiss(std::function<void()> completion) {
    // Without a presented screen nothing happens, and completion is not called either.
    if (!mTop) return;
    std::weak_ptr<bool> alive = mAlive;
    mTop->dismissViewController(true, [this, alive, completion]() {
        if (!alive.lock()) return;
        // A copy, because Detach takes children out of the list while the loop runs.
        const std::vector<std::shared_ptr<ui::ViewController>> attached = childViewControllers();
        for (const auto& child : attached) Detach(child.get());
        mCurrentType = kNone;
        // The delegate hears of the close while mTop is still set and mCurrentType is already
        // kNone.
        if (delegate) delegate->onUITotalViewDidClosed();
        mTop = nullptr;
        mResultShow = false;
        if (completion) completion();
    });
}

void UITotalViewController::onJbCancelWithOfferId(const std::string& offerId, const std::string& productId) {
    // The same notice a web page's cancel posts, though both keys are present here even when their
    // values are empty.
    NamedNotificationCenter::defaultCenter()->postNotification(
        kJbH5CancelNotification, {{kNoticeAppId, offerId}, {kNoticeProductId, productId}});
}

void UITotalViewController::onJbPaySuccessWithOfferId(const std::string&, const std::string&, const std::string&,
                                                      const std::string&) {}

void UITotalViewController::viewDidAppear(bool) {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    // An id of 0 means not registered. The check keeps a repeated appearance from adding a second
    // observer.
    if (!mResignObserver) {
        mResignObserver = center->addObserver(NamedNotificationCenter::kWillResignActive,
                                              [this](const NamedNotification&) { resignActive(); });
    }
    if (!mActiveObserver) {
        mActiveObserver = center->addObserver(NamedNotificationCenter::kDidBecomeActive,
                                              [this](const NamedNotification&) { becomeActive(); });
    }
}

void UITotalViewController::viewDidDisappear(bool) {
    NamedNotificationCenter::defaultCenter()->removeObserver(mResignObserver);
    NamedNotificationCenter::defaultCenter()->removeObserver(mActiveObserver);
    // Reset to 0 so that the next viewDidAppear registers again.
    mResignObserver = mActiveObserver = 0;
}

void UITotalViewController::resignActive() {
    // mIsPaying stays set, which is how becomeActive knows to bring the HUD back.
    if (mIsPaying) mHud->hide(true);
}

void UITotalViewController::becomeActive() {
    if (!mIsPaying) return;
    // The HUD returns with the view and texts it last had; adding it again is needed because
    // hiding removed it.
    if (!mHud->superview()) view()->addSubview(mHud);
    mHud->show(true);
}

void UITotalViewController::onRequstPay(uint32_t index) {
    SetChildTouches(false);
    mIsPaying = true;
    // The marker is no list position, so the delegate gets a null product and the stored index is
    // left alone.
    if (index == GameCoinPromotionViewController::kNoProduct) {
        if (delegate) delegate->onRequstPay(nullptr);
        return;
    }
    mCurrentProductModelIndexToPay = int32_t(index);
    if (delegate) delegate->onRequstPay(ProductAt(int32_t(index)));
}

void UITotalViewController::onH5RequestPayProduct(const std::string& productId, const std::string& zoneId, bool deposit,
                                                  const std::string& productType) {
    if (!mGoodsResolve || !mGoodsResolve->Products) return;
    const auto& products = mGoodsResolve->Products->products;
    auto found = std::find_if(products.begin(), products.end(), [&](const std::shared_ptr<GameProductModel>& p) {
        return p && p->productId && *p->productId == productId;
    });
    // An unknown id or a product without a coin count is dropped before touches are blocked, so
    // the page stays usable.
    if (found == products.end() || !(*found)->coinCount) return;
    SetChildTouches(false);
    mIsPaying = true;
    // The position in the list, 2 for the third product; setPaySucceded looks the product up again
    // by it.
    mCurrentProductModelIndexToPay = int32_t(found - products.begin());
    if (delegate) delegate->onH5RequestPayProduct(productId, *(*found)->coinCount, zoneId, deposit, productType);
}

void UITotalViewController::onGameCoinPromotionViewClosed() {
    showMall(false);
    HttpClientHelper::reportOneRequest("sdk.iap.mallpage.native.close", VqText(), VqText());
}

void UITotalViewController::onReturnToGame() {
    showMall(false);
    HttpClientHelper::reportOneRequest("sdk.iap.resultpage.native.returntogamebtn", VqText(), VqText());
}

void UITotalViewController::onClose() {
    showMall(false);
    HttpClientHelper::reportOneRequest("sdk.iap.mallpage.h5.close", VqText(), VqText());
}

void UITotalViewController::onContinueToBuy() {
    if (delegate) {
        // Set before the call, so that a showMall(true) made from within it already finds the flag
        // and returns to the mall.
        mIsRepaying = true;
        delegate->onRefreshRepay();
    }
    HttpClientHelper::reportOneRequest("sdk.iap.resultpage.native.continuetobuybtn", VqText(), VqText());
}

void UITotalViewController::onRepay() {
    // Sends no report of its own, because the web page's controller does that after this call.
    if (!delegate) return;
    mIsRepaying = true;
    delegate->onRefreshRepay();
}

void UITotalViewController::onPageError(const std::string& page, const VqError& error) {
    if (delegate) delegate->onH5PageError(page, error);
}

void UITotalViewController::onPageLoadError(const std::string& page, const VqError& error) {
    // Only passed on: the page showing stays where it is, and the HUD is left to the delegate.
    if (delegate) delegate->onH5PageLoadError(page, error);
}

// The page requests its URL again right after this call, so the waiting HUD covers that load.
void UITotalViewController::onPageRefresh(const std::string&) { showWaitingHud(true, "努力加载中...", std::string()); }

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
