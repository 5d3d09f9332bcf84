#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ShellTouch.h"
#include "ShellTour.h"

// The run script ("--script FILE"): one step a line, carried out frame by frame while the game
// runs. "#" starts a comment and blank lines are skipped. Every waiting step takes a bound in
// frames as its last word (900 when left out):
//   world TYPE [FRAMES]          the world loader's current world is TYPE (a number or a name the
//                                loader gives its types), nothing pending, not screened, its entity live
//   page TYPE [FRAMES]           a page of the registry's type TYPE (a number or its window's name)
//                                exists and is shown
//   press NAME [FRAMES]          the front-most control named NAME can be pressed; a finger goes down
//                                at its centre, and up on the next frame
//   shown NAME [FRAMES]          the front-most control named NAME can be pressed (nothing touches it)
//   swipe R1 C1 R2 C2 [FRAMES]   the level board (or the timed round's) takes a move; a finger drags
//                                from cell (R1, C1) to cell (R2, C2)
//   hint [FRAMES]                the board takes a move; the rules' hinted move is swiped
//   hints-until page|world TYPE [FRAMES]
//                                hinted moves whenever the board takes one, until the page or world
//                                condition holds
//   hints-until shown NAME [FRAMES]
//                                the same, until the front-most control named NAME can be pressed
//   wait N                       N frames pass
//   shot NAME                    the current frame goes to DIR/NAME.png
//   front PAGE [FRAMES]          PAGE (a type, a window's name, or "box" for the message box) is the
//                                front-most shown page, still, with a control a finger can press,
//                                and the currency bar shows the gold and diamonds the player holds;
//                                then its shown labels are checked (no stray format mark, no negative
//                                maximum, no text running past its control) and the player model's
//                                gold, diamonds, hearts and score are told on out
//   back PAGE [FRAMES]           the same for the page a close returns to
//   rejoin PAGE [FRAMES]         the same as back; after a known failure that leaves a page unreached
//                                (rules front, close and dead-end) the walk goes on from the next
//                                rejoin step
//   reads TAG NAME TEXT...       the front-most shown control named NAME reads TEXT (the words as
//                                written, one blank between them); else the run fails, rule texts
//                                (a known entry names the step's TAG in place of a page)
//   beside PAGE X Y              PAGE has no close or back control of its own (a failure of rule
//                                close, unless known); a finger taps at X Y (desktop pixels)
//   known RULE PAGE WHY...       a failure of that rule on that page (as the front, back or rejoin
//                                step names it) is told on out as known, with why, and the run goes on;
//                                the rules: front, close, dead-end, currency, texts, overflow, and
//                                ledger and requests, which the run's checker judges from its record

struct ScriptStep {
    enum Kind {
        kWorld,
        kPage,
        kPress,
        kShown,
        kSwipe,
        kHint,
        kHintsUntil,
        kWait,
        kShot,
        kFront,
        kBack,
        kRejoin,
        kKnown,
        kReads,
        kBeside
    };
    static constexpr uint32_t kDefaultBound = 900;

    Kind kind = kWait;
    // The line in the file (from 1) and the step as written, without comment and outer blanks.
    int line = 0;
    std::string text;
    // world, page and hints-until: the type's number, or its name when the page is named by its
    // window (number 0 then); a world's number is always set.
    int32_t type = 0;
    std::string name;
    // hints-until: the condition is a page, or a control that can be pressed (named by name), else
    // a world.
    bool untilPage = false;
    bool untilShown = false;
    // front and back: the message box is meant (type 0 and name "box").
    bool box = false;
    // front, back, beside and known: the page as written (reads: its tag); known: the rule and why
    // it is known.
    std::string page;
    std::string rule;
    std::string reason;
    // reads: the text the control shows.
    std::string reads;
    // swipe: row and column of the first cell, then of the second; beside: the point's x and y.
    int32_t cells[4] = {0, 0, 0, 0};
    // The bound in frames of a waiting step, the frames of wait.
    uint32_t frames = kDefaultBound;
};

// Reads a script's text. False for a line that does not read, with *badLine its number and *why
// what is wrong with it; nothing is kept then.
bool ParseShellScript(const std::string& text, std::vector<ScriptStep>* steps, int* badLine, std::string* why);
// Reads the script file; false with error set ("FILE:LINE: why", or why the file cannot be read).
bool ReadShellScript(const std::string& path, std::vector<ScriptStep>* steps, std::string* error);

// What the script needs of the shell: whether touches reach the game now, the touch path, the
// frame's picture and the way from the engine's touch coordinates to view points.
class ShellScriptHost {
public:
    virtual ~ShellScriptHost() = default;
    // False while the shell drops touches (the loading cover is up).
    virtual bool TakesTouches() const = 0;
    virtual void Touch(const ShellTouch& touch) = 0;
    // Takes the last drawn frame to be written to path as a PNG; false when it cannot be had. The
    // file may be written later, off the frame: it is whole once PicturesNotWritten(true) returns.
    virtual bool WriteFrame(const std::string& path) = 0;
    // The paths of frames taken that could not be written, not told before; with wait, once every
    // frame taken is written. None for a host that writes a frame before WriteFrame returns.
    virtual std::vector<std::string> PicturesNotWritten(bool /*wait*/) { return {}; }
    // A point of the engine's touch coordinates (the GUI desktop's pixels) in view points.
    virtual void ToViewPoint(float x, float y, float* viewX, float* viewY) const = 0;
};

// Carries out a script's steps, called once after every frame.
class ShellScriptRunner {
public:
    enum class State { kRunning, kDone, kFailed };

    // file names the script in messages; shots is the folder of the shot steps' pictures (made
    // when missing); each step met is told on out.
    ShellScriptRunner(std::string file, std::vector<ScriptStep> steps, std::string shots, FILE* out);

    // After frame (counted from 0) ran: delivers the touches due, meets the steps it can.
    State AfterFrame(uint32_t frame, ShellScriptHost& host);
    State state() const { return mState; }
    // The line telling why the run failed ("FILE:LINE: STEP: why"), once it has.
    const std::string& failure() const { return mFailure; }
    // "FILE:LINE: STEP" of the step being carried out; empty when none is.
    std::string Current() const;

private:
    // Whether the current step is over: true when met (or done), false to wait another frame.
    bool Carry(const ScriptStep& step, ShellScriptHost& host, std::string* why);
    // Queues a drag between two cells; false, with why, when there is no board to take it.
    bool QueueSwipe(int32_t row1, int32_t col1, int32_t row2, int32_t col2, ShellScriptHost& host, std::string* why);
    void Met(const ScriptStep& step, uint32_t frame);
    // On to the next step (the run is done after the last).
    void Advance();
    void Fail(const ScriptStep& step, const std::string& why);
    // Fails the run on a shot whose picture could not be written; with wait, once all are written.
    void CheckShots(ShellScriptHost& host, bool wait);
    // A front or back step's problems: each known one is told on out; false, with the run failed
    // on the first unknown one, when there is one.
    bool Report(const ScriptStep& step, const std::vector<TourProblem>& problems);
    // The known entry for a rule on a page, null when none.
    const ScriptStep* Known(const std::string& rule, const std::string& page) const;

    std::string mFile;
    std::vector<ScriptStep> mSteps;
    std::string mShots;
    // The shot steps whose pictures may still be being written, by path.
    std::vector<std::pair<std::string, ScriptStep>> mShotsTaken;
    FILE* mOut;
    size_t mNext = 0;
    // Frames the current step has waited.
    uint32_t mWaited = 0;
    // Touches still to deliver, one a frame, in order.
    std::vector<ShellTouch> mTouches;
    size_t mNextTouch = 0;
    State mState = State::kRunning;
    std::string mFailure;
    // The known failures of the whole script.
    std::vector<ScriptStep> mKnown;
    // What keeps the current front or back step waiting.
    std::vector<TourProblem> mPending;
};
