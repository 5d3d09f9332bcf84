#pragma once

#include <cstdint>
#include <string>

#include "GameEvent.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "ZoVector2.h"

class ZoGUIEventArgs;

namespace VeyGame {

class NewGuideAnimShot;
class NewGuideHandTipVisual;
class NewGuideMaskShot;
class NewGuideOpNextShot;
class NewGuideScene;
class PuzzleGameManager;
class PuzzleGameUIComp;
class PuzzleNewGuidScriptParser;

// Game events of the level tutorial (kind 10).
enum PuzzleNewBieEvent : std::int32_t {
    EVENT_PUZZLE_GUIDE_TAP_SOUND = 343,
    EVENT_PUZZLE_ITEMS_GRANTED = GameEvent_LevelItemsGranted,
};

// Plays a guide stage's tutorial script over the running level: lends the script's props, shows
// each scene's shadow or highlight, dialog and hint on the level HUD, lets through only the touch
// the scene awaits, turns it into the board action and moves on. Made and owned by the level
// manager for a guide stage; the HUD component and the manager are not owned. Main thread only.
class PuzzleNewBieSys {
public:
    static constexpr float kHandDepth = 530.0f;
    // Drags this short (screen units, on both axes) are no swipe yet.
    static constexpr int kSwipeSlack = 8;

    PuzzleNewBieSys();
    virtual ~PuzzleNewBieSys();
    PuzzleNewBieSys(const PuzzleNewBieSys&) = delete;
    PuzzleNewBieSys& operator=(const PuzzleNewBieSys&) = delete;

    // hud may be null (the level entity has no HUD): nothing is then shown.
    void Init(const std::string& name, PuzzleGameUIComp* hud, PuzzleGameManager* manager);
    // True while a scene of the script is left to play.
    bool CanNewGuideContinue() const;
    void OnStartNewBieWizard();
    void OnEndNewBieWizard();
    void StarNewGuideScene();
    void Go2NextScene();

    // The touch cover's events; args are the page's mouse event arguments (point in screen units).
    void OnMouseDown(ZoGUIEventArgs& args);
    void OnMouseUp(ZoGUIEventArgs& args);
    void OnMouseClick(ZoGUIEventArgs& args);
    void OnMouseDrag(ZoGUIEventArgs& args);

    // 1 when the cell is one the awaited tap accepts.
    int CheckChessTouch(int row, int col) const;
    // 1 when the swipe from the press point to point is the awaited one (the board then plays it).
    int ProcessSlide(const ZoVector2& point);
    void ImplementScene(NewGuideScene* scene);
    void UnImplementScene(NewGuideScene* scene);
    void ImplementMaskShot(NewGuideMaskShot* shot);
    void ImplementAnimShot(NewGuideAnimShot* shot);
    void UnImplementMaskShot(NewGuideMaskShot* shot);
    void UnImplementAnimShot(NewGuideAnimShot* shot);
    // direction 1 right, 2 left, 3 down, 4 up; (x, y) in screen units.
    void ShowHandTip(int direction, int x, int y);
    void ShowHandPointTip(int x, int y);
    void ApplyAddPseudoProps();
    void ApplyMinusPseudoProps();
    void Pseudo_AddProps(int item, int count);

    bool IsActive() const { return mActive; }
    int GetSceneIndex() const { return mSceneIndex; }
    const NewGuideOpNextShot* GetAwaitedOp() const { return mAwaitedOp; }
    std::uint32_t GetHandEntityId() const { return mHandEntityId; }
    PuzzleNewGuidScriptParser* GetParser() const { return mParser; }

private:
    // The scenes that can be played: the script's total, but never past its last scene.
    int PlayableSteps() const;
    void RemoveHand();
    // A new hand entity in place of the former one, at the hand's depth; null when it cannot be made.
    NewGuideHandTipVisual* NewHand();

    PuzzleGameUIComp* mHud = nullptr;       // not owned
    PuzzleGameManager* mManager = nullptr;  // not owned
    std::uint32_t mEntityId = 0;
    PuzzleNewGuidScriptParser* mParser;  // owned
    int mSceneIndex = 0;
    ZoVector2 mSwipeStart;
    NewGuideOpNextShot* mAwaitedOp = nullptr;  // the parser's; none between scenes
    std::uint32_t mHandEntityId = 0;
    NewGuideHandTipVisual* mHandVisual = nullptr;  // the hand entity's; not owned
    bool mActive = false;
    // Set once the current press has made its swipe (or before any press): later drags of it
    // are ignored.
    bool mSwipeTaken = true;
};

}  // namespace VeyGame
