#include "ZoConfig.h"

#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

std::string ZoConfig::m2DSResourceMeta;
std::string ZoConfig::mGUITemplatePath;
std::string ZoConfig::mGUILanguagePath;
ZoVector2 ZoConfig::mGUIDesktop(0.0f, 0.0f);
ZoVector2 ZoConfig::mOriDesktop(960.0f, 640.0f);
uint32_t ZoConfig::mGUIAdapter = 0;
uint16_t ZoConfig::mActionTime = 60;
bool ZoConfig::mBinaryLoad = false;
uint16_t ZoConfig::mGlobalLang = 0;
uint16_t ZoConfig::mGlobalCoef = 0;
std::vector<std::string> ZoConfig::mSysFontVec;
std::vector<std::string> ZoConfig::mArtFontVec;
bool ZoConfig::mTexLoadFobbiden = false;
int32_t ZoConfig::mVezazuBuildVersion = 0;
void (*ZoConfig::mDelSysFontHook)() = nullptr;

// Appends the "Name" of each child element of the top-level element key, in document order.
static void ReadFontList(TiXmlDocument& document, const char* key, std::vector<std::string>& list) {
    TiXmlElement* root = ZoXmlHelper::ImportValue(&document, key);
    if (!root) {
        return;
    }
    for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        std::string name;
        ZoXmlHelper::ImportAttri(child, "Name", name);
        list.push_back(name);
    }
}

bool ZoConfig::LoadConfig(const std::string& path) {
    mSysFontVec.clear();
    mArtFontVec.clear();

    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("ZoConfig: cannot load \"%s\" (%s); keeping the current settings", path.c_str(),
               document.Error() ? document.ErrorDesc() : "cannot open");
        return false;
    }

    // The settings stand side by side at the top level; each is optional.
    ZoXmlHelper::ImportValue(&document, "AssetMapPath", m2DSResourceMeta);
    ZoXmlHelper::ImportValue(&document, "ResourceMeta", m2DSResourceMeta);
    ZoXmlHelper::ImportValue(&document, "TemplatePath", mGUITemplatePath);
    ZoXmlHelper::ImportValue(&document, "LanguagePath", mGUILanguagePath);
    ZoXmlHelper::ImportValue(&document, "Desktop", mGUIDesktop);
    ZoXmlHelper::ImportValue(&document, "OriDesktop", mOriDesktop);
    ZoXmlHelper::ImportValue(&document, "Adapter", mGUIAdapter);
    ZoXmlHelper::ImportValue(&document, "ActionTime", mActionTime);
    ZoXmlHelper::ImportValue(&document, "BinaryLoad", mBinaryLoad);
    ZoXmlHelper::ImportValue(&document, "GlobalLang", mGlobalLang);
    ZoXmlHelper::ImportValue(&document, "GlobalCoef", mGlobalCoef);
    ReadFontList(document, "SysFontList", mSysFontVec);
    ReadFontList(document, "ArtFontList", mArtFontVec);
    return true;
}

void ZoConfig::ReplaceSysFont(unsigned long index, const std::string& name) {
    if (index >= mSysFontVec.size()) {
        ubxLog("ZoConfig: no system font %lu to replace (the list holds %zu)", index, mSysFontVec.size());
        return;
    }
    mSysFontVec[index] = name;
    if (mDelSysFontHook) {
        mDelSysFontHook();
    }
}
