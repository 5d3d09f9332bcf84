#include "PetPages.h"

#include "PageTable.h"
#include "PetDetailInfoImpl.h"
#include "PetHomeWindowImpl.h"
#include "PetOverviewImpl.h"
#include "PetSkillWindowImpl.h"
#include "PetSpeciesHandbookImpl.h"
#include "PetSummonImpl.h"
#include "PetSynthesisImpl.h"
#include "ShieldDetailInfoImpl.h"

namespace VeyGame {

namespace {

const PageRow kPetRows[] = {
    Row<PetHomeDesign>(PanelType_PetHome, "PetHome"),
    Row<PetSynthesisDesign>(PanelType_PetSynthesis, "PetSynthesis"),
    Row<PetSpeciesHandbookDesign>(PanelType_PetSpeciesHandbook, "PetSpeciesHandbook"),
    Row<PetSummonDesign>(PanelType_PetSummon, "PetSummon"),
    Row<PetOverviewDesign>(PanelType_PetOverview, "PetOverview"),
    Row<PetDetailInfoDesign>(PanelType_PetDetailInfo, "PetDetailInfo"),
    Row<PetSkillWindowDesign>(PanelType_PetSkillWindow, "PetSkillWindow"),
    Row<ShieldDetailInfoDesign>(PanelType_ShieldDetailInfo, "ShieldDetailInfo"),
};

}  // namespace

void RegisterPetPages() { PageTable::Register(kPetRows); }

}  // namespace VeyGame
