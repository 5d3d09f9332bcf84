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
    Row<PetHomeWindowImpl>(PanelType_PetHome, "PetHome"),
    Row<PetSynthesisImpl>(PanelType_PetSynthesis, "PetSynthesis"),
    Row<PetSpeciesHandbookImpl>(PanelType_PetSpeciesHandbook, "PetSpeciesHandbook"),
    Row<PetSummonImpl>(PanelType_PetSummon, "PetSummon"),
    Row<PetOverviewImpl>(PanelType_PetOverview, "PetOverview"),
    Row<PetDetailInfoImpl>(PanelType_PetDetailInfo, "PetDetailInfo"),
    Row<PetSkillWindowImpl>(PanelType_PetSkillWindow, "PetSkillWindow"),
    Row<ShieldDetailInfoImpl>(PanelType_ShieldDetailInfo, "ShieldDetailInfo"),
};

}  // namespace

void RegisterPetPages() { PageTable::Register(kPetRows); }

}  // namespace VeyGame
