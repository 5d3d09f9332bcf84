#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include <png.h>

#include "ZoImageFixtures.h"
#include "ZoImageLoader.h"
#include "ZoImageReader.h"
#include "ZoImageReaderPNG.h"
#include "ZoPixelBuffer.h"

namespace {

class ZoImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ZoImageLoader::Init(); }
    void TearDown() override { ZoImageLoader::ShutDown(); }

    static std::vector<uint8_t> RedPng() {
        ZoTestPng p;
        p.width = 2;
        p.height = 2;
        p.colorType = PNG_COLOR_TYPE_RGB;
        p.rows.assign(2, {255, 0, 0, 255, 0, 0});
        return ZoEncodePng(p);
    }

    ZoTempFolder mFolder;
};

}  // namespace

TEST_F(ZoImageLoaderTest, InitRegistersEveryReaderOnceInOrder) {
    ZoImageLoader* first = ZoImageLoader::sInstance;
    ASSERT_NE(nullptr, first);
    ZoImageLoader::Init();
    EXPECT_EQ(first, ZoImageLoader::sInstance);

    const std::vector<ZoImageReader*>& readers = first->GetReaders();
    const char* order[] = {".xzd", ".pzd", ".png", ".bmp", ".dds", ".pvr", ".jpg", ".gif"};
    ASSERT_EQ(8u, readers.size());
    for (size_t i = 0; i < readers.size(); ++i) {
        EXPECT_TRUE(readers[i]->ReadFileSupport(order[i])) << order[i];
        for (size_t j = 0; j < readers.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(readers[j]->ReadFileSupport(order[i])) << order[i];
            }
        }
    }
    first->AddReader(readers[2]);
    EXPECT_EQ(8u, first->GetReaders().size());
}

TEST_F(ZoImageLoaderTest, ExtensionPicksTheReaderInOneCaseOnly) {
    const std::vector<uint8_t> png = RedPng();
    struct Row {
        const char* name;
        bool read;
    } rows[] = {{"red.png", true}, {"red.PNG", true},  {"red.Png", false}, {"red.pNG", false},
                {"red", false},    {"red.tga", false}, {"red.bmp", false}};
    for (const Row& r : rows) {
        ZoPixelBuffer* buf = ZoImageLoader::sInstance->ReadImageFile(mFolder.Write(r.name, png));
        EXPECT_EQ(r.read, buf != nullptr) << r.name;
        if (buf) {
            EXPECT_EQ(ZoPixelFormat::RGB888, buf->mFormat.mFormat);
            EXPECT_EQ(255, *(*buf)(1, 1, 0, 0));
            buf->DeleteThis();
        }
    }
    EXPECT_EQ(nullptr, ZoImageLoader::sInstance->ReadImageFile(mFolder.Path("missing.png")));
}

TEST_F(ZoImageLoaderTest, ReadsFromSeveralThreadsAtOnce) {
    const std::string path = mFolder.Write("red.png", RedPng());
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                ZoPixelBuffer* buf = ZoImageLoader::sInstance->ReadImageFile(path);
                if (buf && *(*buf)(0, 0, 0, 0) == 255) ++good;
                ZoDeleteThis(buf);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(100, good.load());
}
