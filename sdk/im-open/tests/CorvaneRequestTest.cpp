#include <gtest/gtest.h>

#include "APIBase.h"
#include "CorvaneRequest.h"
#include "CwApiTool.h"
#include "ImOpenTestKit.h"

using ImOpenTestKit::Answer;
using ImOpenTestKit::PumpUntil;

namespace {

struct Target : APIBaseTarget {
    bool answer = true;
    std::vector<std::string> asked;
    bool corvaneNeedPerformIncrAuth(APIBase* call, const std::vector<std::string>& permissions) override {
        (void)call;
        asked = permissions;
        return answer;
    }
};

}  // namespace

TEST(CorvaneRequest, CallNumbersStartAfter1000AndRise) {
    const int32_t first = APIBase::getApiBaseSeq();
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 1) {
        EXPECT_EQ(1001, first);  // alone in its process, as the test runner starts it
    }
    EXPECT_GE(first, 1001);
    APIBase call(nullptr, nullptr, "GET", Json::Value());
    EXPECT_EQ(first + 1, call.seq());
}

TEST(CorvaneRequest, UrlsAndBodies) {
    CorvaneParams params{{"a", "x y&z"}, {"pic", CorvaneParam::Data({1, 2})}};
    EXPECT_EQ("http://h.invalid/p?a=x%20y%26z", CorvaneRequest::serializeURL("http://h.invalid/p", params));
    EXPECT_EQ("http://h.invalid/p?q=1&a=x%20y%26z", CorvaneRequest::serializeURL("http://h.invalid/p?q=1", params));
    EXPECT_EQ("http://h.invalid/p?", CorvaneRequest::serializeURL("http://h.invalid/p", {}));
    EXPECT_EQ("http://h.invalid/p?n=@'%2A&s=%2F",
              URLTools::GetURLWithParam("http://h.invalid/p", {{"n", "@'*"}, {"s", "/"}}));
    EXPECT_EQ("", URLTools::GetURLWithParam("", {{"n", "1"}}));

    // Only a file part: the opening boundary line, then the part with no separator before it.
    CorvaneRequest onlyFile({{"share_image", CorvaneParam::Data({'J', 'P'})}}, "POST", nullptr, "http://h.invalid/");
    const std::vector<uint8_t> body = onlyFile.generatePostBody();
    EXPECT_EQ(std::string("--tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8\r\n"
                          "Content-Disposition: form-data; name=\"share_image\"; filename=\"picture\"\r\n"
                          "Content-Type: image/jpeg\r\n\r\nJP"
                          "\r\n--tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8--\r\n"),
              std::string(body.begin(), body.end()));
    CorvaneRequest named({{"filename", "f.jpg"}, {"t", "1"}, {"p", CorvaneParam::Data({'D'})}}, "POST", nullptr, "");
    const std::vector<uint8_t> both = named.generatePostBody();
    EXPECT_EQ(std::string("--tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8\r\n"
                          "Content-Disposition: form-data; name=\"t\"\r\n\r\n1"
                          "\r\n--tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8\r\n"
                          "Content-Disposition: form-data; name=\"p\"; filename=\"f.jpg\"\r\n"
                          "Content-Type: image/jpeg\r\n\r\nD"
                          "\r\n--tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8--\r\n"),
              std::string(both.begin(), both.end()));
}

TEST(CorvaneRequest, AnswersBecomeResponsesOverLoopback) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    const std::string gb18030 = "{\"nick\":\"\xc4\xe3\xba\xc3\"}";  // "你好" in GB18030
    struct Row {
        const char* path;
        std::string body;
        int32_t retCode;
        const char* check;  // a key of the answer, or a text the error message holds
    } rows[] = {
        {"/true", "true", 0, "result"},
        {"/false", "false", 1, "corvaneErrDomain error 10000"},
        {"/error", "{\"error\":\"x\"}", 1, "error 10000"},
        {"/code", "{\"error_code\":100014}", 1, "error 100014"},
        {"/msg", "{\"error_msg\":\"m\",\"ret\":0}", 1, "error 10000"},
        {"/array", "[1,2]", 1, "服务器返回内容不正确"},
        {"/empty", "{}", 1, "服务器返回内容不正确"},
        {"/number", "5", 1, "服务器返回内容不正确"},
        {"/gb", gb18030, 0, "nick"},
    };
    for (const Row& row : rows) server.Route(row.path, Answer(row.body));
    for (const Row& row : rows) {
        bool answered = false;
        APIResponse got;
        APIBase call(
            nullptr, [&](const APIResponse& response) { got = response, answered = true; }, "GET", Json::Value());
        call.openUrl(server.Url(row.path), "TOKEN", "OPENID", "123", {{"userData", "mine"}});
        ASSERT_TRUE(PumpUntil([&]() { return answered; })) << row.path;
        EXPECT_EQ(row.retCode, got.retCode) << row.path;
        EXPECT_EQ(call.seq(), got.seq);
        EXPECT_EQ("mine", got.userData.asString());
        if (row.retCode == 0) {
            EXPECT_TRUE(got.jsonResponse.isMember(row.check)) << row.path;
        } else {
            EXPECT_NE(std::string::npos, got.errorMsg.find(row.check)) << row.path << ": " << got.errorMsg;
        }
    }
    bool answered = false;
    APIResponse got;
    APIBase gb(
        nullptr, [&](const APIResponse& response) { got = response, answered = true; }, "GET", Json::Value());
    gb.openUrlBySkey(server.Url("/gb?x=1"), "SKEY", "42", "", {});
    ASSERT_TRUE(PumpUntil([&]() { return answered; }));
    EXPECT_EQ("你好", got.jsonResponse["nick"].asString());
    EXPECT_EQ("{\"nick\":\"你好\"}", got.message);

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(std::size(rows) + 1, requests.size());
    const std::string& first = requests[0];
    EXPECT_EQ(
        0u,
        first.find("GET /true?access_token=TOKEN&format=json&oauth_consumer_key=123&openid=OPENID&sdkp=i&sdkv=2.51&"));
    EXPECT_EQ(std::string::npos, first.find("userData"));
    EXPECT_NE(std::string::npos, first.find("User-Agent: CorvaneConnect\r\n"));
    const std::string& last = requests.back();
    EXPECT_EQ(0u, last.find("GET /gb?x=1&format=json&sdkp=i"));
    EXPECT_NE(std::string::npos, last.find("Cookie: _uin=42;_oskey=SKEY;uin=42;skey=SKEY;\r\n"));
}

TEST(CorvaneRequest, MissingPermissionAsksTheTargetAndPostsAndFailuresAnswer) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/v3/user/get_user_info/", Answer("{\"ret\":100030,\"msg\":\"no right\"}"));
    server.Route("/upload", Answer("{\"ret\":0}"));
    for (bool keep : {false, true}) {
        Target target;
        target.answer = keep;
        int answers = 0;
        APIBase call(
            &target, [&](const APIResponse&) { ++answers; }, "GET", Json::Value());
        call.openUrl(server.Url("/v3/user/get_user_info/"), "", "", "123", {});
        ASSERT_TRUE(PumpUntil([&]() { return !target.asked.empty(); }));
        ImOpenTestKit::Settle();
        EXPECT_EQ(std::vector<std::string>{"get_user_info"}, target.asked);
        EXPECT_EQ(keep ? 1 : 0, answers);
    }

    bool answered = false;
    APIResponse got;
    APIBase upload(
        nullptr, [&](const APIResponse& response) { got = response, answered = true; }, "POST", Json::Value());
    upload.openUrl(server.Url("/upload"), "T", "O", "123", {{"pic", CorvaneParam::Data({1, 2, 3})}, {"t", "a b"}});
    ASSERT_TRUE(PumpUntil([&]() { return answered; }));
    EXPECT_EQ(0, got.retCode);
    const std::string raw = server.Requests().back();
    EXPECT_NE(std::string::npos,
              raw.find("Content-Type: multipart/form-data; boundary=tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8"));
    EXPECT_NE(std::string::npos, raw.find("name=\"t\"\r\n\r\na b\r\n"));

    answered = false;
    APIBase refused(
        nullptr, [&](const APIResponse& response) { got = response, answered = true; }, "POST", Json::Value());
    refused.openUrl("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/x", "", "", "",
                    {{"t", "1"}});
    ASSERT_TRUE(PumpUntil([&]() { return answered; }));
    EXPECT_EQ(1, got.retCode);
    EXPECT_FALSE(got.errorMsg.empty());
}

TEST(CorvaneRequest, TokenMasking) {
    EXPECT_EQ("030101", CwApiTool::encryAccessToken("abc", "bc"));  // the shorter key is reused
    EXPECT_EQ("abc", CwApiTool::decodeAccessToken("030101", "bc"));
    EXPECT_EQ("k", CwApiTool::decodeAccessToken("0A", "a"));  // hexadecimal digits of either case
    EXPECT_EQ("", CwApiTool::decodeAccessToken("03010", "bc"));
    EXPECT_EQ("", CwApiTool::encryAccessToken("ab", ""));
    EXPECT_EQ(0x0A, CwApiTool::NSString16toNSNumber("0a"));
    EXPECT_EQ(0, CwApiTool::NSString16toNSNumber("0a1"));
    const std::string token = "ACCESS-token.123";
    for (int i = 0; i < 20; ++i) {
        const std::string key = CwApiTool::random16Str();
        ASSERT_TRUE(key.size() >= 2 && key.size() <= 16 && key.size() % 2 == 0) << key;
        EXPECT_EQ(std::string::npos, key.find_first_not_of("0123456789abcdef"));
        EXPECT_EQ(token, CwApiTool::decodeAccessToken(CwApiTool::encryAccessToken(token, key), key));
    }
}

TEST(CorvaneRequest, UploadProgressTicksAndCancelStopsTheCall) {
    struct Progress : APIBaseDelegate {
        std::vector<int64_t> figures;
        void apiBase(APIBase* call, int64_t written, int64_t total, int64_t expected) override {
            (void)call;
            figures = {written, total, expected};
        }
    } progress;
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    HttpTestServer::Reply silent;
    silent.hang = true;
    server.Route("/up", silent);
    MainQueue::Get()->setManualClock(true);
    int answers = 0;
    APIBase upload(
        nullptr, [&](const APIResponse&) { ++answers; }, "POST", &progress, Json::Value());
    upload.openUrl(server.Url("/up"), "", "", "", {{"pic", CorvaneParam::Data(std::vector<uint8_t>(2000, 7))}});
    ASSERT_TRUE(PumpUntil([&]() { return server.Requests().size() == 1; }));
    // Each status interval tells the bytes written so far; on a loaded machine the last of the body
    // may still be on its way when the server has the request.
    ASSERT_TRUE(PumpUntil([&]() {
        MainQueue::Get()->advance(CorvaneRequest::kStatusIntervalMicros);
        MainQueue::Get()->Pump();
        return progress.figures.size() == 3 && progress.figures[0] == progress.figures[1];
    }));
    ASSERT_EQ(3u, progress.figures.size());
    EXPECT_GT(progress.figures[2], 2000);
    EXPECT_EQ(progress.figures[1], progress.figures[2]);
    EXPECT_EQ(progress.figures[0], progress.figures[1]);
    upload.cancel();
    EXPECT_FALSE(upload.currentRequest()->loading());
    MainQueue::Get()->reset();
    EXPECT_EQ(0, answers);
}

TEST(CorvaneRequest, ResponsesTravelAsKeyedArchivesWithoutTheirUserData) {
    APIResponse response;
    response.detailRetCode = 3;
    response.retCode = 1;
    response.seq = 1005;
    response.errorMsg = "请重新登录";
    response.jsonResponse["ret"] = 100030;
    response.jsonResponse["list"][0] = "a";
    response.message = "{\"ret\":100030}";
    response.userData = "kept here";
    auto back = APIResponse::unarchive(response.archive());
    ASSERT_TRUE(back);
    EXPECT_EQ(3, back->detailRetCode);
    EXPECT_EQ(1, back->retCode);
    EXPECT_EQ(1005, back->seq);
    EXPECT_EQ(response.errorMsg, back->errorMsg);
    EXPECT_EQ(response.jsonResponse, back->jsonResponse);
    EXPECT_EQ(response.message, back->message);
    EXPECT_TRUE(back->userData.isNull());
    EXPECT_FALSE(APIResponse::unarchive({1, 2, 3}));
}
