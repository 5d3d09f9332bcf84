#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "PetInfo.h"
#include "PetSummonDesign.h"
#include "PetWndInfo.h"

class ZoGUIControl;
class ZoGUILabelCondition;

namespace PkgCS {
struct CSPetBatchSummonRes;
}  // namespace PkgCS

namespace VeyGame {

class PetHomeWindowComp;

// The pet summon page (page type 50): a coin egg, a diamond egg (each free while the pet model
// holds free summons) and the ten-pet summon. The controller sends the summons; the answer breaks
// the egg into the new pet's card, or, for ten pets, opens a panel of ten cells born a tenth of a
// second apart. The page also leads the novice through a first summon and a first battle. It keeps
// copies of the pets it shows, never pointers into the pet model, and goes on at once where an
// animation it would wait for cannot play, so it never stays untouchable. Main thread only.
class PetSummonImpl : public PetSummonDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr std::int32_t kTutorialSummonAgain = 29;
    // The births of the ten-pet result start this many seconds apart.
    static constexpr float kBirthStep = 0.1f;
    static constexpr int kBatchCells = 10;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Plays the page body's show animation while it is visible.
    void SettingShowPlay();
    // Back to the eggs with fresh prices; the summoned pet is forgotten.
    void InitializeEggUI();
    // Shows or hides the eggs, prices, tips, close button and free tags (state 0), or the cover (state 2).
    void ChangeVisibleInSummon(bool visible);
    // The summoned pet (copied), or null; the egg breaks into it.
    void SummonPetSuccess(PetInfo* pet);
    // A summon was refused or failed: the page is touchable again with its eggs shown.
    void SummonPetFail();
    // The ten-pet reply: the pets it names that the pack holds are born and revealed.
    void SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply);
    void SummonBatchPetFail() { SummonPetFail(); }
    // The novice's battle could not start: the start-battle result code.
    void StartBattleForNoviceFail(int code);
    // The tutorial's first summon.
    void OnFirstSummonPageA();

    void ShowPetBatchResult(const std::vector<PetInfo>& pets);
    // One step of the staggered births; dt in seconds.
    void TryPetBatchAni(float dt);
    void HidePetBatchResult();

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // The pet of the last single summon, while its card is shown.
    std::optional<PetInfo> mSummonedPet;
    // The kind of the last summon started here (SummonPetType); -1 none.
    std::int32_t mSummonKind = -1;
    PetSummonImplStatue mState = 0;
    bool mNovicePet = false;
    bool mBusy = false;
    bool mBatchAnim = false;
    float mBatchTime = 0.0f;
    std::vector<PetInfo> mBatchPets;

private:
    // One cell of the ten-pet result.
    struct BatchPetCellUI {
        ZoGUIPanel* pan_pet;
        ZoGUIPictureCondition* picc_Star;
        ZoGUILabel* lab_PetNameTrue;
        ZoGUILabel* lab_pethead;
        ZoGUIPicture* pic_Shadow;
        ZoGUIPicture* pic_DownBGland;
        ZoGUILabel* lab_anim_PetBirth;
    };
    // Cell i (0 to 9) of the ten-pet result.
    BatchPetCellUI BatchCell(int i) const;
    void SetFreeTags();
    void HideFreeTags();
    void SetButtonClickable(bool clickable);
    void StartSummon(std::int32_t kind);
    void BeginSummonPet();
    void AfterEggBroke();
    void AfterEggBrokeForNormal();
    void AfterEggBrokeForNovice();
    void InitUIForNovice();
    void OnStartNoviceBattle();
    void StartBirth(int cell);
    void RevealCell(int cell);
    std::int32_t FreeCoins() const;
    std::int32_t FreeDiamonds() const;
    bool HasDiamondGift() const;
};

}  // namespace VeyGame
