#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

// One cell of the ten-pet result ("pan_pet1" to "pan_pet10" in "pan_10pet"); each null when the
// layout lacks it or it is of another class.
struct BatchPetCellUI {
    ZoGUIPanel* pan_pet = nullptr;
    ZoGUIPictureCondition* picc_Star = nullptr;
    ZoGUILabel* lab_PetNameTrue = nullptr;
    ZoGUILabel* lab_pethead = nullptr;
    ZoGUIPicture* pic_Shadow = nullptr;
    ZoGUIPicture* pic_DownBGland = nullptr;
    ZoGUILabel* lab_anim_PetBirth = nullptr;
};

// The layout binder of the pet summon page (page type 50): the eggs with their prices and free
// tags, the new pet's buttons and the ten-pet result panel with its cells.
class PetSummonDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/PetExtract.zoLayout";
    static constexpr int kBatchCells = 10;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIButton* m_btn_DiaGot = nullptr;
    ZoGUIButton* m_btn_MoneyGot = nullptr;
    ZoGUIButton* m_btn_BigDiaGot = nullptr;
    ZoGUILabel* m_lab_DiaFreePettag = nullptr;
    ZoGUILabel* m_lab_DiaFreeNum = nullptr;
    ZoGUILabel* m_lab_MoneyFreePettag = nullptr;
    ZoGUILabel* m_lab_MoneyFreeNum = nullptr;
    ZoGUILabel* m_lab_Moneyheng = nullptr;
    ZoGUILabel* m_lab_Diaheng = nullptr;
    ZoGUILabel* m_lab_tips = nullptr;
    ZoGUIButton* m_btn_Change = nullptr;
    ZoGUIButton* m_btn_PutInPet = nullptr;
    ZoGUIButton* m_btn_SingleBack = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPicture* m_pic_BlackBG = nullptr;
    ZoGUILabel* m_lab_Money = nullptr;
    ZoGUILabel* m_lab_Dia = nullptr;
    ZoGUILabel* m_lab_BigDia = nullptr;
    ZoGUIPanel* m_pan_10pet = nullptr;
    ZoGUILabel* m_lab_blackground = nullptr;
    ZoGUIButton* m_btn_OK = nullptr;
    BatchPetCellUI m_BatchCells[kBatchCells];
};
