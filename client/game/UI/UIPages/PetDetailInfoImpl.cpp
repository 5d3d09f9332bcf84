#include "PetDetailInfoImpl.h"

#include <string>

#include "PetGrids.h"

namespace VeyGame {

const ZoRTTI PetDetailInfoImpl::sRTTI("PetDetailInfoImpl", &PetDetailInfoDesign::sRTTI);

void PetDetailInfoImpl::InitButtons(PetDetailWndStatue mode) {
    mButtonMode = mode;
    Record("InitButtons(" + std::to_string(mode) + ")");
}

void PetDetailInfoImpl::ShowPetDetailInfo(PetPackGrid* cell) {
    if (cell != nullptr) mShownPetId = cell->mPetId;
    Record("ShowPetDetailInfo(" + std::to_string(cell != nullptr ? cell->mPetId : -1) + ")");
}

void PetDetailInfoImpl::ShowPetDetailInfo() { Record("ShowPetDetailInfo()"); }

void PetDetailInfoImpl::HidePetDetailInfo() {
    Record("HidePetDetailInfo");
    Hide(true);
}

}  // namespace VeyGame
