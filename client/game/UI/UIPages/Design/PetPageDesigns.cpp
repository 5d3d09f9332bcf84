/*
 * Maps a panel type to the page class that builds it. Each case returns its class's CreateInstance
 * directly, so one call tries to load at most one page and keeps no record of it.
 */
#include "PetPageDesigns.h"

#include "BuyShopDesign.h"
#include "MonsterMap.h"
#include "PetDetailInfoDesign.h"
#include "PetHomeDesign.h"
#include "PetOverviewDesign.h"
#include "PetSkillWindowDesign.h"
#include "PetSpeciesHandbookDesign.h"
#include "PetSummonDesign.h"
#include "PetSynthesisDesign.h"
#include "PuzzleCommonHeadDesign.h"
#include "ShieldDetailInfoDesign.h"

namespace VeyGame {

ZoGUIControl* CreatePetPanel(PanelType type) {
    switch (type) {
        case PanelType_BuyShop:
            return BuyShopDesign::CreateInstance();
        case PanelType_MonsterMap:
            return MonsterMap::CreateInstance();
        case PanelType_PetHome:
            return PetHomeDesign::CreateInstance();
        case PanelType_PetSynthesis:
            return PetSynthesisDesign::CreateInstance();
        case PanelType_PetSpeciesHandbook:
            return PetSpeciesHandbookDesign::CreateInstance();
        case PanelType_PetSummon:
            return PetSummonDesign::CreateInstance();
        case PanelType_PetOverview:
            return PetOverviewDesign::CreateInstance();
        case PanelType_PetDetailInfo:
            return PetDetailInfoDesign::CreateInstance();
        case PanelType_PetSkillWindow:
            return PetSkillWindowDesign::CreateInstance();
        case PanelType_ShieldDetailInfo:
            return ShieldDetailInfoDesign::CreateInstance();
        case PanelType_PuzzleCommonHead:
            return PuzzleCommonHeadDesign::CreateInstance();
        // A page type without its own case ends here before any layout is touched, and the caller
        // gets the same null as for a failed load.
        default:
            return nullptr;
    }
}

}  // namespace VeyGame
