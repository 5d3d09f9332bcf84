#include "PetSummonImpl.h"

#include <string>

#include "PetInfo.h"

namespace VeyGame {

const ZoRTTI PetSummonImpl::sRTTI("PetSummonImpl", &PetSummonDesign::sRTTI);

void PetSummonImpl::SummonPetSuccess(PetInfo* pet) {
    Record("SummonPetSuccess(" + std::to_string(pet != nullptr ? pet->petId : -1) + ")");
}

void PetSummonImpl::SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    Record(reply != nullptr ? "SummonBatchPetSuccess" : "SummonBatchPetSuccess(null)");
}

}  // namespace VeyGame
