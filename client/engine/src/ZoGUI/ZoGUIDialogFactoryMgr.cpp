/*
 * Keeps the single factory manager: Init creates it once, and ShutDown disposes of it together
 * with the factories its map owns.
 */
#include "ZoGUIDialogFactoryMgr.h"

const ZoRTTI ZoGUIDialogFactoryMgr::sRTTI("ZoGUIDialogFactoryMgr", &ZoObjectRef::sRTTI);

ZoGUIDialogFactoryMgr* ZoGUIDialogFactoryMgr::sInstance = nullptr;

void ZoGUIDialogFactoryMgr::Init() {
    if (!sInstance) {
        sInstance = new ZoGUIDialogFactoryMgr();
    }
}

void ZoGUIDialogFactoryMgr::ShutDown() {
    ZoDeleteThis(sInstance);
    // Lets a later Init create a new, empty manager.
    sInstance = nullptr;
}

ZoGUIDialogFactoryMgr::~ZoGUIDialogFactoryMgr() {
    for (auto& entry : mFactories) {
        delete entry.second;
    }
}

const ZoRTTI* ZoGUIDialogFactoryMgr::GetRTTI() const { return &sRTTI; }
