#pragma once

// The sprite file managers over a temporary folder, for tests of frames, actors and scenes: image,
// frame and actor files are written as XML text into the folder and listed in the managers'
// tables with the Guids given.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSAssetFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSSceneFileMgr.h"
#include "Zo2DSSpriteFiles.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoStream.h"

namespace zo_sprite_test {

// Starts the managers and the texture cache; stops them and restores the settings it touches.
class SpriteWorld {
public:
    SpriteWorld() {
        mBinary = ZoConfig::mBinaryLoad;
        mLang = ZoConfig::mGlobalLang;
        mActionTime = ZoConfig::mActionTime;
        ZoConfig::mBinaryLoad = false;
        Zo2DSTextureCache::Init();
        Zo2DSImageFileMgr::Init();
        Zo2DSFrameFileMgr::Init();
        Zo2DSActorFileMgr::Init();
        Zo2DSSceneFileMgr::Init();
    }
    ~SpriteWorld() {
        Zo2DSSceneFileMgr::ShutDown();
        Zo2DSActorFileMgr::ShutDown();
        Zo2DSFrameFileMgr::ShutDown();
        Zo2DSImageFileMgr::ShutDown();
        Zo2DSTextureCache::ShutDown();
        ZoConfig::mBinaryLoad = mBinary;
        ZoConfig::mGlobalLang = mLang;
        ZoConfig::mActionTime = mActionTime;
    }
    SpriteWorld(const SpriteWorld&) = delete;
    SpriteWorld& operator=(const SpriteWorld&) = delete;

    const std::string& Dir() const { return mFolder.Path(); }

    // Writes text as the file name in the folder and lists it in mgr's table under guid; returns
    // its table index.
    uint32_t AddFile(Zo2DSAssetFileMgr* mgr, uint32_t guid, const std::string& name, const std::string& text) {
        if (!text.empty()) {
            EXPECT_TRUE(WriteText(Dir() + name, text));
        }
        return List(mgr, guid, name);
    }

    // Lists the file name of the folder in mgr's table under guid; its table index.
    uint32_t List(Zo2DSAssetFileMgr* mgr, uint32_t guid, const std::string& name) {
        TiXmlElement section("Section");
        TiXmlElement entry("Meta");
        entry.SetAttribute("Guid", std::to_string(guid));
        entry.SetAttribute("Path", Dir());
        entry.SetAttribute("File", name);
        section.InsertEndChild(entry);
        mgr->LoadMeta(&section);
        return mgr->GetFileCount() - 1;
    }

    // An image file "<name>" cut from texture "<name>-tex" (never loaded here) with images given as
    // "<Image .../>" text.
    uint32_t AddImageFile(uint32_t guid, const std::string& name, const std::string& images) {
        const std::string text = "<SCTexList SCTexIndex=\"0\" SCTexAuto=\"False\"><SCTex Path=\"" + Dir() +
                                 "\" File=\"" + name + "-tex\"/></SCTexList><ImageList>" + images + "</ImageList>";
        return AddFile(Zo2DSImageFileMgr::sInstance, guid, name, text);
    }

private:
    TempFolder mFolder;
    bool mBinary;
    uint16_t mLang;
    uint16_t mActionTime;
};

// "<Image ID=.. SrcW=.. SrcH=../>"
// The whole content of two files of one kind is the same when both save to the same XML text.
inline void ExpectSameContent(Zo2DSAssetFile& a, Zo2DSAssetFile& b, const std::string& dir) {
    ASSERT_TRUE(a.SaveXml(dir + "content-a.xml"));
    ASSERT_TRUE(b.SaveXml(dir + "content-b.xml"));
    EXPECT_EQ(ReadText(dir + "content-a.xml"), ReadText(dir + "content-b.xml"));
}

inline std::string ImageXml(uint32_t id, int w, int h) {
    return "<Image ID=\"" + std::to_string(id) + "\" Name=\"i" + std::to_string(id) +
           "\" SrcX=\"0\" SrcY=\"0\" SrcW=\"" + std::to_string(w) + "\" SrcH=\"" + std::to_string(h) + "\"/>";
}

// A byte stream in memory: writes append, reads take from the front.
class MemStream : public ZoStream {
public:
    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        const unsigned long n = std::min<unsigned long>(count, bytes.size() - pos);
        if (n) {
            std::memcpy(buffer, bytes.data() + pos, n);
        }
        pos += n;
        return n;
    }
    unsigned long Write(void* data, unsigned long count) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + count);
        return count;
    }
    unsigned long Skip(unsigned long count) override {
        const unsigned long n = std::min<unsigned long>(count, bytes.size() - pos);
        pos += n;
        return n;
    }
    std::vector<uint8_t> bytes;
    size_t pos = 0;
};

}  // namespace zo_sprite_test
