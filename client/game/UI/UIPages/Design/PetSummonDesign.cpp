/*
 * Turns the pet summon layout into typed pointers that the page's behaviour class can use.
 * CreateInstance gives LoadTopWindow the layout path and the Create factory, which builds the
 * behaviour object. OnLoadChildren then runs the base binding and fills the pointers from the
 * outside in: the window's own controls, the ten-pet panel, and last the cells inside that panel.
 */
#include "PetSummonDesign.h"

#include <string>

#include "ControlLookup.h"
#include "PetSummonImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PetSummonDesign::sRTTI("PetSummonDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSummonDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSummonDesign::Create); }

ZoGUIWindow* PetSummonDesign::Create() { return new VeyGame::PetSummonImpl(); }

void PetSummonDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_btn_DiaGot = FindControl<ZoGUIButton>(this, "btn_DiaGot");
    m_btn_MoneyGot = FindControl<ZoGUIButton>(this, "btn_MoneyGot");
    m_btn_BigDiaGot = FindControl<ZoGUIButton>(this, "btn_BigDiaGot");
    m_lab_DiaFreePettag = FindControl<ZoGUILabel>(this, "lab_DiaFreePettag");
    m_lab_DiaFreeNum = FindControl<ZoGUILabel>(this, "lab_DiaFreeNum");
    m_lab_MoneyFreePettag = FindControl<ZoGUILabel>(this, "lab_MoneyFreePettag");
    m_lab_MoneyFreeNum = FindControl<ZoGUILabel>(this, "lab_MoneyFreeNum");
    m_lab_Moneyheng = FindControl<ZoGUILabel>(this, "lab_Moneyheng");
    m_lab_Diaheng = FindControl<ZoGUILabel>(this, "lab_Diaheng");
    m_lab_tips = FindControl<ZoGUILabel>(this, "lab_tips");
    m_btn_Change = FindControl<ZoGUIButton>(this, "btn_Change");
    m_btn_PutInPet = FindControl<ZoGUIButton>(this, "btn_PutInPet");
    m_btn_SingleBack = FindControl<ZoGUIButton>(this, "btn_SingleBack");
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    m_lab_Money = FindControl<ZoGUILabel>(this, "lab_Money");
    m_lab_Dia = FindControl<ZoGUILabel>(this, "lab_Dia");
    m_lab_BigDia = FindControl<ZoGUILabel>(this, "lab_BigDia");
    m_pan_10pet = FindControl<ZoGUIPanel>(this, "pan_10pet");
    // From here on the search starts at the ten-pet panel instead of the window, so m_pan_10pet
    // has to be assigned before these lines.
    m_lab_blackground = FindControl<ZoGUILabel>(m_pan_10pet, "lab_blackground");
    m_btn_OK = FindControl<ZoGUIButton>(m_pan_10pet, "btn_OK");
    for (int i = 0; i < kBatchCells; ++i) {
        BatchPetCellUI& cell = m_BatchCells[i];
        // Array cells count from 0 but the layout's names count from 1: i = 0 binds "pan_pet1" and
        // i = 9 binds "pan_pet10".
        cell.pan_pet = FindControl<ZoGUIPanel>(m_pan_10pet, "pan_pet" + std::to_string(i + 1));
        // The cells use the same child names, so each search starts at the cell's own panel.
        // Started at the window, it would give one and the same control for all ten cells.
        cell.picc_Star = FindControl<ZoGUIPictureCondition>(cell.pan_pet, "picc_Star");
        cell.lab_PetNameTrue = FindControl<ZoGUILabel>(cell.pan_pet, "lab_PetNameTrue");
        cell.lab_pethead = FindControl<ZoGUILabel>(cell.pan_pet, "lab_pethead");
        cell.pic_Shadow = FindControl<ZoGUIPicture>(cell.pan_pet, "pic_Shadow");
        cell.pic_DownBGland = FindControl<ZoGUIPicture>(cell.pan_pet, "pic_DownBGland");
        cell.lab_anim_PetBirth = FindControl<ZoGUILabel>(cell.pan_pet, "lab_anim_PetBirth");
    }
}
