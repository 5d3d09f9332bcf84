#pragma once

#include <cstdint>
#include <vector>

#include "PetPackGridUI.h"
#include "PetSynthesisDesign.h"
#include "ZoVector2.h"

class ZoGUILabel;
class ZoGUIPicture;
class ZoGUIPanel;
class ZoGUIProgressBar;
#include "PetWndInfo.h"

namespace VeyGame {

class PetHomeWindowComp;
class PetPackGrid;
class PetUpgradeVirtualInfo;

// One flying material pet of the absorb animation: its slot's panel, avatar copy and trail, where
// the slot stands and the parabola it flies along into the host (path kind 2: vertex at the start).
struct VicePetAnimationController {
    bool active = false;
    ZoGUIPanel* panel = nullptr;
    ZoGUIControl* effect = nullptr;
    ZoGUIControl* avatar = nullptr;
    ZoVector2 start{0.0f, 0.0f};
    ZoVector2 offset{0.0f, 0.0f};
    std::int32_t pathKind = -1;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

// The absorb animation's controls: eight flying slots (the first two grid rows on screen), the
// absorb target and the layer the slots fly in.
struct VicePetAnimationUI {
    static constexpr int kSlots = 8;
    VicePetAnimationController slots[kSlots];
    ZoVector2 target{0.0f, 0.0f};
    ZoGUIPanel* pan_Anicompose = nullptr;
};

// The pet synthesis page (page type 48): the host panel above (the host's avatar and name, the
// level it would reach, experience and bonus bars present and projected, its attack and the attack
// it would gain) and below it a grid of the candidate pets, four to a row, in which taps choose
// the materials (at most 20); auto-select chooses the cheap ones, and the synthesis button sends
// the request, asking first before three- and four-star pets are eaten. The page is locked while
// the request runs; the accepted synthesis plays the absorb animation, at whose end the page
// unlocks and refills from the controller's preview. The page only reads the preview and keeps no
// pointer into the pet model: a cell panel remembers the id of the pack cell it shows, and every
// wait the page makes ends even when its animation cannot play. Main thread only.
class PetSynthesisImpl : public PetSynthesisDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr std::int32_t kTutorialAction = 33;
    static constexpr int kColumns = 4;
    static constexpr std::size_t kMaxMaterials = 20;

    PetSynthesisImpl() = default;
    // Boxes still queued with a callback into the page forget it.
    ~PetSynthesisImpl() override;
    PetSynthesisImpl(const PetSynthesisImpl&) = delete;
    PetSynthesisImpl& operator=(const PetSynthesisImpl&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The frame: the host's bounce and the materials' flights.
    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Plays the page body's show animation.
    void SettingShowPlay();
    // Shows the preview's host with its avatar and name, then its projected values; the preview is
    // not kept.
    void ShowHostPetInfo(PetUpgradeVirtualInfo* preview);
    // The projected values after a material was chosen or unchosen; without a preview, host or
    // host species it changes nothing.
    void UpdateHostPetInfo(PetUpgradeVirtualInfo* preview);

    // Rebuilds the grid rows: one per four candidates, at least one.
    void InitPackGridList();
    // Rebuilds the rows, refills those on screen, and shows the empty-pack panel when there is no
    // candidate.
    void RefreshPetPack();
    // The chosen or unchosen mark on the cell's panel, when the cell holds a pet and is on screen.
    void SelectPetPackGrid(PetPackGrid& cell, bool play);
    void UnSelectPetPackGrid(PetPackGrid& cell, bool play);
    static void SelectPetPackGrid(PetPackGridUI& record, bool play);
    static void UnSelectPetPackGrid(PetPackGridUI& record, bool play);
    // The synthesis page's cell view: the home grid's, with the experience tag.
    static bool GetPackGridUIByPan(ZoGUIControl* panel, PetPackGridUI& record);
    static void AddPetInPackGrid(const PetPackGrid& cell, PetPackGridUI& record);
    // The panel on screen that shows the pack cell of that id; null when none.
    ZoGUIPanel* GetPackPanByPackGridID(std::int32_t cellId) const;

    // Locks the page while a request runs (back, grid and synthesis button), or unlocks it.
    void LockScreen(bool lock);
    // Sends the synthesis with the chosen materials, locking the page only when it was sent.
    void SendSynthesis();
    // Unchooses every candidate, then chooses the one- and two-star and experience pets in order.
    void OnButtonClickAutoSelect();
    // The question before three- and four-star pets are eaten.
    void ShowMessageToEatThreeStarPet();
    void ConfirmToSynthesisPets(int result, void* data);
    void OnGotoSummonPet(int result, void* data);

    // The absorb animation after an accepted synthesis; the ids are not used.
    void ShowUpgradeAnim(std::vector<int> ids);
    // Tutorial steps.
    void OnFirstUpgradeHeadClick();
    void OnFirstUpgradePageA();

    // ---- The absorb animation's steps ----
    void InitVicePetAnimationUI(VicePetAnimationUI& record);
    // Glides the grid to a whole row; false when it cannot glide (the animation then goes on at once).
    bool StandardizePetPack();
    void GetAniPetPackGrids();
    void OnEventScrollAnimStop(ZoGUIEventArgs& args);
    void ShowUpgradeAnim();
    void StartVicePetAnim();
    static void CopyPetHead(ZoGUIControl* source, ZoGUIControl* destination);
    void UpdatePetFly(float dt);
    void EndPetFly();
    void UpdateVicePetAnim(float dt);
    void CaculateVicePetPos(VicePetAnimationController& controller);
    void EndVicePetAnim();
    // The combine effect is over: the level-up effect when a level was gained, else the end.
    void AfterCombine();
    // The end of the animation: unlock, 433 and the refill.
    void FinishUpgradeAnim(bool scrollToTop);

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    VicePetAnimationUI mAnimUI;
    // The host's bounce.
    bool mBounceRunning = false;
    bool mHoldDone = false;
    bool mHolding = false;
    float mLaunchSpeed = 300.0f;
    float mSpeedLoss = 150.0f;
    float mGravity = 1000.0f;
    float mSpeed = 0.0f;
    float mBounceClock = 0.0f;
    float mHoldDuration = 2.0f;
    float mHoldClock = 0.0f;
    ZoVector2 mHostHome{0.0f, 0.0f};
    ZoVector2 mAbsorbTarget{0.0f, 0.0f};
    // The materials' flight.
    bool mFlightRunning = false;
    float mFlightClock = 0.0f;
    float mFlightDuration = 2.0f;
    PetSynthesisStatue mState = 0;
    // (column, row number) of the chosen cells on screen when the glide started.
    std::vector<ZoVector2> mAniCells;
    ZoGUIPanel* mPressedCell = nullptr;
    ZoVector2 mTouchPoint{0.0f, 0.0f};
    // True while the page is locked by a request or the absorb animation.
    bool mLocked = false;

private:
    // Where the host and the absorb target stand, and the absorb animation's slots.
    void OnBound() override;
    void ShowCell(ZoGUIPanel* panel, int index);
    void ShowRow(long row, ZoGUIControl* item);
    int CandidateCount() const;
    PetUpgradeVirtualInfo* Preview() const;
    // The host's voice for the sound cues; 0 without a host or its species.
    std::int32_t HostSound() const;
};

}  // namespace VeyGame
