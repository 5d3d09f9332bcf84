#pragma once

#include <cstdint>
#include <vector>

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {

struct LevelCommon_DownBinder;

// The star-reward boxes of the small map (or activity map) the bottom bar shows: the stars against
// the next box's threshold as a star travelling round a circle of 90 stars, the earned boxes not yet
// opened, the button that opens one, and the panel with what the last opened box held. Made and
// owned by the bottom bar, which hands it its bound controls (not owned) and forwards clicks,
// animation stops and the open results. Main thread only.
class StarRewardController {
public:
    // Stars the circle stands for, and stars a fill step of the box button.
    static constexpr std::int32_t kFullStars = 90;
    static constexpr std::int32_t kStarsPerStep = 5;

    // The box counters and details of a map, as the level-world model holds them.
    struct BoxDetail {
        std::uint32_t stars = 0;
        std::uint32_t itemCount = 0;
        std::uint32_t kinds[4] = {};
        std::uint32_t values[4] = {};
    };
    struct BoxRecords {
        std::uint32_t boxes = 0;
        std::uint32_t earned = 0;
        std::uint32_t opened = 0;
        std::vector<BoxDetail> details;
    };

    // The star-box panel, its result panel and the dark cover of the level bottom bar.
    explicit StarRewardController(const LevelCommon_DownBinder& bar);
    ~StarRewardController();
    StarRewardController(const StarRewardController&) = delete;
    StarRewardController& operator=(const StarRewardController&) = delete;

    // Takes the bar's star-box controls, measures the star circle and hides both panels.
    void InitStarReward(const LevelCommon_DownBinder& bar);
    // Redraws the star-box panel for the current map; hidden without a map or its record.
    void RefreshStarReward();
    // Places the star for stars of full and picks the box button's fill; second is not read.
    void SetProgress(std::int32_t stars, std::int32_t second, std::int32_t full);
    // Earned minus opened boxes of the current map; -1 without a player, model or record.
    std::int32_t GetGiftBoxAmount() const;
    void OpenGiftBox();
    void OpenGiftBoxSuccess() { PlayOpenAnimation(); }
    void OpenGiftBoxFailed() { HideStarRewardResult(); }
    void PlayOpenAnimation();
    void ShowStarRewardAnimation();
    void ShowStarRewardResult();
    // Fills item slot 0 to 2 with a gift kind and value.
    void ShowStarRewardSinglePanel(std::int32_t kind, std::int32_t value, std::int32_t slot);
    void HideStarRewardResult();
    // True for the opening effect (then the result shows) and the reveal effect.
    bool CheckAniOver(ZoGUIControl* control);
    // Handles the box button and the result's close button; true only for the box button.
    bool CheckButtonClick(ZoGUIControl* control);

    // The map shown: small-map id (-1 none) and activity id (0 or below the normal world).
    std::int32_t mSmallMapId = -1;
    std::int32_t mActivityId = -1;

    ZoGUIControl* mStarPanel = nullptr;
    ZoGUIControl* mResultPanel = nullptr;
    ZoGUIPicture* mBlackPicture = nullptr;
    ZoGUIPicture* m_pic_giftbox = nullptr;
    ZoGUILabel* m_lab_giftbox_anim = nullptr;
    ZoGUILabel* m_lab_giftnumTips = nullptr;
    ZoGUILabel* m_lab_boxcenter = nullptr;
    ZoGUIPicture* m_pic_staricon = nullptr;
    ZoGUIPicture* m_pic_staricon_anim = nullptr;
    ZoGUILabel* m_lab_starnum = nullptr;
    ZoGUILabel* m_lab_starnumcur = nullptr;
    ZoGUILabel* m_lab_starcenter = nullptr;
    ZoGUIButton* m_btn_collectstar = nullptr;
    // Item slots 0 (up), 1 (down) and 2 (mid), each with its picture set, pet picture and count.
    struct Slot {
        ZoGUIControl* panel = nullptr;
        ZoGUIPictureCondition* picture = nullptr;
        ZoGUIPicture* pet = nullptr;
        ZoGUILabel* count = nullptr;
    };
    Slot mSlots[3];
    ZoGUILabel* m_lab_gift_anim_first = nullptr;
    ZoGUILabel* m_lab_gift_anim_second = nullptr;
    ZoGUIButton* m_btn_giftanim = nullptr;
    // The star circle in pixels: its centre and radius.
    float mCenterX = 0.0f;
    float mCenterY = 0.0f;
    float mRadius = 0.0f;

private:
    // The counters and sorted details of the current map; false without a player, model or record.
    bool ReadBoxes(BoxRecords& out) const;
};

}  // namespace VeyGame
