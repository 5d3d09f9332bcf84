/*
 * Holds the translated texts of the GUI and finds them by key or by number for the current
 * language. Init creates the single instance and fills it from a CSV file or its binary form; both
 * loaders pass their rows through AddLine, which keeps the two lookup tables and the ordered row
 * list in step. SaveBin writes that list in the layout the binary loader reads. A failed lookup
 * gives an empty string.
 */
#include "ZoGUILanguage.h"

#include <cstdlib>

#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFile.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"
#include "ubxFile.h"

const ZoRTTI ZoGUILanguage::sRTTI("ZoGUILanguage", &ZoObjectRef::sRTTI);

ZoGUILanguage* ZoGUILanguage::sInstance = nullptr;
const std::wstring ZoGUILanguage::Empty;

namespace {

// The language number selects the text column: 0 is the first text of a row. A row with two texts
// gives Empty for language 2.
const std::wstring& TextAt(const std::vector<std::wstring>& texts) {
    const size_t index = ZoConfig::mGlobalLang;
    return index < texts.size() ? texts[index] : ZoGUILanguage::Empty;
}

}  // namespace

void ZoGUILanguage::Init() {
    if (!sInstance) {
        sInstance = new ZoGUILanguage();
        // The load result is not used: if the file cannot be opened, the instance exists with an
        // empty table and lookups return Empty.
        sInstance->Load(ZoConfig::mGUILanguagePath + "Language.csv");
    }
}

int ZoGUILanguage::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
    return 0;
}

ZoGUILanguage::ZoGUILanguage() = default;

ZoGUILanguage::~ZoGUILanguage() = default;

const ZoRTTI* ZoGUILanguage::GetRTTI() const { return &sRTTI; }

void ZoGUILanguage::Load(const std::string& path) {
    if (ZoConfig::mBinaryLoad) {
        // The suffix is added to the full name, so the binary table is Language.csv.bin.
        LoadBin(path + ".bin");
    } else {
        LoadCSV(path);
    }
}

// For a repeated key or id the later row wins in the lookup tables, while mLines keeps both in
// order, so saving and reloading gives the same winner.
void ZoGUILanguage::AddLine(const ZoLineInfo& line) {
    mTextByKey[line.mKey] = line.mTexts;
    mTextByID[line.mID] = line.mTexts;
    mLines.push_back(line);
}

bool ZoGUILanguage::LoadCSV(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead, ubxUpgradePrefix)) {
        return false;
    }
    std::string line;
    file.ReadLine(line);  // the header
    uint32_t index = 0;
    while (!file.End()) {
        file.ReadLine(line);
        const std::vector<std::string> fields = ZoStringUtil::Split(line, ',');
        // A row needs a key, a number and at least one text. Shorter rows, blank ones included,
        // are skipped without using up an index.
        if (fields.size() < 3) {
            continue;
        }
        ZoLineInfo info;
        info.mKey = fields[0];
        // The file's number fills the high 16 bits and the row index the low ones: number 3 at
        // index 5 gives 0x30005. Inserting a row therefore changes the ids of the rows after it.
        info.mID = (uint32_t(std::atoi(fields[1].c_str())) << 16) | index;
        for (size_t i = 2; i < fields.size(); ++i) {
            info.mTexts.push_back(ZoStringUtil::UTF8ToUnicode(fields[i]));
        }
        AddLine(info);
        ++index;
    }
    return true;
}

bool ZoGUILanguage::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, ubxUpgradePrefix)) {
        return false;
    }
    return LoadBin(&file);
}

bool ZoGUILanguage::LoadBin(ZoStream* stream) {
    uint32_t count = 0;
    if (!stream || !ZoBinHelper::ImportValue(stream, count)) {
        return false;
    }
    // Lines are made one at a time as their bytes arrive: the count alone makes nothing.
    for (uint32_t i = 0; i < count; ++i) {
        ZoLineInfo info;
        uint32_t texts = 0;
        if (!ZoBinHelper::ImportValue(stream, info.mKey) || !ZoBinHelper::ImportValue(stream, info.mID) ||
            !ZoBinHelper::ImportValue(stream, texts)) {
            ubxLog("ZoGUILanguage: the binary table ends early");
            return false;
        }
        for (uint32_t t = 0; t < texts; ++t) {
            std::wstring text;
            if (!ZoBinHelper::ImportValue(stream, text)) {
                ubxLog("ZoGUILanguage: the binary table ends early");
                return false;
            }
            info.mTexts.push_back(text);
        }
        // Only complete rows are added; those added before a failed read stay usable.
        AddLine(info);
    }
    return true;
}

// Field order and the 32-bit counts must match LoadBin.
void ZoGUILanguage::SaveBin(ZoStream* stream) const {
    ZoBinHelper::ExportValue(stream, uint32_t(mLines.size()));
    for (const ZoLineInfo& line : mLines) {
        ZoBinHelper::ExportValue(stream, line.mKey);
        ZoBinHelper::ExportValue(stream, line.mID);
        ZoBinHelper::ExportValue(stream, uint32_t(line.mTexts.size()));
        for (const std::wstring& text : line.mTexts) {
            ZoBinHelper::ExportValue(stream, text);
        }
    }
}

// The reference may point into the table, which ShutDown destroys, so a text needed longer must be
// copied.
const std::wstring& ZoGUILanguage::GetText(const std::string& key) const {
    auto it = mTextByKey.find(key);
    return it == mTextByKey.end() ? Empty : TextAt(it->second);
}

// The id must be the combined value built in LoadCSV, not the bare number from the file.
const std::wstring& ZoGUILanguage::GetText(uint32_t id) const {
    auto it = mTextByID.find(id);
    return it == mTextByID.end() ? Empty : TextAt(it->second);
}
