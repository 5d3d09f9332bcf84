/*
 * Inspects the running GUI for what a player would stumble on: a wrong page in front, nothing to
 * press, figures that differ from the player's, broken or overflowing text. The checks read the
 * live panels, control tree and signed-in player afresh on each call and return pairs of a rule
 * and a message, an empty list meaning that nothing was found. An open message box goes before the
 * pages: FrontControl settles that for the press, motion and text checks, while TourFrontPage
 * looks at pages alone.
 */
#include "ShellTour.h"

#include <cstdlib>
#include <map>
#include <regex>

#include "ControlLookup.h"
#include "MessageBoxGUIImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "ZoFontImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace {

// Text may run this many pixels past its control before it counts (the font's outline).
constexpr int32_t kOverflowSlack = 2;
// The hearts the currency bar reads "MAX" at, and the most it counts.
constexpr long long kHeartsFull = 5;
// A larger count leaves the hearts unchecked, while gold and diamonds are still compared.
constexpr long long kHeartsShownMost = 9999;

// The pages that lie beside every page rather than in front of one. The medals-unlocked banner lies
// over the round's result, takes no press and goes with it.
bool LiesBeside(VeyGame::PanelType type) {
    switch (type) {
        case VeyGame::PanelType_AchievementUnlock:
        case VeyGame::PanelType_CommonHeart:
        case VeyGame::PanelType_MainWindowBG:
        case VeyGame::PanelType_BoardCast:
        case VeyGame::PanelType_PuzzleCommonHead:
        case VeyGame::PanelType_PuzzleCommonDown:
        case VeyGame::PanelType_InGameEffect:
            return true;
        default:
            return false;
    }
}

bool BoxOpen() {
    const VeyGame::PopupGUI* popup = VeyGame::PopupGUI::self;
    // HasMessageBox is part of the test because FrontControl goes through the message box without
    // checking it again.
    return popup != nullptr && popup->IsBoxOpen() && popup->HasMessageBox();
}

// The control of the page in front (the box's panel for a box), null when none is shown.
ZoGUIControl* FrontControl() {
    if (BoxOpen()) return VeyGame::PopupGUI::self->GetMessageBox()->GetCurrentPanel();
    int32_t type = 0;
    std::string name;
    if (!TourFrontPage(&type, &name)) return nullptr;
    // The type was just read from this same map, so at() finds it.
    return VeyGame::PanelCenter::self->GetPanels().at(VeyGame::PanelType(type));
}

// Visits a control before its children, and a hidden control takes its whole subtree out of the
// walk. The visitor cannot end the walk: a return in it leaves only the control in hand, so a
// caller that wants the first match keeps a flag.
template <class Visit>
void EachShown(ZoGUIControl* root, const Visit& visit) {
    if (root == nullptr || !root->mVisible) return;
    visit(root);
    for (ZoGUIControl* child : root->mChildren) EachShown(child, visit);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Walks the desktop's tree depth first and takes the first visible page, so the order of mChildren
// decides which one counts as front-most. When it returns false, type and name are left as they
// were.
bool TourFrontPage(int32_t* type, std::string* name) {
    const VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self;
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (panels == nullptr || desktop == nullptr) return false;
    // The panel map turned round, from control to type, so that the walk can recognise a page with
    // one lookup.
    std::map<const ZoGUIControl*, VeyGame::PanelType> pages;
    for (const auto& entry : panels->GetPanels()) {
        if (entry.second != nullptr) pages[entry.second] = entry.first;
    }
    bool found = false;
    // A lambda cannot call itself by name, so it is handed to itself as the first argument.
    auto walk = [&](auto& self, ZoGUIControl* control) -> void {
        if (found || control == nullptr || !control->mVisible) return;
        const auto page = pages.find(control);
        if (page != pages.end()) {
            // Returns without looking at the children, so a page held inside one of these is not
            // found either.
            if (LiesBeside(page->second)) return;
            *type = int32_t(page->second);
            *name = control->mName;
            found = true;
            // The walk does not go into the page it found: an outer page wins over one nested in
            // it.
            return;
        }
        for (ZoGUIControl* child : control->mChildren) self(self, child);
    };
    walk(walk, desktop);
    return found;
}

// Type 0 marks a page known by its window name only. Any other type is named by its number with
// the window's name when the panel exists: type 12 with a window "shop" gives "12 (shop)", without
// one "12".
std::string TourPageName(int32_t type, const std::string& name) {
    if (type == 0 && name == "box") return "box";
    if (type == 0) return name;
    std::string window;
    const VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self;
    if (panels != nullptr) {
        const auto page = panels->GetPanels().find(VeyGame::PanelType(type));
        if (page != panels->GetPanels().end() && page->second != nullptr) window = page->second->mName;
    }
    return std::to_string(type) + (window.empty() ? "" : " (" + window + ")");
}

// Gives at most one problem. A mismatch returns at once, so the search for something to press runs
// only on the page that was expected.
std::vector<TourProblem> TourFrontProblems(int32_t type, const std::string& name, bool box,
                                           const std::string& returnRule) {
    // The rule a mismatch is reported under: the caller's own, or "front" when it gives none.
    const std::string frontRule = returnRule.empty() ? "front" : returnRule;
    const std::string wanted = box ? "box" : TourPageName(type, name);
    int32_t frontType = 0;
    std::string frontName;
    const bool boxOpen = BoxOpen();
    const bool page = TourFrontPage(&frontType, &frontName);
    std::string front = boxOpen ? "box" : page ? TourPageName(frontType, frontName) : "no page";
    // An open box fails a wanted page even if that page lies right behind it. A page with a type
    // is compared by type alone, one with type 0 by its window name.
    const bool matches = box ? boxOpen : !boxOpen && page && (type != 0 ? frontType == type : frontName == name);
    if (!matches) return {{frontRule, "the front-most page is " + front + ", not " + wanted}};
    bool pressable = false;
    EachShown(FrontControl(), [&](ZoGUIControl* control) {
        if (pressable || ZoDynamicCast<ZoGUIButton>(control) == nullptr) return;
        // An empty text from PressProblem means that the button can be pressed; one such button is
        // enough.
        pressable = VeyGame::PressProblem(control, control->mName).empty();
    });
    if (!pressable) return {{"dead-end", "nothing on " + wanted + " can be pressed"}};
    return {};
}

// The front control is asked first; the other panels are searched only when it stands still.
bool TourFrontMoving() {
    if (VeyGame::MovingUp(FrontControl())) return true;
    // A page going out (or coming in) behind it still moves too.
    const VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self;
    if (panels == nullptr) return false;
    for (const auto& entry : panels->GetPanels()) {
        if (entry.second != nullptr && entry.second->mVisible && VeyGame::MovingUp(entry.second)) return true;
    }
    return false;
}

// Compares label texts with the player's figures as exact strings, so a figure shown with
// separators, "1,200" for 1200, would be reported. Without panels or a signed-in player there is
// nothing to compare and the list is empty.
std::vector<TourProblem> TourCurrencyProblems() {
    std::vector<TourProblem> problems;
    const VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self;
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    if (panels == nullptr || player == nullptr) return problems;
    // The lobby's and level mode's bar (hearts, gold, diamonds) and the plain bar (gold, diamonds).
    for (const VeyGame::PanelType type : {VeyGame::PanelType_PuzzleCommonHead, VeyGame::PanelType_CommonHeart}) {
        const auto bar = panels->GetPanels().find(type);
        if (bar == panels->GetPanels().end() || !VeyGame::IsShownUp(bar->second)) continue;
        // Two counters make up the one figure: 3 hearts and 2 gold hearts are 5 and count as full.
        const long long hearts = player->GetHeart().GetHeartNum() + player->GetGoldHeartNum();
        struct Shown {
            const char* label;
            const char* what;
            long long held;
            std::string text;
        };
        // An empty text stands for the held number itself and is filled in by the loop below; full
        // hearts alone bring a text of their own.
        std::vector<Shown> shown = {{"label_coin", "gold", static_cast<long long>(player->GetGold()), ""},
                                    {"label_crystal", "diamonds", static_cast<long long>(player->GetDiamond()), ""}};
        // On an activity's map the heart slot counts the activity's own tickets (a snowflake).
        const bool activity = VeyGame::IsShownUp(VeyGame::FindControl<ZoGUIControl>(bar->second, "pic_snow"));
        if (type == VeyGame::PanelType_PuzzleCommonHead && !activity && hearts <= kHeartsShownMost) {
            // Full hearts read "MAX"; fewer stand in the count, more in the line beside it.
            if (hearts == kHeartsFull) {
                shown.push_back({"lab_Newtime", "hearts", hearts, "MAX"});
            } else {
                // With 3 hearts "3" is expected in lab_Nowtime, with 7 hearts "7" in lab_Newtime.
                shown.push_back({hearts < kHeartsFull ? "lab_Nowtime" : "lab_Newtime", "hearts", hearts, ""});
            }
        }
        for (Shown& entry : shown) {
            const ZoGUILabel* label = VeyGame::FindControl<ZoGUILabel>(bar->second, entry.label);
            // A bar without this label is passed over, not reported.
            if (label == nullptr) continue;
            if (entry.text.empty()) entry.text = std::to_string(entry.held);
            const std::string text = label->GetTextA();
            if (text != entry.text) {
                problems.push_back({"currency", std::string("the currency bar shows ") + entry.what + " " +
                                                    Quoted(text) + ", the player holds " + std::to_string(entry.held)});
            }
        }
    }
    // The score shop's own line of the shop score.
    const auto shop = panels->GetPanels().find(VeyGame::PanelType_ShoppingMall);
    // The end test must come first, since shop->second may be read only for an entry that exists.
    if (shop != panels->GetPanels().end() && VeyGame::IsShownUp(shop->second)) {
        const ZoGUILabel* label = VeyGame::FindControl<ZoGUILabel>(shop->second, "lab_shopscore");
        const std::string held = std::to_string(player->GetStoreScore());
        if (label != nullptr && VeyGame::IsShownUp(label) && label->GetTextA() != held) {
            problems.push_back({"currency", "the score shop shows the score " + Quoted(label->GetTextA()) +
                                                ", the player holds " + held});
        }
    }
    return problems;
}

// Reports at most one problem for each label: the returns in the visitor let the checks of the
// wording go before those of the size, so a label with a stray mark is not measured as well.
std::vector<TourProblem> TourTextProblems() {
    std::vector<TourProblem> problems;
    ZoFontImpl* font = ZoFontImpl::sInstance;
    EachShown(FrontControl(), [&](ZoGUIControl* control) {
        ZoGUILabel* label = ZoDynamicCast<ZoGUILabel>(control);
        if (label == nullptr || label->mText.empty()) return;
        const std::string text = label->GetTextA();
        const std::string where = Quoted(label->mName) + " reads " + Quoted(text);
        for (const char* mark : {"@", "$s$", "%s", "%d"}) {
            if (text.find(mark) != std::string::npos) {
                problems.push_back({"texts", where + ": a stray format mark " + Quoted(mark)});
                return;
            }
        }
        // Looks behind each slash, past any spaces, for a minus sign followed by a digit: "3/ -1"
        // is reported, "3/5" and "a/-b" are not.
        for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
            const size_t next = text.find_first_not_of(' ', slash + 1);
            if (next != std::string::npos && text[next] == '-' && next + 1 < text.size() && text[next + 1] >= '0' &&
                text[next + 1] <= '9') {
                problems.push_back({"texts", where + ": a negative maximum"});
                return;
            }
        }
        // "1 days": a count of one with a plural noun.
        static const std::regex kOnePlural("(^|[^0-9.,])1 (seconds|minutes|hours|days|weeks|months|years)\\b");
        // The character before the 1 must not be a digit, dot or comma, so "1 days" matches while
        // "11 days" and "2.1 hours" do not.
        if (std::regex_search(text, kOnePlural)) {
            problems.push_back({"texts", where + ": a count of one with a plural noun"});
            return;
        }
        // Without the font nothing can be measured, but the checks of the wording above have
        // already run.
        if (font == nullptr) return;
        const ZoRect area = label->ClientRect();
        const int32_t width = area.right - area.left;
        const int32_t height = area.bottom - area.top;
        // A control without an area gives no size to compare with, so its text is not measured.
        if (width <= 0 || height <= 0) return;
        const ZoFontInfo info = label->GetRealFontInfo();
        const ZoFontDraw draw = label->GetRealFontDraw();
        // A label with mTextSL set is checked by its width, any other by the height its text needs
        // in the area. With the slack of 2, a text 102 pixels wide passes in 100 and one of 103 is
        // reported.
        if (label->mTextSL) {
            const int32_t needed = font->MearsureSizeW(label->mText, info, draw);
            if (needed > width + kOverflowSlack) {
                problems.push_back(
                    {"overflow", where + ": " + std::to_string(needed) + " pixels wide in " + std::to_string(width)});
            }
        } else {
            const int32_t needed = font->MearsureSizeH(label->mText, info, draw, area, false);
            if (needed > height + kOverflowSlack) {
                problems.push_back(
                    {"overflow", where + ": " + std::to_string(needed) + " pixels high in " + std::to_string(height)});
            }
        }
    });
    return problems;
}

// Puts the player's figures on one line in a fixed order, such as "gold 100 diamonds 5 hearts 3
// score 0". The hearts here leave out the gold hearts that the currency check adds in, so the two
// figures can differ. Empty when nobody is signed in.
std::string TourModelLine() {
    VeyGame::Player* player = VeyGame::SignedInPlayer();
    if (player == nullptr) return std::string();
    return "gold " + std::to_string(player->GetGold()) + " diamonds " + std::to_string(player->GetDiamond()) +
           " hearts " + std::to_string(player->GetHeart().GetHeartNum()) + " score " +
           std::to_string(player->GetStoreScore());
}
