#pragma once

class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

namespace VeyGame {

// The pet block's controls on the profile pages; each null when the layout lacks it or it is of
// another class. A plain record of its page's binder, which clears it when built and binds it under
// the info list.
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

    // Every member none.
    void Clear();
    // Binds the members by name below root (the bonus texts and bars below their own panels);
    // a null root binds nothing.
    void Init(ZoGUIControl* root);
};

}  // namespace VeyGame
