/*
 * Loads and saves a list of images together with the textures they can be cut from. mSCTexList
 * holds indices into the texture cache and mSCTexIndex selects the one in use; each image carries
 * a copy of that selected index. Loading therefore follows a fixed order: flags first, then
 * textures, then the selection, and only then the images, which receive the selected texture when
 * they are created. SetSCTexIndex is the way to switch later, since it also updates the images.
 */
#include "Zo2DSImageFile.h"

#include <tinyxml.h>

#include "Zo2DSImage.h"
#include "Zo2DSReadStream.h"
#include "Zo2DSTextureCache.h"
#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFile.h"
#include "ZoFileName.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSImageFile::sRTTI("Zo2DSImageFile", &Zo2DSAssetFile::sRTTI);

Zo2DSImageFile::Zo2DSImageFile(uint32_t id, const std::string& path)
    : Zo2DSAssetFile(id, path), mAutoLoad(true), mAsync(false), mManaged(true), mSCTexIndex(kNoIndex) {}

Zo2DSImageFile::~Zo2DSImageFile() { mSCTexList.clear(); }

const ZoRTTI* Zo2DSImageFile::GetRTTI() const { return &sRTTI; }

Zo2DSImage* Zo2DSImageFile::GetImage(uint32_t id) const { return ZoDynamicCast<Zo2DSImage>(GetAsset(id)); }

// A position outside the list counts as no texture: position 2 in a list of two entries gives
// kNoIndex, as does any position in an empty list. A valid position may hold kNoIndex too, when
// its texture was not found.
uint32_t Zo2DSImageFile::GetCurrentTexture() const {
    return mSCTexIndex < mSCTexList.size() ? mSCTexList[mSCTexIndex] : kNoIndex;
}

// Appends an entry even when there is no texture for it, because mSCTexIndex counts positions. If
// the second of three entries has no file name, the list becomes first, kNoIndex, third, and
// position 2 still selects the third.
void Zo2DSImageFile::AddSCTex(const std::string& folder, const std::string& file, bool async, bool setManaged) {
    uint32_t index = kNoIndex;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!file.empty() && cache) {
        index = cache->GetTextureID(folder, file, false, async);
        if (index != kNoIndex && setManaged) {
            if (ZoTexturePalette::TextureWrap* entry = cache->GetEntry(index)) {
                entry->mManaged = mManaged;
            }
        }
    }
    mSCTexList.push_back(index);
}

// Only the selected texture is requested; the others in the list stay as the cache has them.
// Loading can be turned off for this file by mAutoLoad or for the whole program by the
// configuration.
void Zo2DSImageFile::AutoLoadCurrent() {
    const uint32_t texture = GetCurrentTexture();
    if (mAutoLoad && !ZoConfig::mTexLoadFobbiden && texture != kNoIndex && Zo2DSTextureCache::sInstance) {
        Zo2DSTextureCache::sInstance->ResTexture(texture);
    }
}

bool Zo2DSImageFile::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("Zo2DSImageFile: cannot load \"%s\"", path.c_str());
        return false;
    }
    if (TiXmlElement* list = document.FirstChildElement("SCTexList")) {
        // The flags come before the entries because the loop passes mAsync on and AddSCTex copies
        // mManaged into the cache entry.
        ZoXmlHelper::ImportAttri(list, "SCTexAuto", mAutoLoad);
        ZoXmlHelper::ImportAttri(list, "SCTexAsyn", mAsync);
        ZoXmlHelper::ImportAttri(list, "SCTexManaged", mManaged);
        ZoXmlHelper::ImportAttri(list, "SCTexIndex", mSCTexIndex);
        for (TiXmlElement* tex = list->FirstChildElement(); tex; tex = tex->NextSiblingElement()) {
            std::string folder;
            std::string file;
            ZoXmlHelper::ImportAttri(tex, "Path", folder);
            ZoXmlHelper::ImportAttri(tex, "File", file);
            AddSCTex(folder, file, mAsync, true);
        }
    }
    AutoLoadCurrent();
    TiXmlElement* images = document.FirstChildElement("ImageList");
    if (images) {
        // The older single-texture form.
        std::string folder;
        std::string file;
        ZoXmlHelper::ImportAttri(images, "TexturePath", folder);
        ZoXmlHelper::ImportAttri(images, "TextureFile", file);
        if (!file.empty()) {
            AddSCTex(folder, file, false, false);
            mSCTexIndex = 0;
        }
    }
    // Taken after both forms have been read, since either can decide the selection. The images do
    // not store a texture of their own in the file, so this is where they get it.
    const uint32_t texture = GetCurrentTexture();
    LoadAssetList(
        images, [this, texture]() { return new Zo2DSImage(kNoIndex, std::string(), texture, 0, 0, 0, 0, true, this); });
    return true;
}

bool Zo2DSImageFile::SaveXml(const std::string& path) {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement texList("SCTexList");
    ZoXmlHelper::ExportAttri(&texList, "SCTexAuto", mAutoLoad);
    ZoXmlHelper::ExportAttri(&texList, "SCTexAsyn", mAsync);
    ZoXmlHelper::ExportAttri(&texList, "SCTexManaged", mManaged);
    ZoXmlHelper::ExportAttri(&texList, "SCTexIndex", mSCTexIndex);
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    // An entry without a texture is written with empty names instead of being left out; reading it
    // back gives kNoIndex again and the later positions do not shift.
    for (uint32_t index : mSCTexList) {
        TiXmlElement tex("SCTex");
        const bool named = index != kNoIndex && cache;
        ZoXmlHelper::ExportAttri(&tex, "Path", named ? cache->GetFolderName(index) : std::string());
        ZoXmlHelper::ExportAttri(&tex, "File", named ? cache->GetFileName(index) : std::string());
        texList.InsertEndChild(tex);
    }
    // TinyXML inserts a copy, so the element has to be complete by now; changes to texList after
    // this would not reach the document.
    document.InsertEndChild(texList);
    // For the same reason the images are added through the returned node, which is the one inside
    // the document.
    TiXmlNode* images = document.InsertEndChild(TiXmlElement("ImageList"));
    SaveAssetList(images ? images->ToElement() : nullptr, "Image");
    return ZoXmlSaveFile(document, path);
}

bool Zo2DSImageFile::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSImageFile: cannot open \"%s\"", path.c_str());
        return false;
    }
    Zo2DSReadStream in(&file);
    // The order is that of SaveBin: three flags, the selected position, the number of textures, a
    // folder and name for each, then the images.
    ZoBinHelper::ImportValue(&in, mAutoLoad);
    ZoBinHelper::ImportValue(&in, mAsync);
    ZoBinHelper::ImportValue(&in, mManaged);
    ZoBinHelper::ImportValue(&in, mSCTexIndex);
    uint32_t count = 0;
    ZoBinHelper::ImportValue(&in, count);
    // The count is bounded by the data: the loop ends at the first entry that does not arrive.
    for (uint32_t i = 0; i < count && !in.WasShort(); ++i) {
        std::string folder;
        std::string name;
        ZoBinHelper::ImportValue(&in, folder);
        ZoBinHelper::ImportValue(&in, name);
        // Tested again after the two strings so that an entry cut off halfway is not added to the
        // list.
        if (in.WasShort()) {
            break;
        }
        // Everything from the first dot on is dropped, so hero.tga is looked up as hero.
        const std::string::size_type dot = name.find('.');
        if (dot != std::string::npos) {
            name.erase(dot);
        }
        AddSCTex(folder, name, mAsync, true);
    }
    AutoLoadCurrent();
    const uint32_t texture = GetCurrentTexture();
    // After a short texture list the image list is not attempted, as its start could not be found.
    const bool complete = !in.WasShort() && LoadAssetList(&in, [this, texture]() {
        return new Zo2DSImage(kNoIndex, std::string(), texture, 0, 0, 0, 0, true, this);
    });
    // Bytes left over count as a failure just like missing ones. What was read up to that point is
    // not taken back here, so on false the object may be partly filled.
    if (!complete || !in.EndedExactly()) {
        ubxLog("Zo2DSImageFile: \"%s\" does not end where its counts say", path.c_str());
        return false;
    }
    return true;
}

bool Zo2DSImageFile::SaveBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSImageFile: cannot write \"%s\"", path.c_str());
        return false;
    }
    ZoBinHelper::ExportValue(&file, mAutoLoad);
    ZoBinHelper::ExportValue(&file, mAsync);
    ZoBinHelper::ExportValue(&file, mManaged);
    ZoBinHelper::ExportValue(&file, mSCTexIndex);
    // Written as 32 bits whatever the width of size_t, because LoadBin reads a uint32_t.
    ZoBinHelper::ExportValue(&file, static_cast<uint32_t>(mSCTexList.size()));
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (uint32_t index : mSCTexList) {
        std::string folder;
        std::string name;
        if (index != kNoIndex && cache) {
            // The file name is stored bare; a sub-folder in it moves to the folder string so that
            // the texture is still found where the XML form put it.
            const std::string& full = cache->GetFileName(index);
            folder = cache->GetFolderName(index) + ZoFileNameHelper::PathName(full);
            name = ZoFileNameHelper::SafeName(full);
        }
        ZoBinHelper::ExportValue(&file, folder);
        ZoBinHelper::ExportValue(&file, name);
    }
    SaveAssetList(&file);
    file.Close();
    return true;
}

// Requests the selected texture again under the same conditions as a load; the list and the images
// do not change.
void Zo2DSImageFile::Restore() { AutoLoadCurrent(); }

// The texture list is copied as cache indices, so both files then refer to the same cache entries.
// The images are made anew and belong to this file.
void Zo2DSImageFile::Clone(Zo2DSAssetFile* source) {
    const Zo2DSImageFile* from = ZoDynamicCast<Zo2DSImageFile>(source);
    if (!from) {
        return;
    }
    mAutoLoad = from->mAutoLoad;
    mAsync = from->mAsync;
    mManaged = from->mManaged;
    mSCTexIndex = from->mSCTexIndex;
    mSCTexList = from->mSCTexList;
    const uint32_t texture = GetCurrentTexture();
    for (uint32_t id : from->mIDList) {
        Zo2DSImage* original = from->GetImage(id);
        if (!original) {
            continue;
        }
        // The ID is given here and the texture below because the image's own Clone copies neither.
        Zo2DSImage* copy = new Zo2DSImage(id, std::string(), this);
        copy->Clone(original);
        copy->mTexture = texture;
        AddAsset(copy);
    }
}

// Hands the textures to the cache for deletion but keeps the indices in mSCTexList, so that
// SetSCTexIndex can still request one of them afterwards.
void Zo2DSImageFile::DelSCTex() {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!cache) {
        return;
    }
    for (uint32_t index : mSCTexList) {
        if (index != kNoIndex) {
            cache->DelTexture(index, true);
        }
    }
}

// Selecting the current position again or one past the end does nothing.
void Zo2DSImageFile::SetSCTexIndex(uint32_t index) {
    if (index == mSCTexIndex || index >= mSCTexList.size()) {
        return;
    }
    mSCTexIndex = index;
    // This covers the whole list, the newly selected texture included, so the request for that one
    // has to come after it. Unlike a load, the request does not depend on mAutoLoad.
    DelSCTex();
    const uint32_t texture = mSCTexList[index];
    if (texture != kNoIndex && Zo2DSTextureCache::sInstance) {
        Zo2DSTextureCache::sInstance->ResTexture(texture);
    }
    // Each image holds its own copy of the index and would otherwise go on drawing from the
    // previous texture.
    for (Zo2DSAsset* asset : mAssets) {
        if (Zo2DSImage* img = ZoDynamicCast<Zo2DSImage>(asset)) {
            img->mTexture = texture;
        }
    }
}
