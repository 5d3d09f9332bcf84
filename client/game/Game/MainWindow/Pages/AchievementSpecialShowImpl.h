#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AchievementSpecialShow.h"

namespace VeyGame {

class MainWindowComp;

// The special-achievement show (page type 40): the player's specials one at a time (big picture,
// title, description and progress), picked from a row of icons, the achieved ones first; and its
// photo mode, which takes or picks a picture, composes it with the special's frame, logo and name,
// saves it to the album and shares it through the lobby's controller. Main thread only.
class AchievementSpecialShowImpl : public AchievementSpecialShow {
public:
    inline static const ZoRTTI sRTTI{"AchievementSpecialShowImpl", &VeyWindow::sRTTI};
    // Title pictures and logos: one per special number (client type, one more above 12; 12 and 13
    // the two variants of client type 12).
    static constexpr int kSpecialPictures = 18;

    // One entry of the specials list.
    struct AchievementSingleState {
        std::int32_t clientType = 0;
        // True while the player has not achieved it.
        bool locked = true;
    };

    // Show states: the panels of each are registered in the two panel maps.
    static constexpr std::int32_t kShowShare = 1;
    static constexpr std::int32_t kShowSourceChoice = 2;
    static constexpr std::int32_t kShowPhoto = 3;
    static constexpr std::int32_t kShowPreview = 4;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Rebuilds the list, the swipers, the icon row and the texts from the configuration and the
    // player, and returns to share mode; the lobby's controller calls it at each opening.
    void LoadAchievementConfig();
    // Shows the registered top and bottom panels of the show state and hides the others.
    void ChangeShowPanel();
    // The path of the first-show record of an open id (its name made safe); empty without a home
    // folder or open id.
    static std::string SPConfigPath(const std::string& openId);
    // 1 when the first-show guide is due for the signed-in player (at most three openings ended by
    // a tap), else 0; records the count read in the opening counts.
    int CheckFirstSP();
    // Writes the opening count of the signed-in player to the record file.
    void WriteSPConfig();
    // Keeps the big picture of list entry k in the texture cache and drops every other special's;
    // -1 drops them all.
    void ResetTexture(int k);
    // The share message kind of list entry index (0 for none).
    int GetShareType(int index) const;
    // The description of list entry index, its "%s" filled safely; empty for no entry.
    std::string GetDescStr(int index) const;
    // Whether list entry index shows the female variant of client type 12.
    bool IsFemaleVariant(int index) const;

    // Photo mode.
    void SetCameraType();
    void SwitchCamera();
    // Composes the share photo into the photo creator's buffer.
    void CreateSharePhoto();
    // Composes the photo and keeps it in the album; the saved tip shows only when a photo was made.
    void Save2Album();

    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    void OnEventCameraDone(ZoGUIEventArgs& args) override;
    // Share results from the lobby's controller: either enables the feed share again.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // The lobby's controller that owns the page; null until the lobby links it.
    MainWindowComp* mMainWindowComp = nullptr;
    // Panels by show state.
    std::map<std::int32_t, ZoGUIPanel*> mTopPanels;
    std::map<std::int32_t, ZoGUIPanel*> mBottomPanels;
    ZoGUIPicture* mShownTitle = nullptr;
    int mCurrentIndex = 0;
    std::vector<AchievementSingleState> mSpecials;
    std::int32_t mShowState = 0;
    // 0 none, 1 front camera, 2 back camera, 3 photo library.
    std::int32_t mCameraSource = 0;
    // The list position of the second entry of client type 12, -1 when there is none.
    int mFemaleCopyIndex = -1;
    // Frames since the opening, up to 2; clicks before the second are ignored.
    int mFrameCount = 0;
    // The auto-hide timer of the camera's lower bar (seconds).
    float mCountdown = 0.0f;
    float mCountdownLimit = 4.0f;
    bool mCountdownRunning = false;
    // Open id -> openings with the first-show guide, mirrored in the record file when written.
    std::map<std::string, int> mOpenCounts;

private:
    // Icon number (0 to 17) of a bound icon-row cell.
    static const tpl_SpecialIconBinder::pan_icon0Shape& IconOf(const tpl_SpecialIconBinder& icons, int number);
    // The title pictures and logos by special number, the icon row's glide, the camera view's
    // touches, the panels of each show state and their places.
    void OnBound() override;

    // "pic_title0" to "pic_title17" and "pic_logo0" to "pic_logo17", by special number.
    std::vector<ZoGUIPicture*> mTitlePictures;
    std::vector<ZoGUIPicture*> mLogoPictures;
    void InitialAchievementTypeVec();
    void AddLockedAchievementType(std::int32_t type);
    void InitialBigSwiperBG();
    void InitialBigSwiperFrame();
    void FillSwiper(ZoGUISwiper* swiper, const char* templatePrefix, bool bigPictures);
    void SetSmallIconbyIndex(int index, bool selected);
    void SetAchievementNameAndDesc(int index);
    void SetNumRichText(int index);
    void ApplyLockState();
    void ChooseSpecial(int k);
    void ResetPanelPos();
    void SetSelectPanelAnim();
    void SetDownPanelAnim();
    void ShowCameraShine();
    // The progress of list entry index: the best score for client type 0, else its record's value.
    std::int64_t ProgressOf(int index) const;
    std::int32_t ThresholdOf(std::int32_t type) const;
    // Picture number of an entry: the client type, one more above 12; 12 and 13 by the variant.
    int PictureNumber(int index) const;

    // Photo mode's buttons; false for a button that is not one of them.
    bool HandlePhotoClick(ZoGUIControl* sender);
    void OpenSourceChoice();
    void OnOptionsHidden();
    void BarAtTop();
    void OpenSource(std::int32_t source);
    void BackToShareMode();
    void SetPhotoTouches(bool accept);
    void Share(ZoGUIControl* sender);
};

}  // namespace VeyGame
