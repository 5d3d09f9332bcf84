/*
 * Connects the controls of a loaded layout to typed pointers, so that the page's behaviour code
 * can reach them without searching by name. CreateInstance passes Create to the loader as its
 * factory, and Create builds an AchievementImpl. OnLoadChildren then does the lookups, working
 * from outer panels to the controls inside them. The info list must receive its row before
 * BindInfoRow runs, because the pet block and two panels are searched for under that list.
 * Pointers that are not looked up here stay null from the constructor.
 */
#include "AchievementDesign.h"

#include "AchievementImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIToggle.h"

const ZoRTTI AchievementDesign::sRTTI("AchievementDesign", &VeyGame::VeyWindow::sRTTI);

// The header gives these pointers no initialisers, so a pointer member added there needs an entry
// here or it starts with an indeterminate value. The null in m_pan_middle matters most, since
// BindInfoRow reads it to decide whether it has already run.
AchievementDesign::AchievementDesign()
    : m_listbox_infolist(nullptr),
      m_btn_close(nullptr),
      m_pan_medalmore(nullptr),
      m_pic_medalmoreBG(nullptr),
      m_pan_unlock(nullptr),
      m_btn_CancelQu_unlock(nullptr),
      m_cb_heartshare(nullptr),
      m_lab_text(nullptr),
      m_pan_lock(nullptr),
      m_btn_CancelQu_lock(nullptr),
      m_pan_other(nullptr),
      m_btn_CancelQu_other(nullptr),
      m_pan_background(nullptr),
      m_btn_PVE(nullptr),
      m_btn_MasterList(nullptr),
      m_pan_bigFace(nullptr),
      m_Remote_bigFace(nullptr),
      m_pic_Default(nullptr),
      m_pic_AniLoading(nullptr),
      m_pan_middle(nullptr),
      m_pan_bottom(nullptr),
      m_btn_OpeningKoVIP(nullptr),
      m_btn_RenewalsKoVIP(nullptr),
      m_lab_level(nullptr),
      m_pan_levelprogress(nullptr),
      m_ProgressBar_level(nullptr),
      m_pic_Defaule(nullptr),
      m_pic_User(nullptr),
      m_btn_clickimage(nullptr),
      m_lab_bestscore(nullptr),
      m_lab_NoResult(nullptr),
      m_lab_scorerank(nullptr),
      m_PicCon_Sex(nullptr),
      m_picc_KoVIPIcon(nullptr),
      m_lab_playername(nullptr),
      m_list_medal(nullptr),
      m_pic_RichIcon(nullptr),
      m_picc_bordercover(nullptr) {
    mPetTemplate.Clear();
}

ZoGUIWindow* AchievementDesign::CreateInstance() { return LoadTopWindow(kLayout, &AchievementDesign::Create); }

// Allocates with new and returns a raw pointer, so the object passes to whoever called the
// factory.
ZoGUIWindow* AchievementDesign::Create() { return new VeyGame::AchievementImpl(); }

void AchievementDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_listbox_infolist = FindControl<ZoGUIListBoxCol>(this, "listbox_infolist");
    if (m_listbox_infolist != nullptr) {
        m_listbox_infolist->Show(false);
        // The row has to be in place before BindInfoRow is called below, since that method
        // searches the list for controls belonging to the row.
        m_listbox_infolist->AddItem(0, 1);
    }
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_pan_medalmore = FindControl<ZoGUIPanel>(this, "pan_medalmore");
    VeyGame::HideControl(m_pan_medalmore);
    m_pic_medalmoreBG = FindControl<ZoGUIPicture>(this, "pic_medalmoreBG");
    VeyGame::HideControl(m_pic_medalmoreBG);
    // The three panels each hold a button named "btn_CancelQu", so each button is searched for
    // under its own panel. This makes the order fixed: m_pan_medalmore first, then the panel, then
    // its contents.
    m_pan_unlock = FindControl<ZoGUIPanel>(m_pan_medalmore, "pan_unlock");
    m_btn_CancelQu_unlock = FindControl<ZoGUIButton>(m_pan_unlock, "btn_CancelQu");
    m_cb_heartshare = FindControl<ZoGUICheckBox>(m_pan_unlock, "cb_heartshare");
    m_lab_text = FindControl<ZoGUILabel>(m_pan_unlock, "lab_text");
    m_pan_lock = FindControl<ZoGUIPanel>(m_pan_medalmore, "pan_lock");
    m_btn_CancelQu_lock = FindControl<ZoGUIButton>(m_pan_lock, "btn_CancelQu");
    m_pan_other = FindControl<ZoGUIPanel>(m_pan_medalmore, "pan_other");
    m_btn_CancelQu_other = FindControl<ZoGUIButton>(m_pan_other, "btn_CancelQu");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_btn_PVE = FindControl<ZoGUIButton>(this, "btn_PVE");
    m_btn_MasterList = FindControl<ZoGUIButton>(this, "btn_MasterList");
    if (m_btn_MasterList != nullptr) m_btn_MasterList->Show(false);
    m_pan_bigFace = FindControl<ZoGUIPanel>(this, "pan_bigFace");
    m_Remote_bigFace = FindControl<ZoGUIRemotePicture>(this, "Remote_bigFace");
    m_pic_Default = FindControl<ZoGUIPicture>(this, "pic_Default");
    m_pic_AniLoading = FindControl<ZoGUIPicture>(this, "pic_AniLoading");
    BindInfoRow();
    m_btn_OpeningKoVIP = FindControl<ZoGUIButton>(this, "btn_OpeningKoVIP");
    m_btn_RenewalsKoVIP = FindControl<ZoGUIButton>(this, "btn_RenewalsKoVIP");
}

void AchievementDesign::BindInfoRow() {
    using VeyGame::FindControl;
    // A non-null m_pan_middle marks the binding as done, so later calls return here and do not
    // initialise the pet block twice. Without a list there is nothing to search, and the members
    // keep their present values.
    if (m_listbox_infolist == nullptr || m_pan_middle != nullptr) return;
    mPetTemplate.Init(m_listbox_infolist);
    m_pan_middle = FindControl<ZoGUIPanel>(m_listbox_infolist, "pan_middle");
    m_pan_bottom = FindControl<ZoGUIPanel>(m_listbox_infolist, "pan_bottom");
    // Searches again only if the earlier lookup found nothing; a button that is already bound is
    // kept.
    if (m_btn_MasterList == nullptr) m_btn_MasterList = FindControl<ZoGUIButton>(this, "btn_MasterList");
}
