/*
 * Binds the controls of the small-map unlock page to members, one lookup by name for each, with no
 * change to their state.
 */
#include "PuzzleMapUnlockDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

// The window base runs first, then the lookups, which are independent and can be reordered. Since
// they search from the window, a second control with one of these names elsewhere in the layout
// would make the match ambiguous.
void PuzzleMapUnlockDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_btn_unlockshow = FindControl<ZoGUIButton>(this, "btn_unlockshow");
    m_btn_lockshow = FindControl<ZoGUIButton>(this, "btn_lockshow");
    m_PB_lockpro = FindControl<ZoGUIProgressBar>(this, "PB_lockpro");
    m_lab_pass = FindControl<ZoGUILabel>(this, "lab_pass");
    m_pic_AniShake = FindControl<ZoGUIPicture>(this, "pic_AniShake");
    m_pic_Anilock = FindControl<ZoGUIPicture>(this, "pic_Anilock");
    m_pic_lock = FindControl<ZoGUIPicture>(this, "pic_lock");
    m_pan_lockbtn = FindControl<ZoGUIPanel>(this, "pan_lockbtn");
    m_lab_friendtips = FindControl<ZoGUILabel>(this, "lab_friendtips");
    m_lab_diacostnum = FindControl<ZoGUILabel>(this, "lab_diacostnum");
    m_lab_nofriend = FindControl<ZoGUILabel>(this, "lab_nofriend");
    // The type asked for is the row list; if the layout used another kind of control under this
    // name, the member would be null.
    m_listB_lockpastfriend = FindControl<ZoGUIListBoxRow>(this, "listB_lockpastfriend");
    m_pan_Ani = FindControl<ZoGUIPanel>(this, "pan_Ani");
    m_lab_Anilockfree = FindControl<ZoGUILabel>(this, "lab_Anilockfree");
    m_lab_AniMove = FindControl<ZoGUILabel>(this, "lab_AniMove");
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    m_btn_CollectStar = FindControl<ZoGUIButton>(this, "btn_CollectStar");
}
