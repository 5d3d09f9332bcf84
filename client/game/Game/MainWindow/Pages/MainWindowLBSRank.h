#pragma once

#include <cstdint>
#include <string>

#include "MainWindowLBSRankUI.h"
#include "PanelType.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIToggle;

namespace VeyGame {

class MainWindowComp;

// The nearby players' rank page (page type 31): the players around the player's position with
// rank, sex, avatar, name, distance, score, landlord mark, progress and pet; the sex filter, the
// messages button with its badge, and the menu that clears the stored position. The lobby's
// controller opens it, locates, sends the requests and hands the results on. Main thread only.
class MainWindowLBSRank : public MainWindowLBSRankUI {
public:
    inline static const ZoRTTI sRTTI{"MainWindowLBSRank", &VeyWindow::sRTTI};
    static constexpr PanelType kPanelType = PanelType_LBSRank;
    // The tail hint row shows below this many players; the top-three marks from it on.
    static constexpr unsigned kShortList = 5;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loaded, the filter's drop-down is closed, its arrows showing it closed.
    void OnBound() override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The lobby's controller; not owned, null when none.
    void SetComponent(MainWindowComp* component) { mComponent = component; }
    MainWindowComp* GetComponent() const { return mComponent; }

    void ShowAnim();
    void CloseLBSRankList();
    void ClearRankList();
    // Rows start..end of the nearby list (none when end is not above start).
    void AddRankList(unsigned start, unsigned end);
    void ShowLoading();
    void HideLoading();
    void SetCanTouch();
    // The unread-sender badges: hidden at 0, at most 50.
    void SetMailSenderCount(int count);
    void SetSexPanVisible(bool open);
    void PushAllToggle();
    void PushMaleToggle();
    void PushFemaleToggle();
    bool RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args);
    static void UserImage_CallBack(const char* key, int result);
    void SetRankImageContent(const std::string& key);
    // The distance text's number for a distance: rounded up to the next hundred above it.
    static std::int64_t DistanceShown(std::int64_t dx, std::int64_t dy);

    // The list of the last rank reply is in (set and cleared by the controller).
    bool mListLoaded = false;
    bool mCanTouch = true;
    // The player's own position values, from his nearby entry.
    std::int32_t mOwnPosition[2] = {0, 0};

private:
    // The menu or the list panel plays its show or hide animation.
    bool Animating() const;
    void PostSound(std::int32_t id) const;
    void PushToggle(ZoGUIToggle* chosen, bool longArrow, std::int32_t title);

    MainWindowComp* mComponent = nullptr;
};

}  // namespace VeyGame
