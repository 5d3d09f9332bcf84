#include "MainWindowBG.h"

#include "ControlLookup.h"
#include "Zo2DSImageFileMgr.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void MainWindowBG::OnLoadChildren(ZoGUIEventArgs& args) {
    MainWindowBGUI::OnLoadChildren(args);
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (images == nullptr) return;
    const std::uint32_t id = images->GetFileID(kModuleFolder, kModuleFile, true);
    images->GetFile(id);
}

void MainWindowBG::SetCatAnim(bool) { SetVisibleAtOnce(m_pic_cats, true); }

}  // namespace VeyGame
