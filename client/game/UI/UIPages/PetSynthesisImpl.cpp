#include "PetSynthesisImpl.h"

#include <string>

#include "PetGrids.h"
#include "PetUpgradeVirtualInfo.h"

namespace VeyGame {

namespace {

std::string HostOf(const PetUpgradeVirtualInfo* preview) {
    return std::to_string(preview != nullptr && preview->mHost != nullptr ? preview->mHost->petId : -1);
}

std::string CellCall(const char* name, const PetPackGrid& cell, bool animate) {
    return std::string(name) + "(" + std::to_string(cell.mPetId) + "," + (animate ? "1" : "0") + ")";
}

}  // namespace

const ZoRTTI PetSynthesisImpl::sRTTI("PetSynthesisImpl", &PetSynthesisDesign::sRTTI);

void PetSynthesisImpl::ShowHostPetInfo(PetUpgradeVirtualInfo* preview) {
    Record("ShowHostPetInfo(" + HostOf(preview) + ")");
}

void PetSynthesisImpl::UpdateHostPetInfo(PetUpgradeVirtualInfo* preview) {
    Record("UpdateHostPetInfo(" + HostOf(preview) + ")");
}

void PetSynthesisImpl::SelectPetPackGrid(PetPackGrid& cell, bool animate) {
    Record(CellCall("SelectPetPackGrid", cell, animate));
}

void PetSynthesisImpl::UnSelectPetPackGrid(PetPackGrid& cell, bool animate) {
    Record(CellCall("UnSelectPetPackGrid", cell, animate));
}

}  // namespace VeyGame
