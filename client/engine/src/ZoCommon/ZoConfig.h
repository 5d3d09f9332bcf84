#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoVector2.h"

// The engine's settings, as statics. Most come from "ZoEngine.zoConfig" at start-up; the
// texture-loading ban and the build number are set by the start-up itself.
class ZoConfig {
public:
    // Path of the sprite resource meta file ("AssetMapPath", then "ResourceMeta").
    static std::string m2DSResourceMeta;
    // Folder of the GUI control templates ("TemplatePath").
    static std::string mGUITemplatePath;
    // Folder of the GUI language table "Language.csv" ("LanguagePath").
    static std::string mGUILanguagePath;
    // GUI desktop size in pixels ("Desktop"); the start-up sets the screen size after loading.
    static ZoVector2 mGUIDesktop;
    // Design size layouts are made for ("OriDesktop").
    static ZoVector2 mOriDesktop;
    // Non-zero keeps the design aspect ratio when GUI units become pixels ("Adapter").
    static uint32_t mGUIAdapter;
    // Default frame time of sprite actors, milliseconds ("ActionTime").
    static uint16_t mActionTime;
    // Load the ".bin" twins of layouts, templates and sprite files ("BinaryLoad").
    static bool mBinaryLoad;
    // Language index ("GlobalLang").
    static uint16_t mGlobalLang;
    // Global scale coefficient: 0 normal, non-zero loads source textures at half size ("GlobalCoef").
    static uint16_t mGlobalCoef;
    // System font file names, in order ("SysFontList").
    static std::vector<std::string> mSysFontVec;
    // Art font names, in order ("ArtFontList").
    static std::vector<std::string> mArtFontVec;
    // While set, loaders hold textures back so that they load when first drawn.
    static bool mTexLoadFobbiden;
    // Build number handed over by the application shell.
    static int32_t mVezazuBuildVersion;

    // Set by the font engine while it runs: makes it drop its loaded system fonts so that a
    // replaced font file is used from then on. Null while there is no font engine.
    static void (*mDelSysFontHook)();

    // Empties both font lists, then reads every key present in the XML document at path
    // (opened through the update overlay); absent keys leave their members unchanged.
    // Returns false, reading nothing, when the document cannot be loaded. Defined in ZoUtil with
    // the XML helpers (ZoConfigLoad.cpp): link ZoUtil to call it.
    static bool LoadConfig(const std::string& path);

    // Replaces one system font name and lets the font engine reload its system fonts.
    // An index past the end of the list changes nothing (it is logged).
    static void ReplaceSysFont(unsigned long index, const std::string& name);
};
