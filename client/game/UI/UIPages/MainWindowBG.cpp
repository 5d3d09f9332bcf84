/*
 * Fetches both background module files when the page is bound, does nothing without an image file
 * manager, and keeps the cat picture visible whatever its flag.
 */
#include "MainWindowBG.h"

#include <initializer_list>

#include "ControlLookup.h"
#include "Zo2DSImageFileMgr.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void MainWindowBG::OnBound() {
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (images == nullptr) return;
    for (const char* file : {kModuleFile, kEdgeModuleFile}) {
        images->GetFile(images->GetFileID(kModuleFolder, file, true));
    }
}

void MainWindowBG::SetCatAnim(bool) { SetVisibleAtOnce(mUi.pic_cats, true); }

}  // namespace VeyGame
