/*
 * Makes the pet overview page and binds its controls. CreateInstance passes Create to
 * LoadTopWindow, so the object made is a PetOverviewImpl, and OnLoadChildren fills the single
 * fields first and then the skill slots, whose controls share a base name and differ by a number.
 */
#include "PetOverviewDesign.h"

#include <string>

#include "ControlLookup.h"
#include "PetOverviewImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PetOverviewDesign::sRTTI("PetOverviewDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetOverviewDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetOverviewDesign::Create); }

ZoGUIWindow* PetOverviewDesign::Create() { return new VeyGame::PetOverviewImpl(); }

void PetOverviewDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_btn_GotPet = FindControl<ZoGUIButton>(this, "btn_GotPet");
    m_btn_Pet = FindControl<ZoGUIButton>(this, "btn_Pet");
    m_lab_FreePettag = FindControl<ZoGUILabel>(this, "lab_FreePettag");
    m_btn_FruitLevelUP = FindControl<ZoGUIButton>(this, "btn_FruitLevelUP");
    m_pic_AniCloud1 = FindControl<ZoGUIPicture>(this, "pic_AniCloud1");
    m_pic_AniCloud2 = FindControl<ZoGUIPicture>(this, "pic_AniCloud2");
    m_btn_petmap = FindControl<ZoGUIButton>(this, "btn_petmap");
    m_btn_Skill = FindControl<ZoGUIButton>(this, "btn_Skill");
    m_lab_FreePetSkilltag = FindControl<ZoGUILabel>(this, "lab_FreePetSkilltag");
    m_pan_Skill = FindControl<ZoGUIPanel>(this, "pan_Skill");
    // Slots count from 0 here but from 1 in the layout: i = 0 binds lab_nolearn1 and i = 2, the
    // last, binds lab_nolearn3.
    for (int i = 0; i < kSkillSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        SkillSlotUI& slot = m_SkillSlots[i];
        slot.lab_nolearn = FindControl<ZoGUILabel>(this, "lab_nolearn" + n);
        slot.lab_lock = FindControl<ZoGUILabel>(this, "lab_lock" + n);
        slot.picc_Skill = FindControl<ZoGUIPictureCondition>(this, "picc_Skill" + n);
        slot.lab_AniSkillShine = FindControl<ZoGUILabel>(this, "lab_AniSkillShine" + n);
        // The null test lets a layout without this slot's shine label still load.
        if (slot.lab_AniSkillShine != nullptr) slot.lab_AniSkillShine->Hide(true);
        slot.pan_lockLv = FindControl<ZoGUIPanel>(this, "pan_lockLv" + n);
        // Searched inside the plate found just above, so pan_lockLv has to be bound first.
        slot.lab_lockLv = FindControl<ZoGUILabel>(slot.pan_lockLv, "lab_lockLv" + n);
    }
}
