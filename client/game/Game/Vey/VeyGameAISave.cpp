// Saving a round situation and resuming from a saved or predetermined board.
#include "VeyGameAI.h"

namespace VeyGame {

void VeyGameAI::SaveGame() {}

void VeyGameAI::LoadSaveGame(const char* file) { (void)file; }

void VeyGameAI::LoadPredetermineGame(const char* file) { (void)file; }

void VeyGameAI::StartSaveGame() {}

}  // namespace VeyGame
