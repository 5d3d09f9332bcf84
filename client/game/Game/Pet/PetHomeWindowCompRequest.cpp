#include "PetHomeWindowComp.h"

#include "PanelCenter.h"
#include "PetOverviewImpl.h"
#include "PetSkillWindowImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "PopupGUI.h"

// The request side of the pet pages' controller. So far no request is sent; the results hide
// their indicator keys and reach the pages.

namespace VeyGame {

namespace {

void HideKey(unsigned key) {
    if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(key);
}

template <class Page>
Page* HeldPage(PanelType type) {
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, false)) : nullptr;
}

}  // namespace

bool PetHomeWindowComp::SummonPet(SummonPetType) { return false; }
bool PetHomeWindowComp::EquitPet(int petId, int) {
    mPendingEquipPet = petId;
    return false;
}
bool PetHomeWindowComp::PetSynthesis(int, std::vector<int>) { return false; }
bool PetHomeWindowComp::LearnSkill() { return false; }
bool PetHomeWindowComp::UpgradeSkill(int) { return false; }
bool PetHomeWindowComp::ExpPetSkillList(std::vector<int>) { return false; }
bool PetHomeWindowComp::FruitBulletLevelUp() { return false; }
void PetHomeWindowComp::ShieldLevelUp() {}
bool PetHomeWindowComp::PetPackClickByID(int, PetHomeWndStatue) { return false; }
bool PetHomeWindowComp::VicePetPackClickByID(int, bool) { return false; }

void PetHomeWindowComp::SummonPetSuccess(int petId) {
    HideKey(642);
    PetPackGrid* cell = GetPetPackGridByPetIndentity(petId);
    if (auto* page = HeldPage<PetSummonImpl>(50)) {
        if (cell != nullptr) {
            page->SummonPetSuccess(cell->GetPetInfo());
        } else {
            page->SummonPetFail();
        }
    }
}

void PetHomeWindowComp::SummonPetFailure(int) {
    HideKey(642);
    if (auto* page = HeldPage<PetSummonImpl>(50)) page->SummonPetFail();
}

void PetHomeWindowComp::SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    HideKey(673);
    if (auto* page = HeldPage<PetSummonImpl>(50)) {
        if (reply != nullptr) {
            page->SummonBatchPetSuccess(reply);
        } else {
            page->SummonBatchPetFail();
        }
    }
}

void PetHomeWindowComp::SummonBatchPetFailure(int) {
    HideKey(673);
    if (auto* page = HeldPage<PetSummonImpl>(50)) page->SummonBatchPetFail();
}

void PetHomeWindowComp::EquitPetSuccess(int) { HideKey(2); }

void PetHomeWindowComp::PetSynthesisSuccess(std::vector<int>) {
    HideKey(646);
    if (auto* page = HeldPage<PetSynthesisImpl>(48)) page->ShowUpgradeAnim();
}

void PetHomeWindowComp::PetSynthesisSuccessForUI() { SynData(); }

void PetHomeWindowComp::PetSynthesisFail(int) {
    HideKey(646);
    SynData();
    if (auto* page = HeldPage<PetSynthesisImpl>(48)) page->LockScreen(false);
}

void PetHomeWindowComp::LearnPetSkillFailure(int code) {
    HideKey(662);
    if (auto* page = HeldPage<PetSkillWindowImpl>(53)) page->LearnPetSkillFailure(code);
}

void PetHomeWindowComp::ExPetSkillListFailure(int) {
    HideKey(668);
    if (auto* page = HeldPage<PetSkillWindowImpl>(53)) page->ExPetSkillListFailure();
}

void PetHomeWindowComp::UpgradePetSkillFailure(int) {
    HideKey(675);
    if (auto* page = HeldPage<PetSkillWindowImpl>(53)) page->UpgradePetSkillFailure();
}

void PetHomeWindowComp::FruitBulletLevelUpFail(int) {
    if (auto* page = HeldPage<PetOverviewImpl>(51)) page->SetButtonEnable(true);
    HideKey(727);
}

void PetHomeWindowComp::HandleNetworkError(int) {}
void PetHomeWindowComp::HandlePetPackFull(int, void*) {}

bool PetHomeWindowComp::ShouldConfirmSynthesis(std::vector<int>) { return false; }
int PetHomeWindowComp::GetEatThreeStartTime() { return 0; }
int PetHomeWindowComp::GetEatThreeAboveStartTime() { return 0; }
void PetHomeWindowComp::SaveEatThreeStartTime(int) {}
void PetHomeWindowComp::SaveEatThreeAboveStartTime(int) {}

}  // namespace VeyGame
