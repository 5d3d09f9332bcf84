#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AtomicFile.h"
#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "ImageURLView.h"
#include "NoticesTestBase.h"
#include "Picture.h"

namespace {

class ImageURLViewTest : public NoticesTestBase {
protected:
    // A 4 x 2 red PNG.
    static std::string RedPng() {
        Picture red(4, 2);
        for (size_t i = 0; i < red.pixels().size(); i += 4) red.pixels()[i] = red.pixels()[i + 3] = 255;
        std::vector<uint8_t> bytes;
        red.EncodePNG(&bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    static bool Exists(const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }
    static int32_t Width(const ImageURLView& view) { return view.image ? view.image->width() : -1; }
    // Pumps until downloads have come back.
    static void WaitForDownloads() {
        for (int i = 0; i < 200 && (HttpConnection::InFlight() > 0 || i < 2); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            MainQueue::Get()->Pump();
        }
        MainQueue::Get()->Pump();
    }
    static constexpr int32_t kDefaultWidth = 560;  // "defalut.png"
};

TEST_F(ImageURLViewTest, LocalFilesCacheFilesAndTheDefaultPicture) {
    const std::string file = mRoot.Path() + "/ad.png";
    ASSERT_TRUE(WriteFileAtomically(file, RedPng()));
    auto view = std::make_shared<ImageURLView>(ui::Rect{0, 0, 280, 140});
    view->setUrlPath(file);
    EXPECT_EQ(4, Width(*view));
    // The same text does not reload: a picture set meanwhile stays.
    view->image.reset();
    view->setUrlPath(file);
    EXPECT_EQ(-1, Width(*view));

    // A damaged cache file is deleted and the default picture shows.
    const std::string url = "http://pictures.example/a.png";
    const std::string cache = ImageURLView::cachePath(url);
    EXPECT_EQ(cache, ImageURLView::cachePath(url));
    EXPECT_NE(cache, ImageURLView::cachePath(url + "?"));
    EXPECT_EQ("", ImageURLView::cachePath(""));
    ASSERT_TRUE(WriteFileAtomically(cache, "not a picture"));
    view->setUrlPath(url);
    EXPECT_EQ(kDefaultWidth, Width(*view));
    EXPECT_FALSE(Exists(cache));
    // A readable cache file serves without a download.
    const std::string png = RedPng();
    ASSERT_TRUE(ImageURLView::saveCache(std::vector<uint8_t>(png.begin(), png.end()), url));
    view->reload();
    EXPECT_EQ(4, Width(*view));
    EXPECT_FALSE(view->isLoading());
}

TEST_F(ImageURLViewTest, ADownloadIsCachedOnlyWhenItIsAPicture) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    const std::string png = RedPng();
    server.Route("/good.png", {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(png.size()) +
                                "\r\nConnection: close\r\n\r\n" + png}});
    server.Route("/missing.png", {{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope"}});
    auto view = std::make_shared<ImageURLView>(ui::Rect{0, 0, 280, 140});

    view->setUrlPath(server.Url("/good.png"));
    EXPECT_TRUE(view->isLoading());
    EXPECT_EQ(kDefaultWidth, Width(*view));
    WaitForDownloads();
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(4, Width(*view));
    EXPECT_TRUE(Exists(ImageURLView::cachePath(server.Url("/good.png"))));

    view->setUrlPath(server.Url("/missing.png"));
    WaitForDownloads();
    EXPECT_EQ(kDefaultWidth, Width(*view));
    EXPECT_FALSE(Exists(ImageURLView::cachePath(server.Url("/missing.png"))));

    // A failed connection leaves the default picture.
    view->setUrlPath("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/x.png");
    WaitForDownloads();
    EXPECT_EQ(kDefaultWidth, Width(*view));
    EXPECT_FALSE(view->isLoading());
}

}  // namespace
