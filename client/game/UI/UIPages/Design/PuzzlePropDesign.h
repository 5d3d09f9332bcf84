#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {
class PuzzlePropImpl;
}  // namespace VeyGame

// The layout binder of the item choice page (page type 164): the start, close and activity start
// buttons, the heart and flower flights, the five item slots ("pan_item0" to "pan_item4", each with
// its normal and guide faces), the markers, totals and repeat-price note, the pet and fruit area, the
// random slot and its draw panel with two faces, and the ticket purchase panel. A control missing
// from the layout or of another class stays null, and so do the children of a missing parent; the
// initial states are set only on what was found.
class PuzzlePropDesign : public VeyGame::PageDesign<PuzzlePropDesign, VeyGame::PuzzlePropImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePropDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Leveltools.zoLayout";
    static constexpr int kItemSlots = 5;

    // One item slot's controls (null where missing).
    struct ItemDesign {
        ZoGUIPanel* m_pan_item = nullptr;
        ZoGUIPanel* m_pan_normal = nullptr;
        ZoGUIPanel* m_pan_PuzzleSelectitem = nullptr;
        ZoGUILabel* m_lab_Activityitem = nullptr;
        ZoGUILabel* m_lab_newitem = nullptr;
        ZoGUILabel* m_lab_itemname = nullptr;
        ZoGUILabel* m_lab_waiting = nullptr;
        ZoGUIPanel* m_pan_seleced = nullptr;
        ZoGUIPicture* m_pic_right = nullptr;
        ZoGUIPicture* m_pic_Anilock = nullptr;
        ZoGUILabel* m_lab_discount = nullptr;
        ZoGUILabel* m_lab_Strikew = nullptr;
        ZoGUILabel* m_lab_Strikey = nullptr;
        ZoGUIPictureCondition* m_picc_cost1 = nullptr;
        ZoGUIPicture* m_pic_free = nullptr;
        ZoGUILabel* m_lab_pricenumse = nullptr;
        ZoGUILabel* m_lab_pricenum = nullptr;
        ZoGUILabel* m_lab_ItemNum = nullptr;
        ZoGUIPicture* m_pic_itemlock = nullptr;
        ZoGUIPictureCondition* m_picc_itemunlock = nullptr;
        ZoGUIPictureCondition* m_picc_itemselect = nullptr;
        ZoGUIPictureCondition* m_picc_selecting = nullptr;
        ZoGUIPanel* m_pan_newguide = nullptr;
        ZoGUILabel* m_lab_waiting_guide = nullptr;
        ZoGUIPicture* m_pic_itemlock_guide = nullptr;
        ZoGUILabel* m_lab_itemname_guide = nullptr;
        ZoGUILabel* m_lab_locked = nullptr;
        ZoGUIPictureCondition* m_picc_itemnewguide = nullptr;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then every reference and list, with the initial states.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The record of one slot panel; every field null for a null slot.
    static ItemDesign LoadItem(ZoGUIControl* slot);

    ZoGUIPanel* m_ChallengeListBK = nullptr;
    ZoGUIButton* m_btn_start = nullptr;
    ZoGUIPanel* m_pan_Activity = nullptr;
    ZoGUIButton* m_btn_startChrisActivityGame = nullptr;
    ZoGUIButton* m_btn_close = nullptr;
    ZoGUILabel* m_lab_Activity = nullptr;
    ZoGUILabel* m_lab_title = nullptr;
    ZoGUIPanel* m_pan_Anistart = nullptr;
    ZoGUIPicture* m_pic_AniHeart = nullptr;
    ZoGUIPanel* m_pan_Anibreak = nullptr;
    ZoGUIPanel* m_pan_AnistartFlower = nullptr;
    ZoGUIPicture* m_pic_AniFlower = nullptr;
    ZoGUIPanel* m_pan_AniFlowerbreak = nullptr;
    std::vector<ItemDesign> m_ItemList;
    // piccon_item1 to 3.
    std::vector<ZoGUIPictureCondition*> m_ItemPicList;
    ZoGUIPictureCondition* m_piccon_itemSP = nullptr;
    ZoGUILabel* m_lab_puzzleitemdesc = nullptr;
    ZoGUILabel* m_lab_totalmoney1 = nullptr;
    ZoGUILabel* m_lab_totalmoney2 = nullptr;
    ZoGUIPanel* m_pan_Fruit = nullptr;
    ZoGUIPicture* m_pic_petselect = nullptr;
    ZoGUILabel* m_lab_PetScore = nullptr;
    ZoGUILabel* m_lab_PetMoney = nullptr;
    ZoGUIButton* m_btn_Mypet = nullptr;
    ZoGUIPicture* m_pic_Fruit = nullptr;
    ZoGUILabel* m_lab_At = nullptr;
    ZoGUILabel* m_lab_lvnum = nullptr;
    ZoGUILabel* m_lab_cutmoney = nullptr;
    ZoGUILabel* m_lab_Strikethrough = nullptr;
    ZoGUILabel* m_lab_cutinfo = nullptr;
    // The ticket purchase panel.
    ZoGUIPanel* m_pan_buyflower = nullptr;
    ZoGUILabel* m_lab_tipsmore = nullptr;
    ZoGUILabel* m_lab_ItemNum = nullptr;
    ZoGUIPicture* m_pic_gift = nullptr;
    ZoGUIPicture* m_pic_nogift = nullptr;
    ZoGUIButton* m_btn_frombox = nullptr;
    ZoGUILabel* m_lab_nobox = nullptr;
    ZoGUILabel* m_lab_flowernumber = nullptr;
    ZoGUILabel* m_lab_flowerprice = nullptr;
    ZoGUIButton* m_btn_buyflower = nullptr;
    ZoGUILabel* m_lab_Diamondnumber = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    // The random slot (inside pan_itemSP).
    ZoGUIPanel* m_pan_Selectitem = nullptr;
    ZoGUIPanel* m_SP_pan_seleced = nullptr;
    ZoGUIPanel* m_SP_pan_price = nullptr;
    ZoGUIPicture* m_SP_pic_dia = nullptr;
    ZoGUILabel* m_SP_lab_pricenum = nullptr;
    ZoGUILabel* m_SP_lab_pricenumse = nullptr;
    ZoGUIPicture* m_SP_pic_free = nullptr;
    ZoGUILabel* m_SP_lab_itemSPname = nullptr;
    ZoGUIPictureCondition* m_SP_picc_itemselect = nullptr;
    ZoGUILabel* m_SP_lab_ItemNum = nullptr;
    ZoGUIPicture* m_SP_pic_AniSai = nullptr;
    ZoGUIPicture* m_SP_pic_AniGotShine = nullptr;
    ZoGUIPicture* m_SP_pic_itemlock = nullptr;
    // The random draw panel and its two faces.
    ZoGUIPanel* m_ItemSP_Panel = nullptr;
    ZoGUIPanel* m_ItemSPFirst_Panel = nullptr;
    ZoGUIPicture* m_First_pic_icon = nullptr;
    ZoGUIPicture* m_First_pic_iconAniCri = nullptr;
    ZoGUIPanel* m_First_pan_text = nullptr;
    ZoGUILabel* m_First_lab_num = nullptr;
    ZoGUIPanel* m_First_pan_textFirst = nullptr;
    ZoGUIButton* m_btn_gotit = nullptr;
    ZoGUIButton* m_btn_cancel = nullptr;
    ZoGUIPanel* m_ItemSPSecond_Panel = nullptr;
    ZoGUIPicture* m_Second_pic_iconAniCri = nullptr;
    ZoGUIPicture* m_pic_AniCircle = nullptr;
    ZoGUIPicture* m_pic_AniBomb = nullptr;
    ZoGUIPictureCondition* m_picc_gotit = nullptr;
    ZoGUILabel* m_labSecond_tips = nullptr;
    ZoGUIButton* m_btn_tryagain = nullptr;
    ZoGUIButton* m_btn_hasthis = nullptr;
    ZoGUIPanel* m_Second_pan_text = nullptr;
    ZoGUILabel* m_lab_numSecond = nullptr;
    ZoGUIPanel* m_pan_text_free = nullptr;
    ZoGUIPicture* m_pic_ItemSPBlackBG = nullptr;
};
