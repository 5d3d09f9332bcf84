#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AchievementDesign.h"
#include "LocalPlayerInfo.h"
#include "PetInfoDesignHelper.h"
#include "PetInfoDesignTemplate.h"

class ZoGUIListBoxAdvItem;

namespace VeyGame {

class MainWindowComp;

// The profile page of the player or a friend (page type 12): name, sex and membership marks, level
// and experience bar (own profile only), best score, avatar with its enlargement, the landlord
// frame, the medal list (three crowns, then the listed achievements) with a detail panel per
// medal, the hide toggle of the own achievements (request 705), the pet block, and the buttons to
// the monster map, the master list and the membership page. A lobby page fills it with
// RefreshData and pushes its entry on the lobby's back stack; the lobby's controller shows it with
// ShowAnim. Main thread only.
class AchievementImpl : public AchievementDesign {
public:
    static const ZoRTTI sRTTI;

    // Achievement records kept, by id; ids from kListedAchievements on are never listed as medals.
    static constexpr int kAchievements = 31;
    static constexpr int kListedAchievements = 17;
    // Medal slots a row; the first row's first three slots hold the crowns (achievements 0 to 2).
    static constexpr int kSlots = 4;
    static constexpr int kCrowns = 3;
    // Medal rows visible at once; the rest scroll.
    static constexpr int kVisibleRows = 3;
    // The best score is the value of this achievement.
    static constexpr int kBestScoreAchievement = 3;
    // The attribute holding the status words, the word of the achievement hide mask and the word
    // whose bit 0 hides a player's pets.
    static constexpr std::int32_t kStatusAttribute = 10;
    static constexpr int kHideMaskWord = 3;
    static constexpr int kPetHideWord = 6;

    // What the header shows of the player.
    struct playerBaseInfo {
        std::string openId;
        std::string name;
        std::string level;
        // Experience within the level in percent, a whole number.
        float progress = 0.0f;
        // 1 man, 2 woman; other values show no sex mark.
        std::int32_t sex = 0;
        std::string headUrl;
    };
    struct playerBestScoreInfo {
        std::int32_t bestScore = 0;
        std::int32_t rank = 0;
    };

    AchievementImpl();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventCheckBoxChanged(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Fills the page with a player's entry (the own or a friend's rank entry); does not show it.
    // Needs a signed-in player.
    void RefreshData(const LocalPlayerInfo& info);
    // Shows the page and plays the body's show animation.
    void ShowAnim();
    // Plays the body's hide animation and pops the page's entry off the lobby's back stack; the
    // page hides when the animation ends.
    void Close();

    // Avatar completions handed to the avatar manager: each forwards to the built page of type 12.
    static void SmallImageCallBack(const char* key, int result);
    static void ImageCallBack(const char* key, int result);
    static void BigImageCallBack(const char* key, int result);
    void SetSmallImageContent(const char* key, int result);
    void SetImageContent(const char* key, int result);
    void SetBigImageContent(const char* key, int result);

    void RefreshPlayerBaseInfo(const playerBaseInfo& base);
    void RefreshPlayerBestScore(const playerBestScoreInfo& score);
    // Binds the info list row's controls (the row of the event).
    void SetChild(ZoGUIEventArgs& args);
    // Fills a medal list row (the row of the event).
    void SetMedalChild(ZoGUIEventArgs& args);
    // Fills medal slot k + 1 of a row with crown k (0 to 2); other k do nothing.
    void SetMedal(ZoGUIListBoxAdvItem* row, int k);
    // True when the click was on a medal slot of a medal row; opens its detail.
    bool AchievementMedalButton(ZoGUIEventArgs& args);
    // Opens the detail of the medal at index 4 x row + column of mMedalIds; a crown (negative
    // index) or an index past the list opens nothing.
    void ShowAchievementDetail(int row, int column);

    // The current grade of a record: the highest k from 1 to its grade count whose flag is 1, else 0.
    static int CurrentGrade(const PkgCS::achievementdata& record);
    // The medal rows for a number of listed achievements (the first row holds the crowns too).
    static int MedalRows(int listed);

    // The lobby's controller; written by the controller when it takes the page. Not owned.
    MainWindowComp* mMainWindowComp;
    std::string mPlayerName;
    std::string mOpenId;
    bool mIsSelf;
    PkgCS::achievementdata mAchievements[kAchievements];
    std::vector<std::int32_t> mMedalIds;
    std::int32_t mSelectedIndex;
    std::uint32_t mHideMask;
    PetInfoDesignHelper mPetHelper;
    // The info list row's controls (the header, the pet block and the medal list), bound when the
    // row exists; all null before.
    PlayerInfoRowBinder mRow;
    // The pet block of the row, which the pet helper fills.
    PetInfoDesignTemplate mPetTemplate;

private:
    // The helper's template and the info list's one row.
    void OnBound() override;
    // Binds the info list row when it binds; else what was bound stays.
    void BindInfoRow(ZoGUIControl* row);
    // The listed medal in column (0 to 3) of a bound medal row.
    void FillListedSlot(const MedalRowBinder& cells, int column, int index);
    void FillDetailOther(int id, std::int32_t value, int grade, bool shown);
    void FillDetailOwn(int id, std::int32_t value, int grade, int grades);
    void CloseDetail();
    void EnlargeAvatar();
    void AskHighResolutionAvatar();
    // Whether the detail or the page body animates (buttons and medal clicks wait for it).
    bool Animating() const;
    // Set from Close until the body has hidden: the page's back-stack entry is popped already.
    bool mClosing;
};

}  // namespace VeyGame
