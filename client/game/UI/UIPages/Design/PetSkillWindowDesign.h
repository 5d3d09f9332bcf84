#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;

// The layout binder of the pet skill page (page type 53): the skill list, the carried-skill slots
// with their information, the learn button group, the detail panel and the learn animation's books
// and touch catcher.
class PetSkillWindowDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/PetSkill.zoLayout";
    static constexpr int kSlots = 3;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another
    // class); hides the touch catcher last.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // One carried-skill slot (1 to 3) of the slot area.
    struct SkillSlotUI {
        ZoGUIPanel* pan_lockLv = nullptr;
        ZoGUILabel* lab_lock = nullptr;
        ZoGUILabel* lab_lockLv = nullptr;
        ZoGUIPictureCondition* picc_Skill = nullptr;
        ZoGUILabel* lab_nolearn = nullptr;
    };

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIListBoxCol* m_ListC_Petskill = nullptr;
    ZoGUIPanel* m_pan_HaveSkillBtn = nullptr;
    ZoGUIPanel* m_pan_SkillFulltips = nullptr;
    ZoGUIPictureCondition* m_picc_CostType = nullptr;
    ZoGUIButton* m_btn_HaveSkill = nullptr;
    ZoGUILabel* m_lab_CostNum = nullptr;
    ZoGUILabel* m_lab_HaveFreeSkillNum = nullptr;
    ZoGUILabel* m_lab_HaveFreeSkilltag = nullptr;
    ZoGUILabel* m_lab_HaveFreeSkillheng = nullptr;
    ZoGUIPanel* m_pan_Skillinfo = nullptr;
    ZoGUIPicture* m_pic_CoverBG = nullptr;
    ZoGUIButton* m_btn_Choose = nullptr;
    ZoGUIButton* m_btn_UnableChoose = nullptr;
    ZoGUIButton* m_btn_Unequip = nullptr;
    ZoGUIButton* m_btn_Comfirm = nullptr;
    ZoGUIButton* m_btn_close = nullptr;
    ZoGUILabel* m_lab_AniLightLv = nullptr;
    ZoGUILabel* m_lab_AniLightIcon = nullptr;
    ZoGUILabel* m_lab_LvUPNum = nullptr;
    ZoGUILabel* m_lab_LvUPTips = nullptr;
    ZoGUIButton* m_btn_LvUP = nullptr;
    ZoGUIButton* m_btn_FullLvTips = nullptr;
    ZoGUIPanel* m_pan_levelprogress = nullptr;
    ZoGUIProgressBar* m_ProgressBar_level = nullptr;
    ZoGUIPicture* m_pic_Shine = nullptr;
    ZoGUILabel* m_lab_CurEXP = nullptr;
    ZoGUILabel* m_lab_AllEXPtips = nullptr;
    ZoGUILabel* m_lab_AllEXP = nullptr;
    ZoGUILabel* m_lab_MAXEXP = nullptr;
    ZoGUIPanel* m_pan_notlearn = nullptr;
    ZoGUIPanel* m_pan_UnlockpetSkill = nullptr;
    ZoGUILabel* m_lab_Title = nullptr;
    ZoGUILabel* m_lab_SkillDes = nullptr;
    ZoGUILabel* m_lab_lv = nullptr;
    ZoGUIPictureCondition* m_picc_Skill = nullptr;
    ZoGUIPicture* m_pic_Skill = nullptr;
    // The same control as m_btn_UnableChoose: the layout's first match of the name.
    ZoGUIButton* m_btn_UnableChoose2 = nullptr;
    ZoGUILabel* m_lab_SkillFulltips = nullptr;
    ZoGUIPanel* m_pan_petskillinfo = nullptr;
    ZoGUIPanel* m_pan_skilllock = nullptr;
    ZoGUILabel* m_lab_petlv = nullptr;
    ZoGUILabel* m_lab_Choosen = nullptr;
    ZoGUIPanel* m_pan_skillunlock = nullptr;
    ZoGUILabel* m_lab_petlvunlock = nullptr;
    ZoGUIPanel* m_pan_Skill = nullptr;
    SkillSlotUI m_SkillSlots[kSlots];
    ZoGUILabel* m_lab_AniSkillBook1 = nullptr;
    ZoGUILabel* m_lab_AniSkillBook2 = nullptr;
    ZoGUILabel* m_lab_AniTouch = nullptr;
};
