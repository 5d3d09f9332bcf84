/*
 * Checks the parser that turns script text into steps: the fields a line fills, the bound it gets
 * when none is written, and the message for a line that does not read. Tables pair one script line
 * with its expected fields or error. A parse either succeeds with its steps or returns false with
 * the bad line's number and a reason, adding no steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShellScript.h"
#include "WorldLoader.h"

namespace {

// Parses text that must give exactly one step. The checks are EXPECT because ASSERT cannot be used
// in a function that returns a value; after a failure a default step is returned, so front is
// never called on an empty list.
ScriptStep ParseOne(const std::string& line) {
    std::vector<ScriptStep> steps;
    int bad = 0;
    std::string why;
    EXPECT_TRUE(ParseShellScript(line, &steps, &bad, &why)) << line << ": " << why;
    EXPECT_EQ(1u, steps.size()) << line;
    return steps.empty() ? ScriptStep() : steps.front();
}

TEST(ShellScript, EveryStepReadsWithItsWordsAndBound) {
    // A line without a frame count gets 900. A page given by number fills type and leaves the name
    // empty, while a page given by name leaves type at 0: "page 6" gives 6 and "", "page
    // MainWindow 30" gives 0 and "MainWindow". World words and world numbers both end up as a load
    // type. The last two words of "beside 28 320 100" are a point, so its bound stays 900.
    const struct {
        const char* line;
        ScriptStep::Kind kind;
        int32_t type;
        const char* name;
        uint32_t frames;
    } rows[] = {
        {"world login", ScriptStep::kWorld, VeyGame::LOAD_LOGIN, "", 900},
        {"world 6 120", ScriptStep::kWorld, VeyGame::LOAD_MAINWINDOW, "", 120},
        {"world level", ScriptStep::kWorld, VeyGame::LOAD_PUZZLEGAME, "", 900},
        {"page 6", ScriptStep::kPage, 6, "", 900},
        {"page MainWindow 30", ScriptStep::kPage, 0, "MainWindow", 30},
        {"press btn_Start", ScriptStep::kPress, 0, "btn_Start", 900},
        {"  press   pan_Press\t0  # at once", ScriptStep::kPress, 0, "pan_Press", 0},
        {"shown pan_Press 3000", ScriptStep::kShown, 0, "pan_Press", 3000},
        {"hint", ScriptStep::kHint, 0, "", 900},
        {"hint 60", ScriptStep::kHint, 0, "", 60},
        {"hints-until world result 5000", ScriptStep::kHintsUntil, VeyGame::LOAD_ACCOUNTS, "", 5000},
        {"hints-until page 20", ScriptStep::kHintsUntil, 20, "", 900},
        {"hints-until shown btn_use 3000", ScriptStep::kHintsUntil, 0, "btn_use", 3000},
        {"wait 0", ScriptStep::kWait, 0, "", 0},
        {"wait 45", ScriptStep::kWait, 0, "", 45},
        {"shot 02-lobby", ScriptStep::kShot, 0, "02-lobby", 900},
        {"front 18 120", ScriptStep::kFront, 18, "", 120},
        {"front MainWindow", ScriptStep::kFront, 0, "MainWindow", 900},
        {"back 6", ScriptStep::kBack, 6, "", 900},
        {"rejoin 22 300", ScriptStep::kRejoin, 22, "", 300},
        {"beside 28 320 100", ScriptStep::kBeside, 28, "", 900},
    };
    for (const auto& row : rows) {
        const ScriptStep step = ParseOne(row.line);
        EXPECT_EQ(row.kind, step.kind) << row.line;
        EXPECT_EQ(row.type, step.type) << row.line;
        EXPECT_EQ(row.name, step.name) << row.line;
        EXPECT_EQ(row.frames, step.frames) << row.line;
    }
    // The first four numbers are the cells and the fifth is the bound.
    const ScriptStep swipe = ParseOne("swipe 3 4 3 5 90");
    EXPECT_EQ(ScriptStep::kSwipe, swipe.kind);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 3, 5}), std::vector<int32_t>(swipe.cells, swipe.cells + 4));
    EXPECT_EQ(90u, swipe.frames);
    // A page number and a world both land in type, so these flags are what tells the kinds of
    // hints-until apart.
    EXPECT_TRUE(ParseOne("hints-until page VeyUI_EveryDayAward").untilPage);
    EXPECT_FALSE(ParseOne("hints-until world main").untilPage);
    EXPECT_TRUE(ParseOne("hints-until shown btn_use").untilShown);
    EXPECT_FALSE(ParseOne("hints-until page 20").untilShown);
    // The word box sets a flag of its own, which a page number leaves unset.
    EXPECT_TRUE(ParseOne("front box 60").box);
    EXPECT_FALSE(ParseOne("front 6").box);
    // A point uses only the first two cells.
    const ScriptStep beside = ParseOne("beside 28 320 100");
    EXPECT_EQ((std::vector<int32_t>{320, 100}), std::vector<int32_t>(beside.cells, beside.cells + 2));
    // A known failure keeps its rule, its page or tag and why, the words joined by single blanks.
    const ScriptStep known = ParseOne("known close 42  the box's   Later lands in the lobby");
    EXPECT_EQ(ScriptStep::kKnown, known.kind);
    EXPECT_EQ("close", known.rule);
    EXPECT_EQ("42", known.page);
    EXPECT_EQ("the box's Later lands in the lobby", known.reason);
    // The tag goes into page and the control into name; the remaining words become the expected
    // text, joined by single blanks.
    const ScriptStep reads = ParseOne("reads score-box btn_ConfirmQu Get  score");
    EXPECT_EQ(ScriptStep::kReads, reads.kind);
    EXPECT_EQ("score-box", reads.page);
    EXPECT_EQ("btn_ConfirmQu", reads.name);
    EXPECT_EQ("Get score", reads.reads);
    // The step as written, for its messages: no comment, single blanks.
    EXPECT_EQ("press pan_Press 0", ParseOne("  press   pan_Press\t0  # at once").text);
}

TEST(ShellScript, ALineThatDoesNotReadIsNamedAndNothingIsKept) {
    // Step words are case-sensitive, and counts must be whole, not negative and within range, so
    // "12x", "-5" and "99999999999" all fail. Page 0 is refused, which keeps type 0 free for pages
    // given by name. A sixth number after swipe is one too many, since the fifth is its bound, and
    // shot takes no bound at all.
    const struct {
        const char* line;
        const char* why;
    } rows[] = {
        {"jump 3", "unknown step \"jump\""},
        {"World login", "unknown step \"World\""},
        {"world", "\"world\" needs 1 word after it"},
        {"world lobby", "unknown world \"lobby\""},
        {"world 0", "unknown world \"0\""},
        {"world 99", "unknown world \"99\""},
        {"world main 12x", "bad frame count \"12x\""},
        {"world main -5", "bad frame count \"-5\""},
        {"world main 5 6", "too many words for \"world\""},
        {"page 0", "bad page \"0\""},
        {"page 6a!", "bad page \"6a!\""},
        {"press", "\"press\" needs 1 word after it"},
        {"swipe 1 2 3", "\"swipe\" needs 4 words after it"},
        {"swipe 1 2 x 4", "bad cell number \"x\""},
        {"swipe 1 2 3 4 5 6", "too many words for \"swipe\""},
        {"hint soon", "bad frame count \"soon\""},
        {"hints-until main", "\"hints-until\" needs 2 words after it"},
        {"hints-until stage 6", "hints-until takes page, world or shown, not \"stage\""},
        {"hints-until world nowhere", "unknown world \"nowhere\""},
        {"wait", "\"wait\" needs 1 word after it"},
        {"wait 3 4", "too many words for \"wait\""},
        {"wait 99999999999", "bad frame count \"99999999999\""},
        {"shot ../escape", "bad picture name \"../escape\""},
        {"shot .hidden", "bad picture name \".hidden\""},
        {"shot a b", "too many words for \"shot\""},
        {"front", "\"front\" needs 1 word after it"},
        {"back 0", "bad page \"0\""},
        {"rejoin 6 7 8", "too many words for \"rejoin\""},
        {"known close 42", "\"known\" needs a rule, a page and why"},
        {"known colour 42 too dark", "unknown rule \"colour\""},
        {"known texts a/b why", "bad page \"a/b\""},
        {"reads tag btn_OK", "\"reads\" needs a tag, a control's name and its text"},
        {"beside 28 320", "\"beside\" needs a page and a point X Y"},
        {"beside 28 x 100", "\"beside\" needs a page and a point X Y"},
    };
    for (const auto& row : rows) {
        // The list starts with one step, so a length of 1 afterwards shows that the good "wait 1"
        // before the bad line was not added either.
        std::vector<ScriptStep> steps(1);
        int bad = 0;
        std::string why;
        // Good lines before the bad one, blank lines and comments count in its number.
        const std::string text = "wait 1\n\n# comment\n" + std::string(row.line) + "\nwait 2\n";
        EXPECT_FALSE(ParseShellScript(text, &steps, &bad, &why)) << row.line;
        EXPECT_EQ(4, bad) << row.line;
        // Only the start of the message is compared, so more detail may follow the expected words.
        EXPECT_EQ(row.why, why.substr(0, std::string(row.why).size())) << row.line << ": " << why;
        EXPECT_EQ(1u, steps.size()) << "nothing is kept: " << row.line;
    }
}

TEST(ShellScript, CommentsAndBlankLinesMakeNoSteps) {
    std::vector<ScriptStep> steps;
    int bad = 0;
    std::string why;
    // A line of blanks and tabs counts as empty, and a comment needs no blank after its sign:
    // "#wait 3" makes no step.
    ASSERT_TRUE(ParseShellScript("# only a comment\n\n   \t\n#wait 3\n", &steps, &bad, &why)) << why;
    EXPECT_TRUE(steps.empty());
    ASSERT_TRUE(ParseShellScript("wait 1\r\nshot a\r\n", &steps, &bad, &why)) << why;
    ASSERT_EQ(2u, steps.size());
    // Lines are counted from 1, and a two-character line end counts as one line.
    EXPECT_EQ(2, steps[1].line);
    EXPECT_EQ("a", steps[1].name) << "a line end of two characters is no part of the name";
}

}  // namespace
