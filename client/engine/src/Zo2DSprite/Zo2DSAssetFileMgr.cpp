/*
 * Keeps a table of sprite file entries and loads or frees the file behind an entry on request.
 * LoadMeta fills the table; GetFileID, ResFile and FetchFile then lead from a name or an index to
 * an entry, and a load goes through LoadEntry, which takes an object from the subclass's NewFile
 * and reads it. The methods here append entries and leave them in place until the destructor runs,
 * so an index stays valid even after DelFile. FindGuid and GetGuid translate between indices and
 * the Guids stored in files.
 */
#include "Zo2DSAssetFileMgr.h"

#include <tinyxml.h>

#include "Zo2DSAssetFile.h"
#include "ZoConfig.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSAssetFileMgr::sRTTI("Zo2DSAssetFileMgr", &ZoObjectRef::sRTTI);

Zo2DSAssetFileMgr::Zo2DSAssetFileMgr() {}

Zo2DSAssetFileMgr::~Zo2DSAssetFileMgr() {
    // The entries hold plain pointers, so the files must go before the table that leads to them is
    // emptied.
    DelFileAll();
    mFileInfos.clear();
}

const ZoRTTI* Zo2DSAssetFileMgr::GetRTTI() const { return &sRTTI; }

void Zo2DSAssetFileMgr::LoadMeta(TiXmlElement* section) {
    if (!section) {
        return;
    }
    // The table is not cleared first: a second section adds to the first, and lookups then return
    // the earlier of two equal entries. The tag name of a child is not checked.
    for (TiXmlElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement()) {
        FileInfo info;
        ZoXmlHelper::ImportAttri(child, "Guid", info.mGuid);
        ZoXmlHelper::ImportAttri(child, "Path", info.mPath);
        ZoXmlHelper::ImportAttri(child, "File", info.mFile);
        mFileInfos.push_back(info);
    }
}

void Zo2DSAssetFileMgr::SaveMeta(TiXmlElement* section) {
    if (!section) {
        return;
    }
    for (const FileInfo& info : mFileInfos) {
        // Skipping an entry shifts those behind it: without entry 1, entry 2 comes back as index 1
        // on the next load. Its Guid is not affected.
        if (info.mPath.empty() && info.mFile.empty()) {
            continue;
        }
        TiXmlElement meta("Meta");
        ZoXmlHelper::ExportAttri(&meta, "Guid", info.mGuid);
        ZoXmlHelper::ExportAttri(&meta, "Path", info.mPath);
        ZoXmlHelper::ExportAttri(&meta, "File", info.mFile);
        // TinyXML inserts a copy, so the local element may go out of scope.
        section->InsertEndChild(meta);
    }
}

int32_t Zo2DSAssetFileMgr::Clone(const std::string& folder, const std::string& name) {
    const uint32_t source = GetFileID(folder, name, true);
    if (source == kInvalidIndex) {
        return -1;
    }
    FileInfo info;
    // A copy keeps the default Guid 0: entries listed earlier with that Guid are found first, and
    // 0xFFFFFFFF must stay free to mean "no file".
    info.mPath = folder;
    info.mFile = name + "Backup";
    mFileInfos.push_back(info);
    // The entry is appended before the file is made because NewFile needs its index: in a table of
    // three the copy gets index 3.
    const uint32_t index = static_cast<uint32_t>(mFileInfos.size() - 1);
    Zo2DSAssetFile* file = NewFile(index, folder + name + "Backup");
    mFileInfos[index].mAssetFile = file;
    if (file) {
        file->Clone(mFileInfos[source].mAssetFile);
    }
    return static_cast<int32_t>(index);
}

void Zo2DSAssetFileMgr::LoadEntry(uint32_t index, const std::string& path) {
    // The entry receives the file only after a successful read. After a failure it stays without
    // one, so the next request tries the load again.
    Zo2DSAssetFile* file = NewFile(index, path);
    bool loaded = false;
    if (file) {
        loaded = ZoConfig::mBinaryLoad ? file->LoadBin(path + ".bin") : file->LoadXml(path);
    }
    if (loaded) {
        mFileInfos[index].mAssetFile = file;
    } else {
        ubxLog("Zo2DSAssetFileMgr: cannot load \"%s%s\"", path.c_str(), ZoConfig::mBinaryLoad ? ".bin" : "");
        ZoDeleteThis(file);
    }
    mFileInfos[index].mIdle = 0;
}

uint32_t Zo2DSAssetFileMgr::GetFileID(const std::string& folder, const std::string& name, bool load) {
    const std::string wanted = folder + name;
    for (uint32_t i = 0; i < mFileInfos.size(); ++i) {
        const FileInfo& info = mFileInfos[i];
        // Comparing the lengths first avoids joining two strings for most mismatches. Only the
        // joined text counts: "a/" with "b/c" matches an entry stored as "a/b/" and "c".
        if (info.mPath.size() + info.mFile.size() != wanted.size() || info.mPath + info.mFile != wanted) {
            continue;
        }
        if (load && !info.mAssetFile) {
            LoadEntry(i, wanted);
        }
        return i;
    }
    return kInvalidIndex;
}

bool Zo2DSAssetFileMgr::Exsit(uint32_t index, bool load) {
    if (index >= mFileInfos.size()) {
        return false;
    }
    if (!mFileInfos[index].mAssetFile && load) {
        // Going through ResFile sets the texture flag during the load; GetFileID calls LoadEntry
        // directly and leaves the flag as it finds it.
        ResFile(index);
    }
    return mFileInfos[index].mAssetFile != nullptr;
}

Zo2DSAssetFile* Zo2DSAssetFileMgr::ResFile(uint32_t index) {
    if (index >= mFileInfos.size()) {
        ubxLog("Zo2DSAssetFileMgr: no file %u in a table of %zu", index, mFileInfos.size());
        return nullptr;
    }
    // Textures of files loaded here load when first drawn; nested loads keep the outer value.
    const bool heldBack = ZoConfig::mTexLoadFobbiden;
    ZoConfig::mTexLoadFobbiden = true;
    FileInfo& info = mFileInfos[index];
    if (info.mAssetFile) {
        info.mAssetFile->Restore();
        mFileInfos[index].mIdle = 0;
    } else {
        const std::string path = info.mPath + info.mFile;
        // An entry with neither Path nor File has nothing to read, so no file object is made and
        // the result is null.
        if (!path.empty()) {
            LoadEntry(index, path);
        }
    }
    ZoConfig::mTexLoadFobbiden = heldBack;
    return mFileInfos[index].mAssetFile;
}

void Zo2DSAssetFileMgr::DelFile(uint32_t index) {
    if (index >= mFileInfos.size()) {
        return;
    }
    ZoDeleteThis(mFileInfos[index].mAssetFile);
    // With the pointer cleared the entry counts as unloaded: a later request loads it anew, and a
    // second DelFile does not meet the deleted object.
    mFileInfos[index].mAssetFile = nullptr;
}

void Zo2DSAssetFileMgr::DelFileAll() {
    for (uint32_t i = 0; i < mFileInfos.size(); ++i) {
        DelFile(i);
    }
}

uint32_t Zo2DSAssetFileMgr::FindGuid(uint32_t guid) const {
    // The first match wins, so guid 0 yields the first entry that has no Guid of its own.
    for (uint32_t i = 0; i < mFileInfos.size(); ++i) {
        if (mFileInfos[i].mGuid == guid) {
            return i;
        }
    }
    return kInvalidIndex;
}

uint32_t Zo2DSAssetFileMgr::GetGuid(uint32_t index) const {
    return index < mFileInfos.size() ? mFileInfos[index].mGuid : 0xFFFFFFFFu;
}

Zo2DSAssetFile* Zo2DSAssetFileMgr::FetchFile(uint32_t index) {
    if (index >= mFileInfos.size()) {
        return nullptr;
    }
    Zo2DSAssetFile* file = mFileInfos[index].mAssetFile;
    if (!file) {
        file = ResFile(index);
    }
    mFileInfos[index].mIdle = 0;
    return file;
}
