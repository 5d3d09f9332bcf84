#include "PuzzlePages.h"

#include "PageTable.h"
#include "PuzzleGameUIImpl.h"

namespace VeyGame {

namespace {

const PageRow kPuzzleRows[] = {
    Row<PuzzleGameUIImpl>(PanelType_PuzzleGameUI, "PuzzleGameUI"),
};

}  // namespace

void RegisterPuzzlePages() { PageTable::Register(kPuzzleRows); }

}  // namespace VeyGame
