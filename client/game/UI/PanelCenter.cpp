#include "PanelCenter.h"

#include <cstdio>

#include "AboutUIDesign.h"
#include "AndroidAppDownDesign.h"
#include "LoginGUIDesign.h"
#include "LogoUIImpl.h"
#include "NetworkLoadGUIDesign.h"
#include "PetPageDesigns.h"
#include "PuzzleGameUIDesign.h"
#include "ShareUIDesign.h"
#include "VeyGameUIEffectDesign.h"
#include "VeyGameUIImp.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"

namespace VeyGame {

PanelCenter::~PanelCenter() { mPanels.clear(); }

ZoGUIControl* PanelCenter::GetPanel(PanelType type, bool create) {
    auto found = mPanels.find(type);
    if (found != mPanels.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    // Pages are built without their textures; they load when the page is shown.
    const bool ban = ZoConfig::mTexLoadFobbiden;
    ZoConfig::mTexLoadFobbiden = true;
    ZoGUIControl* page = CreatePanel(type);
    ZoConfig::mTexLoadFobbiden = ban;
    if (page == nullptr) {
        return nullptr;
    }
    mPanels.emplace(type, page);
    return page;
}

ZoGUIControl* PanelCenter::CreatePanel(PanelType type) {
    // The page table, in type order. Types whose page class is not part of the program yet,
    // 33, 39 and 166, and every value outside 1 to 180 build nothing.
    ZoGUIControl* page = nullptr;
    switch (type) {
        case PanelType_Logo:
            page = LogoUIImpl::CreateInstance();
            break;
        case PanelType_VeyGameUI:
            page = VeyGameUIImp::CreateInstance();
            break;
        case PanelType_InGameEffect:
            page = VeyGameUIEffectDesign::CreateInstance();
            break;
        case PanelType_NetworkLoad:
            page = NetworkLoadGUIDesign::CreateInstance();
            break;
        case PanelType_AppUpdate:
            page = AndroidAppDownDesign::CreateInstance();
            break;
        case PanelType_Login:
            page = LoginGUIDesign::CreateInstance();
            break;
        case PanelType_About:
            page = AboutUIDesign::CreateInstance();
            break;
        case PanelType_Share:
            page = ShareUIDesign::CreateInstance();
            break;
        case PanelType_PuzzleGameUI:
            page = PuzzleGameUIDesign::CreateInstance();
            break;
        default:
            // The shop page, the pet pages and the level mode's common head.
            page = CreatePetPanel(type);
            break;
    }
    if (page != nullptr && !page->GetRTTI()->IsKindOf(&ZoGUIWindow::sRTTI)) {
        return nullptr;
    }
    return page;
}

void PanelCenter::DelPanel(PanelType type) {
    auto found = mPanels.find(type);
    if (found == mPanels.end()) {
        return;
    }
    if (ZoGUIDesktop::sInstance != nullptr) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(found->second, ZoGUIMsg::kDelete, 0, 0));
    }
    mPanels.erase(found);
}

void PanelCenter::HideAll() {
    for (auto& entry : mPanels) {
        entry.second->Hide(false);
    }
}

void PanelCenter::Notify(KestrelCtrlMsg msg, void* data) {
    for (auto& entry : mPanels) {
        if (!entry.second->mVisible) {
            continue;
        }
        if (KestrelWindow* page = ZoDynamicCast<KestrelWindow>(entry.second)) {
            page->Notify(msg, data);
        }
    }
}

std::string PanelCenter::LevelMapLayoutPath(PanelType type) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/Layout/LevelMode/LevelMap%d.zoLayout",
                  int(type - PanelType_FirstLevelMap + 1));
    return path;
}

}  // namespace VeyGame
