/*
 * Creates pet skills by class name and runs those of a round. Factories sit in one static
 * registry, which must hold a class before AddSkill or AddCheckParams can find it. A
 * SkillController owns the skills it made and passes trigger, update and compute calls to each in
 * the order they were added, summing what the compute calls return.
 */
#include "BaseSkill.h"

#include "BattleRecords.h"
#include "ConfigCenter.h"
#include "GameNetHandlerUtil.h"
#include "PetConfigTables.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "VeyRound.h"

namespace VeyGame {

std::map<std::string, BaseFactory*, compare<std::string>> BaseFactory::s_Factorys;

namespace {
// The hub's battle report reads the skills' check parameters from here, wherever the round's
// rules are linked in.
[[maybe_unused]] const bool sSkillCheckParamsRegistered =
    (GameNetHandlerUtil::sSkillCheckParams = &SkillController::AddCheckParams, true);
}  // namespace

void BaseSkill::AddCondition(const PetSkillCondition* condition) {
    if (condition != nullptr) conditions.push_back(*condition);
}

void BaseSkill::AddEffect(const PetSkillEffect* effect) {
    if (effect != nullptr) effects.push_back(*effect);
}

bool BaseFactory::AddFactory(const std::string& name, BaseFactory* factory) {
    // A taken name is refused because overwriting the entry would lose the only pointer through
    // which Release deletes the older factory.
    if (factory == nullptr || s_Factorys.count(name) != 0) return false;
    s_Factorys[name] = factory;
    return true;
}

BaseFactory* BaseFactory::Find(const std::string& name) {
    // Uses find because operator[] would insert a null factory for an unknown name, and Release
    // would then dereference it.
    auto it = s_Factorys.find(name);
    return it != s_Factorys.end() ? it->second : nullptr;
}

void BaseFactory::Release() {
    for (auto& entry : s_Factorys) {
        // instanceSlot is a member of the factory, so it has to be read before the delete.
        if (entry.second->instanceSlot != nullptr) *entry.second->instanceSlot = nullptr;
        delete entry.second;
    }
    s_Factorys.clear();
}

SkillController::~SkillController() {
    for (BaseSkill* skill : skills) delete skill;
}

BaseSkill* SkillController::AddSkill(const std::string& className) {
    BaseFactory* factory = BaseFactory::Find(className);
    if (factory == nullptr) return nullptr;
    BaseSkill* skill = factory->Create();
    // Null is never stored, which lets the loops below call every skill without a test.
    if (skill != nullptr) skills.push_back(skill);
    return skill;
}

void SkillController::PreTrigger() {
    for (BaseSkill* skill : skills) skill->PreTrigger();
}

void SkillController::Trigger() {
    for (BaseSkill* skill : skills) skill->Trigger();
}

void SkillController::Update(float dt) {
    for (BaseSkill* skill : skills) skill->Update(dt);
}

int SkillController::ComputerScore(const PatchDetails& details, bool lastBonus, unsigned slideScore) {
    int sum = 0;
    for (BaseSkill* skill : skills) sum += skill->ComputerScore(details, lastBonus, slideScore);
    return sum;
}

int SkillController::ComputerAttack() {
    int sum = 0;
    for (BaseSkill* skill : skills) sum += skill->ComputerAttack();
    return sum;
}

// Each skill gets the same incoming power, not the running sum. Returns of 20 and 30 give 50, and
// power itself is not added here.
int SkillController::ComputerPower(unsigned power) {
    int sum = 0;
    for (BaseSkill* skill : skills) sum += skill->ComputerPower(power);
    return sum;
}

// Every early return leaves info as it came, paramsCount included.
void SkillController::AddCheckParams(PkgCS::CheckPetSkillInfo& info) {
    Player* player = SignedInPlayer();
    const PetSkillSystem* system = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    const int id = static_cast<int>(info.skillId);
    const int level = static_cast<int>(info.skillLevel);
    const PetSkill* skill = system != nullptr ? system->GetPetSkillById(id) : nullptr;
    if (skill == nullptr) return;
    PetSkillConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr;
    const PetSkillCondition* condition = config != nullptr ? config->GetSkillCondition(id, level) : nullptr;
    const PetSkillEffect* effect = config != nullptr ? config->GetSkillEffect(id, level) : nullptr;
    BaseFactory* factory = BaseFactory::Find(skill->GetSkillClass());
    if (factory == nullptr) return;
    std::vector<int> params;
    factory->AddCheckParams(params, condition, effect);
    // At most five values are copied: seven params still give a count of 5. The cast wraps
    // negatives, so -1 is sent as 4294967295.
    const size_t count = std::min<size_t>(params.size(), 5);
    for (size_t i = 0; i < count; ++i) info.params[i] = static_cast<std::uint32_t>(params[i]);
    info.paramsCount = static_cast<std::uint32_t>(count);
}

}  // namespace VeyGame
