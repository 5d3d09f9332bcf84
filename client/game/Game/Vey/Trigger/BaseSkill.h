#pragma once

#include <map>
#include <string>
#include <vector>

#include "ConfigTableRecords.h"
#include "PatchDetails.h"

namespace PkgCS {
struct CheckPetSkillInfo;
}

namespace VeyGame {

// Ordinary string order for the factory registry.
template <class T>
struct compare {
    bool operator()(const T& a, const T& b) const { return a < b; }
};

// One pet skill in a round: fed with its condition and effect records, driven by the round at
// stage set-up, play start, every frame and when score, power or attack are computed.
class BaseSkill {
public:
    BaseSkill() = default;
    virtual ~BaseSkill() = default;

    virtual bool CanPreTrigger() { return false; }
    virtual bool CanTrigger() { return false; }
    virtual void PreTrigger() {}
    virtual void Trigger() {}
    virtual void Update(float dt) { (void)dt; }
    // Keep a copy of the record; null adds nothing.
    virtual void AddCondition(const PetSkillCondition* condition);
    virtual void AddEffect(const PetSkillEffect* effect);
    virtual int ComputerScore(const PatchDetails& details, bool lastBonus, unsigned slideScore) {
        (void)details;
        (void)lastBonus;
        (void)slideScore;
        return 0;
    }
    virtual int ComputerAttack() { return 0; }
    virtual int ComputerPower(unsigned power) {
        (void)power;
        return 0;
    }

    std::vector<PetSkillCondition> conditions;
    std::vector<PetSkillEffect> effects;
    int skillId = 0;
    int skillLevel = 0;
};

// The factory of one skill class, registered by the class's name for the whole run.
class BaseFactory {
public:
    virtual ~BaseFactory() {}

    // Appends the values the battle report carries for the skill; nothing when a record is missing.
    virtual void AddCheckParams(std::vector<int>& params, const PetSkillCondition* condition,
                                const PetSkillEffect* effect) {
        (void)params;
        (void)condition;
        (void)effect;
    }
    // A new skill of the class; the caller owns it.
    virtual BaseSkill* Create() = 0;

    // Registers the factory under name unless the name is taken (then the caller keeps it).
    static bool AddFactory(const std::string& name, BaseFactory* factory);
    static BaseFactory* Find(const std::string& name);
    // Deletes every registered factory and empties the registry; each factory's instance pointer
    // (instanceSlot) is cleared so its class can register a new one.
    static void Release();

    // The static pointer of the class that made this factory, or null.
    BaseFactory** instanceSlot = nullptr;

    // Owned factories by name.
    static std::map<std::string, BaseFactory*, compare<std::string>> s_Factorys;
};

// The skills of one round, in the order they were added; owns them.
class SkillController {
public:
    SkillController() = default;
    ~SkillController();
    SkillController(const SkillController&) = delete;
    SkillController& operator=(const SkillController&) = delete;

    bool Init() { return true; }
    // A new skill of the registered class, or null for an unknown name.
    BaseSkill* AddSkill(const std::string& className);
    void PreTrigger();
    void Trigger();
    void Update(float dt);
    int ComputerScore(const PatchDetails& details, bool lastBonus, unsigned slideScore);
    int ComputerAttack();
    int ComputerPower(unsigned power);
    // Fills the check parameters of the skill whose id and level info holds (at most five).
    static void AddCheckParams(PkgCS::CheckPetSkillInfo& info);

    std::vector<BaseSkill*> skills;
};

}  // namespace VeyGame
