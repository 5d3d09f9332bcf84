#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <json/value.h>

#include "DestRectView.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "UIBars.h"
#include "UIControls.h"
#include "UINotifyView.h"
#include "UIViewController.h"

class APIResponse;
class Picture;
class SetHeadImageViewController;

// Receives the head-picture screen's crop and cancel. Not owned by the screen.
class setHeadImageDelegate {
public:
    virtual ~setHeadImageDelegate() = default;
    // Starts the upload of picture; the call number, or -1 when it did not start.
    virtual int32_t didFinishedSetUserLocalPic(SetHeadImageViewController* screen,
                                               std::shared_ptr<const Picture> picture, const std::string& fileName) = 0;
    // The screen is done (cancelled, or its success shown) with the upload's call number.
    virtual bool didCancelled(int32_t seq) = 0;
};

// What the head-picture kit hands the screen it shows.
class CwUiViewControllerPro {
public:
    virtual ~CwUiViewControllerPro() = default;
    // "nick": the nickname to show; false without a non-empty one.
    virtual bool setViewControllerData(const Json::Value& data) = 0;
    // The upload's answer; false for none.
    virtual bool setViewControllerResponse(const APIResponse* response) = 0;
};

// The crop screen of the head picture: the picture under a square frame between two dimmed bands,
// moved and zoomed by the user; select cuts out the framed square and hands it to the delegate,
// and a notify view shows the upload's outcome. Full screen, portrait only. Main thread.
class SetHeadImageViewController : public ui::ViewController, public CwUiViewControllerPro {
public:
    // The area of a picture (in points) above which it is redrawn smaller before showing.
    static constexpr double kMaxShownArea = 4194304.0;
    static constexpr float kLongSideShown = 2048.0f;
    static constexpr float kMaxUploadSide = 640.0f;

    SetHeadImageViewController();
    ~SetHeadImageViewController() override;

    void setImage(std::shared_ptr<const Picture> picture);
    // The picture shown and its size in points (a redrawn picture keeps its exact size here).
    const std::shared_ptr<const Picture>& image() const { return mImage; }
    ui::Size imageSize() const { return mImageSize; }
    void setNick(const std::string& nick);
    const std::string& nick() const { return mNick; }
    void resetImage();
    ui::Size ajustDisplaySize(ui::Size size) const;
    // picture drawn into a new canvas of size (rounded to whole pixels).
    static std::shared_ptr<Picture> imageWithImage(const Picture& picture, ui::Size size);
    // The part of picture inside rect (pixels), clamped to the picture.
    static std::shared_ptr<Picture> getSubImage(const Picture& picture, const ui::Rect& rect);
    // Characters below 256 cost 1, others 2; a text over limit loses its tail and gains "…".
    static std::string stringByCwOSDKTruncateWithDotAtLimit(int32_t limit, const std::string& text);

    void cancelBtnClick();
    void selectBtnClick();
    void onTimer();
    void onTimerNotifyView();
    void onClickApp();
    void showNotify(const std::string& pictureName, const std::string& text);
    void removeNotifyView();
    void setUserHeadPicResponse(const APIResponse* response);
    // The answer's parts: whether there is one, its result code and its JSON.
    void ApplyUploadAnswer(bool present, int32_t retCode, const Json::Value& json);
    bool setViewControllerData(const Json::Value& data) override;
    bool setViewControllerResponse(const APIResponse* response) override;
    void scrollViewWillBeginDragging();
    void didReceiveMemoryWarning() { cancelBtnClick(); }
    void viewWillDisappear();
    void viewDidUnload();

    void setDelegate(setHeadImageDelegate* delegate) { mDelegate = delegate; }
    void setFileName(const std::string& name) { mFileName = name; }
    const std::string& fileName() const { return mFileName; }
    void setAppId(const std::string& appId) { mAppId = appId; }
    const std::string& appId() const { return mAppId; }

    ui::ScrollView* scrollView() const { return mScrollView.get(); }
    ui::ImageView* headImage() const { return mHeadImage.get(); }
    ui::ImageView* koImage() const { return mKoImage.get(); }
    ui::Label* nickLabel() const { return mNickLabel.get(); }
    ui::Toolbar* toolbar() const { return mToolbar.get(); }
    ui::BarButtonItem* cancelBtn() const { return mCancelBtn.get(); }
    ui::BarButtonItem* selectBtn() const { return mSelectBtn.get(); }
    ui::Label* lable() const { return mLable.get(); }
    UINotifyView* notify() const { return mNotify.get(); }
    ui::ActivityIndicatorView* activityView() const { return mActivityView.get(); }
    bool isCancelled() const { return mIsCancelled; }
    bool isSetUserPic() const { return mIsSetUserPic; }
    int32_t seq() const { return mSeq; }
    // The height of each dimmed band.
    float bandHeight() const;

protected:
    std::shared_ptr<ui::View> loadView() override;
    void viewDidLoad() override;

private:
    // Reports a usage action; with seconds, the time since the screen loaded.
    void Report(const std::string& action, bool timed);
    void ShowSpinner();
    void StopSpinner();
    void ReplaceTimer(double seconds, void (SetHeadImageViewController::*fire)());
    void HandOver(const Picture& crop);
    int32_t HandOverSquare(double x, double y, double side);

    std::shared_ptr<ui::ScrollView> mScrollView;
    std::shared_ptr<ui::ImageView> mHeadImage;
    std::shared_ptr<ui::ImageView> mKoImage;
    std::shared_ptr<DestRectView> mDestRectView;
    std::shared_ptr<ui::View> mTopView;
    std::shared_ptr<ui::View> mBottomView;
    std::shared_ptr<ui::Label> mNickLabel;
    std::shared_ptr<ui::Toolbar> mToolbar;
    std::shared_ptr<ui::BarButtonItem> mCancelBtn;
    std::shared_ptr<ui::BarButtonItem> mSelectBtn;
    std::shared_ptr<ui::Label> mLable;
    std::shared_ptr<const Picture> mImage;
    ui::Size mImageSize;
    std::shared_ptr<UINotifyView> mNotify;
    bool mIsCancelled = false;
    bool mIsSetUserPic = false;
    bool mLastControllerStatusBarHidden = false;
    int32_t mSeq = -1;
    double mEnterTime = 0.0;
    double mClickTime = 0.0;
    std::string mNick;
    setHeadImageDelegate* mDelegate = nullptr;
    std::shared_ptr<ui::ActivityIndicatorView> mActivityView;
    std::string mFileName;
    std::string mAppId;
    MainQueue::TimerId mTimer = 0;
    NamedNotificationCenter::ObserverId mActiveObserver = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
