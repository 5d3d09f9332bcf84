#include "PuzzleMonsterMapDesign.h"

#include "PuzzleMonsterMapImpl.h"

ZoGUIWindow* PuzzleMonsterMapDesign::CreateInstance(const char* layout, bool activity) {
    ZoGUIWindow* window = LoadTopWindow(layout, &PuzzleMonsterMapDesign::Create);
    if (auto* map = ZoDynamicCast<PuzzleMonsterMapDesign>(window)) map->mIsActivityMap = activity;
    return window;
}

ZoGUIWindow* PuzzleMonsterMapDesign::Create() { return new VeyGame::PuzzleMonsterMapImpl(); }
