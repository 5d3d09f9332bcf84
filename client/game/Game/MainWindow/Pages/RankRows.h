#pragma once

#include <string>

class ZoGUIControl;
class ZoGUIListBoxBase;
class ZoGUIPicture;

namespace VeyGame {

class Player;
struct LocalPlayerInfo;

// What the rank lists' rows (friends, nearby players, message senders, masters) share. Each finds
// its controls by name under the row (a missing one is skipped). Main thread only.
namespace RankRows {

// Whether the control's show or hide key frames are playing.
bool Animating(const ZoGUIControl* control);
// The text of a label (null or another class: nothing) and the frame of a picture condition.
void SetText(ZoGUIControl* control, const std::string& text);
void SetFrame(ZoGUIControl* control, unsigned long index);

// The scroll hints: each visible while its end row has no row control on screen.
void ShowScrollHints(const ZoGUIListBoxBase* list, ZoGUIControl* up, ZoGUIControl* down);
// Every row on screen whose user text is key shows pic_User with the cached avatar (or its
// placeholder pic_Defaule); with play the avatar's show animation runs.
void PutAvatar(const ZoGUIListBoxBase* list, const std::string& key, bool play = false);
// Queues the avatar of a player with a picture address; a row shows its placeholder meanwhile.
void AskAvatar(ZoGUIControl* row, void (*ready)(const char*, int), const std::string& openId, const std::string& url,
               bool asIs);
// Landlord mark and avatar frame, this week's score, else the last one with its caption, else the
// no-score mark.
void FillScore(ZoGUIControl* row, const LocalPlayerInfo& entry, bool own, const Player& player);
// The level-world progress panels, left as they are when the model does not know the player.
void FillProgress(ZoGUIControl* row, const LocalPlayerInfo& entry, Player& player);
// The head of the pet in front: the player's own attack queue, or the entry's first listed pet.
void FillPet(ZoGUIControl* row, const LocalPlayerInfo& entry, bool own, Player& player);

}  // namespace RankRows

}  // namespace VeyGame
