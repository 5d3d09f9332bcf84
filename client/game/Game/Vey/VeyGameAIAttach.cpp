// Battle pet, pet skills, time icons, wind, attachments and the events of skills and rival attacks.
#include <algorithm>
#include <cstdint>
#include <string>

#include "BaseSkill.h"
#include "Board.h"
#include "BoardController.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Event/Event.h"
#include "FruitBulletSystem.h"
#include "GameGenerator.h"
#include "GameResolver.h"
#include "PetConfigTables.h"
#include "PetShield/PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSkills.h"
#include "PetSystem.h"
#include "Player.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RoundPage.h"
#include "ScoreComputer.h"
#include "SignedInPlayer.h"
#include "SuperModeController.h"
#include "TimerManager.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

namespace {

// Timers of this part of the round.
constexpr int kTimeIconPause = 7;
constexpr int kTimeIconLife = 8;
constexpr int kWindWait = 11;
constexpr int kWindLife = 12;
constexpr int kSmileRayTimer = 14;
constexpr int kSlippersTimer = 15;
// The skill that rounds against another player never carry.
constexpr int kSkillNotInPvp = 9;
// The random props that add fruit power (23 gives 1 ... 27 gives 5) and the one that brings winds.
constexpr int kFirstFruitProp = 23;
constexpr int kLastFruitProp = 27;
constexpr int kWindProp = 10;
// Wind waits are drawn within the first 45 s of a round.
constexpr int kWindSeconds = 45;
// What FlyAttachItem carries the item as.
constexpr int kFlyTimeIcon = 1;
constexpr int kFlyCoin = 2;
// The hack skill's rescue time is 0.1 s to 60 s (tenths of a second).
constexpr int kHackMaxTenths = 600;

TimerManager* Timers() { return TimerManager::self; }

// The reset comes before the start so that a timer that has already run out begins its new run
// from the beginning. Without a TimerManager this does nothing.
void ResetAndStart(int type) {
    if (TimerManager* timers = Timers()) {
        timers->ResetTimer(type);
        timers->StartTimer(type);
    }
}

// Used when a timer has been dealt with and no new run is wanted yet; without it TimerOver would
// go on reporting the same expiry frame after frame.
void ResetOnly(int type) {
    if (TimerManager* timers = Timers()) timers->ResetTimer(type);
}

// With no TimerManager no timer counts as over, so the steps that wait for an expiry are simply
// skipped.
bool TimerOver(int type) { return Timers() != nullptr && Timers()->IsTimerOver(type); }

// A cell counts as missing only when both coordinates are -1, the value the hint field also starts
// with. Callers test this before they use the cell GetAliveCell returned.
bool ValidCell(const Board::AliveCell& alive) { return alive.cell.row != -1 || alive.cell.col != -1; }

// Without a signed-in player the round is treated as one that is not PvP.
bool IsPvp() {
    const Player* player = SignedInPlayer();
    return player != nullptr && player->IsPVP();
}

// A null payload reads as 0, so CellOf turns it into cell 0, 0 and not into the -1, -1 that stands
// for no cell. The index is not checked: the payload must hold at least index + 1 32-bit integers.
int IntAt(const void* data, int index) { return data != nullptr ? static_cast<const std::int32_t*>(data)[index] : 0; }

Board::GPosition CellOf(const void* data) { return {IntAt(data, 0), IntAt(data, 1)}; }

// Whole seconds of kernel constant 15 (ms) as the seconds a time icon or a bomb adds.
float AddedSeconds() { return static_cast<float>(VeyRound::Kernel(15)) / 1000.0f; }

void FlyAttachItem(const Board::GPosition& cell, int kind) {
    // A local array is enough because a posted event is delivered before the post returns. A
    // receiver that needs the values later must copy them.
    std::int32_t fly[3] = {cell.row, cell.col, kind};
    VeyRound::PostToEntityManager(kEvtFlyAttachItem, fly);
}

// The chance of a wind (kernel 21, percent): 0 or less never, 100 or more every time.
bool DrawWind() {
    const int chance = VeyRound::Kernel(21);
    if (chance <= 0) return false;
    // Integer division makes the odds coarse: a chance of 25 gives divisor 4, 30 gives 3, and
    // anything from 51 up gives 1. The early return above also keeps a chance of 0 from being
    // divided by.
    const int divisor = chance >= 100 ? 1 : 100 / chance;
    return VeyRound::RandMod(divisor) == 0;
}

}  // namespace

VeyGameAI::VeyGameAI() { RegisterPetSkillFactories(); }

// ---------------------------------------------------------------------------------------------
// Battle pet and pet skills.

int VeyGameAI::GetAddFruitPower() {
    UserGameVO& values = VeyRound::Values();
    const int prop = values.randomPropID;
    if (prop < kFirstFruitProp || prop > kLastFruitProp) return 0;
    // The prop is used up here, so a second call in the same round returns 0. Props outside the
    // range stay in randomPropID for their own consumers, such as GenerateAnotherWind.
    values.randomPropID = -1;
    // Relies on the ids being consecutive: prop 25 gives 25 - 23 + 1 = 3.
    return prop - kFirstFruitProp + 1;
}

void VeyGameAI::InitBattlePet() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    UserGameVO& values = VeyRound::Values();
    BattlePetVO& pet = values.myPets;
    // Cleared before the first check that can end the setup early, so a round without attacks or
    // without a pet system does not keep the additions and pets of the round before.
    pet.moneyAddition = 0;
    pet.scoreAddition = 0;
    pet.petIds.clear();
    if (values.attacksOn == 0) return;
    pet.attackPower = player->GetFruitBulletSystem().GetFruitAttackPower();
    // This consumes the random prop if it is a fruit prop. It sits after the attacksOn check, so a
    // round without attacks leaves the prop unspent.
    pet.attackPowerBonus = GetAddFruitPower();
    PetSystem* pets = player->GetPetSystem();
    if (pets == nullptr) return;
    const PetAttackQueue& queue = pets->GetAttackQueue();
    for (int slot = 0; slot < queue.GetSlotCount(); ++slot) {
        if (queue.GetSlotInfo(slot).state != 2) continue;
        const int petId = queue.GetEquiptPet(slot);
        if (petId <= 0) continue;
        pet.petIds.push_back(petId);
        // All equipped pets in state 2 join the list, but only the one in slot 0 gives its money
        // and score additions. If slot 0 is skipped, no later slot takes its place and both stay
        // 0.
        if (slot != 0) continue;
        if (const PetInfo* info = pets->FindPetInfo(petId)) {
            pet.moneyAddition = info->GetMoneyAddtion();
            pet.scoreAddition = info->GetScoreAddtion();
        }
    }
}

void VeyGameAI::InitSkillController() {
    Player* player = SignedInPlayer();
    if (player == nullptr || VeyRound::IsBonusStage()) return;
    // An existing controller is kept and not initialised again; the loop below then adds the
    // carried skills to it.
    if (skills == nullptr) {
        skills = new SkillController();
        skills->Init();
    }
    const PetSkillSystem* system = player->GetPetSkillSystem();
    if (system == nullptr) return;
    PetSkillConfig* tables = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr;
    for (int i = 0; i < PetSkillSystem::kMaxCarriedGrids; ++i) {
        const PetSkillGrid* grid = system->GetPetSkillGridByIndex(i);
        // A missing grid ends the whole loop, while a grid that is closed or empty is merely
        // passed over, so later grids still count.
        if (grid == nullptr) break;
        const PetSkill* owned = nullptr;
        int id = 0;
        int level = 0;
        if (i == system->mWeekSlot) {
            // The grid of the week's free skill carries that skill at the week's level.
            if (!grid->IsOpen()) continue;
            owned = system->GetPetSkillById(system->mWeekSkillId);
            id = system->mWeekSkillId;
            level = system->mWeekSkillLevel;
        } else if (grid->HasPetSkill()) {
            owned = grid->GetPetSkill();
            if (owned != nullptr) {
                id = owned->id;
                level = owned->level;
            }
        }
        // Checked after both branches, so skill 9 is left out of a PvP round whether it is the
        // week's skill or the player's own choice. Grids for which no skill was found end here
        // too.
        if (owned == nullptr || (IsPvp() && id == kSkillNotInPvp)) continue;
        BaseSkill* skill = skills->AddSkill(owned->GetSkillClass());
        if (skill == nullptr) continue;
        skill->skillId = id;
        skill->skillLevel = owned->GetMaxSkillLevel();
        // Without the config tables the skill still joins the round with its id and level, but
        // gets no condition and no effect.
        if (tables == nullptr) continue;
        skill->AddCondition(tables->GetSkillCondition(id, level));
        skill->AddEffect(tables->GetSkillEffect(id, level));
    }
}

// ---------------------------------------------------------------------------------------------
// Attachments.

bool VeyGameAI::CanTakeAttach(const BoardItem* item) const {
    if (item == nullptr || item->attach != BoardItem::None) return false;
    switch (item->special) {
        case BoardItem::Plain:
        case BoardItem::Smile:
        case BoardItem::Crazy:
        case BoardItem::Gold:
        case BoardItem::GoldSmile:
            return true;
        default:
            return false;
    }
}

bool VeyGameAI::PlaceAttach(const Board::GPosition& cell, BoardItem::ItemAttachProperty attach) {
    BoardItem* item = board != nullptr ? board->GetItem(cell) : nullptr;
    // A false result means that nothing was changed and no event was sent. UpdateTimeIconAndWind
    // depends on this to keep an icon pending until a piece accepts it.
    if (!CanTakeAttach(item)) return false;
    item->SetItemAttachProperty(attach);
    VeyRound::PostToEntity(item->entityId, kEvtItemAttachChanged);
    return true;
}

void VeyGameAI::EraseAttach(const Board::GPosition& cell, bool notify) {
    BoardItem* item = board != nullptr ? board->GetItem(cell) : nullptr;
    if (item == nullptr) return;
    // Clears whatever attachment the piece carries, without checking its kind. Code that finds the
    // cell through GetPropItemPos must therefore do the lookup before this call, since afterwards
    // the attachment is no longer on the board.
    item->attach = BoardItem::None;
    if (notify) VeyRound::PostToEntity(item->entityId, kEvtItemAttachChanged);
}

void VeyGameAI::UpdateTimeIconAndWind() {
    // Time icon.
    if (timeIconPending) {
        // One of three icon branches runs per call: place a pending icon, move an expired one, or
        // check a living one. A pending icon stays pending while there is no possible move or the
        // chosen piece cannot take it, and is tried again on the next call.
        const Board::AliveCell alive = generator->GetAliveCell();
        if (ValidCell(alive) && PlaceAttach(alive.cell, BoardItem::TimeIcon)) {
            timeIconPending = false;
            ResetAndStart(kTimeIconLife);
            ResetAndStart(kTimeIconPause);
            // Counted only when a pending icon is placed; the two branches below move an icon
            // without counting it again.
            SecurityFlowUtil::Instance()->AddAddTimeItem1Count(1);
        }
    } else if (TimerOver(kTimeIconLife)) {
        // The icon lived its time: it moves to a possible move.
        const Board::AliveCell alive = generator->GetAliveCell();
        // With no possible move the old icon stays where it is and the life timer stays over, so
        // the move is tried again on the next call.
        if (ValidCell(alive)) {
            // The erase must come before the placing: the new cell may be the one that holds the
            // icon now, and CanTakeAttach refuses a piece that still has an attachment.
            EraseAttach(boardController->GetPropItemPos(BoardItem::TimeIcon), true);
            if (PlaceAttach(alive.cell, BoardItem::TimeIcon)) {
                ResetAndStart(kTimeIconLife);
                ResetAndStart(kTimeIconPause);
            }
        }
    } else if (Timers() != nullptr && !Timers()->IsTimerPause(kTimeIconLife)) {
        const Board::GPosition at = boardController->GetPropItemPos(BoardItem::TimeIcon);
        // Contains is asked first because the lookup may yield a position outside the board, which
        // must not reach IsAliveCell as if it were a real cell.
        if (board->Contains(at.row, at.col) && !generator->IsAliveCell(at)) {
            // Its cell is no longer a move: the icon goes where the player can take it.
            EraseAttach(at, true);
            // The icon is off the board from here on, so its life must not run on. The timer
            // starts again only if a new piece accepts the icon.
            ResetOnly(kTimeIconLife);
            const Board::AliveCell alive = generator->GetAliveCell();
            if (ValidCell(alive) && PlaceAttach(alive.cell, BoardItem::TimeIcon)) {
                ResetAndStart(kTimeIconLife);
                ResetAndStart(kTimeIconPause);
            } else {
                // Hands the icon to the first branch, which looks for a place on each later call.
                timeIconPending = true;
            }
        }
    }
    // Wind.
    if (TimerOver(kWindWait)) {
        const Board::AliveCell alive = generator->GetAliveCell();
        // The piece is tested before the wait timer is reset. If it cannot take the wind, the
        // timer stays over and the next call tries again, so a wind that is due is not lost.
        if (ValidCell(alive) && CanTakeAttach(board->GetItem(alive.cell))) {
            ResetOnly(kWindWait);
            PlaceAttach(alive.cell, BoardItem::Wind);
            ResetAndStart(kWindLife);
        }
    }
    if (TimerOver(kWindLife)) {
        ResetOnly(kWindLife);
        // A wind nobody took is removed, and then the same follow-up runs as for a wind that was
        // taken, in kEvtWindErased.
        EraseAttach(boardController->GetPropItemPos(BoardItem::Wind), true);
        GenerateAnotherWind();
    }
}

void VeyGameAI::GenerateAnotherWind() {
    if (roundValues->randomPropID != kWindProp) return;
    // The prop is spent before the draw, so it pays for one attempt at a further wind even when
    // the draw fails or the round is already too old.
    roundValues->randomPropID = -1;
    const int played = static_cast<int>(roundValues->maxRemainTime - roundValues->remainTime);
    if (!DrawWind() || played >= kWindSeconds) return;
    // With 10 s played this gives 10 + RandMod(35) + 1. The check above returns once 45 s are
    // played, which keeps the argument of RandMod at 1 or more.
    const int wait = played + VeyRound::RandMod(kWindSeconds - played) + 1;
    if (TimerManager* timers = Timers()) timers->InitTimerMax(kWindWait, static_cast<float>(wait));
    ResetAndStart(kWindWait);
    ResetOnly(kWindLife);
}

// ---------------------------------------------------------------------------------------------
// Skill answers.

void VeyGameAI::SlippersAttackSkill() {
    const Board::AliveCell alive = generator->GetAliveCell();
    if (ValidCell(alive)) PlaceAttach(alive.cell, BoardItem::Slippers);
    // The timer restarts even when no slipper could be placed, so a failed attempt waits a full
    // period like a successful one.
    ResetAndStart(kSlippersTimer);
}

void VeyGameAI::PetSmileRay() {
    const int next = NextPatchSlot();
    // The slot number goes to the generator and the returned count into the same slot's
    // dropPending, so the drops are counted down on the patch they belong to. When all 40 slots
    // are busy this ray is skipped, and the timer still restarts.
    if (next >= 0) slots[next].dropPending = generator->PetSmileRaySkillItem(next);
    ResetAndStart(kSmileRayTimer);
}

void VeyGameAI::OnHackTrigger(int tenths, int percent) {
    // Accepts 1 to 600 tenths; a value outside that range adds nothing and is not clamped.
    if (tenths < 1 || tenths > kHackMaxTenths) return;
    float factor = 1.0f - static_cast<float>(percent) / 100.0f;
    // A factor outside the range falls back to 1, so a percent of 100 or more, or a negative one,
    // leaves the time unreduced.
    if (factor < 0.000001f || factor > 1.0f) factor = 1.0f;
    // For example 50 tenths at 20 percent add 5.0 * 0.8 = 4 s to the clock.
    clock.AddRemainTime(static_cast<float>(tenths) / 10.0f * factor);
}

// ---------------------------------------------------------------------------------------------
// Events.

bool VeyGameAI::OnAttachEvent(Talum::Event* event) {
    void* data = event->mData;
    // Compares the numeric order of GameStatus: everything up to TimeOver (6) is before the bonus
    // phase, LastBlik (7) and Over (8) are not. A new status value must fit this order.
    const bool beforeBonus = static_cast<int>(status) < static_cast<int>(GameStatus::LastBlik);
    switch (event->mID) {
        case kEvtTimeBombBurst:
            if (TimerManager* timers = Timers()) timers->PauseTimer(kTimerCombo);
            bombRunning = true;
            // The combo timer is paused for any burst, but time is added only while the round is
            // being played; a bomb that bursts in a later status leaves the clock alone.
            if (status == GameStatus::Playing) {
                clock.AddRemainTime(AddedSeconds());
                VeyRound::PostToGUI(kHudTimeAdded);
                FlyAttachItem(CellOf(data), kFlyTimeIcon);
            }
            return true;
        case kEvtGhostBurst:
            if (TimerManager* timers = Timers()) timers->PauseTimer(kTimerCombo);
            ghostRunning = true;
            return true;
        case kEvtCoinAttached:
        case kEvtDyeAttached:
        case kEvtLockAttached: {
            // The closing bonus phase places no new attachments.
            if (status == GameStatus::LastBlik) return true;
            BoardItem* item = board->GetItem(CellOf(data));
            if (item == nullptr) return true;
            const BoardItem::ItemAttachProperty attach = event->mID == kEvtCoinAttached  ? BoardItem::Coin
                                                         : event->mID == kEvtDyeAttached ? BoardItem::Dye
                                                                                         : BoardItem::LockMark;
            // The cell comes from the event, and CanTakeAttach is not asked here as it is in
            // PlaceAttach.
            item->SetItemAttachProperty(attach);
            VeyRound::PostToEntity(item->entityId, kEvtItemAttachChanged);
            ++Counters().attachmentsDropped;
            if (attach == BoardItem::Coin) SecurityFlowUtil::Instance()->AddGoldAnimalCount(1);
            return true;
        }
        case kEvtTimeIconErased: {
            // The icon is taken, so its life timer is reset before UpdateTimeIconAndWind could
            // treat it as expired.
            ResetOnly(kTimeIconLife);
            const float seconds = AddedSeconds();
            clock.AddRemainTime(seconds);
            // The battle counters keep hundredths and the security flow whole seconds, both cut
            // off: a constant of 1500 ms adds 1.5 s, counted as 150 and reported as 1.
            const int hundredths = static_cast<int>(seconds * 100.0f);
            Counters().timeAddedTotal += hundredths;
            Counters().timeAddedLargest = std::max(Counters().timeAddedLargest, hundredths);
            ++Counters().timeAddedCount;
            SecurityFlowUtil::Instance()->AddAddTimeItem1(static_cast<int>(seconds));
            SecurityFlowUtil::Instance()->AddCountItem3(1);
            VeyRound::PostToGUI(kHudTimeAdded);
            // Looked up before the erase below, because both the flying icon and the erase need
            // the position.
            const Board::GPosition at = boardController->GetPropItemPos(BoardItem::TimeIcon);
            FlyAttachItem(at, kFlyTimeIcon);
            EraseAttach(at, true);
            ++Counters().timeIconsTaken;
            // With a limit of 3, the third icon taken switches time icons off.
            if (Counters().timeIconsTaken >= VeyRound::Kernel(16)) timeIconEnabled = false;
            return true;
        }
        case kEvtCoinErased: {
            const Board::GPosition cell = CellOf(data);
            FlyAttachItem(cell, kFlyCoin);
            EraseAttach(cell, true);
            roundValues->SetcurrErasedCoinCount(roundValues->currErasedCoinCount + 1);
            SecurityFlowUtil::Instance()->AddGoldAnimalKillCount(1);
            return true;
        }
        case kEvtDyeErased:
        case kEvtLockErased: {
            const bool dye = event->mID == kEvtDyeErased;
            const Board::GPosition cell = CellOf(data);
            // Bound here, not for every event: the round's values exist only once a round started.
            BattlePetVO& own = roundValues->myPets;
            // The third value tells the receiver what was erased: 5 for a dye, 6 for a lock, and 4
            // for a slipper in the case below.
            std::int32_t erased[3] = {cell.row, cell.col, dye ? 5 : 6};
            VeyRound::PostToEntityManager(kEvtPetShieldItemErased, erased);
            EraseAttach(cell, true);
            if (roundValues->attacksOn != 0)
                own.AddAttacksCount(own.lastAttackId + 1, dye ? kAttackDye : kAttackLock, 1);
            const Player* player = SignedInPlayer();
            const PetShieldSystem* shields = player != nullptr ? player->GetPetShieldSystem() : nullptr;
            if (shields != nullptr) {
                const PetShield& shield = shields->mCurrent;
                float& time = dye ? own.timeA : own.timeB;
                const float more = dye ? shield.GetDyeAddTime() : shield.GetLockAddTime();
                const float first = dye ? shield.GetDyeTime() : shield.GetLockTime();
                // A time of 0 starts at the first value and any other time is extended: with a
                // first value of 5 and an extension of 2, successive erasures give 5, 7 and 9 if
                // nothing else changes it. The result never goes below 0.
                time = std::max(0.0f, time != 0.0f ? time + more : first);
            }
            return true;
        }
        case kEvtSlipperErased: {
            std::int32_t erased[3] = {IntAt(data, 0), IntAt(data, 1), 4};
            VeyRound::PostToEntityManager(kEvtPetShieldItemErased, erased);
            if (roundValues->attacksOn != 0) {
                BattlePetVO& own = roundValues->myPets;
                // Without a skill controller the slipper adds no damage, but the attack is still
                // counted below.
                const int attack = skills != nullptr ? skills->ComputerAttack() : 0;
                own.valueK += attack;
                own.damage += attack;
                own.AddAttacksCount(own.lastAttackId + 1, kAttackSlipper, 1);
            }
            return true;
        }
        case kEvtWindErased:
            EraseAttach(boardController->GetPropItemPos(BoardItem::Wind), true);
            GenerateAnotherWind();
            VeyRound::PostToEntity(mEntity, kEvtRoundFreeze);
            return true;
        case kEvtChessBoardGenerate:
            chessValue = static_cast<unsigned>(IntAt(data, 0));
            generator->GenerateChessBoard(chessValue);
            return true;
        case kEvtChessBoardTrigger: {
            // Set by kEvtChessBoardGenerate, which must come before the trigger. The post is
            // synchronous, so a pointer to this local is enough.
            unsigned value = chessValue;
            VeyRound::PostToEntity(effectIds[7], kEvtChessSkillEffectStart, &value);
            generator->TriggerChessBoard();
            VeyRound::PostToEntity(mEntity, kEvtRoundUnfreeze);
            return true;
        }
        case kEvtChessSkillTriggered:
            // Freezes the round for the skill; the unfreeze is posted at the end of
            // kEvtChessBoardTrigger, so the round stays frozen if that event does not follow.
            VeyRound::PostToEntity(mEntity, kEvtRoundFreeze);
            VeyRound::PostToEntityManager(kEvtChessSkillShow, data);
            return true;
        case kEvtHackSkillTriggered: {
            const CommonEvent* common = CommonEvent::From(event);
            if (common == nullptr || common->Count() < 2) return true;
            // Each argument's type is checked before it is read. A wrong type gives 0, which for
            // the percent means no reduction and for the tenths makes OnHackTrigger add nothing.
            int shown = common->mArgs[0].is<int>() ? common->Get<int>(0) : 0;
            const int tenths = common->mArgs[1].is<int>() ? common->Get<int>(1) : 0;
            VeyRound::PostToEntityManager(kEvtHackSkillShow, &shown);
            // The event carries the percent first and the tenths second, the reverse of the
            // parameter order here.
            OnHackTrigger(tenths, shown);
            return true;
        }
        case kEvtRandomPetBlock:
            generator->RandomPetBlock();
            return true;
        case kEvtChangeItemSkin:
            if (beforeBonus) {
                ChangeSkin(IntAt(data, 0));
                generator->ChangeItemSkin();
                if (RoundPage* page = RoundPage::Find()) page->ShowChangeColorToolsUIEffect();
            }
            return true;
        case kEvtLockBoardAttack: {
            const int lock = IntAt(data, 0);
            // From the bonus phase on only lock value 1 is refused; other values still reach the
            // resolver.
            if (beforeBonus || lock != 1) {
                resolver->LockBoard(static_cast<BoardItem::ItemLockProperty>(lock), clock.stopped);
                bool visible = true;
                VeyRound::PostToEntity(TipsEffectId(), kEvtTipsVisible, &visible);
                // The hint on show was chosen before the lock changed the board, so it is hidden
                // and a new one is armed.
                VeyRound::PostToEntity(mEntity, kEvtHintHide);
                ArmHint();
            }
            return true;
        }
        case kEvtEnemyAttack:
            if (beforeBonus) VeyRound::PostToEntityManager(kEvtEnemyAttackShow, data);
            return true;
        case kEvtPetSmileRay:
            PetSmileRay();
            return true;
        case kEvtSuperTimeAdd:
            // The event's float is in tenths of a second: 25 becomes 2.5 extra seconds. It
            // replaces the earlier value and is not added to it.
            if (superMode != nullptr && data != nullptr)
                superMode->extraSeconds = *static_cast<const float*>(data) * 0.1f;
            return true;
        case kEvtChickenTime:
            generator->SetChickenTime(true);
            return true;
        case kEvtFastPower:
            scoreComputer->skillPowerShare = true;
            generator->SetFastPowerVisible(true);
            return true;
        case kEvtSlippersAttack:
            SlippersAttackSkill();
            return true;
        case kEvtGoldIncreaseSkill:
            if (SkillGlabolData::self != nullptr && SkillGlabolData::self->goldIncreaseOn) {
                roundValues->SetCurrGoldIncreaseSkillIsCoin(roundValues->currGoldIncreaseSkillIsCoin +
                                                            SkillGlabolData::self->mGoldIncrease);
            }
            return true;
        case kEvtSnakeSkill: {
            // The snake needs a patch slot of its own; when all are busy the skill is dropped,
            // though the event still counts as handled.
            const int next = NextPatchSlot();
            if (next >= 0) resolver->ProcessSnakeEffect(next);
            return true;
        }
        case kEvtFruitBoomPower:
            // Adds to the power InitBattlePet set. Running InitBattlePet again with attacks on
            // would overwrite the gain.
            roundValues->myPets.attackPower += IntAt(data, 0);
            return true;
        default:
            // Tells the caller that the event is not one of these. The cases above return true
            // even when they ignore the event.
            return false;
    }
}

}  // namespace VeyGame
