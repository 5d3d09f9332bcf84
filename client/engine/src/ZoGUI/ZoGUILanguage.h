#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ZoObjectRef.h"

class ZoStream;

// The interface texts of every language, by text key and by numeric id, loaded from
// "Language.csv" (or its ".bin" twin) in the configured language folder.
class ZoGUILanguage : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoGUILanguage* sInstance;
    // Returned for unknown keys and missing languages.
    static const std::wstring Empty;

    struct ZoLineInfo {
        std::string mKey;
        // The line's number shifted left by 16, or-ed with its index among the accepted lines.
        uint32_t mID = 0;
        std::vector<std::wstring> mTexts;
    };

    // Creates the table and loads ZoConfig::mGUILanguagePath + "Language.csv".
    static void Init();
    static int ShutDown();

    ZoGUILanguage();
    ~ZoGUILanguage() override;

    const ZoRTTI* GetRTTI() const override;

    // The ".bin" twin when binary loading is on, else the CSV file.
    void Load(const std::string& path);
    // Both append to the table; a file that cannot be opened adds nothing. False then, or (binary)
    // at the first short read, keeping the lines read before it.
    bool LoadCSV(const std::string& path);
    bool LoadBin(const std::string& path);
    bool LoadBin(ZoStream* stream);
    // The binary twin of the whole table.
    void SaveBin(ZoStream* stream) const;

    // The text of the current language (ZoConfig::mGlobalLang); Empty for an unknown key or a line
    // without a text in that language.
    const std::wstring& GetText(const std::string& key) const;
    const std::wstring& GetText(uint32_t id) const;

    std::vector<ZoLineInfo> mLines;
    std::map<std::string, std::vector<std::wstring>> mTextByKey;
    std::map<uint32_t, std::vector<std::wstring>> mTextByID;

private:
    void AddLine(const ZoLineInfo& line);
};
