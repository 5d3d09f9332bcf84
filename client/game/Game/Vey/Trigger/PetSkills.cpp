/*
 * Turns numbers from skill table rows into armed timers, shared values and events for the AI
 * manager. Trigger and PreTrigger store or post what a row asks for, Update handles skills that
 * wait for a timer or a round state, and the Computer methods work from what the set-up stored, so
 * their result is 0 until it has run. Where several rows write the same field or timer, the last
 * row wins; where rows are posted, each sends its own event. The CheckParams functions are static
 * and read the given row or shared state, not a skill object.
 */
#include "PetSkills.h"

#include "CommonEvent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"
#include "PlayerData.h"
#include "TimerManager.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

namespace {

// The skills' own battle timers.
constexpr int kSmileRayTimer = 14;
constexpr int kSlippersTimer = 15;
// The own pet's state when its pet block died.
constexpr int kPetBlockDied = 4;

// Resets a timer to a new full time in tenths of a second and starts it.
void ArmTimer(int type, int tenths) {
    // Without a timer manager nothing is armed. The reset comes first, so an earlier run does not
    // carry over into the new full time; 150 tenths become 15 seconds.
    TimerManager* timers = TimerManager::self;
    if (timers == nullptr) return;
    timers->ResetTimer(type);
    timers->InitTimerMax(type, static_cast<float>(tenths) * 0.1f);
    timers->StartTimer(type);
}

// The payload is a local variable whose address is posted, so a receiver must copy the number and
// not keep the pointer.
void PostInt(std::int32_t id, int value) {
    int payload = value;
    VeyRound::PostToAIManager(id, &payload);
}

// Returns a reference into the round's values, so writes through it change the shared state
// directly.
BattlePetVO& OwnPet() { return VeyRound::Values().myPets; }

}  // namespace

// Words 0 and 1 are named fields and the rest sit in values, shifted by two: word 6 is values[4].
// The last stored word is 11, and higher ones read as 0.
int ConditionWord(const PetSkillCondition& condition, int word) {
    if (word == 0) return condition.skillId;
    if (word == 1) return condition.level;
    return word - 2 < 10 ? condition.values[word - 2] : 0;
}

// Effect rows hold one value more than condition rows, so word 12, values[10], is still valid
// here.
int EffectWord(const PetSkillEffect& effect, int word) {
    if (word == 0) return effect.skillId;
    if (word == 1) return effect.level;
    return word - 2 < 11 ? effect.values[word - 2] : 0;
}

// One matching condition is enough, and an empty list gives false. Skills that keep the inherited
// CanPreTrigger are gated by this.
bool PetSkillBase::PreTriggerFlag() const {
    for (const PetSkillCondition& condition : conditions) {
        if (ConditionWord(condition, 5) != 0) return true;
    }
    return false;
}

// Each call creates and registers its factory on first use and afterwards returns the existing
// one, so repeating this is harmless. A new skill class needs its own line here to be registered
// by this function.
void RegisterPetSkillFactories() {
    SlippersAttackSkill::Factory::GetInstance();
    SnakeSkill::Factory::GetInstance();
    SuperTimeAddSkill::Factory::GetInstance();
    ChessSkill::Factory::GetInstance();
    AgainPetSkill::Factory::GetInstance();
    ChickenTimeSkill::Factory::GetInstance();
    FruitBoomTrigger::Factory::GetInstance();
    GoldIncreaseSkill::Factory::GetInstance();
    SmileRaySkill::Factory::GetInstance();
    HackSkill::Factory::GetInstance();
    FastPowerSkill::Factory::GetInstance();
}

// "Sword" ---------------------------------------------------------------------------------------

const char* const SlippersAttackSkill::FactoryName = "Sword";
BaseFactory* SlippersAttackSkill::s_pInstance = nullptr;

// The values carry no labels, only their order tells them apart: timer tenths, attack value, then
// the counter that ComputerAttack raises.
void SlippersAttackSkill::CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                                      const PetSkillEffect& effect) {
    params.push_back(ConditionWord(condition, 6));
    params.push_back(EffectWord(effect, 8));
    params.push_back(OwnPet().valueI);
}

// All conditions arm the same timer and all effects write the same field, so with several rows
// only the last of each stays in force.
void SlippersAttackSkill::Trigger() {
    if (!CanTrigger()) return;
    for (const PetSkillCondition& condition : conditions) ArmTimer(kSlippersTimer, ConditionWord(condition, 6));
    for (const PetSkillEffect& effect : effects) slipperAttack = EffectWord(effect, 8);
}

void SlippersAttackSkill::Update(float dt) {
    (void)dt;
    // Without conditions timer 15 was never armed: a skill that never triggered places nothing.
    TimerManager* timers = TimerManager::self;
    if (!CanTrigger() || timers == nullptr) return;
    timers->StartTimer(kSlippersTimer);
    if (timers->IsTimerOver(kSlippersTimer)) VeyRound::PostToAIManager(kEvtSlippersAttack);
}

// Besides returning the attack value, each call raises the counter that CheckParams reports, so it
// must not be called just to read the value.
int SlippersAttackSkill::ComputerAttack() {
    ++OwnPet().valueI;
    return slipperAttack;
}

// "Snake" ---------------------------------------------------------------------------------------

const char* const SnakeSkill::FactoryName = "Snake";
BaseFactory* SnakeSkill::s_pInstance = nullptr;

void SnakeSkill::CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                             const PetSkillEffect& effect) {
    params.push_back(EffectWord(effect, 12));
    params.push_back(ConditionWord(condition, 10));
    // A 0 stands in when the shared data is absent, which keeps the number of values at three.
    params.push_back(SkillGlabolData::self != nullptr ? SkillGlabolData::self->snakesMade : 0);
}

// Only the last effect and the last condition count. Without effects the shared length keeps its
// previous value, while interval and limit are still set.
void SnakeSkill::Trigger() {
    SkillGlabolData* shared = SkillGlabolData::self;
    if (!CanTrigger() || shared == nullptr) return;
    if (!effects.empty()) shared->snakeLength = EffectWord(effects.back(), 12);
    if (!conditions.empty()) {
        shared->snakeInterval = ConditionWord(conditions.back(), 10);
        shared->snakeLimit = ConditionWord(conditions.back(), 11);
    }
}

// "Super" ---------------------------------------------------------------------------------------

const char* const SuperTimeAddSkill::FactoryName = "Super";
BaseFactory* SuperTimeAddSkill::s_pInstance = nullptr;

void SuperTimeAddSkill::CheckParams(std::vector<int>& params, const PetSkillCondition&, const PetSkillEffect& effect) {
    params.push_back(EffectWord(effect, 9));
}

void SuperTimeAddSkill::Trigger() {
    if (!CanTrigger()) return;
    for (const PetSkillEffect& effect : effects) {
        // This event carries a float, not the int that PostInt sends, so the receiver must read
        // the payload as a float.
        float tenths = static_cast<float>(EffectWord(effect, 9));
        VeyRound::PostToAIManager(kEvtSuperTimeAdd, &tenths);
    }
}

// "Chess" ---------------------------------------------------------------------------------------

const char* const ChessSkill::FactoryName = "Chess";
BaseFactory* ChessSkill::s_pInstance = nullptr;

void ChessSkill::CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                             const PetSkillEffect& effect) {
    params.push_back(ConditionWord(condition, 5));
    params.push_back(EffectWord(effect, 5));
}

// Set-up needs a condition with a non-zero word 5, while Trigger needs only some condition. Both
// post the same effect word under different event ids.
void ChessSkill::PreTrigger() {
    if (!CanPreTrigger()) return;
    for (const PetSkillEffect& effect : effects) PostInt(kEvtChessBoardGenerate, EffectWord(effect, 5));
}

void ChessSkill::Trigger() {
    if (!CanTrigger()) return;
    for (const PetSkillEffect& effect : effects) PostInt(kEvtChessSkillTriggered, EffectWord(effect, 5));
}

// "Again" ---------------------------------------------------------------------------------------

const char* const AgainPetSkill::FactoryName = "Again";
BaseFactory* AgainPetSkill::s_pInstance = nullptr;

// Depends on the pet's state alone; unlike the skills built on PetSkillBase, it does not look at
// conditions.
bool AgainPetSkill::CanTrigger() { return OwnPet().valueF == kPetBlockDied; }

void AgainPetSkill::Update(float dt) {
    (void)dt;
    if (done) return;
    BattlePetVO& own = OwnPet();
    // Runs before the state test, so the first pet is noted on every update until the skill is
    // done. An empty list or a front of -1 leaves the last noted id: with 12 noted and the front
    // now -1, 12 is the one added later.
    if (!own.petIds.empty() && own.petIds.front() != -1) rememberedPet = own.petIds.front();
    if (!CanTrigger()) return;
    if (!effects.empty() && own.valueJ != 0) {
        own.petIds.push_back(rememberedPet);
        own.valueJ = 0;
    }
    // Set even when no pet was added, so the skill gets a single chance, on the first update that
    // sees the block dead.
    done = true;
}

// "Chicken" -------------------------------------------------------------------------------------

const char* const ChickenTimeSkill::FactoryName = "Chicken";
BaseFactory* ChickenTimeSkill::s_pInstance = nullptr;

void ChickenTimeSkill::CheckParams(std::vector<int>& params, const PetSkillCondition&, const PetSkillEffect& effect) {
    params.push_back(EffectWord(effect, 11));
}

// Asks CanTrigger, not CanPreTrigger, so a condition whose word 5 is 0 does not hold this skill
// back.
void ChickenTimeSkill::PreTrigger() {
    if (!CanTrigger()) return;
    for (const PetSkillEffect& effect : effects) {
        percent = EffectWord(effect, 11);
        VeyRound::PostToAIManager(kEvtChickenTime);
    }
}

// Adds the share once for each matching type and drops the fraction after every addition. With a
// slide score of 55 and 10 percent, two matching types give 5.5, cut to 5, then 10.5, cut to 10.
int ChickenTimeSkill::ComputerScore(const PatchDetails& details, bool lastBonus, unsigned slideScore) {
    (void)lastBonus;
    unsigned sum = 0;
    // Only patches of crazy pieces (gold kind 1) share; drops and effects pass a slide score of 0.
    for (const PatchDetails::PatchTypeDetail& type : details.types) {
        if (type.goldKind != 1) continue;
        sum = static_cast<unsigned>(static_cast<double>(sum) + static_cast<double>(slideScore) * percent * 0.01);
    }
    return static_cast<int>(sum);
}

// "FruitBoom" -----------------------------------------------------------------------------------

const char* const FruitBoomTrigger::FactoryName = "FruitBoom";
BaseFactory* FruitBoomTrigger::s_pInstance = nullptr;

void FruitBoomTrigger::CheckParams(std::vector<int>& params, const PetSkillCondition&, const PetSkillEffect& effect) {
    params.push_back(EffectWord(effect, 7));
}

// Effects are not summed: rows of 10 and 20 send two events, not one of 30.
void FruitBoomTrigger::Trigger() {
    if (!CanTrigger()) return;
    for (const PetSkillEffect& effect : effects) PostInt(kEvtFruitBoomPower, EffectWord(effect, 7));
}

// "GoldFinger" ----------------------------------------------------------------------------------

const char* const GoldIncreaseSkill::FactoryName = "GoldFinger";
BaseFactory* GoldIncreaseSkill::s_pInstance = nullptr;

void GoldIncreaseSkill::CheckParams(std::vector<int>& params, const PetSkillCondition&, const PetSkillEffect&) {
    // Reports the increase currently in the shared data, not the table row, so the value depends
    // on whether Trigger has already run.
    params.push_back(SkillGlabolData::self != nullptr ? SkillGlabolData::self->mGoldIncrease : 0);
}

void GoldIncreaseSkill::Trigger() {
    SkillGlabolData* shared = SkillGlabolData::self;
    if (!CanTrigger() || shared == nullptr) return;
    for (const PetSkillEffect& effect : effects) {
        // The flag is switched on only inside the loop, so a skill without effects leaves both
        // shared fields untouched.
        shared->goldIncreaseOn = true;
        shared->mGoldIncrease = EffectWord(effect, 10);
    }
}

// "SmileRay" ------------------------------------------------------------------------------------

const char* const SmileRaySkill::FactoryName = "SmileRay";
BaseFactory* SmileRaySkill::s_pInstance = nullptr;

void SmileRaySkill::CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect&) {
    params.push_back(ConditionWord(condition, 6));
    params.push_back(ConditionWord(condition, 7));
}

// Count and timer are taken from the same condition, and a later condition replaces both. Rays are
// not added up over conditions.
void SmileRaySkill::Trigger() {
    if (!CanTrigger()) return;
    for (const PetSkillCondition& condition : conditions) {
        raysLeft = ConditionWord(condition, 7);
        ArmTimer(kSmileRayTimer, ConditionWord(condition, 6));
    }
}

void SmileRaySkill::Update(float dt) {
    (void)dt;
    TimerManager* timers = TimerManager::self;
    // Once the rays are spent the timer stays reset.
    if (timers == nullptr || raysLeft == 0) return;
    timers->StartTimer(kSmileRayTimer);
    if (!timers->IsTimerOver(kSmileRayTimer)) return;
    VeyRound::PostToAIManager(kEvtPetSmileRay);
    // The count drops only when a ray is posted. Starting from 3, the third post brings it to 0
    // and resets the timer, and later updates return early.
    if (--raysLeft == 0) timers->ResetTimer(kSmileRayTimer);
}

// "Hack" ----------------------------------------------------------------------------------------

const char* const HackSkill::FactoryName = "Hack";
BaseFactory* HackSkill::s_pInstance = nullptr;

void HackSkill::CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                            const PetSkillEffect& effect) {
    params.push_back(ConditionWord(condition, 2));
    params.push_back(EffectWord(effect, 2));
}

void HackSkill::Update(float dt) {
    (void)dt;
    if (fired || conditions.empty() || effects.empty()) return;
    // Exactly 0.5 still fires; only a larger remaining time waits.
    if (VeyRound::Values().remainTime > 0.5f) return;
    CommonEvent event(Talum::kEventTypeEntity, kEvtHackSkillTriggered, nullptr, false);
    // The receiver can tell the two numbers apart only by order: the effect's word first, then the
    // condition's. Only the first row of each list is used.
    event.Add(EffectWord(effects.front(), 2));
    event.Add(ConditionWord(conditions.front(), 2));
    // Marked before the event goes out, so an update reached from a handler cannot send it again.
    // It stays marked even when there is no AI manager to receive the event.
    fired = true;
    if (Talum::AIManager::self != nullptr) Talum::AIManager::self->OnEvent(&event);
}

// "SpeedUp" -------------------------------------------------------------------------------------

const char* const FastPowerSkill::FactoryName = "SpeedUp";
BaseFactory* FastPowerSkill::s_pInstance = nullptr;

void FastPowerSkill::CheckParams(std::vector<int>& params, const PetSkillCondition&, const PetSkillEffect& effect) {
    params.push_back(EffectWord(effect, 6));
}

void FastPowerSkill::PreTrigger() {
    if (!CanTrigger()) return;
    for (const PetSkillEffect& effect : effects) {
        // The percentage is kept for ComputerPower as well as posted, so with several effects the
        // last one decides the share.
        percent = EffectWord(effect, 6);
        PostInt(kEvtFastPower, percent);
    }
}

// Returns the share alone, not the power plus the share, with the fraction cut off: 33 at 10
// percent gives 3.
int FastPowerSkill::ComputerPower(unsigned power) {
    return static_cast<int>(static_cast<unsigned>(static_cast<double>(power) * percent * 0.01));
}

}  // namespace VeyGame
