/*
 * Looks the tables up on each call, so callers must handle null.
 */
#include "TimedTables.h"

#include "ConfigCenter.h"

namespace VeyGame {

const VeyGameConfig* TimedTables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

}  // namespace VeyGame
