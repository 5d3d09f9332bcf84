/*
 * Creates the sprite singletons before filling the file tables that live in them, and takes them
 * down in an order that lets the image file manager still reach the texture cache.
 */
#include "Zo2DSLib.h"

#include <string>

#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSceneFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoXmlFile.h"

void Zo2DSLib::Init() {
    Zo2DSRenderUtil::Init();
    Zo2DSRenderStep::Init();
    Zo2DSImageFileMgr::Init();
    Zo2DSFrameFileMgr::Init();
    Zo2DSActorFileMgr::Init();
    Zo2DSTextureCache::Init();
    Zo2DSSceneFileMgr::Init();

    TiXmlDocument meta;
    // The file name is appended without a separator, so the configured folder has to end in one.
    if (ZoXmlLoadFile(meta, ZoConfig::m2DSResourceMeta + "2DSResource.meta")) {
        Zo2DSImageFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Module"));
        Zo2DSFrameFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Sprite"));
        Zo2DSActorFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Action"));
    }
    // Art fonts are image files of the "Module" section, named by Path followed by File.
    for (const std::string& font : ZoConfig::mArtFontVec) {
        Zo2DSImageFileMgr::sInstance->GetFileID(std::string(), font, true);
    }
}

void Zo2DSLib::ShutDown() {
    Zo2DSRenderUtil::ShutDown();
    Zo2DSRenderStep::ShutDown();
    // Has to precede the cache's ShutDown: the manager's destructor empties the cache through its
    // sInstance and skips that when it is null.
    Zo2DSImageFileMgr::ShutDown();
    Zo2DSFrameFileMgr::ShutDown();
    Zo2DSActorFileMgr::ShutDown();
    Zo2DSTextureCache::ShutDown();
    Zo2DSSceneFileMgr::ShutDown();
}
