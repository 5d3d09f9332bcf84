#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "GameNetHandlerSession.h"
#include "GameWebViewHook.h"
#include "HubTestSupport.h"
#include "JqPlatform.h"
#include "KestrelWebHandler.h"
#include "KoApiObject.h"
#include "ShareAppsStandIn.h"
#include "TempDataRoot.h"
#include "WebRequestProcessor.h"
#include "WebView.h"

namespace {

// Writes the standard alphabet with padding, which is what the share parameters carry. Its output
// has no underscore, so an encoded text cannot split into more parameters.
std::string Base64(const std::string& text) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over their
        // neighbours.
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8 | (unsigned char)text[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    // One byte left gives two letters and two pads: "T" is 0x54, whose upper six bits are 21 (V)
    // and whose rest is 0 (A), so "VA==".
    if (i + 1 == text.size()) {
        const unsigned v = (unsigned char)text[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == text.size()) {
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

class WebRequestProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        mView.setHidden(false);
        GameWebViewHook::SetView(&mView);
        // Written with capitals while the test addresses are in lower case, so the host comparison
        // has to ignore case.
        VeyGame::KestrelWebHandler::GetIns()->SetTrustedHost("Games.Example");
        HubTest::LogIn("webber01");
        VeyGame::GameNetHandler::GetInstance()->GetPlayer()->SetActivityWebSite("https://act.example:8443/home");
        Login(2);
        JqPlatform::GetInstance()->Reset();
    }
    void TearDown() override {
        // The hook holds a plain pointer to mView, which dies with the fixture, so it is cleared
        // first. The trusted host and the singletons would likewise carry over into later tests.
        GameWebViewHook::SetView(nullptr);
        VeyGame::KestrelWebHandler::GetIns()->SetTrustedHost(VeyGame::KestrelWebHandler::kDefaultTrustedHost);
        VeyGame::GameNetHandler::Release();
        VeyGame::CvPlatformUtil::Release();
        JqPlatform::GetInstance()->Reset();
    }
    static void Login(std::int32_t platform) { VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = platform; }
    // Builds a share of six parameters: Share, the flag, 0, and the encoded title, description and
    // link. The query parts before and after it check that the command is cut out at the right
    // places.
    static std::string Share(const std::string& host, const std::string& flag, const std::string& title,
                             const std::string& desc, const std::string& link) {
        return "https://" + host + "/page?x=1&VeyGame=Share_" + flag + "_0_" + Base64(title) + "_" + Base64(desc) +
               "_" + Base64(link) + "&more=2";
    }

    TempDataRoot mRoot;
    WebView mView{WebViewFrame()};
    WebRequestProcessor mProcessor;
};

TEST_F(WebRequestProcessorTest, TheUrlTable) {
    struct Row {
        const char* url;
        bool closes;
        std::size_t parameters;
    };
    // A page of a foreign host still has its parameters parsed, so the count is 1, but the view
    // stays open; a trusted address inside its query does not help. Empty pieces between
    // underscores are dropped, so __Close__ counts as one parameter.
    const Row rows[] = {
        {"https://games.example/a?VeyGame=Close&x=1", true, 1},
        {"https://act.example/a?VeyGame=Close", true, 1},
        {"https://games.example/a?VeyGame=Jump_stage_5", false, 3},
        {"https://games.example/a?page=Close", false, 0},
        {"https://evil.example/a?VeyGame=Close", false, 1},
        {"https://evil.example/a?next=https://games.example/&VeyGame=Close", false, 1},
        {"https://games.example/a?VeyGame=__Close__&x", true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // Shown again for each row, or a view hidden by an earlier row would pass for a close.
        mView.setHidden(false);
        mProcessor.AnalysisURL(row.url);
        EXPECT_EQ(row.closes, mView.isHidden());
        EXPECT_EQ(row.parameters, mProcessor.GetParameters().size());
    }
    // The last row left one parameter behind, so an empty list shows that a null address clears
    // it.
    mProcessor.AnalysisURL(nullptr);
    EXPECT_TRUE(mProcessor.GetParameters().empty());
}

TEST_F(WebRequestProcessorTest, SharesGoToTheLoggedInAppWithTheirScene) {
    ShareAppsStandIn apps;
    mProcessor.AnalysisURL(Share("games.example", "1", "Title", "Words", "https://x.example/").c_str());
    ASSERT_EQ(1u, apps.im().sentCount());
    auto link = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
    ASSERT_TRUE(link);
    EXPECT_EQ(uint64_t(KoScene_Chat), link->cflag);
    EXPECT_EQ("Title", link->title);
    EXPECT_EQ("Words", link->description);
    EXPECT_EQ("https://x.example/", link->url);
    EXPECT_TRUE(link->previewImageData.empty());  // no share icon in this data root
    EXPECT_EQ(1, VeyGame::CvPlatformUtil::GetIns()->mSharePurpose);

    // Platform 1 sends through the chat app, where flag 0 must come out as scene 1.
    Login(1);
    mProcessor.AnalysisURL(Share("games.example", "0", "T", "D", "u").c_str());
    ShareAppsStandIn::settle();
    const PlistValue& chat = apps.chat().lastMessage;
    EXPECT_EQ("1", chat["scene"].string());
    EXPECT_EQ("T", chat["title"].string());
    EXPECT_EQ("MSG_INVITE", chat["mediaTagName"].string());
    EXPECT_EQ("WebShare", chat["messageExt"].string());

    // A guest, an untrusted page and a share of four parameters send nothing.
    apps.chat().lastMessage = PlistValue();
    Login(5);
    mProcessor.AnalysisURL(Share("games.example", "1", "T", "D", "u").c_str());
    Login(2);
    mProcessor.AnalysisURL(Share("evil.example", "1", "T", "D", "u").c_str());
    mProcessor.AnalysisURL("https://games.example/?VeyGame=Share_1_0_VA==");
    ShareAppsStandIn::settle();
    // Still the one message of the first share; the three calls above added none.
    EXPECT_EQ(1u, apps.im().sentCount());
    EXPECT_TRUE(apps.chat().lastMessage.isNone());
}

TEST_F(WebRequestProcessorTest, ATitleOf512BytesIsSharedWholeAndALongerOneRefused) {
    ShareAppsStandIn apps;
    Login(1);  // the chat app takes titles of 512 bytes
    const std::string title(512, 'T');
    mProcessor.AnalysisURL(Share("games.example", "1", title, "D", "u").c_str());
    ShareAppsStandIn::settle();
    EXPECT_EQ(title, apps.chat().lastMessage["title"].string());
    // Emptied after the accepted share, so that a refused one can be told from a message left
    // over.
    apps.chat().lastMessage = PlistValue();
    // One byte more than the accepted title, then a link of 1025 bytes; neither may reach the app.
    mProcessor.AnalysisURL(Share("games.example", "1", title + "T", "D", "u").c_str());
    mProcessor.AnalysisURL(Share("games.example", "1", "T", "D", std::string(1025, 'u')).c_str());
    ShareAppsStandIn::settle();
    EXPECT_TRUE(apps.chat().lastMessage.isNone());
}

TEST(WebRequestBase64, Cases) {
    struct Row {
        const char* in;
        int result;
        std::string out;
    };
    // "T===" decodes its single letter alone: T is 19, and 19 << 2 = 76 is L. A line break inside
    // is skipped, while anything after the padding, or a length that does not fill a group of
    // four, is an error.
    const Row rows[] = {
        {"TWFu", 0, "Man"},
        {"TWE=", 0, "Ma"},
        {"TQ==", 0, "M"},
        {"TQ\n==", 0, "M"},
        {"T===", 0, std::string(1, 'L')},
        {"TWF", -1, ""},
        {"TQ==TQ==", -1, ""},
        {"TQ=a", -1, ""},
        {"T====", -1, ""},
        {"", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        unsigned char out[16] = {};
        // Goes in as the room available and comes back as the bytes written, so it has to be set
        // anew for each row.
        unsigned long size = sizeof(out);
        const int result = WebRequestProcessor::base64_decode(reinterpret_cast<const unsigned char*>(row.in),
                                                              std::strlen(row.in), out, &size);
        EXPECT_EQ(row.result, result);
        if (result == 0) {
            EXPECT_EQ(row.out, std::string(reinterpret_cast<char*>(out), size));
        }
    }
    // Too little room: the size needed is reported.
    unsigned char small[2];
    // "TWFu" needs 3 bytes and just 2 are offered: the call fails, and size then says 3, so a
    // caller can retry with enough room.
    unsigned long size = sizeof(small);
    EXPECT_EQ(-1, WebRequestProcessor::base64_decode(reinterpret_cast<const unsigned char*>("TWFu"), 4, small, &size));
    EXPECT_EQ(3u, size);
}

}  // namespace
