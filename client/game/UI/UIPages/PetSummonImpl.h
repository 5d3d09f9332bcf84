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

// The eggs' controls; the price labels are the binder's.
struct EggUI {
    ZoGUIPanel* pan_NormalEgg = nullptr;
    ZoGUILabel* lab_AniEgg = nullptr;
    ZoGUILabel* lab_AniOpenEgg = nullptr;
    ZoGUILabel* lab_Money = nullptr;
    ZoGUILabel* lab_Dia = nullptr;
    ZoGUILabel* lab_BigDia = nullptr;
};

// The new pet's card.
struct NewPetInfoUI {
    ZoGUIPanel* pan_HavePet = nullptr;
    ZoGUILabel* lab_Attack = nullptr;
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabelCondition* labc_PetName = nullptr;
    ZoGUILabel* lab_AniPet = nullptr;
};

// The novice's cover with its battle button.
struct Cover {
    ZoGUIPanel* pan_petguidegot2 = nullptr;
    ZoGUIButton* btn_FightGuide = nullptr;
    ZoGUILabel* lab_AniHand = nullptr;
    ZoGUILabel* lab_moretips = nullptr;
};

// The pet summon page (page type 50): a coin egg, a diamond egg (each free while the pet model
// holds free summons) and the ten-pet summon. The controller sends the summons; the answer breaks
// the egg into the new pet's card, or, for ten pets, opens a panel of ten cells born a tenth of a
// second apart. The page also leads the novice through a first summon and a first battle. It keeps
// copies of the pets it shows, never pointers into the pet model, and goes on at once where an
// animation it would wait for cannot play, so it never stays untouchable. Main thread only.
class PetSummonImpl : public PetSummonDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr std::int32_t kTextNeedUpdate = 530207;
    static constexpr std::int32_t kTutorialSummonAgain = 29;
    // The births of the ten-pet result start this many seconds apart.
    static constexpr float kBirthStep = 0.1f;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    // The binder's binding, then the new pet's card, the eggs and the cover (hidden at once).
    void OnLoadChildren(ZoGUIEventArgs& args) override;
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
    EggUI mEgg;
    NewPetInfoUI mNewPet;
    // The kind of the last summon started here (SummonPetType); -1 none.
    std::int32_t mSummonKind = -1;
    PetSummonImplStatue mState = 0;
    Cover mCover;
    bool mNovicePet = false;
    bool mBusy = false;
    bool mBatchAnim = false;
    float mBatchTime = 0.0f;
    std::vector<PetInfo> mBatchPets;

private:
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
