/*
 * Drives a Recorder against real files in a temporary home, in both directions: the board and its
 * values go out as comma-separated text in the Remain folder, with the file's name added to a
 * list, and come back through the loaders. A test either lets the recorder write and then reads
 * the raw text, or writes the text itself and then looks at remainValues, grid and the name lists.
 * The fixture makes a fresh Recorder for each test, after its temporary home exists.
 */
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Recorder.h"
#include "TempHome.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

const char kHeader[] =
    "gridCol,gridRow,remainTime,combCount,useProperty,gridItemCount,score,IsSuper,Power,Prop,timePropPosX,"
    "timePropPosY,timePropCount,erasedCount,goldEraseCount,goldGenCount\n";

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { recorder = new Recorder(); }
    void TearDown() override { delete recorder; }

    std::string RemainFolder() const { return home.Documents() + "//Remain/"; }
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // loader opens the file. Binary mode keeps \r\n as the test spells it.
    void WriteRemain(const std::string& name, const std::string& text) const {
        std::ofstream(RemainFolder() + name, std::ios::binary) << text;
    }
    // Gives empty text for a file that cannot be opened as well as for an empty one, so checks
    // that a file is gone ask a stream's good() instead.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempHome home;
    Recorder* recorder = nullptr;
};

TEST_F(RecorderTest, StartUpMakesTheSaveFoldersAndEmptyListFiles) {
    EXPECT_EQ(home.Path() + "/Documents/", recorder->documents);
    EXPECT_EQ("", Read(RemainFolder() + "RemainSave"));
    EXPECT_EQ("", Read(home.Documents() + "//Replay/ReplaySave"));
    EXPECT_TRUE(recorder->remainList.empty());
    EXPECT_EQ(-1, recorder->remainValues[Recorder::kTimePropPosX]);
    EXPECT_EQ(-1, recorder->remainValues[Recorder::kTimePropPosY]);
}

TEST_F(RecorderTest, ANonSquareBoardIsSavedWithItsOwnSizeListedAndReadBack) {
    // Each value differs, so a column written in the wrong place shows up: index 2 becomes 102,
    // index 15 becomes 115.
    for (int i = 0; i < Recorder::kRemainValueCount; ++i) recorder->remainValues[i] = i + 100;
    recorder->remainValues[Recorder::kGridCol] = 9;
    recorder->remainValues[Recorder::kGridRow] = 5;
    recorder->remainValues[Recorder::kTimePropPosX] = -1;
    // A cell's text is its kind, then a letter for the special and one for the attachment, with A
    // for 0. Cell 3 has kind 3, special 3 and attachment 3, so it is written 3DD. The joined value
    // has no place in the text.
    for (int i = 0; i < 45; ++i) recorder->grid.push_back(GridInfo{i % 7, 3, i % 9, i % 7});
    recorder->grid[44] = GridInfo{-1, -1, 0, 0};
    ASSERT_TRUE(recorder->SaveRemainDataToFile());
    ASSERT_EQ(1u, recorder->remainList.size());
    const std::string name = recorder->remainList[0];
    EXPECT_TRUE(std::regex_match(name, std::regex("20[0-9]{6}_[0-9]{6}\\.csv"))) << name;
    EXPECT_EQ(name + "\n", Read(RemainFolder() + "RemainSave"));
    const std::string text = Read(RemainFolder() + name);
    EXPECT_EQ(0u, text.find(kHeader));
    EXPECT_NE(std::string::npos, text.find("\n9,5,102,103,104,105,106,107,108,109,-1,111,112,113,114,115\n"));
    EXPECT_NE(std::string::npos, text.find("\nindex0,index1,index2,index3,index4,index5,index6,index7,index8,\n"));
    // The heading has nine names, one per column, but a line below it holds five cells, the
    // kGridRow value: 45 cells make nine lines.
    EXPECT_NE(std::string::npos, text.find("\n0AA,1BB,2CC,3DD,4EE,\n"));
    EXPECT_EQ(text.size() - 6, text.rfind("-1AA,\n"));

    std::vector<GridInfo> saved = recorder->grid;
    recorder->grid.clear();
    recorder->remainValues[Recorder::kGridCol] = 0;
    ASSERT_TRUE(recorder->LoadRemainDataFromFile(name));
    EXPECT_EQ(9, recorder->remainValues[Recorder::kGridCol]);
    EXPECT_EQ(5, recorder->remainValues[Recorder::kGridRow]);
    EXPECT_EQ(115, recorder->remainValues[Recorder::kGoldGenCount]);
    ASSERT_EQ(45u, recorder->grid.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].kind, recorder->grid[i].kind) << i;
        // Was 3 when saved but is not written, so loading sets it to -1.
        EXPECT_EQ(-1, recorder->grid[i].joined) << i;
        // Specials above 8 are no special type: they read back as plain.
        EXPECT_EQ(saved[i].special <= 8 ? saved[i].special : 0, recorder->grid[i].special) << i;
        EXPECT_EQ(saved[i].attach, recorder->grid[i].attach) << i;
    }
}

TEST_F(RecorderTest, ABoardWithoutASizeIsWrittenSevenBySevenAndFilled) {
    recorder->grid.push_back(GridInfo{3, -1, 1, 0});
    ASSERT_TRUE(recorder->SaveRemainDataToFile());
    // Saving also pads the recorder's own grid: one cell grows to 7 * 7 = 49, the added ones with
    // kind 0 and no special or attachment (0AA).
    EXPECT_EQ(49u, recorder->grid.size());
    const std::string text = Read(RemainFolder() + recorder->remainList[0]);
    EXPECT_NE(std::string::npos, text.find("\n7,7,0,"));
    EXPECT_NE(std::string::npos, text.find("\n3BA,0AA,0AA,0AA,0AA,0AA,0AA,\n"));
}

TEST_F(RecorderTest, CellTextsDecodeByTheirLength) {
    WriteRemain("cells.csv", std::string(kHeader) +
                                 "3,2,45,1,0,0,900,1,30,5,2,4,1,6,7,8\r\n"
                                 "index0,index1,index2,\r\n"
                                 "3BA,-1AA,\r\n"
                                 "12AB,2C,\r\n"
                                 "\r\n"
                                 "5AD\r\n");
    ASSERT_TRUE(recorder->LoadRemainDataFromFile("cells.csv"));
    EXPECT_EQ(45, recorder->remainValues[Recorder::kRemainTime]);
    // Last on a line that ends in \r\n: the carriage return must not spoil the number.
    EXPECT_EQ(8, recorder->remainValues[Recorder::kGoldGenCount]);
    struct Row {
        int kind, special, attach;
    };
    // 3 columns of 2 cells: "3BA", "-1AA" (empty), "12AB" (a kind past the ten kinds is no piece),
    // "2C" (two letters: no attachment), "5AD", and a missing cell that reads as kind 0.
    const Row expected[] = {{3, 1, 0}, {-1, 0, 0}, {-1, 0, 0}, {2, 2, 0}, {5, 0, 3}, {0, 0, 0}};
    // The blank line before 5AD is skipped and takes up no column, so 5AD is cell 4 and just cell
    // 5 is missing.
    ASSERT_EQ(6u, recorder->grid.size());
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[i].kind, recorder->grid[i].kind) << i;
        EXPECT_EQ(expected[i].special, recorder->grid[i].special) << i;
        EXPECT_EQ(expected[i].attach, recorder->grid[i].attach) << i;
    }
}

TEST_F(RecorderTest, AFileThatCannotBeReadOrHasNoBoardChangesNothing) {
    recorder->remainValues[Recorder::kScore] = 77;
    recorder->grid.assign(4, GridInfo{1, -1, 0, 0});
    EXPECT_FALSE(recorder->LoadRemainDataFromFile("absent.csv"));
    // Zero on either side, too many columns, a negative count, and a pair whose product, a million
    // million, does not fit in 32 bits.
    const char* sizes[] = {"0,7", "7,0", "33,7", "7,-2", "1000000,1000000"};
    for (const char* size : sizes) {
        // The score in this text is 5, so a loader that stored values before checking the size
        // would overwrite the 77.
        WriteRemain("bad.csv", std::string(kHeader) + size + ",0,0,0,0,5,0,0,0,0,0,0,0,0,0\nindex0,\n1AA,\n");
        EXPECT_FALSE(recorder->LoadRemainDataFromFile("bad.csv")) << size;
    }
    EXPECT_EQ(77, recorder->remainValues[Recorder::kScore]);
    EXPECT_EQ(4u, recorder->grid.size());
}

TEST_F(RecorderTest, NamesThatLeaveTheirFolderAreNeitherReadNorRemoved) {
    std::ofstream(home.Documents() + "/keep.csv") << "precious";
    WriteRemain("mine.csv", "x");
    std::ofstream(RemainFolder() + "RemainSave") << "mine.csv\n../keep.csv\n\n..\\keep.csv\n";
    recorder->InitRemainFileList();
    ASSERT_EQ(4u, recorder->remainList.size());
    EXPECT_EQ("", recorder->remainList[2]);
    EXPECT_FALSE(recorder->LoadRemainDataFromFile("../keep.csv"));
    EXPECT_FALSE(recorder->LoadPredetemineFromFile("../Remain/mine.csv"));
    EXPECT_FALSE(recorder->LoadRemainDataFromFile(""));
    // Deletes the listed file that lies in the folder and the list file itself, and empties the
    // list in memory; keep.csv, one folder up, must survive being listed.
    recorder->RemoveAllRemainFile();
    EXPECT_TRUE(recorder->remainList.empty());
    EXPECT_EQ("precious", Read(home.Documents() + "/keep.csv"));
    EXPECT_FALSE(std::ifstream(RemainFolder() + "mine.csv").good());
    EXPECT_FALSE(std::ifstream(RemainFolder() + "RemainSave").good());
}

TEST_F(RecorderTest, CarriageReturnsStayInSavedListsButLeavePredeterminedNames) {
    std::ofstream(RemainFolder() + "RemainSave") << "a.csv\r\nb.csv";
    std::ofstream(home.Documents() + "//Replay/ReplaySave") << "r1\r\n";
    recorder->InitRemainFileList();
    recorder->InitReplayFileList();
    EXPECT_EQ((std::vector<std::string>{"a.csv\r", "b.csv"}), recorder->remainList);
    EXPECT_EQ((std::vector<std::string>{"r1\r"}), recorder->GetReplayFileList());

    // Predetermined boards are resources: read relative to the working folder.
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    ASSERT_EQ(0, chdir(home.Path().c_str()));
    ubxCreateDirectories("Predetermine");
    std::ofstream("Predetermine/PredetermineList") << "one.csv\r\ntwo.csv\r\n";
    std::ofstream("Predetermine/one.csv") << kHeader << "2,2,60,0,0,0,10,0,0,0,-1,-1,0,0,0,0\r\nindex0,index1,\r\n"
                                          << "1AA,2AB,\r\n3DA,4AA,\r\n";
    recorder->InitPredetermineList();
    const bool loaded = recorder->LoadPredetemineFromFile(recorder->predetermineList[0]);
    // Goes back to the old folder before the checks on the results, since a failed ASSERT ends the
    // test and would leave later tests in the temporary folder. This is why the load result is
    // kept in a variable.
    ASSERT_EQ(0, chdir(cwd));
    EXPECT_EQ((std::vector<std::string>{"one.csv", "two.csv"}), recorder->predetermineList);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(4u, recorder->grid.size());
    EXPECT_EQ(1, recorder->grid[1].attach);
    EXPECT_EQ(3, recorder->grid[2].special);
}

TEST(RecorderNames, TheTimeStampIsTheUtcPlusEightClock) {
    const std::string stamp = getTimeString();
    ASSERT_TRUE(std::regex_match(stamp, std::regex("[0-9]{8}_[0-9]{6}"))) << stamp;
    // Adding eight hours and then splitting as UTC gives the UTC+8 clock whatever the machine's
    // zone: 20:00 UTC already counts as 04:00 of the next day.
    std::time_t now = std::time(nullptr) + 8 * 3600;
    std::tm parts{};
    gmtime_r(&now, &parts);
    char day[16];
    std::strftime(day, sizeof day, "%Y%m%d", &parts);
    EXPECT_EQ(day, stamp.substr(0, 8));
}

}  // namespace
}  // namespace VeyGame
