/*
 * Finds controls by name and works out whether a touch at their centre would reach them.
 * FindPressTarget takes the first match that PressProblem has nothing against, and falls back to
 * FrontMostControl so that there is a control to explain the failure by. Searches visit a parent
 * before its children, and shown or active states are checked up the parent chain, since one
 * hidden or disabled ancestor is enough to rule a control out.
 */
#include "ControlLookup.h"

#include <string>

#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"

namespace VeyGame {

bool IsShownUp(const ZoGUIControl* control) {
    if (control == nullptr) return false;
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mVisible) return false;
    }
    return true;
}

bool IsActiveUp(const ZoGUIControl* control) {
    if (control == nullptr) return false;
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mEnable) return false;
    }
    return true;
}

// Looping animations do not count: they have no end, so waiting for this to turn false would never
// finish. Null gives false.
bool MovingUp(const ZoGUIControl* control) {
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (c->mAnimKeyCtrl != nullptr && c->mAnimKeyCtrl->mPlay && !c->mAnimKeyCtrl->mLoop) return true;
    }
    return false;
}

// The control must not be null.
ZoVector2 ControlCentre(const ZoGUIControl* control) {
    const ZoVector2 at = control->GetRenderRealPTAbs();
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    return ZoVector2(at.x + size.x / 2, at.y + size.y / 2);
}

// Keeps the first match of each rank in one walk: on the screen, merely shown, or just of that
// name. The best rank found is returned, or null without a match.
ZoGUIControl* FrontMostControl(ZoGUIControl* root, const std::string& name) {
    ZoGUIControl* first = nullptr;
    ZoGUIControl* shown = nullptr;
    ZoGUIControl* onScreen = nullptr;
    // A shown control whose centre lies off the screen (a page swiped aside, a map point scrolled
    // away) is no finger's target while another of that name is on it.
    const auto inside = [](const ZoGUIControl* c) {
        const ZoVector2 at = ControlCentre(c);
        const ZoVector2 screen = ZoConfig::mGUIDesktop;
        return at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y;
    };
    // A lambda cannot name itself, so it is handed itself as the first argument in order to
    // recurse.
    auto walk = [&](auto& self, ZoGUIControl* c) -> void {
        if (onScreen != nullptr) return;
        if (c->mName == name) {
            if (first == nullptr) first = c;
            if (IsShownUp(c)) {
                if (shown == nullptr) shown = c;
                if (inside(c)) {
                    onScreen = c;
                    return;
                }
            }
        }
        for (ZoGUIControl* child : c->mChildren) self(self, child);
    };
    if (root != nullptr) walk(walk, root);
    if (onScreen != nullptr) return onScreen;
    return shown != nullptr ? shown : first;
}

// An empty result means the control can be pressed; name serves only the message.
std::string PressProblem(const ZoGUIControl* control, const std::string& name) {
    if (control == nullptr) return "no control \"" + name + "\"";
    if (!IsShownUp(control)) return "\"" + name + "\" is hidden";
    if (!IsActiveUp(control)) return "\"" + name + "\" is inactive";
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    // The hit test starts at the topmost modal window while there is one, and at the desktop
    // otherwise.
    ZoGUIControl* root = desktop != nullptr ? static_cast<ZoGUIControl*>(desktop->GetModalTop()) : nullptr;
    if (root == nullptr) root = desktop;
    if (root == nullptr) return "no desktop";
    const ZoGUIControl* hit = root->GetControlAtPosition(ControlCentre(control));
    // Only an exact hit counts, so a child lying over the centre is reported as taking the touch.
    if (hit != control) {
        return "\"" + (hit != nullptr ? hit->mName : std::string("nothing")) + "\" takes the touch meant for \"" +
               name + "\"";
    }
    return std::string();
}

PressTarget FindPressTarget(const std::string& name, ZoGUIControl* root) {
    if (root == nullptr) root = ZoGUIDesktop::sInstance;
    // "NAME:N": the N-th of the controls of that name a finger reaches (the stages of a map are
    // many items of one template).
    std::string plain = name;
    std::size_t wanted = 1;
    const std::string::size_type mark = name.rfind(':');
    // The suffix counts with one to three digits and a value above 0; the limit of 4 includes the
    // colon. "Stage:12" asks for the twelfth "Stage", while "Stage:0" and "Stage:1234" stay plain
    // names. The length is tested before the conversion, which therefore cannot overflow.
    if (mark != std::string::npos && mark + 1 < name.size() &&
        name.find_first_not_of("0123456789", mark + 1) == std::string::npos && name.size() - mark <= 4 &&
        std::stoul(name.substr(mark + 1)) > 0) {
        plain = name.substr(0, mark);
        wanted = std::size_t(std::stoul(name.substr(mark + 1)));
    }
    // Pages a swiper has moved aside stay shown: of the shown controls of that name the first a
    // finger reaches is taken.
    PressTarget target;
    std::size_t reached = 0;
    auto walk = [&](auto& self, ZoGUIControl* c) -> void {
        if (target.control != nullptr) return;
        // The count comes last in the chain, so only controls that passed the other tests are
        // numbered.
        if (c->mName == plain && IsShownUp(c) && PressProblem(c, name).empty() && ++reached == wanted) {
            target.control = c;
            return;
        }
        for (ZoGUIControl* child : c->mChildren) self(self, child);
    };
    if (root != nullptr) walk(walk, root);
    if (target.control != nullptr) return target;
    target.control = FrontMostControl(root, plain);
    // With some reached but too few, the message gives the count: three reachable and five wanted
    // reads "a finger reaches 3". Otherwise the fallback control's own problem is told, including
    // that there is none of that name.
    target.problem = wanted > 1 && reached > 0 ? "a finger reaches " + std::to_string(reached) + " of \"" + plain +
                                                     "\", not " + std::to_string(wanted)
                                               : PressProblem(target.control, name);
    return target;
}

}  // namespace VeyGame
