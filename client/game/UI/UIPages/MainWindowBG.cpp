#include "MainWindowBG.h"

#include "ControlLookup.h"
#include "Zo2DSImageFileMgr.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void MainWindowBG::OnBound() {
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (images == nullptr) return;
    const std::uint32_t id = images->GetFileID(kModuleFolder, kModuleFile, true);
    images->GetFile(id);
}

void MainWindowBG::SetCatAnim(bool) { SetVisibleAtOnce(mUi.pic_cats, true); }

}  // namespace VeyGame
