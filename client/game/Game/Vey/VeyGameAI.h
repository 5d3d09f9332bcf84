#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"
#include "GameAIComponent.h"
#include "PatchDetails.h"
#include "UserGameVO.h"
#include "VeyGameTime.h"
#include "VeyGameTypes.h"

namespace VeyGame {

class BoardController;
class BoardItemEntityCreator;
class GameGenerator;
class GameResolver;
class ScoreComputer;
class SkillController;
class SuperModeController;

// The rules component of the timed round, on the round entity "VeyGamePlayer": it owns the board
// and the round's status machine, wires the factory's services, counts the resolving patches down
// in 40 slots, and drives the clock, hints, time icons, wind, the keep-life offer and the closing
// bonus phase. Main thread only; every event it posts is delivered before the post returns.
class VeyGameAI : public GameAIComponent {
public:
    static const Talum::RTTI sRTTI;

    // The round's status; values 1 and 2 are never used.
    enum class GameStatus {
        Ready = 0,
        Playing = 3,
        WaitKeepLife = 4,
        PreTimeOver = 5,
        TimeOver = 6,
        LastBlik = 7,
        Over = 8,
    };
    enum PlayStatus { PlayNone = 0, Input = 1, Resolving = 2 };

    static constexpr int kPatchSlots = 40;
    // A patch slot: counts of the patch's moves, deaths and drops not yet over.
    struct PatchSlot {
        int deadPending = 0;
        int exchangePending = 0;
        int moveBackPending = 0;
        int dropPending = 0;
        PatchDetails details;
        bool busy = false;
    };

    static const char* const CRASH_EFFECT_ENTITY;
    static const char* const BOMB_EFFECT_ENTITY;
    static const char* const TIPS_EFFECT_ENTITY;
    static const char* const BOSS_EFFECT_ENTITY;
    static const char* const PVP_MYATTACK_ENTITY;
    static const char* const PVP_ENEATTACK_ENTITY;
    static const char* const SMILE_RAY_EFFECT_ENTITY;
    static const char* const CHESSSKILL_EFFECT_ENTITY;
    static const char* const SNAKE_EFFECT_ENTITY;

    // Registers the pet skills' factories, so every round can make its skills by name.
    VeyGameAI();
    ~VeyGameAI() override;
    VeyGameAI(const VeyGameAI&) = delete;
    VeyGameAI& operator=(const VeyGameAI&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new VeyGameAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnRemove(bool destroy) override;
    void OnUpdate(float dt) override;

    // Called by the world loader with 1 when the round's scene has loaded.
    void StartStage(int stage) override;
    void ForceExit() override {}
    void Restart() override;

    // The player's moves, from the input component. pressOnly: the press of a touch, not a tap.
    void ProcessFocus(const Board::GPosition& cell, bool pressOnly);
    void ProcessSlide(const Board::GPosition& from, const Board::GPosition& to);
    // A free bomb, gold bomb or ghost inside the board, in no patch.
    bool CanAcceptSpecialFocus(int row, int col) const;
    // The cell and direction are one of the generator's possible moves.
    bool WasAlivePos(const Board::GPosition& cell, Board::NeighborType direction) const;
    // Pauses (true) or resumes every timer; while frozen neither the clock nor super mode advance.
    void FreezeTime(bool frozen);
    int GetSuperModeCombo() const;
    void SetPlayStatus(PlayStatus value);

    // The next patch slot that holds no unfinished patch, searched from currentPatch + 1; -1 when
    // all 40 are busy.
    int NextPatchSlot() const;

    // Round structure.
    void Reset();
    void PlayGame();
    void InitAllTimer();
    void SetComboTimer(int combo);
    void UseProps();
    // The seconds the random prop adds to the round (consumed).
    float GetAddTimePropEffect();
    // prop slot bought for the round: the normal slot, or the PvP one in a PvP round.
    bool PropBought(int normalSlot, int pvpSlot) const;
    void ChangeSkin(int index);

    // Patch life cycle.
    void OnPatchGot(const PatchDetails& details);
    void OnExchangedOver(const VeyExchanged_Data& data);
    void OnPatchErased(int slot);
    void DoDiscard(int slot);
    void OnDeadOccur(int slot);
    void OnDropOver(const VeyDrop_Data& data);
    void OnDropChecks();
    void OnPlayStatusChanged(PlayStatus oldValue, PlayStatus newValue);

    // Hints.
    void ArmHint();
    void UpdateHints();
    void DealWithTipsAfterClick(bool result);

    // Time over.
    void OnPreTimeOver();
    void TryTimeOver();
    void SetAllItemFocus(bool focus);

    // Saving and resuming. The recorder keeps what is saved and loaded; the remain values and the
    // grid are written by SaveRemain and read back by StartSaveGame.
    void SaveGame();
    void SaveRemain();
    // The prop slots the mask covers, and the prop id bought again for slot i.
    int RemainPropSlots() const;
    int RemainPropId(int slot) const;
    void LoadSaveGame(const char* file);
    void LoadPredetermineGame(const char* file);
    void StartSaveGame();

    // The keep-life offer, its purchases and the closing bonus phase (VeyGameAILastBlik.cpp).
    void TryLastBlik();
    void OnTryKeepLife();
    void OnKeepLifeDeclined();
    void OnDiamondShopBack();
    void OnBuyTimeSuccess();
    void OnBuySmileSuccess();
    void OnPurchaseFailed(int code, bool boughtTime);
    // The failure box's answer; data is the round entity's id.
    static void CbReBuyTimeAgain(int answer, void* data);
    // Sends the face-change (face) or the time purchase of the current offer; a purchase is pending.
    void SendKeepLifePurchase(bool face, bool retry);
    void OnCrashEffectOver(void* data);
    void LastBlik();
    bool CheckLastBlik() const;
    void InitLastBlikMap();
    void DoLastBlik();

    // Battle pet, pet skills, time icons, wind, attachments and skill events (VeyGameAIAttach.cpp).
    void InitBattlePet();
    void InitSkillController();
    int GetAddFruitPower();
    // The time icon and the wind of a frame at rest (status Playing, play status Input).
    void UpdateTimeIconAndWind();
    void EraseAttach(const Board::GPosition& cell, bool notify);
    void GenerateAnotherWind();
    // Handles the attachment, pet-skill and rival-attack events; false for any other id.
    bool OnAttachEvent(Talum::Event* event);
    // Sets the attachment on the item at cell when it can take one and tells its entity.
    bool PlaceAttach(const Board::GPosition& cell, BoardItem::ItemAttachProperty attach);
    // A piece that may carry an attachment: plain, smile, crazy, gold or gold smile, without one.
    bool CanTakeAttach(const BoardItem* item) const;
    // The slipper skill's answer: a slipper on a random possible move, timer 15 again.
    void SlippersAttackSkill();
    void PetSmileRay();
    void OnHackTrigger(int seconds, int percent);

    // The round's counters for the battle report, inside the round values.
    UserGameVO::RoundCounters& Counters() { return roundValues->roundCounters; }

    // The round entity's effect entity ids, 0 when not made.
    unsigned CrashEffectId() const { return effectIds[0]; }
    unsigned BombEffectId() const { return effectIds[1]; }
    unsigned TipsEffectId() const { return effectIds[2]; }

    Board* board = nullptr;
    UserGameVO* roundValues = nullptr;
    GameResolver* resolver = nullptr;
    GameGenerator* generator = nullptr;
    BoardItemEntityCreator* entityCreator = nullptr;
    ScoreComputer* scoreComputer = nullptr;
    BoardController* boardController = nullptr;
    SuperModeController* superMode = nullptr;
    SkillController* skills = nullptr;
    VeyGameTime clock;
    int activePatches = 0;
    bool hintPending = false;
    float finishDelay = 0.0f;
    float attackReportDelay = 0.0f;
    PatchSlot slots[kPatchSlots];
    int currentPatch = 0;
    bool timeFrozen = false;
    int tutorialAction = 0;
    bool hintForced = false;
    bool purchasePending = false;
    int lastPurchaseError = 0;
    bool bonusAfterFaceChange = false;
    int faceChangeItemIndex = 0;
    GameStatus status = GameStatus::Ready;
    PlayStatus playStatus = PlayNone;
    int startStep = 0;
    LastBlikState lastBlikState = Smiles;
    std::vector<LastBlikState> lastBlikStack;
    bool clockRunning = false;
    Board::AliveCell hint{{-1, -1}, Board::NotAdjacent};
    bool timeIconEnabled = false;
    bool timeIconPending = false;
    // Crash, bomb, tips, boss, own PvP attack, rival PvP attack, smile ray, chess, snake.
    unsigned effectIds[9] = {};
    int stageValue = 0;
    float hintDelayNormal = 0.0f;
    float hintDelayOneMove = 0.0f;
    float hintDelayEarly = 0.0f;
    std::int64_t lastPlayerPatchTime = 0;
    bool bombRunning = false;
    bool ghostRunning = false;
    bool hintShown = false;
    int hintCount = 0;
    bool windEnabled = false;
    unsigned chessValue = 0;

private:
    // True when the battle tutorial refuses this move.
    bool RefuseBattleTutorialOp(const Board::GPosition& from, const Board::GPosition& to) const;
    void OnInitStage();
    void OnLoadGameResource();
    void OnGamePrepared();
    void OnGo();
    void OnTutorialOver(int action);
    void OnNoAliveCell();
    void CreateEffectEntities();
    unsigned CreateEffect(const char* name);
    void ShowHintPatch();
    // Both pieces of a refused swap move back in slot.
    void OnMoveRefused(int slot);
    void OnMoveSwapped();
    void CountPlayerPatch();
};

}  // namespace VeyGame
