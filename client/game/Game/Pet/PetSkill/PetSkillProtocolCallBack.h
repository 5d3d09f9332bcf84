#pragma once

namespace PkgCS {
struct CSPetSkill;
struct CSPetSkillCfgNtf;
struct CSPetSkillGridCfgNtf;
struct CSPetSkillGridListNtf;
struct CSPetSkillLevelCfgNtf;
struct CSPetSkillListNtf;
struct CSPetSkillChangeNtf;
}  // namespace PkgCS

namespace VeyGame {

// What the request hub hands the pet-skill model: skill notifications and the results of the
// learn and grid-change requests. A failure's code is the reply's result or the transport's error.
class PetSkillProtocolCallBack {
public:
    virtual void OnPetSkillChangeNtf(PkgCS::CSPetSkillChangeNtf* ntf) = 0;
    virtual void OnPetSkillListNtf(PkgCS::CSPetSkillListNtf* ntf) = 0;
    virtual void OnPetSkillGridListNtf(PkgCS::CSPetSkillGridListNtf* ntf) = 0;
    virtual void OnPetSkillCfgNtf(PkgCS::CSPetSkillCfgNtf* ntf) = 0;
    virtual void OnPetSkillLevelCfgNtf(PkgCS::CSPetSkillLevelCfgNtf* ntf) = 0;
    virtual void OnPetSkillGridCfgNtf(PkgCS::CSPetSkillGridCfgNtf* ntf) = 0;
    virtual void OnLearnPetSkillSuccess(int value) = 0;
    virtual void OnLearnPetSkillFailure(int code, unsigned reqId) = 0;
    virtual void OnExPetSkillListSuccess() = 0;
    virtual void OnExPetSkillListFailure(int code, unsigned reqId) = 0;

protected:
    // The owner deletes the system itself, never through this interface.
    ~PetSkillProtocolCallBack() = default;
};

}  // namespace VeyGame
