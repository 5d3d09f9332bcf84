/*
 * Binds the controls of the nearby-player page in one pass, setting the starting visibility of
 * some of them on the way. The list gets its row first and BindPetBlock comes last, because the
 * pet block and the two folding panels are searched for under that list. The results stay in
 * public pointers for the page's behaviour class.
 */
#include "AchievementDesignLBS.h"

#include "AchievementImplLBS.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

using VeyGame::FindControl;

void AchievementDesignLBS::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_listbox_infolist = FindControl<ZoGUIListBoxCol>(this, "listbox_infolist");
    if (m_listbox_infolist != nullptr) {
        m_listbox_infolist->Show(true);
        m_listbox_infolist->AddItem(0, 1);
    }
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_pan_medalmore = FindControl<ZoGUIPanel>(this, "pan_medalmore");
    VeyGame::ShowControlIf(m_pan_medalmore, false, true);
    m_pic_medalmoreBG = FindControl<ZoGUIPicture>(this, "pic_medalmoreBG");
    VeyGame::ShowControlIf(m_pic_medalmoreBG, false, true);
    // The search narrows step by step, from the detail panel to "pan_other" to its close button,
    // so these lines must keep their order.
    m_pan_other = FindControl<ZoGUIPanel>(m_pan_medalmore, "pan_other");
    m_btn_CancelQu = FindControl<ZoGUIButton>(m_pan_other, "btn_CancelQu");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_btn_MasterList = FindControl<ZoGUIButton>(this, "btn_MasterList");
    VeyGame::ShowControlIf(m_btn_MasterList, true, true);
    m_pan_bigFace = FindControl<ZoGUIPanel>(this, "pan_bigFace");
    m_Remote_bigFace = FindControl<ZoGUIRemotePicture>(this, "Remote_bigFace");
    m_pic_Default = FindControl<ZoGUIPicture>(this, "pic_Default");
    m_pic_AniLoading = FindControl<ZoGUIPicture>(this, "pic_AniLoading");
    BindPetBlock();
}

void AchievementDesignLBS::BindPetBlock() {
    if (m_listbox_infolist == nullptr) return;
    // Clearing first drops the earlier binding, so the method can run again and bind afresh. With
    // a null list it returns before this point and leaves the old binding as it was.
    mPetTemplate.Clear();
    mPetTemplate.Init(m_listbox_infolist);
    m_pan_middle = FindControl<ZoGUIPanel>(m_listbox_infolist, "pan_middle");
    m_pan_bottom = FindControl<ZoGUIPanel>(m_listbox_infolist, "pan_bottom");
}
