#pragma once

#include <cstdint>
#include <string>

class ZoGUIButton;
class ZoGUIPanel;

namespace VeyGame {

struct LocalPlayerInfo;
struct PetInfoDesignTemplate;

// The lobby's back-stack states (32-bit). The profile pages also read 3 and 4 as where a profiled
// player's entry comes from.
enum UIStatus : std::int32_t {
    kUIStatusMain = 0,                // the lobby
    kUIStatusFriendRank = 3,          // profile of the player or a friend (the friends' rank entries)
    kUIStatusNearby = 4,              // profile of a nearby player (the nearby players)
    kUIStatusLBSRank = 5,             // the nearby rank page
    kUIStatusLBSMessage = 6,          // the nearby message page
    kUIStatusQAPVP = 7,               // help opened from a PvP page or a locating failure
    kUIStatusSetting = 8,             // the settings
    kUIStatusPve = 13,                // the PvE window
    kUIStatusMasterFromProfile = 14,  // the master list opened from a profile page
    kUIStatusSpecialShow = 15,        // the special-achievement show
    kUIStatusMatch = 16,              // the real-time match page
    kUIStatusChallenge = 17,          // the PvP challenge page
    kUIStatusPetHome = 18,            // the pet pages
    kUIStatusMonsterMap = 19,         // the pet monster map
    kUIStatusCallBack = 20,           // the recall-friends window
    kUIStatusPuzzle = 21,             // the level map
    kUIStatusShoppingMall = 22,       // the score shop
};

// Fills, folds and unfolds the pet panel of the profile pages: the profiled player's pet (the
// first attack slot's for the player, the first ranked pet for others) with its species' bonuses
// and skills. A plain member of its page, which binds the template. Main thread only.
class PetInfoDesignHelper {
public:
    PetInfoDesignHelper();

    // The page's template; not owned.
    void SetTemplate(PetInfoDesignTemplate* templ) { m_pTemplate = templ; }
    // Whether the player (own open id) has an equipped pet, or the entry per status ranks a pet.
    bool HasPet(const std::string& openId, UIStatus status) const;
    // Fills the panel; any missing model, entry or pet leaves it as it was. A pet of no known kind shows
    // its name and skills over the unknown pet's silhouette, with no stars, top level, bonuses or attack.
    void RefreshPetInfo(bool self, const std::string& openId, UIStatus status);
    // Unfold and fold: the lower panel, the template's medal list and the button move by the pet
    // panel's height. Each does nothing in the state it leads to.
    void ShowPlayerPetInfo(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button);
    void HidePlayerPetInfo(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button);
    // Hides the template's rename button beside the pet name.
    void HideChangeNameBtn();

    bool IsShown() const { return m_bShown; }

private:
    // The entry of openId per status, or null (the shared empty entry counts as none).
    LocalPlayerInfo* FindEntry(const std::string& openId, UIStatus status) const;
    void Fold(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button, bool unfold);

    PetInfoDesignTemplate* m_pTemplate;
    bool m_bShown;
};

}  // namespace VeyGame
