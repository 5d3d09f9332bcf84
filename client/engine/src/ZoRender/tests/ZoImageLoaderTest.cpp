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

    static std::vector<uint8_t> RedPng(uint8_t red = 255) {
        ZoTestPng p;
        p.width = 2;
        p.height = 2;
        p.colorType = PNG_COLOR_TYPE_RGB;
        p.rows.assign(2, {red, 0, 0, red, 0, 0});
        return ZoEncodePng(p);
    }
    // The red of the first pixel the loader reads from path now; -1 when it reads nothing.
    static int ReadRed(const std::string& path) {
        ZoPixelBuffer* buf = ZoImageLoader::sInstance->ReadImageFile(path);
        const int red = buf ? *(*buf)(0, 0, 0, 0) : -1;
        ZoDeleteThis(buf);
        return red;
    }
    static bool DecodedAhead(const std::string& path) {
        ZoImageLoader::sInstance->WaitForDecodesAhead();
        return ZoImageLoader::sInstance->HoldsDecodedAhead(path);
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

// The file changed after its decode ahead: the first read gets what was decoded, the next one the
// file as it is now; a dropped decode is not read.
TEST_F(ZoImageLoaderTest, AFileDecodedAheadIsReadOnceThenDecodedAgain) {
    ZoImageLoader* loader = ZoImageLoader::sInstance;
    const std::string path = mFolder.Write("red.png", RedPng(200));
    loader->DecodeAhead({path});
    ASSERT_TRUE(DecodedAhead(path));
    mFolder.Write("red.png", RedPng(100));
    EXPECT_EQ(200, ReadRed(path));
    EXPECT_EQ(100, ReadRed(path));

    loader->DecodeAhead({path, mFolder.Path("missing.png")});
    ASSERT_TRUE(DecodedAhead(path));
    loader->DropDecodedAhead();
    EXPECT_EQ(0u, loader->DecodesAheadUnread());
    mFolder.Write("red.png", RedPng(50));
    EXPECT_EQ(50, ReadRed(path));
    EXPECT_EQ(-1, ReadRed(mFolder.Path("missing.png")));
}

// Reads on several threads, in the opposite order to the decodes ahead, each get their own file's
// pixels once, whether the decode was done, under way or not begun; a file that does not open
// reads as none. Dropping then and shutting down with decodes left neither waits for ever nor leaks
// into later reads.
TEST_F(ZoImageLoaderTest, ReadsOnSeveralThreadsTakeTheirOwnDecodesAhead) {
    ZoImageLoader* loader = ZoImageLoader::sInstance;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back(mFolder.Write("red" + std::to_string(i) + ".png", RedPng(uint8_t(10 + i))));
    paths.push_back(mFolder.Path("missing.png"));
    loader->DecodeAhead(paths);
    std::vector<int> reds(paths.size(), -2);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (size_t i = paths.size() - 1 - t; i < paths.size(); i -= 3) reds[i] = ReadRed(paths[i]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i + 1 < paths.size(); ++i) EXPECT_EQ(int(10 + i), reds[i]) << paths[i];
    EXPECT_EQ(-1, reds.back());

    loader->DecodeAhead(paths);
    loader->DecodeAhead(paths);
    loader->DropDecodedAhead();
    EXPECT_EQ(10, ReadRed(paths[0]));
    loader->DecodeAhead(paths);
}
