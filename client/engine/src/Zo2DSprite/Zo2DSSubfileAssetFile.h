#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSAssetFile.h"

class Zo2DSAssetFileMgr;

// The common part of the asset files that draw from files of another manager (frames from image
// files, actors from frame files): the list of those sub-files, kept with the file in both
// encodings and made resident whenever the file is loaded or restored, and the list of assets.
// A kind gives its element names, its sub-file reference codec and three small operations.
class Zo2DSSubfileAssetFile : public Zo2DSAssetFile {
public:
    // Element names and the codec of sub-file references (by Guid) of one kind of file.
    struct Kind {
        const char* mSubfileList;   // root element listing the sub-files
        const char* mAssetList;     // root element listing the assets
        const char* mAssetElement;  // one asset's element
        void (*mImportXml)(TiXmlElement* element, const std::string& key, uint32_t& index);
        void (*mExportXml)(TiXmlElement* element, const std::string& key, uint32_t index);
        bool (*mImportBin)(ZoStream* stream, uint32_t& index);
        void (*mExportBin)(ZoStream* stream, uint32_t index);
    };

    // False when the document cannot be read; then the sub-files are loaded.
    bool LoadXml(const std::string& path) override;
    // Rewrites the sub-file list from the assets, then writes the file.
    bool SaveXml(const std::string& path) override;
    // False when the file cannot be opened, or its data ends before its counts say or goes on
    // after them; the sub-files are then not loaded.
    bool LoadBin(const std::string& path) override;
    bool SaveBin(const std::string& path) override;
    // Loads or restores every sub-file the assets use.
    void Restore() override;
    // Adds a copy of every asset of source (by ID) as an asset of this kind; a null source adds
    // nothing.
    void Clone(Zo2DSAssetFile* source) override;

    // The sub-files of the assets, distinct, in order of first use (-1 too).
    std::vector<uint32_t> CollectSubfile() const;

    // Sub-file indices in the sub-file manager's table; -1 for none.
    std::vector<uint32_t> mSubfiles;

protected:
    // kind must outlive the file (a static of the derived class).
    Zo2DSSubfileAssetFile(uint32_t id, const std::string& path, const Kind& kind);
    ~Zo2DSSubfileAssetFile() override;

    // One empty asset of the kind, ID unset, owned by this file.
    virtual Zo2DSAsset* NewAsset() = 0;
    // Appends the sub-files asset uses that files does not hold yet; asset may be of another kind.
    virtual void AddSubfiles(Zo2DSAsset* asset, std::vector<uint32_t>& files) const = 0;
    // The manager whose table the sub-file indices refer to; null while it is not running.
    virtual Zo2DSAssetFileMgr* GetSubfileMgr() const = 0;

    // Appends index to files unless it is there already.
    static void AddOnce(std::vector<uint32_t>& files, uint32_t index);

private:
    const Kind& mKind;
};
