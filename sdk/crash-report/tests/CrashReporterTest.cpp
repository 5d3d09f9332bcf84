#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CrashReporter.h"
#include "DeviceSettings.h"
#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "MainQueue.h"
#include "TempDataRoot.h"
#include "ubxFile.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int CrashHook() {
    CrashReporter::sharedInstance()->setAttachLog("hook says: " + std::string(30000, 'y'));
    return 1;
}

TEST(CrashReporter, ACrashLeavesARecordWithTheHooksTextAndTheAttachedLogCut) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The capture is off in tests by setting; this process turns it on for itself.
        setenv("VEYGAME_CRASH_CAPTURE", "on", 1);
        DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWWAN);
        CrashReporter* reporter = CrashReporter::sharedInstance();
        reporter->setAppKey("crash-app");
        reporter->setBundleVer("1.2.3");
        reporter->install("USER7", false);
        if (!reporter->isInstalled()) _exit(3);
        exp_call_back_func = CrashHook;
        raise(SIGILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGILL) << "the default action ends the process";

    const std::vector<std::string> records = CrashReporter::PendingRecords();
    ASSERT_EQ(records.size(), 1u);
    const std::string text = ReadFile(records[0]);
    EXPECT_EQ(text.compare(0, 13, "crash record\n"), 0);
    EXPECT_NE(text.find("signal: " + std::to_string(SIGILL) + "\n"), std::string::npos);
    EXPECT_NE(text.find("appKey: crash-app\n"), std::string::npos);
    EXPECT_NE(text.find("version: 1.2.3\n"), std::string::npos);
    EXPECT_NE(text.find("userId: USER7\n"), std::string::npos);
    const std::string log = "attached log:\nhook says: ";
    const size_t at = text.find(log);
    ASSERT_NE(at, std::string::npos);
    // Cut to 20480 characters away from a wireless LAN.
    EXPECT_EQ(text.size() - at - std::string("attached log:\n").size(), CrashReporter::kAttachLimitOther + 1);
}

TEST(CrashReporter, EarlierRecordsAreUploadedAndRemovedAfterA200) {
    TempDataRoot root;
    ASSERT_TRUE(root.Made());
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    HttpTestServer::Reply ok;
    ok.chunks = {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
    server.Route("/crash", ok);
    const std::string folder = CrashReporter::RecordFolder();
    ASSERT_EQ(ubxCreateDirectories(folder.c_str()), 0);
    std::ofstream(folder + "/crash_1_2.txt") << "crash record\nsignal: 11\n";
    setenv("VEYGAME_CRASH_REPORT_URL", server.Url("/crash").c_str(), 1);
    MainQueue::Get()->reset();

    // Installing is off by setting, so the upload is asked for directly, as install does.
    CrashReporter::sharedInstance()->uploadRecords();
    for (int i = 0; i < 300 && !CrashReporter::PendingRecords().empty(); ++i) {
        MainQueue::Get()->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(CrashReporter::PendingRecords().empty());
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("crash record\nsignal: 11\n"), std::string::npos);
    unsetenv("VEYGAME_CRASH_REPORT_URL");
}

TEST(CrashReporter, UserIdsAndAttachedLogsFollowTheirRules) {
    CrashReporter* reporter = CrashReporter::sharedInstance();
    reporter->setUserId("A");
    reporter->setUserId("");
    reporter->setUserId("A");
    reporter->setUserId("B");
    EXPECT_EQ(reporter->getUserId(), "B");
    EXPECT_EQ(reporter->userIdChanges(), (std::vector<std::string>{"A", "B"}));
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    reporter->setAttachLog(std::string(300000, 'z'));
    EXPECT_EQ(reporter->getAttachLog().size(), CrashReporter::kAttachLimitWiFi);
    // The setting keeps the capture away from the test program's own handlers.
    reporter->install("U", true);
    EXPECT_FALSE(reporter->isInstalled());
    DeviceSettings::Get()->reset();
}

}  // namespace
