/*
 * Keeps one unowned hook pointer: a later Register replaces it, and registering null clears it.
 */
#include "StorePayments.h"

namespace VeyGame {

namespace {
StorePayments* sPayments = nullptr;
}

void StorePayments::Register(StorePayments* payments) { sPayments = payments; }

StorePayments* StorePayments::Get() { return sPayments; }

}  // namespace VeyGame
