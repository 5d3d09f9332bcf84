#include "ZoConfig.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

// The engine settings' loader: it reads with the XML helpers, which stand above the GUI value types
// that read the settings themselves, so it lives here rather than beside the settings.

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
