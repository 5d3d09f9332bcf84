/*
 * Holds what sprite assets share: type information and a pointer to the owning file, which the
 * destructor leaves alone.
 */
#include "Zo2DSAsset.h"

const ZoRTTI Zo2DSAsset::sRTTI("Zo2DSAsset", &ZoObjectNEK::sRTTI);

Zo2DSAsset::Zo2DSAsset(Zo2DSAssetFile* file) : mFile(file) {}

Zo2DSAsset::Zo2DSAsset(uint32_t id, const std::string& name, Zo2DSAssetFile* file)
    : ZoObjectNEK(id, name), mFile(file) {}

Zo2DSAsset::~Zo2DSAsset() {}

const ZoRTTI* Zo2DSAsset::GetRTTI() const { return &sRTTI; }
