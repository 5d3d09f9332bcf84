/*
 * Makes the pet skill window and binds its layout's controls to fields in one pass. OnLoadChildren
 * runs the base's loading, then looks up containers before the controls inside them, because
 * several fields serve as the parent of later lookups. The numbered skill slots come near the end,
 * in a loop. A lookup without a match leaves null and the pass goes on, so code that uses a field
 * has to allow for null.
 */
#include "PetSkillWindowDesign.h"

#include <string>

#include "ControlLookup.h"
#include "PetSkillWindowImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

const ZoRTTI PetSkillWindowDesign::sRTTI("PetSkillWindowDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSkillWindowDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSkillWindowDesign::Create); }

ZoGUIWindow* PetSkillWindowDesign::Create() { return new VeyGame::PetSkillWindowImpl(); }

void PetSkillWindowDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_ListC_Petskill = FindControl<ZoGUIListBoxCol>(this, "ListC_Petskill");
    // The search starts at m_pan_background, not at the window, so this line must stay below the
    // one that binds that panel.
    m_pan_HaveSkillBtn = FindControl<ZoGUIPanel>(m_pan_background, "pan_HaveSkillBtn");
    m_pan_SkillFulltips = FindControl<ZoGUIPanel>(m_pan_background, "pan_SkillFulltips");
    // The third level of a chain: background, then pan_HaveSkillBtn, then the cost and free-skill
    // controls. Moved above the button panel's lookup, these would search from a field this pass
    // has not set yet.
    m_picc_CostType = FindControl<ZoGUIPictureCondition>(m_pan_HaveSkillBtn, "picc_CostType");
    m_btn_HaveSkill = FindControl<ZoGUIButton>(m_pan_HaveSkillBtn, "btn_HaveSkill");
    m_lab_CostNum = FindControl<ZoGUILabel>(m_pan_HaveSkillBtn, "lab_CostNum");
    m_lab_HaveFreeSkillNum = FindControl<ZoGUILabel>(m_pan_HaveSkillBtn, "lab_HaveFreeSkillNum");
    m_lab_HaveFreeSkilltag = FindControl<ZoGUILabel>(m_pan_HaveSkillBtn, "lab_HaveFreeSkilltag");
    m_lab_HaveFreeSkillheng = FindControl<ZoGUILabel>(m_pan_HaveSkillBtn, "lab_HaveFreeSkillheng");
    m_pan_Skillinfo = FindControl<ZoGUIPanel>(this, "pan_Skillinfo");
    m_pic_CoverBG = FindControl<ZoGUIPicture>(this, "pic_CoverBG");
    m_btn_Choose = FindControl<ZoGUIButton>(this, "btn_Choose");
    m_btn_UnableChoose = FindControl<ZoGUIButton>(this, "btn_UnableChoose");
    m_btn_Unequip = FindControl<ZoGUIButton>(this, "btn_Unequip");
    m_btn_Comfirm = FindControl<ZoGUIButton>(this, "btn_Comfirm");
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_lab_AniLightLv = FindControl<ZoGUILabel>(this, "lab_AniLightLv");
    m_lab_AniLightIcon = FindControl<ZoGUILabel>(this, "lab_AniLightIcon");
    m_lab_LvUPNum = FindControl<ZoGUILabel>(this, "lab_LvUPNum");
    m_lab_LvUPTips = FindControl<ZoGUILabel>(this, "lab_LvUPTips");
    m_btn_LvUP = FindControl<ZoGUIButton>(this, "btn_LvUP");
    m_btn_FullLvTips = FindControl<ZoGUIButton>(this, "btn_FullLvTips");
    m_pan_levelprogress = FindControl<ZoGUIPanel>(this, "pan_levelprogress");
    // The bar, its shine and the experience labels are searched only within pan_levelprogress, so
    // renaming or moving that panel in the layout affects all of them.
    m_ProgressBar_level = FindControl<ZoGUIProgressBar>(m_pan_levelprogress, "ProgressBar_level");
    m_pic_Shine = FindControl<ZoGUIPicture>(m_pan_levelprogress, "pic_Shine");
    m_lab_CurEXP = FindControl<ZoGUILabel>(m_pan_levelprogress, "lab_CurEXP");
    m_lab_AllEXPtips = FindControl<ZoGUILabel>(m_pan_levelprogress, "lab_AllEXPtips");
    m_lab_AllEXP = FindControl<ZoGUILabel>(m_pan_levelprogress, "lab_AllEXP");
    m_lab_MAXEXP = FindControl<ZoGUILabel>(m_pan_levelprogress, "lab_MAXEXP");
    m_pan_notlearn = FindControl<ZoGUIPanel>(this, "pan_notlearn");
    m_pan_UnlockpetSkill = FindControl<ZoGUIPanel>(this, "pan_UnlockpetSkill");
    m_lab_Title = FindControl<ZoGUILabel>(this, "lab_Title");
    m_lab_SkillDes = FindControl<ZoGUILabel>(this, "lab_SkillDes");
    m_lab_lv = FindControl<ZoGUILabel>(this, "lab_lv");
    // The name has no number, so this is a different lookup from the slots' picc_Skill1 and
    // onwards below.
    m_picc_Skill = FindControl<ZoGUIPictureCondition>(this, "picc_Skill");
    m_pic_Skill = FindControl<ZoGUIPicture>(this, "pic_Skill");
    // Same parent and name as m_btn_UnableChoose, so both fields refer to one control and a change
    // made through either shows in the other.
    m_btn_UnableChoose2 = FindControl<ZoGUIButton>(this, "btn_UnableChoose");
    m_lab_SkillFulltips = FindControl<ZoGUILabel>(this, "lab_SkillFulltips");
    m_pan_petskillinfo = FindControl<ZoGUIPanel>(this, "pan_petskillinfo");
    // pan_skilllock is both a field and the parent of the next two labels, so it is bound between
    // pan_petskillinfo and them.
    m_pan_skilllock = FindControl<ZoGUIPanel>(m_pan_petskillinfo, "pan_skilllock");
    m_lab_petlv = FindControl<ZoGUILabel>(m_pan_skilllock, "lab_petlv");
    m_lab_Choosen = FindControl<ZoGUILabel>(m_pan_skilllock, "lab_Choosen");
    m_pan_skillunlock = FindControl<ZoGUIPanel>(m_pan_petskillinfo, "pan_skillunlock");
    // Searched from pan_petskillinfo, although pan_skillunlock was bound just before.
    m_lab_petlvunlock = FindControl<ZoGUILabel>(m_pan_petskillinfo, "lab_petlvunlock");
    m_pan_Skill = FindControl<ZoGUIPanel>(this, "pan_Skill");
    // Layout names count from 1, so i = 0 binds pan_lockLv1, lab_lock1 and so on into
    // m_SkillSlots[0]. A further slot needs controls with the next number in the layout.
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        SkillSlotUI& slot = m_SkillSlots[i];
        // The slot area is looked up again for each slot.
        m_pan_Skill = FindControl<ZoGUIPanel>(this, "pan_Skill");
        slot.pan_lockLv = FindControl<ZoGUIPanel>(m_pan_Skill, "pan_lockLv" + n);
        slot.lab_lock = FindControl<ZoGUILabel>(m_pan_Skill, "lab_lock" + n);
        // The level label is searched from the slot area, not from the slot's own pan_lockLv as
        // the overview page does.
        slot.lab_lockLv = FindControl<ZoGUILabel>(m_pan_Skill, "lab_lockLv" + n);
        slot.picc_Skill = FindControl<ZoGUIPictureCondition>(m_pan_Skill, "picc_Skill" + n);
        slot.lab_nolearn = FindControl<ZoGUILabel>(m_pan_Skill, "lab_nolearn" + n);
    }
    m_lab_AniSkillBook1 = FindControl<ZoGUILabel>(this, "lab_AniSkillBook1");
    m_lab_AniSkillBook2 = FindControl<ZoGUILabel>(this, "lab_AniSkillBook2");
    m_lab_AniTouch = FindControl<ZoGUILabel>(this, "lab_AniTouch");
    // The lookup can give null, so the label is tested before the call.
    if (m_lab_AniTouch != nullptr) m_lab_AniTouch->Hide(false);
}
