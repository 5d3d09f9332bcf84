#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KestrelWebCallback.h"
#include "MarketingCenterUIDesign.h"
#include "PageHostLinks.h"
#include "PanelType.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxAdvItem;
class ZoGUIListBoxCol;
class ZoGUIListBoxRow;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRichText;
class ZoGUIScrollPanel;

namespace PkgCS {
struct OneRewardStruct;
struct ProgressBodyStruct;
}  // namespace PkgCS

namespace VeyGame {

class MarketingCenter;
struct ClientActivityContent;
struct ClientActivityHeadKey;

// The activity centre (page type 174): the server's activities of the signed-in player as a row
// of tabs, one content panel per tab in one of four kinds (web page, text with its period,
// progress tasks with their rewards, titled text), plus the daily-quest tab. It asks the server
// to check its activities on opening and for the body of the activity looked at, throttled per
// activity on a millisecond clock, claims task rewards and changes daily quests. The model
// (MarketingCenter) calls back into it when heads, bodies, progress or rewards change. Main
// thread only.
class MarketingCenterImpl : public MarketingCenterUIDesign, public PageHostLinks, public KestrelWebCallback {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = PanelType_MarketingCenter;
    // The selected index when no tab is selected.
    static constexpr unsigned kNoTab = 1024;
    // The request windows of the throttles, in milliseconds.
    static constexpr std::uint64_t kCheckAllWindow = 9000;
    static constexpr std::uint64_t kRefreshWindow = 5940;
    static constexpr std::uint64_t kFirstViewWindow = 165;

    // One tab: the daily-quest tab has no key.
    struct HeadInfo {
        std::string name;
        std::uint16_t icon = 0;
        std::uint16_t redPoint = 0;
        const ClientActivityHeadKey* key = nullptr;  // borrowed from the model
    };
    // What the jump button does: type 0 opens the game page `target`, type 1 opens `address`.
    struct JumpInfo {
        std::uint16_t type = 0;
        std::uint16_t target = 0;
        std::string address;
        // From the server's jump kind (2 a page, 1 an address, 0 nothing); other kinds change nothing.
        void SetInfo(int kind, int targetId, const std::string& text);
    };

    MarketingCenterImpl();
    ~MarketingCenterImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The millisecond clock of the request throttles; null restores the system clock.
    static void SetClock(std::int64_t (*clock)());

    // Rebuilds the tabs from the model's heads and hides every panel; center is not owned.
    virtual void ResetControllerHead(MarketingCenter* center);
    // Redraws the tab and the panel of the activity when it is the selected one.
    virtual void RefreshSubPanel(const ClientActivityHeadKey& key, const ClientActivityContent& content);
    // Marks task row index of the shown activity as claimed.
    virtual void ReceiveReward(const ClientActivityHeadKey& key, unsigned short index);
    // Selects the first tab.
    virtual void DisplayDefaultPage(MarketingCenter* center);
    // Rebuilds the daily-quest rows from the player's quests.
    virtual void UpdateTaskContent();
    // Enables or disables every daily row's change button.
    virtual void EnableRefreshButton(bool enable);

    // Draws one reward into its amount label and pictures.
    void setRewardDetail(const PkgCS::OneRewardStruct& reward, ZoGUILabel* amount, ZoGUIPicture* petPicture,
                         ZoGUIPictureCondition* rewardPicture);
    void fillProgressList(const PkgCS::ProgressBodyStruct* body);

    void UpdateSelf(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    void OnWebFailedLoaded(int code) override;
    void OnWebFinishLoaded() override;
    void OnWebAccessClient(const char* url) override;

    // Whether an address from the server may be opened: http or https only.
    static bool IsWebAddress(const std::string& address);

    std::string mDateFormat;
    std::string mTimeFormat;
    std::string mDailyTabName;
    unsigned mSelected = kNoTab;
    ZoGUIPanel* mShownPanel = nullptr;
    ZoGUIPicture* mShownWebArea = nullptr;
    ZoGUIButton* mShownJumpButton = nullptr;
    ZoGUIPicture* mWaitingWebArea = nullptr;
    std::vector<HeadInfo> mTabs;
    const PkgCS::ProgressBodyStruct* mShownProgress = nullptr;
    JumpInfo mJump;
    std::uint64_t mLastCheckAll = 0;
    std::map<std::uint64_t, std::uint64_t> mFirstViewTimes;
    std::map<std::uint64_t, std::uint64_t> mRefreshTimes;

protected:
    // The task list scrolls without easing, and the daily quests are filled.
    void OnBound() override;

private:
    static std::uint64_t Now();
    MarketingCenter* Model() const;
    void Close();
    void showItem(unsigned index);
    void clickHeadItem(unsigned index, const ClientActivityHeadKey*& key);
    void activateHeadItem(unsigned index, bool active);
    void initItemHead(ZoGUIListBoxAdvItem* item, unsigned index);
    void synchronizedItemHeadData(HeadInfo& tab);
    void hideSubPanel(bool unselect);
    void displayPanel(const ClientActivityHeadKey& key, const ClientActivityContent& content);
    void showPeriod(const ClientActivityHeadKey& key, ZoGUILabel* date1, ZoGUILabel* time1, ZoGUILabel* date2,
                    ZoGUILabel* time2) const;
    void requestPanelData(const ClientActivityHeadKey& key, bool refresh);
    static bool isNecessary(std::uint64_t id, std::uint64_t window, std::map<std::uint64_t, std::uint64_t>& times);
    void loadWebview(const std::string& address);
    bool placeWebView();
    void jumpBehavior();
    bool isTaskRefreshButton(ZoGUIControl* sender);
    void refreshTask(int kind);
    bool isActivityRewardReceive(ZoGUIControl* sender);
    void initList4Content(ZoGUIListBoxAdvItem* row, unsigned index);
    void redrawSelectedTab();
};

}  // namespace VeyGame
