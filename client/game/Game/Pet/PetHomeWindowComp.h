#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "PanelType.h"
#include "PetGrids.h"
#include "PetHomePageHost.h"
#include "PetSystem.h"
#include "PetUpgradeVirtualInfo.h"
#include "PetWndInfo.h"

namespace PkgCS {
struct CSPetBatchSummonRes;
}  // namespace PkgCS

namespace VeyGame {

class PetHomeJumpCtr;
class PuzzleCommonHeadImpl;

// The controller of the nine pet pages (home grid, detail pop-up, summon, synthesis, species
// handbook, overview, monster map, skills, shield) and the shop windows shown over them, as one
// navigation unit with its own back stack. It mirrors the pet model into pack, attack-queue and
// species cells, turns page actions into pet requests and hands results to the pages.
//
// The page registry owns the pages and a world switch may delete them while this component lives
// on, so the controller keeps no page pointers: it fetches a page by type whenever it needs it
// and names itself the page's controller then. Main thread only; no work per frame.
class PetHomeWindowComp : public Talum::GUIComponent, public PetHomePageHost {
public:
    static const Talum::RTTI sRTTI;

    // Computes and creates the local data folder.
    PetHomeWindowComp();
    // Deletes the cells and the jump controller; the cell numbering starts again at 0.
    ~PetHomeWindowComp() override;
    PetHomeWindowComp(const PetHomeWindowComp&) = delete;
    PetHomeWindowComp& operator=(const PetHomeWindowComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PetHomeWindowComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Resets the synthesis preview, builds the cells and binds the pages, hidden.
    void OnFinalize() override;
    // The pages the registry still holds lose their controller reference.
    void OnDestroy() override;
    void OnUpdate(float seconds) override { GUIComponent::OnUpdate(seconds); }
    void OnEvent(Talum::Event* event) override;

    // ---- Entering windows ----
    void EnterPetMainHome(PetHomeWndStatue state, bool push);
    // A null cell shows the pet the pop-up showed last.
    void EnterPetDetail(PetPackGrid* cell, PetDetailWndStatue state, bool push);
    // False without a player.
    bool EnterSummon(bool push, PetSummonImplStatue state, bool initEggs);
    // Host -1: the last synthesis host.
    void EnterUpgrade(std::int32_t hostPetId, bool push, PetSynthesisStatue state);
    void EnterPetHandBook(bool push);
    void EnterBuyShop(bool push);
    bool EnterPetOverview(bool push, PetOverViewStatue state);
    void EnterMonsterMap(bool push);
    bool EnterPetSkillView(bool push, bool reloadSelection);
    bool EnterShieldDetail(bool push);
    // Tab 19, 20 or 21: the shop page on its heart, gold or diamond tab.
    void EnterPuzzleBuyShop(WndType tab, bool push) override;

    // ---- Going back ----
    void RollBack() override;
    void RollBack(const PetWndInfo& target);
    void AdditionProc();
    void ShowWndAfterRollBack(const PetWndInfo& unused);
    void LeaveWnd(WndType type);
    void HideWndBeforeEnter(const PetWndInfo& window);

    // ---- Model mirror and look-ups ----
    void SynData();
    // Refreshes the page of that window type when it is visible.
    void RefreshPetHomeWnd(WndType type);
    void SetShowCommonHead(bool show, int unused = 0);
    PetPackGrid* GetPetPackGridByIndex(int index);
    PetPackGrid* GetPetPackGridByPetIndentity(int petId);
    PetBattleGrid* GetPetBattleGridByIndex(int index);
    PetBattleGrid* GetPetBattleGridByPetIndentity(int petId);
    PetSpeciesGrid* GetPetSpeciesGridByIndex(int index);
    // The synthesis candidates: pack cells holding a pet that is neither the host nor in the
    // attack queue, in pack order.
    std::vector<PetPackGrid*> GeneratePetBackListInUpgrade(int hostPetId);
    // Ascending by star level, then base attack power, then type id; cells first..last.
    void RankPetSpecies(std::vector<PetSpeciesGrid*>& cells, int first, int last);

    // ---- Queries of the signed-in player's pet model (0 or false without one) ----
    static int GetPackPetsCnt();
    static int GetSpeciesTotal();
    static int GetPetBattleGridCapacity();
    static int GetFruitLevel();
    static int GetFruitAttackPower();
    static int GetFruitNextLevelAP();
    static int GetFruitNextLevelCost();
    static bool GetIsCurMaxLevel();

    // ---- Tutorial steps ----
    void OnTutorialActionOver(int action);

    // ---- Requests (true when sent) ----
    bool SummonPet(SummonPetType type);
    bool EquitPet(int petId, int slot);
    bool PetSynthesis(int hostPetId, std::vector<int> materials);
    bool LearnSkill();
    bool UpgradeSkill(int skillId);
    bool ExpPetSkillList(std::vector<int> skills);
    bool FruitBulletLevelUp();
    void ShieldLevelUp();
    // Page taps.
    bool PetPackClickByID(int cellId, PetHomeWndStatue state);
    bool VicePetPackClickByID(int cellId, bool animate);

    // ---- Results ----
    void SummonPetSuccess(int petId);
    void SummonPetFailure(int code);
    void SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply);
    void SummonBatchPetFailure(int code);
    void EquitPetSuccess(int petId);
    void PetSynthesisSuccess(std::vector<int> consumed);
    void PetSynthesisSuccessForUI();
    void PetSynthesisFail(int code);
    void LearnPetSkillFailure(int code);
    void ExPetSkillListFailure(int code);
    void UpgradePetSkillFailure(int code);
    void FruitBulletLevelUpFail(int code);
    void HandleNetworkError(int code);
    // The pack-full message box was closed; both arguments are ignored.
    void HandlePetPackFull(int button, void* data);

    // ---- Synthesis confirmation counters ----
    bool ShouldConfirmSynthesis(std::vector<int> materials);
    int GetEatThreeStartTime();
    int GetEatThreeAboveStartTime();
    void SaveEatThreeStartTime(int count);
    void SaveEatThreeAboveStartTime(int count);

    // ---- State, readable by the pages ----
    const PetWndInfo& GetCurrentWnd() const { return mCurWnd; }
    const std::vector<PetWndInfo>& GetWndStack() const { return mWndStack; }
    const std::vector<PetPackGrid*>& GetPackGrids() const { return mPackGrids; }
    const std::vector<PetBattleGrid*>& GetBattleGrids() const { return mBattleGrids; }
    const std::vector<PetSpeciesGrid*>& GetSpeciesGrids() const { return mSpeciesGrids; }
    PetUpgradeVirtualInfo& GetUpgradeInfo() { return mUpgradeInfo; }
    bool IsEnteredFromLobby() const { return mFromLobby; }
    std::int32_t GetAddedWnd() const { return mAddedWnd; }
    const std::string& GetLocalDataFolder() const { return mLocalDataFolder; }

private:
    // The page of a type from the page registry, named this controller's page; built when
    // missing. Null when it cannot be had.
    template <class Page>
    Page* GetPage(PanelType type);
    // The page of a type only while the registry holds it and it is shown; not built.
    template <class Page>
    Page* VisiblePage(PanelType type);
    PuzzleCommonHeadImpl* GetCommonHead();
    // Steps 1 to 4 of every entry; the hook runs between steps 1 and 2.
    template <class Hook>
    void BeginEnter(WndType type, std::int32_t state, bool push, Hook hook);
    void BeginEnter(WndType type, std::int32_t state, bool push);
    // The tutorial head of the overview, summon, synthesis, skill and shield windows.
    void ShowTutorialHead(bool toFront, bool startAction, int action);
    // Binds the common head and the shop page to this controller (level-mode entries).
    void BindLevelModePages();
    // Steps 2 to 4 of RollBack().
    void StepBack();
    void InitialUI();

    std::vector<PetPackGrid*> mPackGrids;
    std::vector<PetBattleGrid*> mBattleGrids;
    std::vector<PetSpeciesGrid*> mSpeciesGrids;
    PetUpgradeVirtualInfo mUpgradeInfo;
    PetWndInfo mCurWnd;
    // Top at the back.
    std::vector<PetWndInfo> mWndStack;
    std::int32_t mPendingEquipPet = -1;
    PetHomeJumpCtr* mJumpCtr;
    std::string mLocalDataFolder;
    std::int32_t mLastUpgradeHost = -1;
    bool mFromLobby = true;
    // -1, or the window (1 or 4) that a level-mode result entry opened above the overview.
    std::int32_t mAddedWnd = -1;
};

}  // namespace VeyGame
