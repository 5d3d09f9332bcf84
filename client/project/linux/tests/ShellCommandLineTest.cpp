#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ShellCommandLine.h"
#include "ShellFirstFrame.h"
#include "ShellSettings.h"
#include "ShellStopSignal.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// A fresh folder for one run of the program, removed at the end.
class ShellProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-cli-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mFolder = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + mFolder + "'").c_str()); }

    // Runs the program with args in mFolder, without a display, and gives back its exit code and
    // output. With stopSignal, the signal is sent once the program has started drawing.
    Outcome Run(const std::vector<std::string>& args, int stopSignal = 0) {
        const std::string outPath = mFolder + "/stdout.txt";
        const std::string errPath = mFolder + "/stderr.txt";
        // The last run's output must be gone before the child starts: the banner is awaited in it.
        unlink(outPath.c_str());
        unlink(errPath.c_str());
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(mFolder.c_str()) != 0) _exit(120);
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(121);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            setenv("VEYGAME_HOME", (mFolder + "/home").c_str(), 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(VEYGAME_PROGRAM));
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(VEYGAME_PROGRAM, argv.data());
            _exit(122);
        }
        Outcome outcome;
        if (child < 0) return outcome;
        if (stopSignal != 0) {
            // The start-up banner is printed just before the first frames; give a slow machine a
            // minute to get there.
            for (int i = 0; i < 600 && ReadAll(outPath).find("screen Size") == std::string::npos; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            kill(child, stopSignal);
        }
        int status = 0;
        waitpid(child, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = ReadAll(outPath);
        outcome.err = ReadAll(errPath);
        return outcome;
    }

    std::string mFolder;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(ShellProgram, HelpVersionAndBadOptionsEndAtOnceWithTheirCodes) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* out;  // expected in standard output ("" for nothing at all)
        const char* err;  // expected in standard error ("" for nothing at all)
    } rows[] = {
        {{"--help"}, 0, "usage: veygame", ""},
        {{"-h"}, 0, "usage: veygame", ""},
        {{"--frames", "3", "--help"}, 0, "usage: veygame", ""},
        {{"--version"}, 0, "veygame 1.0.0.0 1.0.0.0 Build0001\n", ""},
        {{"--resources", "--headless"}, 2, "", "--resources needs a value, not the option --headless"},
        {{"--png", "-h"}, 0, "usage: veygame", ""},
        {{"--headless", "--frames"}, 2, "", "--frames needs a value"},
        {{"--frames", "-1"}, 2, "", "--frames needs a value, not the option -1"},
        {{"--bogus"}, 2, "", "unknown option --bogus"},
        {{"--no-fill", "--frames", "1"}, 2, "", "--no-fill needs --headless"},
        {{"--level", "0:5"}, 2, "", "bad level \"0:5\" (STAGE:SEED)"},
        {{"--level", "3"}, 2, "", "bad level \"3\" (STAGE:SEED)"},
        {{"--level", "3:x"}, 2, "", "bad level \"3:x\" (STAGE:SEED)"},
        {{"--level", "3:4294967296"}, 2, "", "bad level"},
        {{"--seed", "x"}, 2, "", "bad seed \"x\" (0 to 4294967295)"},
        {{"--seed", "4294967296"}, 2, "", "bad seed"},
        {{"--seed", "-1"}, 2, "", "--seed needs a value, not the option -1"},
        {{"--server", "127.0.0.1"}, 2, "", "bad server \"127.0.0.1\" (HOST:PORT)"},
        {{"--server", ":9000"}, 2, "", "bad server"},
        {{"--server", "127.0.0.1:70000"}, 2, "", "bad server"},
        {{"--resources", "/nonexistent/veygame"},
         1,
         "",
         "the resources folder \"/nonexistent/veygame\" is not there or is not a folder; pass"},
        {{"--resources", "empty"}, 1, "", "has no readable ZoEngine.zoConfig; pass the folder"},
        {{"--resources", "file.txt"}, 1, "", "is not there or is not a folder"},
        {{"--shots"}, 2, "", "--shots needs a value"},
        {{"--script", "bad.script"}, 2, "", "veygame: bad.script:3: unknown step \"jump\"\n"},
        {{"--script", "none.script"}, 2, "", "cannot read the script \"none.script\""},
        {{"--script", "empty"}, 2, "", "cannot read the script \"empty\""},
    };
    ASSERT_EQ(0, mkdir((mFolder + "/empty").c_str(), 0755));
    std::ofstream(mFolder + "/file.txt") << "x";
    std::ofstream(mFolder + "/bad.script") << "# a comment\nwait 3\njump 4\n";
    for (const auto& row : rows) {
        const Outcome outcome = Run(row.args);
        const std::string what = row.args.front() + (row.args.size() > 1 ? " " + row.args[1] : "");
        EXPECT_EQ(row.exitCode, outcome.exitCode) << what << "\n" << outcome.err;
        if (*row.out) {
            EXPECT_TRUE(Contains(outcome.out, row.out)) << what << ": " << outcome.out;
        } else {
            EXPECT_EQ("", outcome.out) << what;
        }
        if (*row.err) {
            EXPECT_TRUE(Contains(outcome.err, row.err)) << what << ": " << outcome.err;
        } else {
            EXPECT_EQ("", outcome.err) << what;
        }
    }
    // A missing folder is named with the start folder in front when it was given relatively.
    const Outcome relative = Run({"--resources", "missing"});
    EXPECT_TRUE(Contains(relative.err, "\"" + mFolder + "/missing\"")) << relative.err;
}

// A run script's steps are told as they are met; the run ends with 0 after the last, or with 3 and
// the step named when one is not met within its bound.
TEST_F(ShellProgram, AScriptEndsTheRunWithItsLastStepOrItsFirstMissedOne) {
    std::ofstream(mFolder + "/good.script") << "wait 3   # a few frames\n\nshot pic\n";
    const Outcome done = Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--script",
                              "good.script", "--shots", "pictures"});
    EXPECT_EQ(0, done.exitCode) << done.err;
    EXPECT_TRUE(Contains(done.out, "script: 1 wait 3 (frame 4)\nscript: 3 shot pic (frame 4)\n")) << done.out;
    EXPECT_TRUE(Exists(mFolder + "/pictures/pic.png")) << "the shots' folder is made, from the start folder";
    // The shot is written off the frame; the run ends once it is whole.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&image, (mFolder + "/pictures/pic.png").c_str()));
    std::vector<uint8_t> rows(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) << image.message;

    // A shot whose file cannot be written (a folder stands at its path) fails the run, naming the
    // shot, though the picture is written after its frame.
    ASSERT_EQ(0, mkdir((mFolder + "/pictures/blocked.png").c_str(), 0755));
    std::ofstream(mFolder + "/blocked.script") << "wait 1\nshot blocked\n";
    const Outcome blocked = Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--script",
                                 "blocked.script", "--shots", "pictures"});
    EXPECT_EQ(3, blocked.exitCode);
    EXPECT_TRUE(
        Contains(blocked.err, "blocked.script:2: shot blocked: cannot write " + mFolder + "/pictures/blocked.png\n"))
        << blocked.err;

    std::ofstream(mFolder + "/missed.script") << "wait 1\npage 9999 5\nshot never\n";
    const Outcome missed =
        Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--script", "missed.script"});
    EXPECT_EQ(3, missed.exitCode);
    EXPECT_TRUE(Contains(missed.err, "missed.script:2: page 9999 5: no shown page 9999 within 5 frames\n"))
        << missed.err;
    EXPECT_FALSE(Exists(mFolder + "/never.png"));
}

// A tour rule that fails ends the program with 3 and a line naming the step, the page and the rule;
// its known entry lets the run go on to its end.
TEST_F(ShellProgram, ATourRuleThatFailsEndsTheRunWithThreeNamingTheRule) {
    std::ofstream(mFolder + "/beside.script") << "wait 1\nbeside 22 5 5\nshot never\n";
    const Outcome failed =
        Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--script", "beside.script"});
    EXPECT_EQ(3, failed.exitCode);
    EXPECT_TRUE(Contains(failed.err,
                         "beside.script:2: beside 22 5 5: page 22 (VeyUI_LogIn): rule close: it has no close or back "
                         "control: only a tap beside it leaves it\n"))
        << failed.err;
    EXPECT_FALSE(Exists(mFolder + "/never.png"));

    std::ofstream(mFolder + "/known.script") << "known close 22 no close yet\nwait 1\nbeside 22 5 5\nwait 2\n";
    const Outcome known =
        Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--script", "known.script"});
    EXPECT_EQ(0, known.exitCode) << known.err;
    EXPECT_TRUE(
        Contains(known.out, "tour: known failure: known.script:3: beside 22 5 5: page 22 (VeyUI_LogIn): rule close: "))
        << known.out;
}

// The payment server's setting names a scheme and a host, nothing more; a bad one ends the program at
// once, as a bad option does.
TEST_F(ShellProgram, ThePaymentServerSettingTakesASchemeAndAHostOnly) {
    const struct {
        const char* text;
        const char* scheme;  // "" when refused
        const char* host;
    } rows[] = {
        {"http://127.0.0.1:8080", "http", "127.0.0.1:8080"},
        {"https://pay.example", "https", "pay.example"},
        {"127.0.0.1:8080", "", ""},
        {"ftp://127.0.0.1:21", "", ""},
        {"http://", "", ""},
        {"http://127.0.0.1:8080/v1", "", ""},
        {"http://user@127.0.0.1:8080", "", ""},
        {"http://127.0.0.1:70000", "", ""},
        {"http://:8080", "", ""},
    };
    for (const auto& row : rows) {
        ShellSettings settings;
        std::string error;
        const bool taken = settings.SetPayServer(row.text, &error);
        EXPECT_EQ(*row.scheme != '\0', taken) << row.text;
        EXPECT_EQ(row.scheme, settings.payScheme) << row.text;
        EXPECT_EQ(row.host, settings.payHost) << row.text;
        if (!taken) {
            EXPECT_TRUE(Contains(error, "bad payment server")) << error;
        }
    }
    setenv("VEYGAME_PAY_SERVER", "ftp://127.0.0.1:21", 1);
    const Outcome refused = Run({"--headless", "--frames", "1"});
    unsetenv("VEYGAME_PAY_SERVER");
    EXPECT_EQ(2, refused.exitCode);
    EXPECT_TRUE(Contains(refused.err, "bad payment server \"ftp://127.0.0.1:21\"")) << refused.err;
    // The update server's setting is a host and a port, as the game server's.
    setenv("VEYGAME_UPDATE_SERVER", "127.0.0.1", 1);
    const Outcome noPort = Run({"--headless", "--frames", "1"});
    unsetenv("VEYGAME_UPDATE_SERVER");
    EXPECT_EQ(2, noPort.exitCode);
    EXPECT_TRUE(Contains(noPort.err, "bad update server \"127.0.0.1\" (HOST:PORT)")) << noPort.err;
}

// Relative --png and --data paths land in the folder the program was started from, not in the
// resources folder it changes into; without a display it says so and draws headless.
TEST_F(ShellProgram, RelativePathsAreTakenFromTheStartFolderAndNoDisplayIsSaid) {
    const Outcome outcome = Run({"--resources", VEYGAME_RESOURCES_DIR, "--frames", "2", "--unpaced", "--png",
                                 "shots/last.png", "--data", "data"});
    EXPECT_EQ(1, outcome.exitCode) << "the folder of the picture is not there yet";
    ASSERT_EQ(0, mkdir((mFolder + "/shots").c_str(), 0755));
    const Outcome second = Run({"--resources", VEYGAME_RESOURCES_DIR, "--frames", "2", "--unpaced", "--png",
                                "shots/last.png", "--data", "data"});
    EXPECT_EQ(0, second.exitCode) << second.err;
    EXPECT_TRUE(Exists(mFolder + "/shots/last.png"));
    EXPECT_TRUE(Exists(mFolder + "/data/Documents"));
    EXPECT_FALSE(Exists(std::string(VEYGAME_RESOURCES_DIR) + "/shots"));
    EXPECT_FALSE(Exists(std::string(VEYGAME_RESOURCES_DIR) + "/data"));
    EXPECT_TRUE(Contains(second.err, "no display found")) << second.err;
    // The banner's line ends where its text ends: the next line starts without a stray space.
    EXPECT_TRUE(Contains(second.out, "screen Size: 640.000000, 960.000000\n")) << second.out;
    EXPECT_FALSE(Contains(second.out, "\n ")) << second.out;
}

TEST_F(ShellProgram, HeadlessRunsEndCleanlyOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        const std::string png = mFolder + "/last-" + std::to_string(signal) + ".png";
        const Outcome outcome =
            Run({"--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--png", png}, signal);
        EXPECT_EQ(0, outcome.exitCode) << signal << "\n" << outcome.err;
        EXPECT_TRUE(Exists(png)) << "the last frame is written on " << signal;
    }
}

TEST_F(ShellProgram, TheFirstFrameIsSaidOnceAndOnlyWhenAsked) {
    const std::vector<std::string> args = {
        "--resources", VEYGAME_RESOURCES_DIR, "--headless", "--unpaced", "--frames", "3", "--data", "data"};
    const std::string line = std::string(kShellFirstFrameLine) + "\n";
    for (const char* value : {"", "1"}) {
        setenv(kShellFirstFrameVariable, value, 1);
        const Outcome outcome = Run(args);
        unsetenv(kShellFirstFrameVariable);
        EXPECT_EQ(0, outcome.exitCode) << outcome.err;
        const size_t at = outcome.out.find(line);
        if (*value == '\0') {
            EXPECT_EQ(std::string::npos, at) << outcome.out;
        } else {
            ASSERT_NE(std::string::npos, at) << outcome.out;
            EXPECT_EQ(std::string::npos, outcome.out.find(line, at + 1)) << "said once: " << outcome.out;
            EXPECT_LT(outcome.out.find("screen Size"), at) << "after the start-up banner";
        }
    }
}

TEST(ShellStopSignal, TheRunLoopStopsOnceAStopIsAsked) {
    RequestShellStop(false);
    EXPECT_FALSE(ShellStopRequested());
    RequestShellStop();
    EXPECT_TRUE(ShellStopRequested());
    RequestShellStop(false);
}

// The program reads the build's binary twins of its layouts and sprite files unless told to read
// the XML, or unless the resources folder was never built and has only the XML.
TEST_F(ShellProgram, TheProgramReadsTheBinaryTwinsWhereTheResourcesHaveThem) {
    ASSERT_EQ(0, mkdir((mFolder + "/xmlonly").c_str(), 0755));
    std::ofstream(mFolder + "/xmlonly/ZoEngine.zoConfig") << "<BinaryLoad>False</BinaryLoad>\n";
    const struct {
        std::vector<std::string> args;
        bool binary;
        const char* err;  // expected in standard error ("" for nothing at all)
    } rows[] = {
        {{"--resources", VEYGAME_RESOURCES_DIR}, true, ""},
        {{"--resources", VEYGAME_RESOURCES_DIR, "--xml-resources"}, false, ""},
        {{"--resources", mFolder + "/xmlonly"}, false, "has no binary twins"},
        {{"--xml-resources", "--resources", mFolder + "/xmlonly"}, false, ""},
    };
    for (const auto& row : rows) {
        std::vector<char*> argv = {const_cast<char*>("veygame")};
        for (const std::string& arg : row.args) argv.push_back(const_cast<char*>(arg.c_str()));
        ShellSettings settings;
        char* errText = nullptr;
        size_t errSize = 0;
        FILE* err = open_memstream(&errText, &errSize);
        ASSERT_NE(nullptr, err);
        EXPECT_EQ(kShellRunProgram, ShellReadCommandLine(int(argv.size()), argv.data(), &settings, stdout, err));
        std::fclose(err);
        const std::string said = errText ? errText : "";
        std::free(errText);
        const std::string what = row.args.back();
        EXPECT_EQ(row.binary, settings.binaryResources) << what;
        if (*row.err) {
            EXPECT_TRUE(Contains(said, row.err)) << what << ": " << said;
        } else {
            EXPECT_EQ("", said) << what;
        }
    }
    // Settings made in code, as the in-process tests make them, keep the XML.
    EXPECT_FALSE(ShellSettings().binaryResources);
}
