/*
 * Finds the item choice page's controls by name, keeps them as plain pointers and gives some of
 * them their starting state. The window base loads first, then come the random slot, the draw
 * panel, the page-wide controls, the markers, the item slots and the ticket panel. Several names
 * repeat between areas, so a panel found earlier serves as the search root for its own children,
 * and it has to be bound before them. Hidden and HiddenAtOnce return the pointer they are given,
 * which lets one statement bind and hide a control. LoadItem fills one record per item slot.
 */
#include "PuzzlePropDesign.h"

#include <cstdio>

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::FindControl;

// Hidden with its hide animation, when found.
template <class T>
T* Hidden(T* control) {
    // The pointer is passed through either way, so the member still shows whether the control was
    // found.
    if (control != nullptr) control->Hide(true);
    return control;
}

// Hidden at once, when found.
template <class T>
T* HiddenAtOnce(T* control) {
    // There is no null test here: a missing control is handed on as null, so SetVisibleAtOnce has
    // to keep accepting null.
    VeyGame::SetVisibleAtOnce(control, false);
    return control;
}

}  // namespace

// One routine serves all the slots because the names inside them are the same and only the search
// root differs. The normal and guide faces share names as well, so each face's controls are
// searched below that face's own panel. Copying the returned record copies pointers, not controls.
PuzzlePropDesign::ItemDesign PuzzlePropDesign::LoadItem(ZoGUIControl* slot) {
    ItemDesign item;
    // The slot is itself the panel, so it is cast rather than looked up; the parameter has the
    // general control type.
    item.m_pan_item = ZoDynamicCast<ZoGUIPanel>(slot);
    item.m_pan_PuzzleSelectitem = FindControl<ZoGUIPanel>(slot, "pan_PuzzleSelectitem");
    item.m_pan_normal = FindControl<ZoGUIPanel>(slot, "pan_normal");
    ZoGUIPanel* normal = item.m_pan_normal;
    // From here the root is the normal face, so a label moved out of pan_normal in the layout
    // would leave its field null.
    item.m_lab_Activityitem = FindControl<ZoGUILabel>(normal, "lab_Activityitem");
    item.m_lab_newitem = FindControl<ZoGUILabel>(normal, "lab_newitem");
    item.m_lab_itemname = FindControl<ZoGUILabel>(normal, "lab_itemname");
    item.m_lab_waiting = FindControl<ZoGUILabel>(normal, "lab_waiting");
    item.m_pan_seleced = FindControl<ZoGUIPanel>(normal, "pan_seleced");
    item.m_pic_right = FindControl<ZoGUIPicture>(normal, "pic_right");
    item.m_pic_Anilock = FindControl<ZoGUIPicture>(normal, "pic_Anilock");
    item.m_lab_discount = FindControl<ZoGUILabel>(normal, "lab_discount");
    item.m_lab_Strikew = FindControl<ZoGUILabel>(normal, "lab_Strikew");
    item.m_lab_Strikey = FindControl<ZoGUILabel>(normal, "lab_Strikey");
    item.m_picc_cost1 = FindControl<ZoGUIPictureCondition>(normal, "picc_cost1");
    item.m_pic_free = FindControl<ZoGUIPicture>(normal, "pic_free");
    item.m_lab_pricenumse = FindControl<ZoGUILabel>(normal, "lab_pricenumse");
    item.m_lab_pricenum = FindControl<ZoGUILabel>(normal, "lab_pricenum");
    item.m_lab_ItemNum = FindControl<ZoGUILabel>(normal, "lab_ItemNum");
    item.m_pic_itemlock = FindControl<ZoGUIPicture>(normal, "pic_itemlock");
    item.m_picc_itemunlock = FindControl<ZoGUIPictureCondition>(normal, "picc_itemunlock");
    item.m_picc_itemselect = FindControl<ZoGUIPictureCondition>(normal, "picc_itemselect");
    item.m_picc_selecting = FindControl<ZoGUIPictureCondition>(normal, "picc_selecting");
    item.m_pan_newguide = FindControl<ZoGUIPanel>(slot, "pan_newguide");
    ZoGUIPanel* guide = item.m_pan_newguide;
    // The control names lab_waiting, pic_itemlock and lab_itemname occur in both faces. The _guide
    // ending exists only in the field names, so it must not be added to the strings.
    item.m_lab_waiting_guide = FindControl<ZoGUILabel>(guide, "lab_waiting");
    item.m_pic_itemlock_guide = FindControl<ZoGUIPicture>(guide, "pic_itemlock");
    item.m_lab_itemname_guide = FindControl<ZoGUILabel>(guide, "lab_itemname");
    item.m_lab_locked = FindControl<ZoGUILabel>(guide, "lab_locked");
    item.m_picc_itemnewguide = FindControl<ZoGUIPictureCondition>(guide, "picc_itemnewguide");
    return item;
}

void PuzzlePropDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base goes first, so the hides and texts below are applied after anything it does.
    VeyWindow::OnLoadChildren(args);
    m_ChallengeListBK = FindControl<ZoGUIPanel>(this, "ChallengeListBK");

    // The random slot: only its selectable look stays shown.
    auto* special = FindControl<ZoGUIPanel>(this, "pan_itemSP");
    // The parent pan_itemSP is held only in a local. Searching below it keeps pan_seleced,
    // lab_pricenum and lab_ItemNum apart from the same names in the item slots.
    m_pan_Selectitem = FindControl<ZoGUIPanel>(special, "pan_Selectitem");
    if (m_pan_Selectitem != nullptr) m_pan_Selectitem->Show(true);
    m_SP_pan_seleced = Hidden(FindControl<ZoGUIPanel>(special, "pan_seleced"));
    m_SP_pan_price = Hidden(FindControl<ZoGUIPanel>(special, "pan_price"));
    m_SP_pic_dia = Hidden(FindControl<ZoGUIPicture>(special, "pic_dia"));
    m_SP_lab_pricenum = Hidden(FindControl<ZoGUILabel>(special, "lab_pricenum"));
    m_SP_lab_pricenumse = Hidden(FindControl<ZoGUILabel>(special, "lab_pricenumse"));
    m_SP_pic_free = Hidden(FindControl<ZoGUIPicture>(special, "pic_free"));
    m_SP_lab_itemSPname = Hidden(FindControl<ZoGUILabel>(special, "lab_itemSPname"));
    m_SP_picc_itemselect = Hidden(FindControl<ZoGUIPictureCondition>(special, "picc_itemselect"));
    m_SP_lab_ItemNum = Hidden(FindControl<ZoGUILabel>(special, "lab_ItemNum"));
    m_SP_pic_AniSai = Hidden(FindControl<ZoGUIPicture>(special, "pic_AniSai"));
    m_SP_pic_AniGotShine = Hidden(FindControl<ZoGUIPicture>(special, "pic_AniGotShine"));
    m_SP_pic_itemlock = Hidden(FindControl<ZoGUIPicture>(special, "pic_itemlock"));

    // The random draw panel, wholly hidden.
    m_ItemSP_Panel = Hidden(FindControl<ZoGUIPanel>(this, "ItemSP_Panel"));
    // Both faces and the dark background are searched below the draw panel, so that panel is bound
    // first. Each control of the draw gets its own Hide call, in addition to the panels that
    // contain it.
    m_ItemSPFirst_Panel = Hidden(FindControl<ZoGUIPanel>(m_ItemSP_Panel, "ItemSPFirst_Panel"));
    ZoGUIPanel* first = m_ItemSPFirst_Panel;
    m_First_pic_icon = Hidden(FindControl<ZoGUIPicture>(first, "pic_icon"));
    m_First_pic_iconAniCri = Hidden(FindControl<ZoGUIPicture>(first, "pic_iconAniCri"));
    m_First_pan_text = Hidden(FindControl<ZoGUIPanel>(first, "pan_text"));
    // Hidden returned the panel it hid, so pan_text can still serve as the root for its label.
    m_First_lab_num = Hidden(FindControl<ZoGUILabel>(m_First_pan_text, "lab_num"));
    m_First_pan_textFirst = Hidden(FindControl<ZoGUIPanel>(first, "pan_textFirst"));
    m_btn_gotit = Hidden(FindControl<ZoGUIButton>(first, "btn_gotit"));
    m_btn_cancel = Hidden(FindControl<ZoGUIButton>(first, "btn_cancel"));
    m_ItemSPSecond_Panel = Hidden(FindControl<ZoGUIPanel>(m_ItemSP_Panel, "ItemSPSecond_Panel"));
    ZoGUIPanel* second = m_ItemSPSecond_Panel;
    // The names pic_iconAniCri and pan_text occur in both faces; the face used as root decides
    // which one is found, and First or Second in the member name records it.
    m_Second_pic_iconAniCri = Hidden(FindControl<ZoGUIPicture>(second, "pic_iconAniCri"));
    m_pic_AniCircle = Hidden(FindControl<ZoGUIPicture>(second, "pic_AniCircle"));
    m_pic_AniBomb = Hidden(FindControl<ZoGUIPicture>(second, "pic_AniBomb"));
    m_picc_gotit = Hidden(FindControl<ZoGUIPictureCondition>(second, "picc_gotit"));
    m_labSecond_tips = Hidden(FindControl<ZoGUILabel>(second, "labSecond_tips"));
    m_btn_tryagain = Hidden(FindControl<ZoGUIButton>(second, "btn_tryagain"));
    m_btn_hasthis = Hidden(FindControl<ZoGUIButton>(second, "btn_hasthis"));
    m_Second_pan_text = Hidden(FindControl<ZoGUIPanel>(second, "pan_text"));
    m_lab_numSecond = Hidden(FindControl<ZoGUILabel>(second, "lab_numSecond"));
    m_pan_text_free = Hidden(FindControl<ZoGUIPanel>(second, "pan_text_free"));
    // The background belongs to the draw panel and not to a face, hence the different root.
    m_pic_ItemSPBlackBG = Hidden(FindControl<ZoGUIPicture>(m_ItemSP_Panel, "pic_ItemSPBlackBG"));

    // In this group only the two flight panels, pan_Anistart and pan_AnistartFlower, are given a
    // state; the others are just bound.
    m_btn_start = FindControl<ZoGUIButton>(this, "btn_start");
    m_pan_Activity = FindControl<ZoGUIPanel>(this, "pan_Activity");
    m_btn_startChrisActivityGame = FindControl<ZoGUIButton>(this, "btn_startChrisActivityGame");
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_lab_Activity = FindControl<ZoGUILabel>(this, "lab_Activity");
    m_lab_title = FindControl<ZoGUILabel>(this, "lab_title");
    m_pan_Anistart = HiddenAtOnce(FindControl<ZoGUIPanel>(this, "pan_Anistart"));
    m_pic_AniHeart = FindControl<ZoGUIPicture>(this, "pic_AniHeart");
    m_pan_Anibreak = FindControl<ZoGUIPanel>(this, "pan_Anibreak");
    m_pan_AnistartFlower = HiddenAtOnce(FindControl<ZoGUIPanel>(this, "pan_AnistartFlower"));
    m_pic_AniFlower = FindControl<ZoGUIPicture>(this, "pic_AniFlower");
    m_pan_AniFlowerbreak = FindControl<ZoGUIPanel>(this, "pan_AniFlowerbreak");

    m_lab_puzzleitemdesc = FindControl<ZoGUILabel>(this, "lab_puzzleitemdesc");
    m_lab_totalmoney1 = FindControl<ZoGUILabel>(this, "lab_totalmoney1");
    m_lab_totalmoney2 = FindControl<ZoGUILabel>(this, "lab_totalmoney2");
    // Replaces whatever text the layout holds, so both totals read 0 until other code sets them.
    if (m_lab_totalmoney1 != nullptr) m_lab_totalmoney1->SetTextA("0");
    if (m_lab_totalmoney2 != nullptr) m_lab_totalmoney2->SetTextA("0");

    // push_back appends, so without the clear a second load would leave six entries, the first
    // three still pointing at the controls of the earlier load.
    m_ItemPicList.clear();
    for (const char* name : {"piccon_item1", "piccon_item2", "piccon_item3"}) {
        // A missing marker is stored as null instead of being skipped, so the index stays the
        // number in the name minus one: piccon_item2 is entry 1 even when piccon_item1 is absent.
        // Readers have to test an entry before using it.
        m_ItemPicList.push_back(FindControl<ZoGUIPictureCondition>(this, name));
    }
    m_piccon_itemSP = FindControl<ZoGUIPictureCondition>(this, "piccon_itemSP");

    m_ItemList.clear();
    // Slot names count from 0, unlike the markers, so the index equals the number in the name. A
    // missing panel still adds a record with null fields, which keeps the list at kItemSlots
    // entries.
    for (int i = 0; i < kItemSlots; ++i) {
        // A name such as pan_item4 needs 9 characters and the terminator, 10 of the 16 bytes. A
        // longer name would be cut by snprintf, not written past the end, and the cut name would
        // then be looked up.
        char name[16];
        std::snprintf(name, sizeof name, "pan_item%d", i);
        m_ItemList.push_back(LoadItem(FindControl<ZoGUIPanel>(this, name)));
    }

    m_pan_Fruit = FindControl<ZoGUIPanel>(this, "pan_Fruit");
    m_pic_petselect = FindControl<ZoGUIPicture>(this, "pic_petselect");
    m_lab_PetScore = FindControl<ZoGUILabel>(this, "lab_PetScore");
    m_lab_PetMoney = FindControl<ZoGUILabel>(this, "lab_PetMoney");
    m_btn_Mypet = FindControl<ZoGUIButton>(this, "btn_Mypet");
    // These two are searched below pan_Fruit, so m_pan_Fruit must already be set; the pet controls
    // above use the whole window.
    m_pic_Fruit = FindControl<ZoGUIPicture>(m_pan_Fruit, "pic_Fruit");
    m_lab_At = FindControl<ZoGUILabel>(m_pan_Fruit, "lab_At");
    m_lab_lvnum = FindControl<ZoGUILabel>(this, "lab_lvnum");
    m_lab_cutmoney = FindControl<ZoGUILabel>(this, "lab_cutmoney");
    m_lab_Strikethrough = FindControl<ZoGUILabel>(this, "lab_Strikethrough");
    m_lab_cutinfo = FindControl<ZoGUILabel>(this, "lab_cutinfo");
    // The three labels of the price note start hidden together.
    VeyGame::SetVisibleAtOnce(m_lab_cutinfo, false);
    VeyGame::SetVisibleAtOnce(m_lab_cutmoney, false);
    VeyGame::SetVisibleAtOnce(m_lab_Strikethrough, false);
    m_pan_buyflower = FindControl<ZoGUIPanel>(this, "pan_buyflower");
    m_lab_tipsmore = FindControl<ZoGUILabel>(this, "lab_tipsmore");
    m_lab_ItemNum = FindControl<ZoGUILabel>(this, "lab_ItemNum");
    m_pic_gift = FindControl<ZoGUIPicture>(this, "pic_gift");
    m_pic_nogift = FindControl<ZoGUIPicture>(this, "pic_nogift");
    m_btn_frombox = FindControl<ZoGUIButton>(this, "btn_frombox");
    m_lab_nobox = FindControl<ZoGUILabel>(this, "lab_nobox");
    m_lab_flowernumber = FindControl<ZoGUILabel>(this, "lab_flowernumber");
    m_lab_flowerprice = FindControl<ZoGUILabel>(this, "lab_flowerprice");
    m_btn_buyflower = FindControl<ZoGUIButton>(this, "btn_buyflower");
    m_lab_Diamondnumber = FindControl<ZoGUILabel>(this, "lab_Diamondnumber");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    // Only the panel is switched off; its controls get no state of their own, in contrast to the
    // draw panel, whose parts are hidden one by one.
    VeyGame::SetVisibleAtOnce(m_pan_buyflower, false);
}
