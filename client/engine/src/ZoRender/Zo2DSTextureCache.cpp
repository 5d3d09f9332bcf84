/*
 * Creates and deletes the single sprite palette; clearing the pointer lets a later Init build a
 * fresh one.
 */
#include "Zo2DSTextureCache.h"

ZoTexturePaletteEx* Zo2DSTextureCache::sInstance = nullptr;

void Zo2DSTextureCache::Init() {
    if (!sInstance) {
        sInstance = new ZoTexturePaletteEx(kCapacity);
    }
}

void Zo2DSTextureCache::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}
