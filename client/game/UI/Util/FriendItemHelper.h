#pragma once

#include <string>

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {

// The controls of one friends' rank row; each null when the row lacks it or it is of another class.
struct FriendItemData {
    ZoGUILabel* name = nullptr;               // "lab_name"
    ZoGUILabel* npcName1 = nullptr;           // "lab_namenpc1"
    ZoGUILabel* npcName2 = nullptr;           // "lab_namenpc2"
    ZoGUILabelCondition* rank = nullptr;      // "labc_paiming"
    ZoGUIPictureCondition* rankBg = nullptr;  // "picc_paimingBG"
    ZoGUIPicture* richIcon = nullptr;         // "pic_RichIcon"
    ZoGUIPictureCondition* border = nullptr;  // "picc_bordercover"
    ZoGUILabel* score = nullptr;              // "lab_PuzzleScore"
    ZoGUIPicture* npcPic1 = nullptr;          // "pic_NPC1"
    ZoGUIPicture* npcPic2 = nullptr;          // "pic_NPC2"
    ZoGUIRemotePicture* user = nullptr;       // "pic_User"
    ZoGUIPicture* placeholder = nullptr;      // "pic_Defaule"
    ZoGUIPictureCondition* top3 = nullptr;    // "picc_Top3"
    ZoGUIButton* giveHeart = nullptr;         // "btn_giveheart"
};

// Fills one row of the level mode's or the weekly contest's friends' rank list. Keeps no state:
// it reads the player model and writes the row's controls. Main thread only.
class FriendItemHelper {
public:
    // Avatar-ready callback handed to the avatar manager: (key, size).
    using AvatarReady = void (*)(const char*, int);

    // Finds the row's controls by name (depth first); a null row gives an empty record.
    FriendItemData ParseFriendItemData(ZoGUIControl* row) const;
    // Name or rival picture, avatar request, landlord mark and border of the player with openId,
    // looked up in the level mode's friends (weekly false) or the weekly contest's ranking. A
    // player without an entry leaves the row unchanged.
    void SetFriendItemBaseInfoByUni(const std::string& openId, const FriendItemData& row, AvatarReady avatarReady,
                                    bool weekly) const;
    // The score with digits grouped by three.
    void SetScore(const FriendItemData& row, int score) const;
    // Rank number in the own or other style, the top-three badge for ranks 1 to 3 (other ranks
    // leave it as it was) and the give-heart button.
    void SetRank(const FriendItemData& row, int rank, bool own, bool hideGiveHeart) const;
    // Shows the cached avatar of openId, or the placeholder when none is cached.
    void SetRankImageContent(const std::string& openId, const FriendItemData& row) const;
};

}  // namespace VeyGame
