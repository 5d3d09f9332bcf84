#pragma once

#include <vector>

#include "BaseSkill.h"

namespace VeyGame {

// The eleven pet skills a timed round can carry. Each is made by its nested Factory, registered
// under FactoryName; the skill table names the class of every skill id. Skills act by posting game
// events to the AI manager (answered by the round driver), through timers 14 and 15 and through
// SkillGlabolData. Main thread only.

// Words of the skill tables' rows counted from 0 as the rows are laid out (0 id, 1 level, ...).
int ConditionWord(const PetSkillCondition& condition, int word);
int EffectWord(const PetSkillEffect& effect, int word);

// Calls every skill class's Factory::GetInstance(), so the registry is complete.
void RegisterPetSkillFactories();

// The factory of one skill class: makes the skill and hands the battle report its check values
// (Skill::CheckParams, when the class has any). Registered once under Skill::FactoryName; the
// registry owns it.
template <class Skill>
class SkillFactory : public BaseFactory {
public:
    static SkillFactory* GetInstance() {
        if (Skill::s_pInstance == nullptr) {
            auto* factory = new SkillFactory();
            factory->instanceSlot = &Skill::s_pInstance;
            Skill::s_pInstance = factory;
            BaseFactory::AddFactory(Skill::FactoryName, factory);
        }
        return static_cast<SkillFactory*>(Skill::s_pInstance);
    }
    BaseSkill* Create() override { return new Skill(); }
    void AddCheckParams(std::vector<int>& params, const PetSkillCondition* condition,
                        const PetSkillEffect* effect) override {
        if (condition != nullptr && effect != nullptr) Skill::CheckParams(params, *condition, *effect);
    }
};

// The family's shared tests.
class PetSkillBase : public BaseSkill {
public:
    // Skills whose report carries no values.
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                            const PetSkillEffect& effect) {
        (void)params;
        (void)condition;
        (void)effect;
    }
    bool HasConditions() const { return !conditions.empty(); }
    // Some condition has a non-zero word 5.
    bool PreTriggerFlag() const;
    bool CanPreTrigger() override { return PreTriggerFlag(); }
    bool CanTrigger() override { return HasConditions(); }
};

// "Sword": places a slipper on the board every interval (timer 15); an erased slipper hits the
// rival for the slipper attack value.
class SlippersAttackSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<SlippersAttackSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void Trigger() override;
    void Update(float dt) override;
    int ComputerAttack() override;

    int slipperAttack = 0;
};

// "Snake": sets the snake's length, interval (swaps) and limit for the resolver.
class SnakeSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<SnakeSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void Trigger() override;
};

// "Super": lengthens super mode (event 486, tenths of a second).
class SuperTimeAddSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<SuperTimeAddSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void Trigger() override;
};

// "Chess": builds the chess board at stage set-up (219) and shows it when play starts (221).
class ChessSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<ChessSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void PreTrigger() override;
    void Trigger() override;
};

// "Again": once the own pet block died (pet state 4), the first equipped pet is listed once more.
class AgainPetSkill : public BaseSkill {
public:
    using Factory = SkillFactory<AgainPetSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    // The report carries no values for it.
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition,
                            const PetSkillEffect& effect) {
        (void)params;
        (void)condition;
        (void)effect;
    }

    bool CanTrigger() override;
    void Update(float dt) override;

    int rememberedPet = -1;
    bool done = false;
};

// "Chicken": chicken time on the board, and a share of the swap score of patches of crazy items.
class ChickenTimeSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<ChickenTimeSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void PreTrigger() override;
    int ComputerScore(const PatchDetails& details, bool lastBonus, unsigned slideScore) override;

    int percent = 0;
};

// "FruitBoom": more attack power for the own pet when play starts (494).
class FruitBoomTrigger : public BaseSkill {
public:
    using Factory = SkillFactory<FruitBoomTrigger>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    bool CanTrigger() override { return !conditions.empty(); }
    void Trigger() override;
};

// "GoldFinger": a gold increase paid when a boss, the rival's pet or shield is beaten.
class GoldIncreaseSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<GoldIncreaseSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void Trigger() override;
};

// "SmileRay": a number of smile rays, one per interval (timer 14).
class SmileRaySkill : public PetSkillBase {
public:
    using Factory = SkillFactory<SmileRaySkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void Trigger() override;
    void Update(float dt) override;

    int raysLeft = 0;
};

// "Hack": once a round, when 0.5 s or less remain, rescue time (226).
class HackSkill : public BaseSkill {
public:
    using Factory = SkillFactory<HackSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    bool CanTrigger() override { return !fired; }
    void Update(float dt) override;

    bool fired = false;
};

// "SpeedUp": a share of the power of every computation (488 switches it on).
class FastPowerSkill : public PetSkillBase {
public:
    using Factory = SkillFactory<FastPowerSkill>;
    static const char* const FactoryName;
    static BaseFactory* s_pInstance;
    static void CheckParams(std::vector<int>& params, const PetSkillCondition& condition, const PetSkillEffect& effect);

    void PreTrigger() override;
    int ComputerPower(unsigned power) override;

    int percent = 0;
};

}  // namespace VeyGame
