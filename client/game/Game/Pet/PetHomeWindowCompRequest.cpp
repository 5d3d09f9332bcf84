/*
 * Carries a tap on a pet page to a request and its result back to the page. A request method
 * checks the player and, where they apply, price and room, shows the loading indicator under the
 * request's key and sends through the pet, skill, fruit or shield system. The matching result
 * method runs later and takes the indicator down by the same key, so both sides must use one
 * constant. Pages are looked up by type at the moment of use, and an absent page is skipped.
 * Failure codes, made here or received, become messages in HandleNetworkError, while the synthesis
 * counters live in small text files per player.
 */
#include "PetHomeWindowComp.h"

// The request side of the pet pages' controller: requests behind the network-loading indicator,
// balance checks that open the shop, page taps, results, result-code messages and the synthesis
// confirmation counters.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "DecimalText.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "Event/Event.h"
#include "FruitBulletSystem.h"
#include "GameEvent.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "PetHomeWindowImpl.h"
#include "PetOverviewImpl.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSkillWindowImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SafeFileName.h"
#include "ShieldDetailInfoImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "ZoFile.h"

namespace VeyGame {

namespace {

// Keys of the network-loading indicator, one per request.
constexpr unsigned kKeySummon = PkgCS::kCmdPetSummonReq;
constexpr unsigned kKeyBatchSummon = PkgCS::kCmdPetBatchSummonReq;
// A plain number where the other keys are command ids. It has to differ from all of them, because
// an indicator is hidden by its key alone.
constexpr unsigned kKeyEquip = 2;
constexpr unsigned kKeySynthesis = PkgCS::kCmdPetSynthesisReq;
constexpr unsigned kKeyLearnSkill = PkgCS::kCmdLearnPetSkillReq;
constexpr unsigned kKeyExchangeSkills = PkgCS::kCmdPetSkillGridChangeReq;
constexpr unsigned kKeyUpgradeSkill = PkgCS::kCmdAssignPetSkillUpReq;
constexpr unsigned kKeyFruitLevelUp = PkgCS::kCmdFruitLevelUpReq;
constexpr unsigned kKeyShieldLevelUp = PkgCS::kCmdShieldUpgradeReq;
constexpr const char* kWaitText = "wait for response";

// Result codes the controller makes itself.
constexpr int kCodePackFull = -111;
// HandleNetworkError has no case of its own for -109 or -100, so both end in its general message.
constexpr int kCodeTooManyMaterials = -109;
constexpr int kCodeSummonedPetMissing = -100;
// Goes only to the skill page from LearnSkill, which has already had the shortage message shown by
// OpenShopForDiamonds.
constexpr int kCodeNoDiamonds = -105;

// Applied twice: VicePetPackClickByID refuses to select a 21st material, and PetSynthesis refuses
// a longer list whatever way it was put together.
constexpr std::size_t kMaxMaterials = 20;
// With more diamonds than this, a gold shortage opens the gold tab.
constexpr std::int32_t kDiamondsForGoldTab = 9;
// Each confirmation is asked while its counter is at most this.
constexpr std::int32_t kConfirmations = 2;
constexpr const char* kUpdatePrefix = "/Library/Application Support/Upgrade/";

// The suffixes follow the player's file name and are all that separates his two counters. With
// either one changed, the counts already saved are no longer found and start again from 0.
constexpr const char* kStarThreeSuffix = ".txt";
constexpr const char* kStarFourSuffix = "_3above_1040_Star.txt";
// The states the requests tell apart.
constexpr std::int32_t kSummonNovice = 2;
constexpr PetSynthesisStatue kSynthesisAfterFullPack = 3;
// The same state as case 1 of PetPackClickByID: a tap there equips the pet, and EquitPetSuccess
// then leads back to the overview.
constexpr PetHomeWndStatue kHomeChooseForSlot = 1;

// A page the registry holds, not built: the pages that call the requests exist already.
template <class Page>
Page* HeldPage(PanelType type) {
    // The cast gives null when the registry holds no page of that type or a page of another class,
    // so callers test one pointer for both.
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, false)) : nullptr;
}

template <class Page>
Page* VisibleHeldPage(PanelType type) {
    // For refreshes that matter only on screen; a held but hidden page counts as absent here.
    Page* page = HeldPage<Page>(type);
    return page != nullptr && page->mVisible ? page : nullptr;
}

// The shop page is built when the lobby's pet pages first need it.
BuyShopImpl* ShopPage() {
    return PanelCenter::self != nullptr
               ? ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))
               : nullptr;
}

// An empty string when the configuration or its translations are not there, so a message can still
// be shown, without text.
std::string Text(int id) {
    const TranslationConfig* texts =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    return texts != nullptr ? texts->GetTranslation(id) : std::string();
}

// Takes over the callback: it goes to the popup with the message, or is deleted here when there is
// no popup to hand it to. Callers pass a new object and must not touch it afterwards.
void ShowText(int id, MessageSlot* callback = nullptr) {
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {Text(id)}, kMessageButtonOk, callback, nullptr);
}

// Widened to a signed 64-bit value, so that comparisons with the signed prices are made in signed
// arithmetic.
std::int64_t Gold(Player* player) { return static_cast<std::int64_t>(player->GetGold()); }

void ShowIndicator(unsigned key, bool transparent) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowNetworkLoadWithOutStop(kWaitText, key, transparent);
}

void HideIndicator(unsigned key) {
    if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(key);
}

// A request the pet systems refused locally (request id 0) gets no result event: its indicator
// goes at once.
bool Sent(std::uint32_t requestId, unsigned key) {
    // The request is this function's argument, so it has already run by now. Callers show the
    // indicator in an earlier statement; shown after a refusal, it would stay up with no result to
    // hide it.
    if (requestId != 0) return true;
    HideIndicator(key);
    return false;
}

// Reads the first line of the file as a count. No path, no file or a negative number all give 0,
// which ShouldConfirmSynthesis treats as never confirmed.
std::int32_t ReadCounter(const std::string& path) {
    if (path.empty()) return 0;
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead, kUpdatePrefix)) return 0;
    char line[32] = {};
    // One byte of the zeroed buffer is left free. For a file holding "2" and a line break, the
    // scan below stops at index 1 and only the digit is converted.
    const unsigned long got = file.Read(line, sizeof line - 1);
    file.Close();
    std::size_t end = 0;
    while (end < got && line[end] != '\n' && line[end] != '\r') ++end;
    return std::max(0, DecimalToInt(line, end));
}

// Writes the number with a line break, where ReadCounter stops. A failure is silent: the synthesis
// goes on, and at worst the player is asked again later.
void WriteCounter(const std::string& path, std::int32_t count) {
    if (path.empty()) return;
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite, nullptr)) return;
    std::string text = std::to_string(count) + "\n";
    file.Write(text.data(), static_cast<unsigned long>(text.size()));
    file.Close();
}

}  // namespace

namespace {

// A shortage of diamonds opens the shop on its diamond tab: the lobby's pet pages show the shop
// page over themselves, the level mode's enter it as a window of their own.
void OpenShopForDiamonds(PetHomeWindowComp& pets) {
    // The player is told why the shop opened in place of what he asked for.
    ShowText(kTextNoDiamondsShort);
    // In the lobby the shop lies over the current window, which stays the current one, and the
    // common head is hidden. In level mode the shop becomes the current window, pushed so that
    // going back returns here, and the head is shown.
    if (pets.IsEnteredFromLobby()) {
        if (BuyShopImpl* shop = ShopPage()) {
            shop->BringToFront();
            shop->OnOpenBuyDiamond();
        }
        pets.SetShowCommonHead(false);
    } else {
        pets.EnterPuzzleBuyShop(kWndShopDiamond, true);
        pets.SetShowCommonHead(true);
    }
}

// A shortage of gold opens the gold tab for a player who could buy gold with diamonds, else the
// diamond tab; true when it opened the diamond tab.
bool OpenShopForGold(PetHomeWindowComp& pets) {
    Player* player = SignedInPlayer();
    // With 10 diamonds the gold tab opens, with 9 the diamond tab. Without a player it is the
    // diamond tab too.
    const bool goldTab = player != nullptr && player->GetDiamond() > kDiamondsForGoldTab;
    if (pets.IsEnteredFromLobby()) {
        if (BuyShopImpl* shop = ShopPage()) {
            shop->BringToFront();
            if (goldTab) {
                shop->OnOpenBuyCoin();
            } else {
                shop->OnOpenBuyDiamond();
            }
        }
    } else {
        pets.EnterPuzzleBuyShop(goldTab ? kWndShopGold : kWndShopDiamond, true);
    }
    pets.SetShowCommonHead(true);
    // FruitBulletLevelUp and ShieldLevelUp use this to enable their page's button again.
    return !goldTab;
}

// Closing a pack-full message offers the synthesis of the leading pet. The message box may
// outlive the controller (a world switch removes its entity), so the answer reaches the controller
// through the summon page, which names its controller and loses it when the controller goes.
class PackFullFollowUp : public MessageSlot {
public:
    void Invoke(int button, void* data) override {
        // Looked up when the box closes, not when it opens, since the page and its controller may
        // both have changed in between. With either gone, the answer is dropped.
        auto* summon = HeldPage<PetSummonImpl>(PanelType_PetSummon);
        if (summon != nullptr && summon->mController != nullptr) summon->mController->HandlePetPackFull(button, data);
    }
    void* GetThis() override { return nullptr; }
};

bool IsWindow(const PetHomeWindowComp& pets, WndType type, std::int32_t state) {
    return pets.GetCurrentWnd() == PetWndInfo{type, state};
}

// Searches by the cell's grid id, which is what page taps deliver; it is neither the position in
// the pack nor the pet id. Null when no cell has that id.
PetPackGrid* FindPackCell(const PetHomeWindowComp& pets, int cellId) {
    for (PetPackGrid* cell : pets.GetPackGrids()) {
        if (cell != nullptr && cell->mGridId == cellId) return cell;
    }
    return nullptr;
}

// A confirmation counter's file: the open id comes from the server, so it names a file only
// through the safe-name helper. Empty when there is no file to use.
std::string CounterPath(const PetHomeWindowComp& pets, const char* suffix) {
    // An empty path stands for no usable file: ReadCounter then gives 0 and WriteCounter does
    // nothing. The folder, name and suffix are joined as they are, with no separator put between
    // them.
    Player* player = SignedInPlayer();
    if (player == nullptr || pets.GetLocalDataFolder().empty()) return std::string();
    const std::string name = SafeFileName(player->GetOpenId());
    return name.empty() ? std::string() : pets.GetLocalDataFolder() + name + suffix;
}

}  // namespace

// ---- Requests ----

bool PetHomeWindowComp::SummonPet(SummonPetType type) {
    // The pet system is asked for egg 0 or 1, while the type also says how the summon is made.
    // Types 0 and 3 use egg 0, types 1, 2 and 4 use egg 1, and only type 2 is sent as a batch.
    const SummonPetType egg = type == 3 ? 0 : (type == 2 || type == 4) ? 1 : type;
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PetSystem* pets = player->GetPetSystem();
    PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon);
    // Tells the summon page that its summon is over and gives the false that SummonPet returns, so
    // a refusal before sending leaves the page in the same state as a failed result.
    auto fail = [page] {
        if (page != nullptr) page->SummonPetFail();
        return false;
    };
    // A capacity that comes out negative counts as 0, and then no summon passes the room checks
    // below.
    const std::int32_t capacity = std::max<std::int32_t>(static_cast<std::int32_t>(pets->mPackCapacity), 0);
    // The novice summon of the tutorial is neither priced nor stopped by a full pack.
    if (!IsWindow(*this, kWndSummon, kSummonNovice)) {
        if (GetPackPetsCnt() >= capacity) {
            HandleNetworkError(kCodePackFull);
            return fail();
        }
        // Type 0 is paid in gold, types 1 and 2 in diamonds. Types 3 and 4 skip the price check
        // here.
        if (type >= 0 && type <= 2) {
            const std::int32_t price = pets->GetSummonPrice(type);
            if (type != 0 && !CoversCost(player->GetDiamond(), price)) {
                OpenShopForDiamonds(*this);
                return fail();
            }
            if (type == 0 && Gold(player) < price) {
                if (BuyShopImpl* shop = ShopPage()) shop->BringToFront();
                OpenShopForGold(*this);
                return fail();
            }
        }
    }
    const std::int32_t owned = pets->GetPetCount();
    // A batch needs ten free places: with a capacity of 50, 40 owned pets pass and 41 do not, as
    // 50 is less than 51. A single summon needs one, so 49 pass and 50 do not.
    if (type == 2 ? capacity < owned + 10 : owned >= capacity) {
        ShowText(type == 2 ? kTextRoomForTen : kTextPetPackFull, new PackFullFollowUp());
        return fail();
    }
    if (type == 2) {
        ShowIndicator(kKeyBatchSummon, true);
        return Sent(pets->SummonBatchPet(egg), kKeyBatchSummon);
    }
    ShowIndicator(kKeySummon, true);
    return Sent(pets->SummonPet(egg), kKeySummon);
}

// Runs when a pack-full message closes. The first attack-queue cell supplies the synthesis host;
// if it has no pet, the player stays where he is.
void PetHomeWindowComp::HandlePetPackFull(int, void*) {
    PetBattleGrid* leader = GetPetBattleGridByIndex(0);
    if (leader == nullptr || !leader->HasPet()) return;
    // The test for -1 matters because EnterUpgrade reads -1 as the last synthesis host and would
    // open the window on another pet.
    if (leader->mPetId != -1) EnterUpgrade(leader->mPetId, true, kSynthesisAfterFullPack);
    if (PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon)) page->InitializeEggUI();
}

bool PetHomeWindowComp::EquitPet(int petId, int slot) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    mPendingEquipPet = petId;
    ShowIndicator(kKeyEquip, true);
    return Sent(player->GetPetSystem()->EquiptPet(slot, petId), kKeyEquip);
}

// An empty material list is passed on to the pet system, but a single -1, the mark for no pet,
// rejects the whole list without a message. Twenty materials pass; 21 give the general error
// message.
bool PetHomeWindowComp::PetSynthesis(int hostPetId, std::vector<int> materials) {
    if (hostPetId == -1) return false;
    if (!materials.empty()) {
        if (std::find(materials.begin(), materials.end(), -1) != materials.end()) return false;
        if (materials.size() > kMaxMaterials) {
            HandleNetworkError(kCodeTooManyMaterials);
            return false;
        }
    }
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    ShowIndicator(kKeySynthesis, true);
    return Sent(player->GetPetSystem()->PetSynthesis(hostPetId, materials), kKeySynthesis);
}

bool PetHomeWindowComp::LearnSkill() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PetSkillSystem* skills = player->GetPetSkillSystem();
    // A free learn comes from the remaining free count or from the second newbie stage. It skips
    // the balance check and is sent as 1, a paid one as 0.
    const bool free = skills->GetFreeSkillLearns() > 0 || player->GetPetSystem()->GetNewbieStage() == kNewbieStage2;
    if (!free && !CoversCost(player->GetDiamond(), skills->GetLearnPetSkillPrice())) {
        OpenShopForDiamonds(*this);
        if (PetSkillWindowImpl* page = HeldPage<PetSkillWindowImpl>(PanelType_PetSkillWindow))
            page->LearnPetSkillFailure(kCodeNoDiamonds);
        return false;
    }
    ShowIndicator(kKeyLearnSkill, true);
    return Sent(skills->LearnPetSkill(free ? 1 : 0), kKeyLearnSkill);
}

bool PetHomeWindowComp::UpgradeSkill(int skillId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PetSkillSystem* skills = player->GetPetSkillSystem();
    if (!CoversCost(player->GetDiamond(), skills->mUpgradePrice)) {
        OpenShopForDiamonds(*this);
        return false;
    }
    ShowIndicator(kKeyUpgradeSkill, true);
    return Sent(skills->UpgradePetSkill(skillId), kKeyUpgradeSkill);
}

bool PetHomeWindowComp::ExpPetSkillList(std::vector<int> skills) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    ShowIndicator(kKeyExchangeSkills, true);
    return Sent(player->GetPetSkillSystem()->ExPetSkillList(skills), kKeyExchangeSkills);
}

bool PetHomeWindowComp::FruitBulletLevelUp() {
    Player* player = SignedInPlayer();
    FruitBulletSystem* fruit = player != nullptr ? &player->GetFruitBulletSystem() : nullptr;
    if (fruit == nullptr) return false;
    if (Gold(player) < fruit->mNextCost) {
        // On the diamond tab the page's level-up stays possible once the player is back.
        if (OpenShopForGold(*this)) {
            if (PetOverviewImpl* overview = HeldPage<PetOverviewImpl>(PanelType_PetOverview))
                overview->SetButtonEnable(true);
        }
        return false;
    }
    ShowIndicator(kKeyFruitLevelUp, false);
    return Sent(fruit->FruitBulletLevelUp(), kKeyFruitLevelUp);
}

// Returns nothing, so the result of Sent is dropped; the call is still needed to hide the
// indicator when the request is refused. A gold shortage that leads to the diamond tab enables the
// buttons of both pages that offer this level-up.
void PetHomeWindowComp::ShieldLevelUp() {
    Player* player = SignedInPlayer();
    PetShieldSystem* shield = player != nullptr ? player->GetPetShieldSystem() : nullptr;
    if (shield == nullptr) return;
    // The last shield notification's third word is the level-up's gold cost.
    if (Gold(player) < shield->mLastNtf[2]) {
        if (OpenShopForGold(*this)) {
            if (PetOverviewImpl* overview = HeldPage<PetOverviewImpl>(PanelType_PetOverview))
                overview->SetButtonEnable(true);
            if (ShieldDetailInfoImpl* detail = HeldPage<ShieldDetailInfoImpl>(PanelType_ShieldDetailInfo))
                detail->SetButtonEnable(true);
        }
        return;
    }
    ShowIndicator(kKeyShieldLevelUp, false);
    Sent(shield->ReqShieldUpgrade(), kKeyShieldLevelUp);
}

// ---- Page taps ----

bool PetHomeWindowComp::PetPackClickByID(int cellId, PetHomeWndStatue state) {
    // True means that the tap met a cell with a pet and was accepted in this state, not that a
    // request was sent: the result of EquitPet is not looked at.
    PetPackGrid* cell = FindPackCell(*this, cellId);
    PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
    if (pet == nullptr) return false;
    switch (state) {
        case 2:
            EnterPetDetail(cell, 1, false);
            break;
        case 1:
            // A pet already in the attack queue cannot be chosen again. Others go to slot 0.
            if (cell->IsUpload()) return false;
            EquitPet(pet->petId, 0);
            break;
        case 0:
            // The detail state depends on whether the pet is in the attack queue: 2 if it is, 3 if
            // not.
            EnterPetDetail(cell, cell->IsUpload() ? 2 : 3, false);
            break;
        default:
            break;
    }
    return true;
}

// Toggles a pet as synthesis material. The preview's list changes first and may refuse; only then
// do the cell's mark and the page follow, so the three stay in step.
bool PetHomeWindowComp::VicePetPackClickByID(int cellId, bool animate) {
    PetPackGrid* cell = FindPackCell(*this, cellId);
    PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
    if (pet == nullptr) return false;
    PetSynthesisImpl* page = HeldPage<PetSynthesisImpl>(PanelType_PetSynthesis);
    if (cell->IsSelect()) {
        if (!mUpgradeInfo.removeVicePet(pet->petId)) return false;
        cell->mSelected = false;
        if (page != nullptr) page->UnSelectPetPackGrid(*cell, animate);
    } else {
        // The limits apply to adding only, so a material can be taken back even with 20 selected
        // or the host at its maximum.
        if (mUpgradeInfo.mMaterials.size() >= kMaxMaterials) {
            ShowText(kTextTooManyMaterials);
            return false;
        }
        if (mUpgradeInfo.mAtMax) {
            ShowText(kTextHostAtMax);
            return false;
        }
        if (!mUpgradeInfo.addVicePet(pet->petId)) return false;
        cell->mSelected = true;
        if (page != nullptr) page->SelectPetPackGrid(*cell, animate);
    }
    // Must come after the list has changed and before the page is updated, because the page shows
    // the host values computed here.
    mUpgradeInfo.caculateVirtualData();
    if (page != nullptr) page->UpdateHostPetInfo(&mUpgradeInfo);
    return true;
}

// ---- Results ----

void PetHomeWindowComp::SummonPetSuccess(int petId) {
    HideIndicator(kKeySummon);
    // The new pet must already be in the mirrored pack cells. If it is not found, the summon is
    // handled as a failure, so that the page does not wait for a pet it cannot show.
    PetPackGrid* cell = GetPetPackGridByPetIndentity(petId);
    if (cell == nullptr) {
        SummonPetFailure(kCodeSummonedPetMissing);
        return;
    }
    if (PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon)) page->SummonPetSuccess(cell->GetPetInfo());
}

void PetHomeWindowComp::SummonPetFailure(int code) {
    HideIndicator(kKeySummon);
    // In the novice summon the page is told of the failure but the player gets no message.
    if (!IsWindow(*this, kWndSummon, kSummonNovice)) HandleNetworkError(code);
    if (PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon)) page->SummonPetFail();
}

// A null reply counts as a failed batch for the page, without a message. With no summon page the
// reply is dropped.
void PetHomeWindowComp::SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    HideIndicator(kKeyBatchSummon);
    PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon);
    if (page == nullptr) return;
    if (reply != nullptr) {
        page->SummonBatchPetSuccess(reply);
    } else {
        page->SummonBatchPetFail();
    }
}

void PetHomeWindowComp::SummonBatchPetFailure(int code) {
    HideIndicator(kKeyBatchSummon);
    if (!IsWindow(*this, kWndSummon, kSummonNovice)) HandleNetworkError(code);
    if (PetSummonImpl* page = HeldPage<PetSummonImpl>(PanelType_PetSummon)) page->SummonBatchPetFail();
}

void PetHomeWindowComp::EquitPetSuccess(int petId) {
    HideIndicator(kKeyEquip);
    // A pet without a pack cell leaves the pages as they are, but the return to the overview below
    // still happens.
    if (GetPetPackGridByPetIndentity(petId) != nullptr) {
        if (auto* home = VisibleHeldPage<PetHomeWindowImpl>(PanelType_PetHome)) home->RefreshPetPack();
        if (auto* overview = VisibleHeldPage<PetOverviewImpl>(PanelType_PetOverview))
            overview->InitOverviewPetBattleGrid();
    }
    // An equip chosen on the home grid goes back to the overview.
    if (IsWindow(*this, kWndPetHome, kHomeChooseForSlot)) {
        // The event hands its data on at once: a window record on the stack will do.
        PetWndInfo overview{kWndOverview, -1};
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_PetBack, &overview);
        if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
    }
}

// Only starts the animation with the consumed pets. The cells are brought up to date separately,
// in PetSynthesisSuccessForUI.
void PetHomeWindowComp::PetSynthesisSuccess(std::vector<int> consumed) {
    HideIndicator(kKeySynthesis);
    if (PetSynthesisImpl* page = HeldPage<PetSynthesisImpl>(PanelType_PetSynthesis)) page->ShowUpgradeAnim(consumed);
}

// SynData has to come first, because the new candidate list is built from the pack cells. The old
// materials are cleared before the preview is computed again; otherwise it would still count pets
// that were consumed.
void PetHomeWindowComp::PetSynthesisSuccessForUI() {
    SynData();
    if (mCurWnd.type != kWndUpgrade) return;
    mUpgradeInfo.mMaterials.clear();
    // The host is looked up again after the sync. If it can no longer be found, -1 is used, so no
    // pet is left out of the candidates as host.
    const std::int32_t host = mUpgradeInfo.GetHost() != nullptr ? mUpgradeInfo.mHostPetId : -1;
    mUpgradeInfo.setpetBackList(GeneratePetBackListInUpgrade(host));
    mUpgradeInfo.caculateVirtualData();
}

void PetHomeWindowComp::PetSynthesisFail(int code) {
    HideIndicator(kKeySynthesis);
    SynData();
    HandleNetworkError(code);
    // Gives the page back to the player after a failed synthesis; the cells were synced above,
    // before the message.
    if (PetSynthesisImpl* page = HeldPage<PetSynthesisImpl>(PanelType_PetSynthesis)) page->LockScreen(false);
}

void PetHomeWindowComp::LearnPetSkillFailure(int code) {
    HideIndicator(kKeyLearnSkill);
    HandleNetworkError(code);
    if (PetSkillWindowImpl* page = HeldPage<PetSkillWindowImpl>(PanelType_PetSkillWindow))
        page->LearnPetSkillFailure(code);
}

void PetHomeWindowComp::ExPetSkillListFailure(int code) {
    HideIndicator(kKeyExchangeSkills);
    HandleNetworkError(code);
    if (PetSkillWindowImpl* page = HeldPage<PetSkillWindowImpl>(PanelType_PetSkillWindow))
        page->ExPetSkillListFailure(code);
}

void PetHomeWindowComp::UpgradePetSkillFailure(int code) {
    HideIndicator(kKeyUpgradeSkill);
    HandleNetworkError(code);
    if (PetSkillWindowImpl* page = HeldPage<PetSkillWindowImpl>(PanelType_PetSkillWindow))
        page->UpgradePetSkillFailure(code);
}

void PetHomeWindowComp::FruitBulletLevelUpFail(int code) {
    if (PetOverviewImpl* overview = HeldPage<PetOverviewImpl>(PanelType_PetOverview)) overview->SetButtonEnable(true);
    HideIndicator(kKeyFruitLevelUp);
    HandleNetworkError(code);
}

// Turns a code into one message, or two for -122 to -120. Only -117 and -111 attach the follow-up
// that leads to synthesis, since those two are about room in the pack. A code without a case gets
// the general message.
void PetHomeWindowComp::HandleNetworkError(int code) {
    switch (code) {
        case -122:
        case -121:
        case -120:
            ShowText(kTextOpenSkillSlots);
            ShowText(kTextSomethingWentWrong);
            break;
        case -119:
        case -105:
            ShowText(kTextNoDiamondsShort);
            break;
        case -118:
            ShowText(kTextNoSummonNow);
            break;
        case -117:
            ShowText(kTextRoomForTen, new PackFullFollowUp());
            break;
        case -111:
            ShowText(kTextPetPackFull, new PackFullFollowUp());
            break;
        case -104:
            ShowText(kTextNotPossibleNow);
            break;
        default:
            ShowText(kTextSomethingWentWrong);
            break;
    }
}

// ---- Synthesis confirmation counters ----

int PetHomeWindowComp::GetEatThreeStartTime() { return ReadCounter(CounterPath(*this, kStarThreeSuffix)); }

int PetHomeWindowComp::GetEatThreeAboveStartTime() { return ReadCounter(CounterPath(*this, kStarFourSuffix)); }

void PetHomeWindowComp::SaveEatThreeStartTime(int count) { WriteCounter(CounterPath(*this, kStarThreeSuffix), count); }

void PetHomeWindowComp::SaveEatThreeAboveStartTime(int count) {
    WriteCounter(CounterPath(*this, kStarFourSuffix), count);
}

// Only reads the counters; raising them is left to callers of the Save methods. Without a player
// it asks for nothing.
bool PetHomeWindowComp::ShouldConfirmSynthesis(std::vector<int> materials) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PetSystem* pets = player->GetPetSystem();
    const std::int32_t starThree = GetEatThreeStartTime();
    const std::int32_t starFour = GetEatThreeAboveStartTime();
    for (int petId : materials) {
        // A -1 ends the list, and so does a pet whose cell or species cannot be found: materials
        // after it are not looked at.
        if (petId == -1) break;
        PetPackGrid* cell = GetPetPackGridByPetIndentity(petId);
        PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
        const PetSpecies* species = pet != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
        if (species == nullptr) break;
        // Species of feed kind 1 never cause a question, whatever their star level.
        if (species->feedKind == 1) continue;
        // Each star level has its own counter. A three-star material asks at counts 0, 1 and 2 and
        // no longer at 3, while a four-star one in the same list can still ask. The first material
        // that asks decides.
        if ((species->starLevel == 3 && starThree <= kConfirmations) ||
            (species->starLevel == 4 && starFour <= kConfirmations))
            return true;
    }
    return false;
}

}  // namespace VeyGame
