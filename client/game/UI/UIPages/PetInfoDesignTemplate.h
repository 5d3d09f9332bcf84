#pragma once

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {

// The pet block's controls on the profile pages, taken from the page's bound info row; none until
// bound.
struct PetInfoDesignTemplate {
    ZoGUIPanel* pan_Money = nullptr;
    ZoGUIPanel* pan_petmap = nullptr;
    ZoGUILabel* lab_MoneyUP = nullptr;
    ZoGUIProgressBar* PB_MoneyPro = nullptr;
    ZoGUIPanel* pan_EXP = nullptr;
    ZoGUIPanel* pan_Score = nullptr;
    ZoGUILabel* lab_ScoreUP = nullptr;
    ZoGUIProgressBar* PB_ScorePro = nullptr;
    ZoGUIPanel* pan_Time = nullptr;
    ZoGUILabel* lab_PetName = nullptr;
    ZoGUIPicture* pic_pethead = nullptr;
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabel* lab_MaxLV = nullptr;
    ZoGUILabel* lab_Attack = nullptr;
    ZoGUILabel* lab_petmapnum = nullptr;
    // "picc_Skill1" to "picc_Skill3".
    ZoGUIPictureCondition* picc_Skill[3] = {nullptr, nullptr, nullptr};
    // The rename button beside the pet's name and the medal list below the block.
    ZoGUIButton* btn_PetNameChange = nullptr;
    ZoGUIListBoxCol* list_medal = nullptr;

    // Takes the members from a bound row binder whose layout holds the pet block, and its three
    // skill pictures.
    template <class Row>
    void Bind(const Row& row, ZoGUIPictureCondition* skill1, ZoGUIPictureCondition* skill2,
              ZoGUIPictureCondition* skill3) {
        pan_Money = row.pan_Money;
        pan_petmap = row.pan_petmap;
        lab_MoneyUP = row.lab_MoneyUP;
        PB_MoneyPro = row.PB_MoneyPro;
        pan_EXP = row.pan_EXP;
        pan_Score = row.pan_Score;
        lab_ScoreUP = row.lab_ScoreUP;
        PB_ScorePro = row.PB_ScorePro;
        pan_Time = row.pan_Time;
        lab_PetName = row.lab_PetName;
        pic_pethead = row.pic_pethead;
        picc_Star = row.picc_Star;
        lab_MaxLV = row.lab_MaxLV;
        lab_Attack = row.lab_Attack;
        lab_petmapnum = row.lab_petmapnum;
        picc_Skill[0] = skill1;
        picc_Skill[1] = skill2;
        picc_Skill[2] = skill3;
        btn_PetNameChange = row.btn_PetNameChange;
        list_medal = row.list_medal;
    }
};

}  // namespace VeyGame
