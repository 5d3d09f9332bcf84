#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "LogMask.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "UserDefaults.h"
#include "ubxFile.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
}

}  // namespace

TEST(NexoLogger, RecordFieldsSharpsAndFieldBreaks) {
    EXPECT_EQ("LogReportStart#2024-01-02 03:04:05#1#2.3.4i#NULL#NULL#NULL#-[A b]#text *SHARP*1#LogReportEnd",
              NexoLogger::BuildRecord("-[A b]***text #1", "2024-01-02 03:04:05", "", ""));
    EXPECT_EQ("LogReportStart#t#1#2.3.4i#1*SHARP*2#open#NULL#m#LogReportEnd",
              NexoLogger::BuildRecord("m", "t", "1#2", "open"));
}

TEST(NexoLogger, MaskTable) {
    const struct {
        std::string in;
        std::string out;
    } rows[] = {
        {R"({"accessToken":"abc123","openid":"o"})", R"({"accessToken":"[MASKED]","openid":"o"})"},
        {R"({"ACCESS_TOKEN" : "x"})", R"({"ACCESS_TOKEN" : "[MASKED]"})"},
        {"https://h/p?appid=1&sig=deadbeef&reqid=77&code=C0DE",
         "https://h/p?appid=1&sig=[MASKED]&reqid=[MASKED]&code=[MASKED]"},
        {"refreshToken = r1; pf_key = pk;", "refreshToken = [MASKED]; pf_key = [MASKED];"},
        {R"({"token":[{"type":3,"value":"v"}],"flag":0})", R"({"token":[MASKED],"flag":0})"},
        {"nexoEncodeParam=AbC%2B&x=1", "nexoEncodeParam=[MASKED]&x=1"},
        {"KoAppKey:k1 guestKey=g", "KoAppKey:[MASKED] guestKey=[MASKED]"},
        {"DeviceToken=0a0b", "DeviceToken=[MASKED]"},
        {"tokens are fine in prose; encode=1", "tokens are fine in prose; encode=1"},
        {"authorization_code=zz authCode=yy", "authorization_code=[MASKED] authCode=[MASKED]"},
        {"openKey=ok1&openkey=ok2", "openKey=[MASKED]&openkey=[MASKED]"},
        {R"({"session_key":"s1","sessionKey":"s2"})", R"({"session_key":"[MASKED]","sessionKey":"[MASKED]"})"},
        {"skey=sk1; signature=si1", "skey=[MASKED]; signature=[MASKED]"},
        {"Authorization: Bearer eyJabc.def", "Authorization: Bearer [MASKED]"},
        {"authorization: basic dXNlcjpwdw==", "authorization: basic [MASKED]"},
        {"Authorization: eyJabc", "Authorization: [MASKED]"},
        {"diskey=1 keys=2", "diskey=1 keys=2"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.out, LogMask::Mask(row.in)) << row.in;
}

TEST(NexoLogger, RecordsReachNexoLogMaskedWithTheConfiguredIds) {
    char folder[] = "/tmp/veygame-nexolog-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string root = folder;
    ubxSetUserDirectory(root.c_str());
    ubxCreateDirectories((root + "/Library/Caches").c_str());
    UserDefaults::ResetStandardUserDefaults();
    AnalyticsInterface::ResetForTests();
    AppConfiguration::Get()->setValue("KoAppID", Json::Value("1001"));
    UserDefaults::standardUserDefaults()->setString("current_openid", "OPEN#1");
    LogMask::AddSecret("guest-secret-key-value");

    NexoLogger::sharedInstance()->nexoLog("%s*** body %s key %s", "-[OpenApiHttp post]",
                                          "{\"access_token\":\"T0KEN\",\"n\":1}", OpenApiCommon::BodyKey().c_str());
    NexoLogger::sharedInstance()->nexoLog("%s", "guest is guest-secret-key-value");
    const std::string log = ReadFile(NexoLogger::LogFilePath());
    EXPECT_EQ(root + "/Library/Caches/nexo.log", NexoLogger::LogFilePath());
    EXPECT_NE(std::string::npos, log.find("#1#2.3.4i#1001#OPEN*SHARP*1#NULL#-[OpenApiHttp post]# body "));
    EXPECT_EQ(std::string::npos, log.find("T0KEN"));
    EXPECT_EQ(std::string::npos, log.find("qorvqorv"));
    EXPECT_EQ(std::string::npos, log.find("guest-secret"));
    EXPECT_EQ(0u, log.find("\nLogReportStart#"));
    struct stat info {};
    EXPECT_EQ(0, stat(NexoLogger::LogFilePath().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777) << "the log names the player's ids";

    AppConfiguration::Get()->setValue("KoAppID", Json::Value());
    UserDefaults::standardUserDefaults()->removeObjectForKey("current_openid");
    NexoLogger::sharedInstance()->nexoLog(nullptr);
    NexoLogger::sharedInstance()->nexoLogText("plain");
    EXPECT_NE(std::string::npos, ReadFile(NexoLogger::LogFilePath()).find("#NULL#NULL#NULL#plain#LogReportEnd"));

    UserDefaults::ResetStandardUserDefaults();
    AnalyticsInterface::ResetForTests();
    LogMask::ClearSecrets();
    ubxSetUserDirectory(nullptr);
    std::system(("rm -rf '" + root + "'").c_str());
}
