#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

// The layout binder of the pet overview (page type 51): the lead pet's slot, the fruit bullet, the
// shield, the three skill slots and the buttons into the other pet pages.
class PetOverviewDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/PetOverview.zoLayout";
    static constexpr int kSkillSlots = 3;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // One skill slot's controls, in the order lock, not-learned mark, icon, shine, level, plate.
    struct SkillSlotUI {
        ZoGUILabel* lab_lock = nullptr;
        ZoGUILabel* lab_nolearn = nullptr;
        ZoGUIPictureCondition* picc_Skill = nullptr;
        ZoGUILabel* lab_AniSkillShine = nullptr;
        ZoGUILabel* lab_lockLv = nullptr;
        ZoGUIPanel* pan_lockLv = nullptr;
    };

    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIButton* m_btn_GotPet = nullptr;
    ZoGUIButton* m_btn_Pet = nullptr;
    ZoGUILabel* m_lab_FreePettag = nullptr;
    ZoGUIButton* m_btn_FruitLevelUP = nullptr;
    ZoGUIPicture* m_pic_AniCloud1 = nullptr;
    ZoGUIPicture* m_pic_AniCloud2 = nullptr;
    ZoGUIButton* m_btn_petmap = nullptr;
    ZoGUIButton* m_btn_Skill = nullptr;
    ZoGUILabel* m_lab_FreePetSkilltag = nullptr;
    ZoGUIPanel* m_pan_Skill = nullptr;
    SkillSlotUI m_SkillSlots[kSkillSlots];
};
