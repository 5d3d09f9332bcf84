#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "PanelType.h"
#include "SmallMapUI.h"
#include "TickManager.h"
#include "ZoMemberSlot.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPictureCondition;

namespace VeyGame {

class Player;
class PuzzleSystem;
class PuzzleWindowComp;
struct LocalPlayerInfo;

// What the scroll map and the level map pages share: putting a stage and an avatar into their
// states, the heart states and the heart action, and playing the key animations the pass animation
// waits for. Main thread only.
namespace LevelMapStages {

// The signed-in player's level-world model; null without one.
PuzzleSystem* Model();

void SetIndex(ZoGUIPictureCondition* picture, int index);

// The heart icon index of an entry: 5 for a computer rival (when rivalTest) or a friend who
// refuses hearts, 2 or 3 for the own entry (receiving on or off), 0 when a heart can go now, 1
// while the cool-down runs.
int HeartState(Player& player, const LocalPlayerInfo& entry, bool rivalTest = true);
// The player-model entry of the friend standing on stage (whose top stage is stage - 1), or null.
LocalPlayerInfo* FriendOn(int stage);

// Swaps a stage or lock button's pressed frame between the normal and the current frame of its
// pair ("Frame_5"/"Frame_114" and "Frame_4"/"Frame_120" of the map sprites, "RedPress"/"PurplePress"
// of the activity's); a pressed frame of no pair is cleared.
void ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current);
// Whether a heart can go to entry now: a friend (not the own entry), not a rival, accepting
// hearts, cool-down over.
bool HeartReady(Player& player, const LocalPlayerInfo* entry);
// Blocks or frees a map: its touch blocker shown or hidden at once, the top bar's buttons (through
// the window component, when there is one) and GameEvent_MapLock with the flag.
void LockMap(ZoGUIControl* touchBlocker, PuzzleWindowComp* owner, bool lock);
// A one-shot timer of the tick service calling page->step with its id; 0 without the service.
template <class Page>
unsigned StartTimer(Page* page, float seconds, void (Page::*step)(unsigned)) {
    TickManager* ticks = TickManager::self;
    return ticks != nullptr ? ticks->RegisterTimer(seconds, new ZoMemberSlot1<Page, unsigned>(page, step)) : 0;
}
// A stage locked or unlocked, current or not, with its number and stars (the road is the page's).
void SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars);
// The avatar panel hidden, or shown for the own avatar (heart button off, no icon) or a friend's.
void SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState);

// The heart action on entry's button. The own entry: with receiving on, the question whose first
// button switches it off (the page's answer slot, made when the question is asked, belongs to the
// message queue); with receiving off, switched on at once. A friend who accepts hearts: the heart
// goes (button off) when the cool-down is over, else the countdown shows for three seconds. The
// requests are asked for the map page owner.
void HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button, PanelType owner,
                 const std::function<ZoSlotBase2<int, void*>*()>& makeOptionAnswer);
// The question's answer: its first button switches receiving hearts off, asked for the map page owner.
void AnswerHeartOption(int button, PanelType owner);

// Hides the control at once and plays its show animation (shown at once without one); true when
// an animation runs, whose end comes back as an animation stop.
bool ReplayShow(ZoGUIControl* control);
// Plays the control's hide animation; false (and hidden at once) without one.
bool PlayHide(ZoGUIControl* control);
// Cancels a pending one-shot timer of the tick service and forgets its id.
void CancelTimer(unsigned& timer);

}  // namespace LevelMapStages
}  // namespace VeyGame
