#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "NamedNotificationCenter.h"
#include "UIScreen.h"

class AnnouncementAlertView;
class AnnouncementFontConfig;
class AnnouncementViewConfig;
class CustomizeView;
class HxGameScrollTextView;
class PushMessageDataModel;
class YrAlertView;
namespace ui {
class Label;
}

// Puts the platform's notices on screen: pop-up notices one at a time (the others wait in a
// queue and come as the user closes the one shown) and line notices joined into the scrolling
// line. Also finds and loads the notice layouts of the four styles and builds notice pop-ups from
// them. Main thread.
class AnnouncementManager {
public:
    // Notice styles; each has a folder of its own with its layout and pictures.
    enum Style : int32_t { kStyleWhite = 0, kStyleBlue = 1, kStyleBlack = 2, kStyleCustom = 3 };
    using Block = std::function<void()>;

    static constexpr const char* kCancelTitle = "关闭";
    static constexpr const char* kConfirmTitle = "详情";
    static constexpr int32_t kBannerTag = 6006;
    static constexpr int32_t kTitleTag = 6001;
    static constexpr int32_t kContentTag = 6002;
    static constexpr int32_t kBottomTag = 6003;
    static constexpr int32_t kCancelTag = 6004;
    static constexpr int32_t kConfirmTag = 6005;

    // Made on first use under a lock; lives for the run.
    static AnnouncementManager* sharedInstance();

    // Shows a batch of notice records (null entries are skipped); the list is read under its lock.
    void showAlertWithModelList(const std::vector<std::shared_ptr<PushMessageDataModel>>& list);
    // False for a line notice (nothing done); true for a pop-up notice, shown or queued.
    bool showAlertWithModel(const std::shared_ptr<PushMessageDataModel>& model, bool waitOrNot);
    // Shows the first waiting notice when there is one and no pop-up is on screen.
    void showNextAlert();
    // 0 closes the notice pop-up, 1 hides the scrolling line, anything else both; every call
    // drops the waiting notices.
    void hideAlert(int32_t which);
    // How many hide requests came.
    uint32_t hideRequests() const { return mHideRequests; }

    void alertViewDismissed();
    void canShowNextAlertView() { mShowNextAlertFlag = true; }
    void noShowNextAlertView() { mShowNextAlertFlag = false; }

    static int32_t getStyleByInt(int32_t showStyle);
    static std::shared_ptr<HxGameScrollTextView> getBannerViewWithStyle(int32_t style, const std::string& message);
    static std::shared_ptr<HxGameScrollTextView> constructBannerView(const Json::Value& entry,
                                                                     const std::string& message, int32_t style);

    // Layout files: the style folder, the layout file (empty when missing), a file of the style's
    // folder (empty when missing), and the loading with the White fall-back (answers the style
    // used; *result is null when no layout could be read).
    static std::string getPrefixPathByStyle(int32_t style);
    static std::string getConfigPathByStyle(int32_t style);
    static std::string getPathByStyle(int32_t style, const std::string& fileName);
    static int32_t getConfigData(int32_t style, Json::Value* result);

    // Notice pop-ups from the "AlertView" entry of a layout; null when there is none.
    static std::shared_ptr<AnnouncementAlertView> getAlertViewWithStyle(
        int32_t style, const std::string& cancelTitle, Block cancelblock, const std::string& confirmTitle,
        Block confirmblock, const std::shared_ptr<PushMessageDataModel>& model);
    static std::shared_ptr<AnnouncementAlertView> constructAlertView(
        const Json::Value& entry, int32_t style, const std::string& cancelTitle, Block cancelblock,
        const std::string& confirmTitle, Block confirmblock, const std::shared_ptr<PushMessageDataModel>& model);
    // Builds or rebuilds the pop-up's contents from the style's layout; the orientation is unused.
    static void resizeAlertView(AnnouncementAlertView* alert, int32_t orientation, int32_t style);
    // The rebuild of a pop-up from an "AlertView" entry already loaded.
    static void resizeAlertViewWithEntry(AnnouncementAlertView* alert, const Json::Value& entry, int32_t style);
    static std::shared_ptr<CustomizeView> getContentViewbyConfig(const Json::Value& content,
                                                                 const std::shared_ptr<PushMessageDataModel>& model,
                                                                 int32_t style, AnnouncementAlertView* alert,
                                                                 const std::shared_ptr<AnnouncementViewConfig>& config);
    static std::shared_ptr<ui::Label> getLabelByConfig(const AnnouncementFontConfig* config);

    // The current pop-up, the line and the waiting notices (tests and the facade look).
    AnnouncementAlertView* alertView() const { return mAlertView.get(); }
    HxGameScrollTextView* scrollTextView() const { return mScrollTextView.get(); }
    size_t waitingCount() const { return mPopItemList.size(); }
    bool showNextAlertFlag() const { return mShowNextAlertFlag; }
    // Tests: back to the first state (closing what is shown).
    void reset();
    // How a notice's link opens in the in-game browser (the facade's browser call); until one is
    // set, a "详情" press only logs the link.
    using UrlOpener = std::function<void(const std::string& url)>;
    static void setUrlOpener(UrlOpener opener);

private:
    AnnouncementManager();

    std::shared_ptr<AnnouncementAlertView> mAlertView;
    std::shared_ptr<HxGameScrollTextView> mScrollTextView;
    std::deque<std::shared_ptr<PushMessageDataModel>> mPopItemList;
    bool mShowNextAlertFlag = false;
    uint32_t mHideRequests = 0;
    std::mutex mListLock;
};
