#pragma once

#include <string>

#include "PageCallLog.h"
#include "PetSkillWindowDesign.h"

namespace VeyGame {

class PetHomeWindowComp;

// The pet skill page (page type 53). So far it keeps its controller and marks and records the
// orders it gets, with the values they carry.
class PetSkillWindowImpl : public PetSkillWindowDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SettingShowPlay() { Record("SettingShowPlay"); }
    void RefreshPetSkill(bool all) { Record(all ? "RefreshPetSkill(1)" : "RefreshPetSkill(0)"); }
    // Plays the learn step (the tutorial's, with tutorial set).
    void LearnSkill(bool tutorial) { Record(tutorial ? "LearnSkill(1)" : "LearnSkill(0)"); }
    void LearnPetSkillSuccess(int value) { Record("LearnPetSkillSuccess(" + std::to_string(value) + ")"); }
    void LearnPetSkillFailure(int code) { Record("LearnPetSkillFailure(" + std::to_string(code) + ")"); }
    void ExPetSkillListSuccess() { Record("ExPetSkillListSuccess"); }
    void ExPetSkillListFailure() { Record("ExPetSkillListFailure"); }
    void UpgradePetSkillSuccess(int first, int second) {
        Record("UpgradePetSkillSuccess(" + std::to_string(first) + "," + std::to_string(second) + ")");
    }
    void UpgradePetSkillFailure() { Record("UpgradePetSkillFailure"); }

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // Set: the page takes each skill's selected mark from the skill system when it shows.
    bool mReloadSelection = false;
    // Set while the real-time match lobby waits on its item page.
    bool mMatch = false;
};

}  // namespace VeyGame
