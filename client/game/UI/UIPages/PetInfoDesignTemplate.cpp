/*
 * Finds the pet block's controls by name under a root control and stores them as plain pointers,
 * an alternative to filling them from a bound row with Bind.
 */
#include "PetInfoDesignTemplate.h"

#include <string>

#include "ControlLookup.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

// Assigning a fresh value sets every pointer back to null; the controls themselves are not
// touched.
void PetInfoDesignTemplate::Clear() { *this = PetInfoDesignTemplate(); }

// A null root keeps the earlier pointers. The rename button and medal list are not looked up here,
// so they keep whatever Bind or Clear left.
void PetInfoDesignTemplate::Init(ZoGUIControl* root) {
    if (root == nullptr) {
        return;
    }
    pan_petmap = FindControl<ZoGUIPanel>(root, "pan_petmap");
    pan_Money = FindControl<ZoGUIPanel>(root, "pan_Money");
    // The bonus texts and bars are named alike in other blocks; each is taken under its own panel.
    lab_MoneyUP = FindControl<ZoGUILabel>(pan_Money, "lab_MoneyUP");
    PB_MoneyPro = FindControl<ZoGUIProgressBar>(pan_Money, "PB_MoneyPro");
    pan_EXP = FindControl<ZoGUIPanel>(root, "pan_EXP");
    pan_Score = FindControl<ZoGUIPanel>(root, "pan_Score");
    lab_ScoreUP = FindControl<ZoGUILabel>(pan_Score, "lab_ScoreUP");
    PB_ScorePro = FindControl<ZoGUIProgressBar>(pan_Score, "PB_ScorePro");
    pan_Time = FindControl<ZoGUIPanel>(root, "pan_Time");
    lab_PetName = FindControl<ZoGUILabel>(root, "lab_PetName");
    pic_pethead = FindControl<ZoGUIPicture>(root, "pic_pethead");
    lab_Attack = FindControl<ZoGUILabel>(root, "lab_Attack");
    lab_petmapnum = FindControl<ZoGUILabel>(root, "lab_petmapnum");
    picc_Star = FindControl<ZoGUIPictureCondition>(root, "picc_Star");
    lab_MaxLV = FindControl<ZoGUILabel>(root, "lab_MaxLV");
    for (int i = 0; i < 3; ++i) {
        // Control names count from 1: slot 0 takes picc_Skill1 and slot 2 takes picc_Skill3.
        picc_Skill[i] = FindControl<ZoGUIPictureCondition>(root, "picc_Skill" + std::to_string(i + 1));
    }
}

}  // namespace VeyGame
