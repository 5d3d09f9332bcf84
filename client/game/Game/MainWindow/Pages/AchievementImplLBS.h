#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AchievementDesignLBS.h"
#include "LocalPlayerInfo.h"
#include "PetInfoDesignHelper.h"
#include "PetInfoDesignTemplate.h"

class ZoGUIEditBox;
class ZoGUILabel;
class ZoGUIListBoxAdvItem;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {

class MainWindowComp;

// The profile page of a nearby player (page type 13): header, medals with their detail, enlarged
// avatar and pet block, and a message board with the last three messages exchanged with that
// player, an input prefilled with a preset greeting and the send or reply button. The nearby rank
// and message pages fill it; the lobby's controller (mMainWindowComp, not owned) shows it and
// hands it the outcome of a sent message. Main thread only.
class AchievementImplLBS : public AchievementDesignLBS {
public:
    inline static const ZoRTTI sRTTI{"AchievementImplLBS", &VeyWindow::sRTTI};

    // The message board's views.
    enum ShowState : std::int32_t { kShowProfile = 0, kShowMessage = 1, kShowSending = 2 };

    // Where the header's data travels from RefreshData.
    struct playerBaseInfo {
        std::string openId;
        std::string name;
        std::string level;
        // Percent of the level's experience, a whole number.
        float progress = 0.0f;
        // 1 male, 2 female; anything else shows no mark.
        std::int32_t sex = 0;
        std::string headUrl;
    };
    struct playerBestScoreInfo {
        std::int32_t score = 0;
        std::int32_t rank = 0;
    };

    // Records kept by achievement id.
    static constexpr int kAchievementCount = 31;
    // Medal slots a medal row holds; the first row's first three are the crowns.
    static constexpr int kSlotsPerRow = 4;
    static constexpr int kCrowns = 3;
    static constexpr int kMostVisibleRows = 3;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventCheckBoxChanged(ZoGUIEventArgs& args) override;
    void OnEventEditBoxTextChanged(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Fills the page with a nearby player's entry (an empty open id changes nothing) and shows it
    // in the profile view.
    void RefreshData(const LocalPlayerInfo& info);
    // 0 profile view, 1 message view, 2 sending; other values do nothing.
    void SetShowType(std::int32_t state);
    // Shows the page with the show animation of its body.
    void ShowAnim();
    // The outcome of the last message sent.
    void MessageSendSuccess();
    void MessageSendRefused(int code);
    void MessageSendFailure();
    // The lobby drops a message half written: its recipient and text go.
    void ClearUnsentMessage();
    // The text of a refusal code's message box.
    static std::int32_t RefusalText(int code);

    // Avatar callbacks of the avatar manager; each finds the page in the registry.
    static void SmallImageCallBack(const char* key, int result);
    static void ImageCallBack(const char* key, int result);
    static void BigImageCallBack(const char* key, int result);
    void SetSmallImageContent(const char* key, int result);
    void SetImageContent(const char* key, int result);
    void SetBigImageContent(const char* key, int result);

    void RefreshPlayerBaseInfo(const playerBaseInfo& base);
    void RefreshPlayerBestScore(const playerBestScoreInfo& score);
    void SetChild(ZoGUIEventArgs& args);
    void SetMedalChild(ZoGUIEventArgs& args);
    void SetMedal(ZoGUIListBoxAdvItem* row, int k);
    // True when the click was on a medal slot of a medal row.
    bool AchievementMedalButton(ZoGUIEventArgs& args);
    void ShowAchievementDetail(int row, int column);
    void FillHistroyMsg();

    MainWindowComp* mMainWindowComp = nullptr;
    bool mIsSelf = true;
    std::array<PkgCS::achievementdata, kAchievementCount> mAchievements{};
    std::vector<std::int32_t> mMedalIds;
    std::int32_t mSelectedIndex = -1;
    std::uint32_t mHideMask = 0;
    PetInfoDesignHelper mPetHelper;
    std::string mOpenId;
    std::string mPetOwnerId;
    std::int32_t mPresetId = 0;
    std::string mPresetText;
    std::string mTypedOpenId;
    std::string mTypedText;
    bool mHasTypedText = false;

    // The info list row's controls (header, message board, pet block, medal list), bound when the
    // row exists; all null before.
    LBSInfoRowBinder mRow;
    // The row's last three message lines, oldest first.
    std::array<ZoGUILabel*, 3> mContend{};
    // The pet block of the row, which the pet helper fills.
    PetInfoDesignTemplate mPetTemplate;

private:
    // The helper's template and the info list's one row.
    void OnBound() override;
    // Binds the info list row when it binds; else what was bound stays.
    void BindInfoRow(ZoGUIControl* row);
    // The current grade of a record: the highest k from 1 whose grade flag is 1, else 0.
    static int CurrentGrade(const PkgCS::achievementdata& record);
    // The input's text, UTF-8; empty without the input.
    std::string InputText() const;
    void SetInputText(const std::string& text);
    // "lab_lefttips": characters left, never below 0.
    void ShowCharactersLeft();
    // Caret at the end of the input, visible and placed.
    void PutCaretAtEnd();
    // Whether the detail panel or the page body is animating (clicks wait).
    bool Busy() const;
    void CloseDetail();
    void Close();
    void ShowBigFace();
    // The nearby entry of the shown player and its head URL (the stranger's when the entry has none).
    std::string NearbyHeadUrl(bool& builtIn) const;
    bool HasPeerPet() const;
    // The pet block's panels back in place of the history.
    void ShowPetBlockPanels();
};

}  // namespace VeyGame
