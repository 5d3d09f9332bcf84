#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoBase.h"
#include "ZoObjectRef.h"

class TiXmlElement;
class Zo2DSAssetFile;

// The table of every sprite file of one kind, read from the resource meta file. A file is named
// by its index in the table at run time and by its Guid inside other files; it is loaded the
// first time it is asked for. The manager owns the loaded files. Main thread only.
class Zo2DSAssetFileMgr : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // The index of no file.
    static constexpr uint32_t kInvalidIndex = 0xFFFFFFFFu;

    // One table entry. Copied field by field; the file pointer is owned by the manager.
    struct FileInfo : public ZoBase {
        // 1 until the entry is first used; cleared whenever the entry's file is loaded, restored or fetched;
        // nothing reads it.
        uint8_t mIdle = 1;
        // The file's identity inside other files; 0 when the meta entry gives none.
        uint32_t mGuid = 0;
        // Folder; Path followed directly by File is the XML path.
        std::string mPath;
        std::string mFile;
        Zo2DSAssetFile* mAssetFile = nullptr;
    };

    Zo2DSAssetFileMgr();
    // Deletes every loaded file and empties the table.
    ~Zo2DSAssetFileMgr() override;

    Zo2DSAssetFileMgr(const Zo2DSAssetFileMgr&) = delete;
    Zo2DSAssetFileMgr& operator=(const Zo2DSAssetFileMgr&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Appends one entry per child element of section (attributes "Guid", "Path", "File").
    virtual void LoadMeta(TiXmlElement* section);
    // Appends one "Meta" child per entry whose Path or File is non-empty.
    virtual void SaveMeta(TiXmlElement* section);
    // Adds an in-memory copy of the named file (File + "Backup"); its index, or -1 when the file is
    // not in the table.
    virtual int32_t Clone(const std::string& folder, const std::string& name);
    // A new, empty file of the kind with ID index and name path; owned by the caller.
    virtual Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) = 0;

    // Index of the first entry whose Path + File equals folder + name, or kInvalidIndex. With load,
    // a found entry without a file is loaded (the index is returned whether or not that succeeds).
    uint32_t GetFileID(const std::string& folder, const std::string& name, bool load);
    // True when the entry's file is loaded; with load, an unloaded entry is loaded first.
    bool Exsit(uint32_t index, bool load);
    // Loads the entry's file, or restores it when loaded; the file, or null. Texture loading is
    // held back while it runs.
    Zo2DSAssetFile* ResFile(uint32_t index);
    // Deletes the entry's file; the entry stays.
    void DelFile(uint32_t index);
    void DelFileAll();

    // The first entry whose Guid is guid, or kInvalidIndex; loads nothing.
    uint32_t FindGuid(uint32_t guid) const;
    // The Guid of the entry at index; 0xFFFFFFFF for kInvalidIndex or an index past the table.
    uint32_t GetGuid(uint32_t index) const;

    uint32_t GetFileCount() const { return static_cast<uint32_t>(mFileInfos.size()); }
    // The entry, or null for an index past the table.
    FileInfo* GetFileInfo(uint32_t index) { return index < mFileInfos.size() ? &mFileInfos[index] : nullptr; }
    // The loaded file of the entry (not loading it), or null.
    Zo2DSAssetFile* GetLoadedFile(uint32_t index) const {
        return index < mFileInfos.size() ? mFileInfos[index].mAssetFile : nullptr;
    }

    std::vector<FileInfo> mFileInfos;

protected:
    // The file of the entry at index, loaded first when needed, its idle count cleared; null for
    // an index past the table or a file that cannot be loaded. The managers' typed GetFile.
    Zo2DSAssetFile* FetchFile(uint32_t index);

    // The singleton start and stop of a manager kind Mgr (its sInstance): created unless it exists,
    // deleted and cleared.
    template <class Mgr>
    static void StartInstance() {
        if (!Mgr::sInstance) {
            Mgr::sInstance = new Mgr();
        }
    }
    template <class Mgr>
    static void StopInstance() {
        ZoDeleteThis(Mgr::sInstance);
        Mgr::sInstance = nullptr;
    }

private:
    // Creates and reads the file of the entry at index from path; the entry takes it on success.
    void LoadEntry(uint32_t index, const std::string& path);
};
