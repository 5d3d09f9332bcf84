// The real program, headless, against the fake game server over loopback: a fresh data root holding
// only the platform SDK's stored record, and scripted touches on the start panel's place only.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include "AtomicFile.h"
#include "CSPKG.h"
#include "FakeGameServer.h"
#include "FakeUpdateServer.h"
#include "PeerProcess.h"
#include "PlistJson.h"

namespace {

// View points of the default screen (design pixels at scale 2): the start panel's middle, and the
// single button of a message box (the payment SDK, without a payment server, reports its failure
// in one), under which the log-in page has nothing to touch.
constexpr int kPressX = 160;
constexpr int kPressY = 190;
constexpr int kBoxButtonX = 160;
constexpr int kBoxButtonY = 311;
constexpr int kFrames = 2600;
// The guest button among the platform buttons, shown when no platform log-in is stored.
constexpr int kGuestX = 160;
constexpr int kGuestY = 420;

struct ProgramRun {
    int exitCode = -1;
    std::string log;  // standard output and error
};

class LoginEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-login-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mRoot = folder;
        const std::string seed = std::string(VEYGAME_SEEDLOGIN) + " '" + mRoot + "/data' PLAYER0001";
        ASSERT_EQ(0, std::system(seed.c_str()));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    // The program for kFrames frames against port, tapping the start panel's place and then the box
    // button's place every twenty frames (and, with guest, the guest button's place between them),
    // with the settings in env and the data root folder under the test's root.
    ProgramRun RunProgram(int port, const std::string& env = "", const std::string& data = "data", bool guest = false,
                          const std::string& png = "") {
        std::ostringstream command;
        command << "ALSOFT_DRIVERS=null VEYGAME_CRASH_CAPTURE=off SDL_VIDEODRIVER=offscreen " << env << " "
                << VEYGAME_PROGRAM << " --resources '" << VEYGAME_RESOURCES_DIR << "' --data '" << mRoot << "/" << data
                << "'"
                << " --headless --no-fill --unpaced --frames " << kFrames << " --server 127.0.0.1:" << port;
        if (!png.empty()) command << " --png '" << mRoot << "/" << png << "'";
        for (int frame = 100; frame < kFrames - 30; frame += 20) {
            command << " --touch " << frame << ":began:1:" << kPressX << ":" << kPressY << " --touch " << frame + 1
                    << ":ended:1:" << kPressX << ":" << kPressY;
            if (guest) {
                command << " --touch " << frame + 5 << ":began:3:" << kGuestX << ":" << kGuestY << " --touch "
                        << frame + 6 << ":ended:3:" << kGuestX << ":" << kGuestY;
            }
            command << " --touch " << frame + 10 << ":began:2:" << kBoxButtonX << ":" << kBoxButtonY << " --touch "
                    << frame + 11 << ":ended:2:" << kBoxButtonX << ":" << kBoxButtonY;
        }
        command << " > '" << mRoot << "/log' 2>&1";
        ProgramRun run;
        const int status = std::system(command.str().c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(mRoot + "/log");
        run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }
    static std::vector<std::uint32_t> Commands(const FakeGameServer& server) {
        std::vector<std::uint32_t> commands;
        for (const auto& received : server.ReceivedPackages()) commands.push_back(received.head.command);
        return commands;
    }
    // Whether want appears in got in this order (other commands may come between).
    static bool InOrder(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want) {
        auto at = got.begin();
        for (std::uint32_t command : want) {
            at = std::find(at, got.end(), command);
            if (at == got.end()) return false;
            ++at;
        }
        return true;
    }

    // The RGBA pixels of a PNG file under the test's root, with its width; empty when unreadable.
    std::vector<unsigned char> ReadPng(const std::string& name, png_uint_32& width) const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::vector<unsigned char> pixels;
        if (png_image_begin_read_from_file(&image, (mRoot + "/" + name).c_str()) == 0) return pixels;
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) pixels.clear();
        width = image.width;
        return pixels;
    }
    // The package of the last received command, unpacked.
    static std::unique_ptr<PkgCS::CSPKG> LastOf(const FakeGameServer& server, std::uint32_t command) {
        const auto received = server.ReceivedPackages();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->head.command != command) continue;
            auto package = std::make_unique<PkgCS::CSPKG>();
            package->construct();
            unsigned long used = 0;
            if (package->unpack(reinterpret_cast<const char*>(it->bytes.data()), it->bytes.size(), &used, 0) != 0) {
                return nullptr;
            }
            return package;
        }
        return nullptr;
    }

    std::string mRoot;
};

TEST_F(LoginEndToEnd, TheStoredRecordLogsInThroughTheWholeSequenceToTheLobby) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    FakeGameServer::LoginSequence sequence;
    sequence.rankOpenIds = {"FRIEND0001"};
    sequence.notices = {"Welcome"};
    server.UseLoginSequence(sequence);
    // The update server of the setting, which has no update, is asked once from the bundle's version.
    FakeUpdateServer update;
    ASSERT_TRUE(update.Started());
    update.SetResponder([](const FakeUpdateServer::Query& query) {
        return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(query.bytes), FakeUpdateServer::Reply());
    });
    const ProgramRun run = RunProgram(server.Port(), "VEYGAME_UPDATE_SERVER=127.0.0.1:" + std::to_string(update.Port()),
                                      "data", false, "lobby.png");
    EXPECT_EQ(0, run.exitCode) << run.log;
    std::string bytes;
    Json::Value info;
    ASSERT_TRUE(ReadWholeFile(std::string(VEYGAME_RESOURCES_DIR) + "/Info.plist", &bytes));
    ASSERT_TRUE(ParsePlist(bytes, &info));
    // "a.b.c.d" as the query carries it: a, b, c and d in 16 bits each, a the highest.
    std::uint64_t version = 0;
    int parts = 0;
    std::istringstream text(info["CFBundleVersion"].asString());
    for (std::string part; std::getline(text, part, '.'); ++parts) version = version << 16 | std::stoull(part);
    EXPECT_EQ(4, parts) << "the update query's version texts have four parts";
    const std::vector<FakeUpdateServer::Query> queries = update.Queries();
    ASSERT_EQ(1u, queries.size()) << run.log;
    EXPECT_EQ(version, FakeUpdateServer::QueryVersion(queries[0].bytes));
    EXPECT_EQ(std::string::npos, run.log.find("update: query")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("cannot be framed")) << run.log;
    const std::vector<std::uint32_t> commands = Commands(server);
    // The account log-in, the session's first requests, the notices, then after the five parts the
    // diamond check and the share status (both kCmdGetAttrByKeywordReq); then the lobby's start-up requests:
    // the notices of kind 0, the mail counts and the battle tips.
    EXPECT_EQ(100u, commands.at(0));
    EXPECT_TRUE(InOrder(commands, {100, 1, 251, 173, 300, 703, 703, 481, 210, 610}))
        << ::testing::PrintToString(commands);
    const auto notices = LastOf(server, 481);
    ASSERT_NE(nullptr, notices);
    EXPECT_EQ(0u, notices->body.CSNoticeReq.noticeKind);
    EXPECT_NE(std::string::npos, run.log.find("LoginUIComp: entering the lobby")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("LoginUIComp: the log-in was refused"));
    // Without a payment server the payment SDK's start-up key update fails on the network, which the
    // game reports as the payment service out of reach, not as a failed purchase.
    EXPECT_NE(std::string::npos, run.log.find("pay: the payment key could not be had (1)")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("pay: purchase of  failed")) << run.log;

    // The last frame shows the lobby's background: a sky over hills, neither black nor one colour.
    png_uint_32 width = 0;
    const std::vector<unsigned char> pixels = ReadPng("lobby.png", width);
    ASSERT_FALSE(pixels.empty());
    const std::size_t rows = pixels.size() / (4 * width);
    auto at = [&](std::size_t x, std::size_t y) { return &pixels[4 * (y * width + x)]; };
    const unsigned char* top = at(width / 2, rows / 10);
    const unsigned char* bottom = at(width / 2, rows - rows / 10);
    EXPECT_GT(int(top[0]) + top[1] + top[2], 60) << "not black";
    EXPECT_NE(std::vector<unsigned char>(top, top + 3), std::vector<unsigned char>(bottom, bottom + 3));
}

// With the payment server's address and base key set, the payment SDK gets its key from the local
// payment-server peer and uploads the device record at log-in, and no purchase failure is reported.
TEST_F(LoginEndToEnd, APaymentServerSettingGivesTheStartUpKeyUpdateItsAnswer) {
    PeerProcess payment({VEYGAME_FAKEPAYMENT, "--base-key", "LOCAL-BASEKEY-16"});
    ASSERT_TRUE(payment.Started());
    Json::Value script;
    script["key"] = "mobile_get_key";
    Json::Value& keys = script["replies"][0]["keyInfo"];
    keys["key"] = "LOCALSECRET-16CH";
    keys["cryptkey"] = "LOCALPAYKEY-16CH";
    keys["cryptkeytime"] = "17000000000000";
    ASSERT_TRUE(payment.PostJson("/_peer/script", script));
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence());
    const ProgramRun run =
        RunProgram(server.Port(), "VEYGAME_PAY_SERVER=" + payment.Url() + " VEYGAME_PAY_BASE_KEY=LOCAL-BASEKEY-16");
    EXPECT_EQ(0, run.exitCode) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("LoginUIComp: entering the lobby")) << run.log;
    std::vector<std::string> keysAsked;
    for (const Json::Value& request : payment.GetJson("/_peer/requests"))
        keysAsked.push_back(request["key"].asString());
    // The key first (under the base key), then the device record under the key it handed out.
    const auto change = std::find(keysAsked.begin(), keysAsked.end(), "mobile_get_key");
    ASSERT_NE(keysAsked.end(), change) << ::testing::PrintToString(keysAsked);
    EXPECT_NE(keysAsked.end(), std::find(change, keysAsked.end(), "report_record"))
        << ::testing::PrintToString(keysAsked);
    EXPECT_EQ(std::string::npos, run.log.find("pay: purchase of")) << run.log;
}

TEST_F(LoginEndToEnd, ARedirectLeadsToTheSecondServer) {
    FakeGameServer second;
    ASSERT_TRUE(second.Started());
    second.UseLoginSequence(FakeGameServer::LoginSequence());
    FakeGameServer first;
    ASSERT_TRUE(first.Started());
    FakeGameServer::Login redirect;
    redirect.result = -14;
    redirect.redirectAddr = "127.0.0.1:" + std::to_string(second.Port());
    first.SetDefaultLogin(redirect);
    const ProgramRun run = RunProgram(first.Port());
    EXPECT_EQ(0, run.exitCode) << run.log;
    EXPECT_EQ(std::vector<std::uint32_t>{100}, Commands(first));
    EXPECT_TRUE(InOrder(Commands(second), {100, 1, 251, 173, 300, 703, 703}));
    EXPECT_NE(std::string::npos, run.log.find("LoginUIComp: entering the lobby")) << run.log;
}

TEST_F(LoginEndToEnd, ARefusalShowsTheServersText) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    FakeGameServer::Login refusal;
    refusal.result = -13;
    refusal.errMsg = "Closed for the night";
    server.SetDefaultLogin(refusal);
    const ProgramRun run = RunProgram(server.Port());
    EXPECT_EQ(0, run.exitCode) << run.log;
    EXPECT_EQ(std::vector<std::uint32_t>{100}, Commands(server));
    EXPECT_NE(std::string::npos, run.log.find("refused (-13): Closed for the night")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("entering the lobby"));
}

// A fresh data root without a stored log-in: the guest button, through the platform server peer
// with the app key of the shipped configuration, then the account log-in as a guest and the lobby.
TEST_F(LoginEndToEnd, TheGuestButtonLogsInThroughThePlatformServer) {
    // The shipped configuration's IM app, whose id and key the guest app shares.
    std::string bytes;
    Json::Value info;
    ASSERT_TRUE(ReadWholeFile(std::string(VEYGAME_RESOURCES_DIR) + "/Info.plist", &bytes));
    ASSERT_TRUE(ParsePlist(bytes, &info));
    const std::string koAppId = info["KoAppID"].asString();
    const std::string koAppKey = info["KoAppKey"].asString();
    ASSERT_FALSE(koAppKey.empty());
    PeerProcess platform(
        {VEYGAME_FAKEPLATFORM, "--app", koAppId + "=" + koAppKey, "--app", "G_" + koAppId + "=" + koAppKey});
    ASSERT_TRUE(platform.Started());
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence());
    const ProgramRun run = RunProgram(server.Port(), "VEYGAME_NEXO_URL=" + platform.Url(), "guest", true);
    EXPECT_EQ(0, run.exitCode) << run.log;

    // The guest's registration, signed with the app key and readable by the server.
    const Json::Value requests = platform.GetJson("/_peer/requests");
    bool registered = false;
    for (const Json::Value& request : requests) {
        if (request["path"].asString() != "/auth/guest_register/") continue;
        registered = true;
        EXPECT_TRUE(request["sigOk"].asBool());
        EXPECT_EQ("G_" + koAppId, request["query"]["appid"].asString());
    }
    EXPECT_TRUE(registered) << requests.toStyledString() << run.log;

    // The account log-in carries the guest's access token alone.
    const auto received = server.ReceivedPackages();
    ASSERT_FALSE(received.empty()) << run.log;
    EXPECT_EQ(100u, received[0].head.command);
    auto login = std::make_unique<PkgCS::CSPKG>();
    login->construct();
    unsigned long used = 0;
    ASSERT_EQ(
        0, login->unpack(reinterpret_cast<const char*>(received[0].bytes.data()), received[0].bytes.size(), &used, 0));
    const PkgCS::OpenAuth& auth = login->body.CSAccountLoginReq.openAuth;
    EXPECT_GT(auth.token3.tokenLength, 0);
    EXPECT_EQ(0, auth.token4.tokenLength);
    EXPECT_EQ(0, auth.token1.tokenLength);
    EXPECT_TRUE(InOrder(Commands(server), {100, 1, 251, 173, 300, 703, 703}))
        << ::testing::PrintToString(Commands(server));
    EXPECT_NE(std::string::npos, run.log.find("LoginUIComp: entering the lobby")) << run.log;
}

}  // namespace
