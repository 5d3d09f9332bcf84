/*
 * Reads a text script into steps and plays them against the running game, with a look at the
 * current step after a frame. Parsing turns each line into a ScriptStep or stops at the first bad
 * one. The runner sets known failures aside; then AfterFrame asks Carry whether the current step
 * is met, delivers the touches it queued one a frame, and advances, waits or fails at the step's
 * bound. mNext, mWaited, mTouches and mPending hold the progress, and mState ends the run. A
 * picture may fail later than its step, so CheckShots keeps asking the host.
 */
#include "ShellScript.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include <sys/stat.h>

#include "AtomicFile.h"
#include "BoardController.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Game.h"
#include "GameGenerator.h"
#include "PanelCenter.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "ShellTextureList.h"
#include "ShownPicture.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameIA.h"
#include "VeyRound.h"
#include "WorldLoader.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"

namespace {

// The finger the script's touches use: apart from the mouse's (1) and the window's fingers.
constexpr uint32_t kScriptTouchId = 1000;
// Bounds and counts above this are taken for typing errors.
constexpr uint32_t kMostFrames = 10000000;

// Digits only, so a sign or a decimal point is refused. The length limit of 8 comes before strtoul
// and keeps the number well inside unsigned long; the bound then refuses 10000001 to 99999999.
// value is written on success only.
bool ReadCount(const std::string& word, uint32_t* value) {
    if (word.empty() || word.size() > 8 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long parsed = std::strtoul(word.c_str(), nullptr, 10);
    if (parsed > kMostFrames) return false;
    *value = uint32_t(parsed);
    return true;
}

bool IsName(const std::string& word) {
    if (word.empty()) return false;
    for (char c : word) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

// A world type by number or by the loader's name for it.
bool ReadWorld(const std::string& word, int32_t* type) {
    uint32_t number = 0;
    if (ReadCount(word, &number)) {
        if (VeyGame::WorldLoader::NameOf(int32_t(number)) == nullptr) return false;
        *type = int32_t(number);
        return true;
    }
    *type = VeyGame::WorldLoader::TypeNamed(word);
    return *type != VeyGame::LOAD_NONE;
}

// A page type by number, or by its window's name (type 0 then).
bool ReadPage(const std::string& word, int32_t* type, std::string* name) {
    uint32_t number = 0;
    if (ReadCount(word, &number)) {
        // Type 0 is kept to mean that the page is given by name, so it cannot be asked for by
        // number.
        if (number == 0) return false;
        *type = int32_t(number);
        return true;
    }
    if (!IsName(word) || (word[0] >= '0' && word[0] <= '9')) return false;
    *type = 0;
    *name = word;
    return true;
}

// One line's step; false with why when it does not read.
bool ParseStep(const std::vector<std::string>& words, ScriptStep* step, std::string* why) {
    // words holds at least the verb, as the caller skips lines without words. known, beside and
    // reads have their own shapes and return early, while the other verbs share the counting of
    // words below.
    const std::string& verb = words[0];
    // The words a step takes before its optional bound.
    size_t fixed = 0;
    // Whether one more word may follow as the frame bound. wait and shot turn this off: the number
    // after wait is the step itself, and a shot acts on the frame it is reached.
    bool bound = true;
    if (verb == "known") {
        if (words.size() < 4) {
            *why = "\"known\" needs a rule, a page and why";
            return false;
        }
        // ledger and requests are judged from the run's record (tools/run/check-run.py).
        static const char* const kRules[] = {"front", "close",    "dead-end", "currency",
                                             "texts", "overflow", "ledger",   "requests"};
        bool rule = false;
        for (const char* name : kRules) rule = rule || words[1] == name;
        if (!rule) {
            *why = "unknown rule \"" + words[1] + "\"";
            return false;
        }
        int32_t type = 0;
        std::string name;
        // The page is only checked for its form here; step->page keeps the word as written, and
        // known entries are matched by that word. An entry for page 12 therefore does not cover a
        // step that gives the same page by its window's name.
        if (words[2] != "box" && !ReadPage(words[2], &type, &name)) {
            *why = "bad page \"" + words[2] + "\"";
            return false;
        }
        step->kind = ScriptStep::kKnown;
        step->rule = words[1];
        step->page = words[2];
        for (size_t i = 3; i < words.size(); ++i) step->reason += (i > 3 ? " " : "") + words[i];
        return true;
    }
    if (verb == "beside") {
        uint32_t x = 0;
        uint32_t y = 0;
        if (words.size() != 4 || !ReadCount(words[2], &x) || !ReadCount(words[3], &y) || x > 10000 || y > 10000) {
            *why = "\"beside\" needs a page and a point X Y";
            return false;
        }
        step->kind = ScriptStep::kBeside;
        step->page = words[1];
        // box is tested before ReadPage, which would accept it as a window's name.
        step->box = words[1] == "box";
        if (!step->box && !ReadPage(words[1], &step->type, &step->name)) {
            *why = "bad page \"" + words[1] + "\"";
            return false;
        }
        step->cells[0] = int32_t(x);
        step->cells[1] = int32_t(y);
        return true;
    }
    if (verb == "reads") {
        if (words.size() < 4 || !IsName(words[1])) {
            *why = "\"reads\" needs a tag, a control's name and its text";
            return false;
        }
        // There is no frame bound here: every word from the fourth on belongs to the expected
        // text, even a last one that is a number.
        step->kind = ScriptStep::kReads;
        step->page = words[1];
        step->name = words[2];
        for (size_t i = 3; i < words.size(); ++i) step->reads += (i > 3 ? " " : "") + words[i];
        return true;
    }
    if (verb == "world" || verb == "page" || verb == "press" || verb == "shown" || verb == "front" || verb == "back" ||
        verb == "rejoin") {
        fixed = 1;
    } else if (verb == "swipe") {
        fixed = 4;
    } else if (verb == "hint") {
        fixed = 0;
    } else if (verb == "hints-until") {
        fixed = 2;
    } else if (verb == "wait" || verb == "shot") {
        fixed = 1;
        bound = false;
    } else {
        *why = "unknown step \"" + verb + "\"";
        return false;
    }
    const size_t given = words.size() - 1;
    if (given < fixed) {
        *why = "\"" + verb + "\" needs " + std::to_string(fixed) + (fixed == 1 ? " word" : " words") + " after it";
        return false;
    }
    // With bound on, one word more than the step needs is allowed. "swipe 1 2 1 3 600" has 5 words
    // after the verb where 4 are needed, so 600 becomes the bound; a sixth would be refused.
    // Without the extra word, frames keeps its default.
    if (given > fixed + (bound ? 1 : 0)) {
        *why = "too many words for \"" + verb + "\"";
        return false;
    }
    if (bound && given == fixed + 1 && !ReadCount(words.back(), &step->frames)) {
        *why = "bad frame count \"" + words.back() + "\"";
        return false;
    }
    if (verb == "world") {
        step->kind = ScriptStep::kWorld;
        if (!ReadWorld(words[1], &step->type)) {
            *why = "unknown world \"" + words[1] + "\"";
            return false;
        }
    } else if (verb == "page") {
        step->kind = ScriptStep::kPage;
        if (!ReadPage(words[1], &step->type, &step->name)) {
            *why = "bad page \"" + words[1] + "\"";
            return false;
        }
    } else if (verb == "front" || verb == "back" || verb == "rejoin") {
        step->kind = verb == "front" ? ScriptStep::kFront : verb == "back" ? ScriptStep::kBack : ScriptStep::kRejoin;
        step->page = words[1];
        step->box = words[1] == "box";
        if (!step->box && !ReadPage(words[1], &step->type, &step->name)) {
            *why = "bad page \"" + words[1] + "\"";
            return false;
        }
    } else if (verb == "press" || verb == "shown") {
        step->kind = verb == "press" ? ScriptStep::kPress : ScriptStep::kShown;
        step->name = words[1];
    } else if (verb == "swipe") {
        step->kind = ScriptStep::kSwipe;
        for (int i = 0; i < 4; ++i) {
            uint32_t cell = 0;
            if (!ReadCount(words[size_t(i) + 1], &cell) || cell > 1000) {
                *why = "bad cell number \"" + words[size_t(i) + 1] + "\"";
                return false;
            }
            step->cells[i] = int32_t(cell);
        }
    } else if (verb == "hint") {
        step->kind = ScriptStep::kHint;
    } else if (verb == "hints-until") {
        step->kind = ScriptStep::kHintsUntil;
        if (words[1] != "page" && words[1] != "world" && words[1] != "shown") {
            *why = "hints-until takes page, world or shown, not \"" + words[1] + "\"";
            return false;
        }
        step->untilShown = words[1] == "shown";
        if (step->untilShown) {
            step->name = words[2];
            return true;
        }
        step->untilPage = words[1] == "page";
        const bool good =
            step->untilPage ? ReadPage(words[2], &step->type, &step->name) : ReadWorld(words[2], &step->type);
        if (!good) {
            *why = std::string(step->untilPage ? "bad page" : "unknown world") + " \"" + words[2] + "\"";
            return false;
        }
    } else if (verb == "wait") {
        step->kind = ScriptStep::kWait;
        if (!ReadCount(words[1], &step->frames)) {
            *why = "bad frame count \"" + words[1] + "\"";
            return false;
        }
    } else {
        step->kind = ScriptStep::kShot;
        // A picture's name, never a path.
        if (!IsName(words[1]) || words[1][0] == '.') {
            *why = "bad picture name \"" + words[1] + "\" (letters, digits, '_', '-' and '.')";
            return false;
        }
        step->name = words[1];
    }
    return true;
}

// ---- The game as the steps see it ----

// Whether the world of that type is entered, as the world loader tells it.
bool WorldEntered(int32_t type, std::string* why) {
    const VeyGame::WorldLoader* loader =
        VeyGame::Game::self != nullptr ? VeyGame::Game::self->GetWorldLoader() : nullptr;
    if (loader == nullptr) {
        const char* name = VeyGame::WorldLoader::NameOf(type);
        *why = "no live world " + (name != nullptr ? std::string(name) : std::to_string(type));
        return false;
    }
    return loader->IsEntered(type, why);
}

// An entry that matches but is not shown does not end the search. An empty name means that the
// type decides. why is filled before the search, so it has a meaning only when the result is
// false.
bool PageShown(int32_t type, const std::string& name, std::string* why) {
    *why = "no shown page " + (name.empty() ? std::to_string(type) : name);
    VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self;
    if (panels == nullptr) return false;
    for (const auto& entry : panels->GetPanels()) {
        const ZoGUIControl* page = entry.second;
        if (page == nullptr) continue;
        const bool named = name.empty() ? int32_t(entry.first) == type : page->mName == name;
        if (named && VeyGame::IsShownUp(page)) return true;
    }
    return false;
}

// Gives the component only when the entity is in its live state and the component's run-time type
// is T or derived from it, which is what makes the static_cast valid. The boards are fetched this
// way afresh at each use, so no pointer to one is kept from frame to frame.
template <class T>
T* LiveComponent(const char* entityName, uint32_t family) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    Talum::Entity* entity = entities != nullptr ? entities->GetLiveEntity(entityName) : nullptr;
    if (entity == nullptr || entity->GetState() != Talum::Entity::kStateLive) return nullptr;
    Talum::Component* component = entity->GetComponent(family);
    if (component == nullptr || !component->GetRTTI()->IsKindOf(&T::sRTTI)) return nullptr;
    return static_cast<T*>(component);
}

VeyGame::PuzzleGameManager* LevelBoard() {
    return LiveComponent<VeyGame::PuzzleGameManager>(VeyGame::WorldLoader::PUZZLEGAME_ENTITY, Talum::kFamilyAI);
}

VeyGame::VeyGameAI* TimedBoard() {
    return LiveComponent<VeyGame::VeyGameAI>(VeyGame::WorldLoader::VEY_GAME_ENTITY, Talum::kFamilyAI);
}

// Whether the level board or the timed round's board takes a move now.
bool BoardTakesMove(std::string* why) {
    // The level board goes first here, in CellCentre and in HintedMove, so all three speak of the
    // same board.
    if (VeyGame::PuzzleGameManager* level = LevelBoard()) {
        // In play from the start, or again after a rearrangement, a rollback or bought moves.
        if (level->TakesMove()) return true;
        *why = "the level board takes no move (" + level->DescribeWait() + ")";
        return false;
    }
    if (VeyGame::VeyGameAI* round = TimedBoard()) {
        const VeyGame::VeyGameIA* input =
            LiveComponent<VeyGame::VeyGameIA>(VeyGame::WorldLoader::VEY_GAME_ENTITY, Talum::kFamilyInteraction);
        if (round->status == VeyGame::VeyGameAI::GameStatus::Playing &&
            round->playStatus == VeyGame::VeyGameAI::Input && input != nullptr && !input->blocked)
            return true;
        *why = "the timed round's board takes no move";
        return false;
    }
    *why = "no level board or timed round";
    return false;
}

// The front-most control of that name, when a finger can press it now (shown, enabled, not covered,
// not coming in or going out); else null, with why.
const ZoGUIControl* PressableControl(const std::string& name, std::string* why) {
    const VeyGame::PressTarget target = VeyGame::FindPressTarget(name);
    if (target.control == nullptr) {
        *why = "no visible control of that name";
        return nullptr;
    }
    if (!target.Pressable()) {
        *why = target.problem;
        return nullptr;
    }
    if (VeyGame::MovingUp(target.control)) {
        *why = "\"" + name + "\" is still coming in or going out";
        return nullptr;
    }
    return target.control;
}

// The centre of a cell of the board that takes moves, in the engine's touch coordinates.
bool CellCentre(int32_t row, int32_t col, float* x, float* y) {
    if (VeyGame::PuzzleGameManager* level = LevelBoard()) {
        const Talum::Vec2D<float> at = level->CellToScreen(row, col);
        *x = at.x;
        *y = at.y;
        return true;
    }
    const VeyGame::VeyGameConfig* config = VeyGame::VeyRound::Config();
    if (TimedBoard() == nullptr || config == nullptr) return false;
    const std::pair<float, float> at = config->GridToWorld(row, col);
    *x = at.first;
    *y = at.second;
    return true;
}

// The move the rules hint: from cells[0..1] to cells[2..3].
bool HintedMove(int32_t cells[4], std::string* why) {
    *why = "the rules hint no move";
    if (VeyGame::PuzzleGameManager* level = LevelBoard()) {
        VeyGame::PuzzleGameAI* rules = level->GetPuzzleGameAI();
        std::vector<VeyGame::GridPosition> pair;
        std::vector<VeyGame::GridPosition> line;
        if (rules == nullptr || !rules->GetPuzzleChessResolver()->FindActiveItem(pair, &line) || pair.size() < 2)
            return false;
        cells[0] = pair[0].mRow;
        cells[1] = pair[0].mCol;
        cells[2] = pair[1].mRow;
        cells[3] = pair[1].mCol;
        return true;
    }
    if (VeyGame::VeyGameAI* round = TimedBoard()) {
        if (round->generator == nullptr || round->boardController == nullptr) return false;
        round->generator->CheckAliveCell();
        const VeyGame::Board::AliveCell move = round->generator->GetAliveCell();
        // A negative row is taken as no move; otherwise the move goes from that cell to its
        // neighbour in the move's direction.
        if (move.cell.row < 0) return false;
        const VeyGame::Board::GPosition to = round->boardController->GetNeighbor(move.cell, move.direction);
        cells[0] = move.cell.row;
        cells[1] = move.cell.col;
        cells[2] = to.row;
        cells[3] = to.col;
        return true;
    }
    *why = "no level board or timed round";
    return false;
}

}  // namespace

// Collects into a local list and hands it over at the end, so on failure steps is as it was, and
// badLine and why tell of the first bad line. An empty script gives an empty list. Blank and
// comment lines still count, so the numbers match the file.
bool ParseShellScript(const std::string& text, std::vector<ScriptStep>* steps, int* badLine, std::string* why) {
    std::vector<ScriptStep> read;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t comment = line.find('#');
        // A # cuts the line wherever it stands, also inside a reason or an expected text, so
        // neither can contain one.
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        ScriptStep step;
        step.line = number;
        // Rebuilt from the words for messages, so uneven spacing and the comment are gone from it.
        for (const std::string& word : words) step.text += (step.text.empty() ? "" : " ") + word;
        if (!ParseStep(words, &step, why)) {
            *badLine = number;
            return false;
        }
        read.push_back(std::move(step));
    }
    *steps = std::move(read);
    return true;
}

bool ReadShellScript(const std::string& path, std::vector<ScriptStep>* steps, std::string* error) {
    // A regular file only: a folder or a device is no script.
    struct stat info;
    std::string text;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !ReadWholeFile(path, &text)) {
        *error = "cannot read the script \"" + path + "\"";
        return false;
    }
    int line = 0;
    std::string why;
    if (!ParseShellScript(text, steps, &line, &why)) {
        *error = path + ":" + std::to_string(line) + ": " + why;
        return false;
    }
    return true;
}

ShellScriptRunner::ShellScriptRunner(std::string file, std::vector<ScriptStep> steps, std::string shots, FILE* out)
    : mFile(std::move(file)), mShots(std::move(shots)), mOut(out) {
    // The known failures hold for the whole script wherever they stand; they are no steps.
    for (ScriptStep& step : steps) {
        // steps was taken by value, so its elements can be moved out. Known entries keep their
        // order, which decides between two for the same rule and page.
        if (step.kind == ScriptStep::kKnown) {
            mKnown.push_back(std::move(step));
        } else {
            mSteps.push_back(std::move(step));
        }
    }
    // With nothing to play, AfterFrame does not enter its loop, and the run counts as done from
    // the start.
    if (mSteps.empty()) mState = State::kDone;
}

// The first entry that matches in both wins, and null means that the problem is not excused. The
// pointer leads into mKnown.
const ScriptStep* ShellScriptRunner::Known(const std::string& rule, const std::string& page) const {
    for (const ScriptStep& known : mKnown) {
        if (known.rule == rule && known.page == page) return &known;
    }
    return nullptr;
}

// Walks the problems in order: a known one is printed and passed over, while the first unknown one
// fails the run and ends the walk. False means that the run has failed, so callers stop; true also
// covers an empty list. The page in the message comes from type and name, but the lookup uses the
// script's own word.
bool ShellScriptRunner::Report(const ScriptStep& step, const std::vector<TourProblem>& problems) {
    const std::string page = step.box ? "box" : TourPageName(step.type, step.name);
    for (const TourProblem& problem : problems) {
        const std::string what = "page " + page + ": rule " + problem.rule + ": " + problem.detail;
        const ScriptStep* known = Known(problem.rule, step.page);
        if (known == nullptr) {
            Fail(step, what);
            return false;
        }
        if (mOut != nullptr) {
            std::fprintf(mOut, "tour: known failure: %s:%d: %s: %s (known: %s)\n", mFile.c_str(), step.line,
                         step.text.c_str(), what.c_str(), known->reason.c_str());
        }
    }
    return true;
}

void ShellScriptRunner::Met(const ScriptStep& step, uint32_t frame) {
    if (mOut != nullptr) {
        std::fprintf(mOut, "script: %d %s (frame %u)\n", step.line, step.text.c_str(), frame);
        std::fflush(mOut);
    }
}

// Only records the failure; the caller still has to return to AfterFrame, which looks at mState. A
// second call would replace the first reason.
void ShellScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
    mFailure = mFile + ":" + std::to_string(step.line) + ": " + step.text + ": " + why;
    mState = State::kFailed;
}

// The centres are taken in the engine's coordinates and turned into view points for the touches.
// For cells at (100, 200) and (160, 200) in the view, the finger goes down at x 100, moves to 130
// and then 160, and is lifted there. At one touch a frame that takes four frames. Nothing is
// queued unless both centres are found.
bool ShellScriptRunner::QueueSwipe(int32_t row1, int32_t col1, int32_t row2, int32_t col2, ShellScriptHost& host,
                                   std::string* why) {
    float from[2];
    float to[2];
    if (!CellCentre(row1, col1, &from[0], &from[1]) || !CellCentre(row2, col2, &to[0], &to[1])) {
        *why = "no level board or timed round";
        return false;
    }
    float a[2];
    float b[2];
    host.ToViewPoint(from[0], from[1], &a[0], &a[1]);
    host.ToViewPoint(to[0], to[1], &b[0], &b[1]);
    const float mid[2] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
    // Down on the first cell, over the edge between the two, onto the second, and up there.
    mTouches = {{kTouchBegan, kScriptTouchId, a[0], a[1], a[0], a[1]},
                {kTouchMoved, kScriptTouchId, mid[0], mid[1], a[0], a[1]},
                {kTouchMoved, kScriptTouchId, b[0], b[1], mid[0], mid[1]},
                {kTouchEnded, kScriptTouchId, b[0], b[1], b[0], b[1]}};
    mNextTouch = 0;
    return true;
}

// Looks at the step once. True means there is nothing more to wait for, and that covers a step
// that has just failed, which is why AfterFrame tests mState first. False means not yet, with the
// reason in why. Touches left in mTouches are delivered by AfterFrame after the return.
bool ShellScriptRunner::Carry(const ScriptStep& step, ShellScriptHost& host, std::string* why) {
    switch (step.kind) {
        case ScriptStep::kWorld:
            return WorldEntered(step.type, why);
        case ScriptStep::kPage:
            return PageShown(step.type, step.name, why);
        case ScriptStep::kWait:
            // mWaited grows by one a frame, so "wait 3" is over on the fourth look and "wait 0" on
            // the first.
            return mWaited >= step.frames;
        case ScriptStep::kKnown:
            return true;
        // Taking this step counts as a breach of the close rule, so the script must hold a known
        // close entry for the page; without one the run fails before a touch is queued.
        case ScriptStep::kBeside: {
            // A page a player can leave only by a tap beside it has no close of its own.
            if (!Report(step, {{"close", "it has no close or back control: only a tap beside it leaves it"}}))
                return true;
            float x = 0.0f;
            float y = 0.0f;
            host.ToViewPoint(float(step.cells[0]), float(step.cells[1]), &x, &y);
            mTouches = {{kTouchBegan, kScriptTouchId, x, y, x, y}, {kTouchEnded, kScriptTouchId, x, y, x, y}};
            mNextTouch = 0;
            return true;
        }
        case ScriptStep::kReads: {
            // Not a wait: the page was reached by the step before. A known entry names the tag.
            ZoGUIControl* control = VeyGame::FrontMostControl(ZoGUIDesktop::sInstance, step.name);
            const ZoGUILabel* label = ZoDynamicCast<ZoGUILabel>(control);
            std::string wrong;
            if (label == nullptr || !VeyGame::IsShownUp(control)) {
                wrong = "no shown text control of that name";
            } else if (label->GetTextA() != step.reads) {
                wrong = "it reads \"" + label->GetTextA() + "\"";
            }
            if (wrong.empty()) return true;
            // A wrong text is excused only by an entry for texts with this step's tag; the run
            // then goes on.
            const ScriptStep* known = Known("texts", step.page);
            if (known == nullptr) {
                Fail(step, "control " + step.name + ": rule texts: " + wrong);
            } else if (mOut != nullptr) {
                std::fprintf(mOut, "tour: known failure: %s:%d: %s: control %s: rule texts: %s (known: %s)\n",
                             mFile.c_str(), step.line, step.text.c_str(), step.name.c_str(), wrong.c_str(),
                             known->reason.c_str());
            }
            return true;
        }
        case ScriptStep::kFront:
        case ScriptStep::kBack:
        case ScriptStep::kRejoin: {
            // The step before may end in the same AfterFrame call that hands over its last touch,
            // so a look now would judge the page as it was before the tap. The first look
            // therefore always waits, and a bound of 0 cannot be met.
            if (mWaited == 0) {
                // The touches of the step before have reached the game once a frame ran.
                *why = "no frame has run";
                return false;
            }
            // Problems of an earlier look are dropped, so a timeout under the cover is told as the
            // cover and not as an old page problem.
            if (!host.TakesTouches()) {
                mPending.clear();
                *why = "the loading cover is over the view";
                return false;
            }
            // Replaced at each look, so at the bound it holds the problems of the last one. The
            // currency rules are asked only when the front rules find nothing.
            mPending =
                TourFrontProblems(step.type, step.name, step.box, step.kind == ScriptStep::kFront ? "" : "close");
            if (mPending.empty()) mPending = TourCurrencyProblems();
            if (!mPending.empty()) {
                *why = "page " + (step.box ? std::string("box") : TourPageName(step.type, step.name)) + ": rule " +
                       mPending.front().rule + ": " + mPending.front().detail;
                return false;
            }
            // mPending is empty by now, so a page that moves until the bound fails the run
            // outright, whatever known entries exist.
            if (TourFrontMoving()) {
                *why = "the page still moves";
                return false;
            }
            // Text problems are judged only once the page stands still, and are not waited out:
            // one that is not known fails the run at this look.
            if (!Report(step, TourTextProblems())) return true;
            if (mOut != nullptr) {
                std::fprintf(mOut, "tour: %s:%d: page %s: model %s\n", mFile.c_str(), step.line,
                             step.box ? "box" : TourPageName(step.type, step.name).c_str(), TourModelLine().c_str());
            }
            return true;
        }
        case ScriptStep::kShot: {
            std::error_code ignored;
            std::filesystem::create_directories(mShots, ignored);
            const std::string stem = mShots + (mShots.empty() || mShots.back() == '/' ? "" : "/") + step.name;
            const std::string path = stem + ".png";
            if (!host.WriteFrame(path)) {
                // Not a wait: a picture that cannot be written ends the run at once, or at the
                // frame its writing fails, and at the latest when the script is done.
                Fail(step, "cannot write " + path);
                return true;
            }
            // True from WriteFrame does not yet prove a finished picture, so path and step are
            // kept for CheckShots, which can then blame the right step.
            mShotsTaken.emplace_back(path, step);
            if (!VeyGame::WriteShownPages(stem + ".pages", mFile) || !VeyGame::WriteShownTexts(stem + ".texts")) {
                // Beside it, the pages and the texts it shows, for the readability check.
                Fail(step, "cannot write what " + path + " shows beside it");
            }
            if (std::getenv(kShellTextureListVariable) != nullptr && !WriteTextureList(stem + ".textures")) {
                Fail(step, "cannot write the textures of " + path + " beside it");
            }
            return true;
        }
        case ScriptStep::kPress:
        case ScriptStep::kShown: {
            if (!host.TakesTouches()) {
                *why = "the loading cover is over the view";
                return false;
            }
            // While the control is absent, covered or still moving, the step waits, with why
            // telling which. shown ends here without a touch; press aims at the control's centre
            // as it is in this frame.
            const ZoGUIControl* control = PressableControl(step.name, why);
            if (control == nullptr) return false;
            if (step.kind == ScriptStep::kShown) return true;
            const ZoVector2 centre = VeyGame::ControlCentre(control);
            float x = 0.0f;
            float y = 0.0f;
            host.ToViewPoint(centre.x, centre.y, &x, &y);
            mTouches = {{kTouchBegan, kScriptTouchId, x, y, x, y}, {kTouchEnded, kScriptTouchId, x, y, x, y}};
            mNextTouch = 0;
            return true;
        }
        case ScriptStep::kSwipe:
        case ScriptStep::kHint:
        case ScriptStep::kHintsUntil: {
            // The condition is tested before the board, so no move is made when it holds already,
            // and it is tested again after each delivered move. Until then why keeps the unmet
            // condition; troubles with the board or the hint do not replace it and only make the
            // step wait.
            if (step.kind == ScriptStep::kHintsUntil) {
                std::string unmet;
                const bool holds = step.untilShown
                                       ? host.TakesTouches() && PressableControl(step.name, &unmet) != nullptr
                                   : step.untilPage ? PageShown(step.type, step.name, &unmet)
                                                    : WorldEntered(step.type, &unmet);
                if (holds) return true;
                *why = unmet;
            }
            std::string board;
            if (!host.TakesTouches() || !BoardTakesMove(&board)) {
                if (step.kind != ScriptStep::kHintsUntil)
                    *why = host.TakesTouches() ? board : "the loading cover is over the view";
                return false;
            }
            int32_t cells[4] = {step.cells[0], step.cells[1], step.cells[2], step.cells[3]};
            std::string move;
            if (step.kind != ScriptStep::kSwipe && !HintedMove(cells, &move)) {
                if (step.kind != ScriptStep::kHintsUntil) *why = move;
                return false;
            }
            if (!QueueSwipe(cells[0], cells[1], cells[2], cells[3], host, &move)) {
                if (step.kind != ScriptStep::kHintsUntil) *why = move;
                return false;
            }
            // A hints-until goes on with its condition once the move's touches are delivered.
            return step.kind != ScriptStep::kHintsUntil;
        }
    }
    return false;
}

std::string ShellScriptRunner::Current() const {
    if (mState != State::kRunning) return std::string();
    const ScriptStep& step = mSteps[mNext];
    return mFile + ":" + std::to_string(step.line) + ": " + step.text;
}

// The waiting count and the pending problems belong to one step, so both start afresh for the
// next. Passing the last step makes mNext equal to the size, and the change of state keeps it from
// being used as an index.
void ShellScriptRunner::Advance() {
    mWaited = 0;
    mPending.clear();
    if (++mNext == mSteps.size()) mState = State::kDone;
}

// Called with wait false at the start of each AfterFrame, and with wait true once the run is over,
// when the list is also cleared so that further calls return at once. The first failure is kept,
// but a run that is already done can still turn to failed here.
void ShellScriptRunner::CheckShots(ShellScriptHost& host, bool wait) {
    if (mShotsTaken.empty()) return;
    const std::vector<std::string> unwritten = host.PicturesNotWritten(wait);
    for (const std::string& path : unwritten) {
        for (const auto& taken : mShotsTaken) {
            if (taken.first == path && mState != State::kFailed) Fail(taken.second, "cannot write " + path);
        }
    }
    if (wait) mShotsTaken.clear();
}

// The loop lets several steps end in one frame, since a step met without touches goes straight on
// to the next. A touch or an unmet look returns, so that the game can run a frame. mState is read
// last because the closing check of the pictures may have changed it.
ShellScriptRunner::State ShellScriptRunner::AfterFrame(uint32_t frame, ShellScriptHost& host) {
    CheckShots(host, false);
    while (mState == State::kRunning) {
        const ScriptStep& step = mSteps[mNext];
        const bool hints = step.kind == ScriptStep::kHintsUntil;
        // Touches still queued go out before the step is looked at again. A press met on frame 10
        // sends its down then and its up on frame 11, and the next step gets its first look on
        // frame 11 too.
        if (mNextTouch < mTouches.size()) {
            // One touch a frame: a press goes down on one frame and up on the next.
            host.Touch(mTouches[mNextTouch++]);
            // Frames spent on touches count towards the bound of a hints-until; for the other
            // steps the waiting is over by now.
            if (hints) ++mWaited;
            if (mNextTouch < mTouches.size()) return mState;
            mTouches.clear();
            mNextTouch = 0;
            // A touching step is over with its last touch; a hints-until looks again next frame.
            if (hints) return mState;
            Advance();
            continue;
        }
        std::string why;
        const bool over = Carry(step, host, &why);
        // Carry returns true for a failed step as well, so this test must come before the step is
        // told as met.
        if (mState != State::kRunning) break;
        if (!mTouches.empty()) {
            // The step is met (a hints-until only once its condition holds); its touches start now.
            if (!hints) Met(step, frame);
            host.Touch(mTouches[mNextTouch++]);
            if (hints) ++mWaited;
            return mState;
        }
        if (over) {
            Met(step, frame);
            Advance();
            continue;
        }
        if (step.kind == ScriptStep::kWait) {
            ++mWaited;
            return mState;
        }
        // With a bound of 2 the looks count 1, 2 and 3, and 3 is above 2: a step gets one look
        // more than its bound.
        if (++mWaited > step.frames) {
            const bool tour =
                step.kind == ScriptStep::kFront || step.kind == ScriptStep::kBack || step.kind == ScriptStep::kRejoin;
            if (tour && !mPending.empty()) {
                // A page that never met its rules: known problems let the walk go on, from the
                // next rejoin step when the page was not reached.
                if (!Report(step, mPending)) {
                    mFailure += " within " + std::to_string(step.frames) + " frames";
                    break;
                }
                // Copied before Advance clears mPending. step still refers to the finished step
                // after that call, as mSteps itself does not change.
                const std::string rule = mPending.front().rule;
                // After one of these rules the game may stand on another page than the script
                // expects; after the others the next step is simply taken.
                const bool blocked = rule == "front" || rule == "close" || rule == "dead-end";
                Met(step, frame);
                Advance();
                int32_t frontType = 0;
                std::string frontName;
                // A rejoin step that itself times out does not jump to a further one.
                if (blocked && step.kind != ScriptStep::kRejoin && TourFrontPage(&frontType, &frontName)) {
                    // The walk goes on from the next rejoin step of the page the player stands on.
                    size_t rejoin = mNext;
                    // A rejoin on the box is no target. The others match by type, or by name when
                    // their type is 0.
                    while (rejoin < mSteps.size() &&
                           !(mSteps[rejoin].kind == ScriptStep::kRejoin && !mSteps[rejoin].box &&
                             (mSteps[rejoin].type != 0 ? mSteps[rejoin].type == frontType
                                                       : mSteps[rejoin].name == frontName)))
                        ++rejoin;
                    // If the step that timed out had index 4, mNext is 5 by now: a match at 8
                    // leaves out steps 5 to 7, and a match at 5 leaves out nothing. With no match
                    // the script goes on at 5.
                    if (mState == State::kRunning && rejoin < mSteps.size() && rejoin > mNext) {
                        if (mOut != nullptr) {
                            std::fprintf(mOut, "tour: known failure: lines %d to %d are left out\n", mSteps[mNext].line,
                                         mSteps[rejoin - 1].line);
                        }
                        mNext = rejoin;
                    }
                }
                continue;
            }
            Fail(step, why + " within " + std::to_string(step.frames) + " frames");
            break;
        }
        return mState;
    }
    // The script is over: its pictures are whole before the run ends and anything reads them.
    if (mState != State::kRunning) CheckShots(host, true);
    return mState;
}
