#pragma once

#include <cstdint>
#include <string>

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;
class ZoParticleSFX;

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

// The steps the two overtaking pages (the timed round's and the level mode's) share: filling the
// player's and the passed friend's cards, the rank labels, the surpass step, the share buttons with
// their hint and results, and the rank-up particles. The page binds the controls, hands them over
// and forwards its events; the page keeps its own rows. Main thread only.
class PosUpUIController {
public:
    // Particle template of the rank-up effect.
    static constexpr int kParticleTemplate = 2;
    // Ranks from here on use the long rank label.
    static constexpr std::int32_t kLongRankFrom = 100;
    // Log-in platform kind of the chat app, which shares through the chat button.
    static constexpr std::int32_t kChatPlatform = 1;

    // One card's controls; any may be null.
    struct CardUIModel {
        ZoGUIPanel* m_pan = nullptr;
        ZoGUILabel* m_lab_Name = nullptr;
        ZoGUILabel* m_lab_Score = nullptr;
        ZoGUILabel* m_lab_Rank = nullptr;
        ZoGUILabel* m_lab_RankL = nullptr;
        ZoGUIRemotePicture* m_pic_User = nullptr;
        ZoGUIPicture* m_pic_Defaule = nullptr;
        ZoGUIPicture* m_pic_RichIcon = nullptr;
        ZoGUIPictureCondition* m_picc_bordercover = nullptr;
        // The membership icon; the level mode's cards have none.
        ZoGUIPictureCondition* m_picc_KoVIPIcon = nullptr;
    };
    // What one card shows.
    struct CardUIModelData {
        std::string openId;
        std::string headUrl;
        std::string name;
        std::int32_t score = 0;
        std::int32_t rank = 0;
        bool isNpc = false;
        bool isLandLord = false;
        // 1 and 2 show the membership icon's frames 0 and 1; other values hide it.
        std::int32_t vipLevel = 0;
    };
    using ImageCallBack = void (*)(const char* openId, int result);

    PosUpUIController() = default;
    // Deletes the particle effect.
    ~PosUpUIController();
    PosUpUIController(const PosUpUIController&) = delete;
    PosUpUIController& operator=(const PosUpUIController&) = delete;

    // Fills a card: the name cut with three dots to its label, the score grouped by threes, the
    // rank, the head picture (asked of the avatar manager under the open id, then the cached one or
    // the placeholder; the player's card asks first, the friend's applies first), the frame with
    // the landlord icon and the membership icon. blankNoRank: rank -1 shows as a blank.
    void SetCardInfo(CardUIModel& card, const CardUIModelData& data, bool askFirst, ImageCallBack callBack,
                     bool blankNoRank);
    // Below 100 the short rank label shows the rank, from 100 up the long one; with blankNoRank,
    // rank -1 shows a single space in the short label.
    static void SetRankPosition(CardUIModel& card, std::int32_t rank, bool blankNoRank);
    // Puts the cached picture of openId (or the placeholder) into the card.
    static void ApplyPicture(CardUIModel& card, const std::string& openId);
    // The surpass animation's start: both cards replay their show animations, the surpass sound is
    // sent to owner (may be null), the share buttons are enabled unless the friend is a computer
    // rival, the share panel hides, the change panel shows and the particles restart.
    void PlaySurpass(bool friendIsNpc, Talum::Entity* owner);
    // Shows the continue button and the share button of the log-in platform (played), or hides
    // both share buttons, the hint and the continue button.
    void RefreshSharePanel(bool show);
    // A share button was shown: the hint shows when that button is enabled.
    void OnShareBtnShown(ZoGUIControl* shown);
    // One overtaking is shared at most once: both share buttons go inactive and the hint hides.
    void OnShareSuccessful();
    // Both share buttons can be pressed again.
    void OnShareFailed();
    // Makes the effect once and puts it at the centre of the particle anchor.
    void CreateParticles();
    void UpdateParticles(float seconds);
    // Draws the effect, then lets the anchor draw over it.
    void DrawParticles();

    CardUIModel mUp;
    CardUIModel mDown;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    ZoGUIPicture* m_pic_Anilevelup = nullptr;
    ZoGUIPanel* m_pan_Change = nullptr;
    // Owned; null until made, or when the template is missing.
    ZoParticleSFX* mParticle = nullptr;
};

}  // namespace VeyGame
