/*
 * Puts the sprite libraries into a known state for a test and takes them down again. Open enters
 * the resources folder and starts the libraries one after another; Close stops them in the reverse
 * order and goes back to the folder noted at construction.
 */
#include "SampleSpriteScene.h"

#include <cstdlib>

#include <unistd.h>

#include "JqVisualManager.h"
#include "TextureManager.h"
#include "Zo2DSLib.h"
#include "ZoConfig.h"
#include "ZoRender.h"
#include "ubxFile.h"

namespace VeyGame {

SampleSpriteScene::SampleSpriteScene() {
    char* here = getcwd(nullptr, 0);
    mFormer = here != nullptr ? here : ".";
    std::free(here);
}

bool SampleSpriteScene::Open() {
    if (mOpen || chdir(VEYGAME_RESOURCES_DIR) != 0) return false;
    ubxFileInit();
    mActionTime = ZoConfig::mActionTime;
    ZoConfig::mActionTime = 100;
    ZoRender::Init();
    Zo2DSLib::Init();
    TextureManager::Init();
    JqVisualManager::Create();
    mOpen = true;
    return true;
}

bool SampleSpriteScene::Close() {
    if (mOpen) {
        // Cleared first, so a second Close stops nothing twice and only changes the folder again.
        mOpen = false;
        delete JqVisualManager::self;
        JqVisualManager::self = nullptr;
        TextureManager::ShutDown();
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        ZoConfig::mActionTime = mActionTime;
    }
    return chdir(mFormer.c_str()) == 0;
}

}  // namespace VeyGame
