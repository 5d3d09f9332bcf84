/*
 * Looks up an entity's round scene through the shared VisualContractOf template.
 */
#include "RoundSceneContract.h"

#include "VisualContractOf.h"

namespace VeyGame {

RoundSceneContract* RoundSceneContract::Of(const Talum::Entity* entity) {
    return VisualContractOf<RoundSceneContract>(entity);
}

}  // namespace VeyGame
