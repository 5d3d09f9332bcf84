/*
 * Holds the values the settings have until a configuration is loaded, and swaps single system
 * fonts at run time.
 */
#include "ZoConfig.h"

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

void ZoConfig::ReplaceSysFont(unsigned long index, const std::string& name) {
    // With two fonts listed, index 2 is already refused; the list never grows here.
    if (index >= mSysFontVec.size()) {
        ubxLog("ZoConfig: no system font %lu to replace (the list holds %zu)", index, mSysFontVec.size());
        return;
    }
    mSysFontVec[index] = name;
    // Called after the name is stored, so that a reload sees the new one.
    if (mDelSysFontHook) {
        mDelSysFontHook();
    }
}
