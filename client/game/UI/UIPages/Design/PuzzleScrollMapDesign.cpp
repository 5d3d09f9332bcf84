#include "PuzzleScrollMapDesign.h"

#include "PuzzleScrollMapImpl.h"

ZoGUIWindow* PuzzleScrollMapDesign::CreateInstance(const char* layout, bool) {
    return VeyGame::VeyWindow::LoadTopWindow(layout, &PuzzleScrollMapDesign::Create);
}

ZoGUIWindow* PuzzleScrollMapDesign::Create() { return new VeyGame::PuzzleScrollMapImpl(); }
