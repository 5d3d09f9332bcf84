/*
 * Checks that CurlLibrary opens libcurl once, on demand, and that OpenCurlLibrary tells why it
 * cannot. The first test needs a process where libcurl is not loaded yet; CurlLibrary keeps it
 * open, so CurlLoaded stays true afterwards.
 */
#include <string>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "CurlLibrary.h"

namespace {

// Whether libcurl is in the process, without loading it.
bool CurlLoaded() {
    // RTLD_NOLOAD gives a handle only when the library is already loaded; that handle counts as a
    // reference, so it is closed again.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

}  // namespace

TEST(CurlLibraryTest, TheLibraryIsOpenedAtTheFirstCallOnceForEveryThread) {
    ASSERT_FALSE(CurlLoaded()) << "nothing links libcurl: it is opened at the first transfer";
    const CurlApi* fromWorker = nullptr;
    // Either thread may come first; call_once makes the other wait. fromWorker is read only after
    // the join.
    std::thread worker([&fromWorker] { fromWorker = CurlLibrary(); });
    const CurlApi* fromHere = CurlLibrary();
    worker.join();
    ASSERT_NE(nullptr, fromHere);
    EXPECT_EQ(fromHere, fromWorker);
    EXPECT_TRUE(CurlLoaded());
    // Set up for every protocol: a handle can be made and a URL taken apart.
    CURL* handle = fromHere->easy_init();
    ASSERT_NE(nullptr, handle);
    fromHere->easy_cleanup(handle);
    CURLU* url = fromHere->url();
    ASSERT_NE(nullptr, url);
    char* host = nullptr;
    ASSERT_EQ(CURLUE_OK, fromHere->url_set(url, CURLUPART_URL, "https://example.invalid:8443/a?b", 0));
    ASSERT_EQ(CURLUE_OK, fromHere->url_get(url, CURLUPART_HOST, &host, 0));
    EXPECT_STREQ("example.invalid", host);
    fromHere->free(host);
    fromHere->url_cleanup(url);
}

TEST(CurlLibraryTest, ALibraryThatCannotBeHadGivesItsReason) {
    struct Case {
        const char* file;
        std::string reasonStart;
    };
    const Case cases[] = {
        {"libcurl-not-installed.so.4", "cannot open libcurl-not-installed.so.4: "},
        // In the process already, and no libcurl.
        {"libz.so.1", "libz.so.1 has no curl_easy_init"},
    };
    for (const Case& c : cases) {
        CurlApi api{};
        std::string error;
        EXPECT_FALSE(OpenCurlLibrary(c.file, &api, &error)) << c.file;
        // Position 0 means the message begins with the expected text; what dlerror adds after the
        // colon is left open.
        EXPECT_EQ(0u, error.find(c.reasonStart)) << error;
        // OpenCurlLibrary fills a local table and copies it out only on success.
        EXPECT_EQ(nullptr, api.easy_init) << "nothing half taken";
    }
}
