/*
 * Creates the level map page for one of several layouts and binds whichever one was loaded to a
 * common set of controls. CreateInstance passes the path and the activity flag to Create through
 * two statics, and Create copies them into the new page. When the children are loaded, BindLayout
 * picks the binder by the page's layout and copies its controls into mUi; only if that works does
 * OnBound run.
 */
#include "PuzzleMonsterMapDesign.h"

#include "LevelMap1Binder.h"
#include "LevelMap2Binder.h"
#include "LevelMap3Binder.h"
#include "LevelMapActivity30Binder.h"
#include "LevelMapBinder.h"
#include "PuzzleMonsterMapImpl.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The controls every level map layout names.
template <class Binder>
void TakeShared(const Binder& binder, LevelMapControls& controls) {
    controls.pic_Passuntouch = binder.pic_Passuntouch;
    controls.pic_BlackBG = binder.pic_BlackBG;
    controls.btn_NormalMode = binder.btn_NormalMode;
    controls.pan_PuzzleGuide = binder.pan_PuzzleGuide;
    controls.pan_Map = binder.pan_Map;
    controls.SCP_Smallmap = binder.SCP_Smallmap;
}

// The controls of a normal world's map layout.
template <class Binder>
void TakeNormal(const Binder& binder, LevelMapControls& controls) {
    TakeShared(binder, controls);
    controls.btn_Mapleft = binder.btn_Mapleft;
    controls.btn_Mapright = binder.btn_Mapright;
    controls.btn_levelMap = binder.btn_levelMap;
    controls.pic_AllPassTips = binder.pic_AllPassTips;
}

// Binds root through Binder and hands its controls on with take; false when one is missing.
template <class Binder, class Take>
bool BindThrough(ZoGUIControl* root, LevelMapControls& controls, Take take) {
    // The binder lives only for this call; what remains are the control pointers copied by take. A
    // failed bind returns before take, leaving controls as it was.
    Binder binder;
    if (!binder.Bind(root)) return false;
    take(binder, controls);
    return true;
}

}  // namespace

const char* PuzzleMonsterMapDesign::sLoadingLayout = PuzzleMonsterMapDesign::kLayout;
bool PuzzleMonsterMapDesign::sLoadingActivity = false;

ZoGUIWindow* PuzzleMonsterMapDesign::CreateInstance() { return CreateInstance(kLayout, false); }

ZoGUIWindow* PuzzleMonsterMapDesign::CreateInstance(const char* path, bool activity) {
    // LoadTopWindow is given a factory without parameters, so the choice travels through the
    // statics. They must be set before the call, as Create reads them during it.
    sLoadingLayout = path;
    sLoadingActivity = activity;
    ZoGUIWindow* window = LoadTopWindow(path, &PuzzleMonsterMapDesign::Create);
    // Back to the defaults, so that a later load that runs Create without setting them gets the
    // plain layout and not this one.
    sLoadingLayout = kLayout;
    sLoadingActivity = false;
    return window;
}

ZoGUIWindow* PuzzleMonsterMapDesign::Create() {
    // Builds the derived page, whose mLayout must be set before BindLayout compares it.
    auto* page = new PuzzleMonsterMapImpl();
    page->mLayout = sLoadingLayout;
    page->mIsActivityMap = sLoadingActivity;
    return page;
}

bool PuzzleMonsterMapDesign::BindLayout() {
    // The lambdas are generic because each binder is a class of its own. The plain map has the
    // normal controls, maps 1 to 3 add the lock panel and the clouds, and the activity map takes
    // the shared controls plus its background but no left, right or level map buttons.
    const auto normal = [](const auto& binder, LevelMapControls& controls) { TakeNormal(binder, controls); };
    const auto withStages = [](const auto& binder, LevelMapControls& controls) {
        TakeNormal(binder, controls);
        controls.pan_puzzlelock = binder.pan_puzzlelock;
        controls.lock_btn_puzzleft = binder.pan_puzzlelock_btn_puzzleft;
        controls.lock_pic_lock = binder.pic_lock;
        controls.lock_picc_starBG = binder.pan_puzzlelock_picc_starBG;
        controls.lock_pan_pMapAvatar = binder.pan_puzzlelock_pan_pMapAvatar;
        controls.lock_btn_giveheart = binder.pan_puzzlelock_pan_pMapAvatar_btn_giveheart;
        controls.lock_PicCon_giveheart = binder.pan_puzzlelock_pan_pMapAvatar_PicCon_giveheart;
        controls.lock_pic_User = binder.pan_puzzlelock_pan_pMapAvatar_pic_User;
        controls.lock_pic_Defaule = binder.pan_puzzlelock_pan_pMapAvatar_pic_Defaule;
        controls.lock_picc_AvatarBG = binder.pan_puzzlelock_pan_pMapAvatar_picc_AvatarBG;
        controls.lock_lab_AniMyShine = binder.pan_puzzlelock_lab_AniMyShine;
        controls.clouds = binder.pic_Cloud;
    };
    const auto activity = [](const auto& binder, LevelMapControls& controls) {
        TakeShared(binder, controls);
        controls.beijing = binder.beijing;
        controls.panel_beijing_ani = binder.panel_beijing_ani;
    };
    // Layouts are compared by their text. A new layout needs a binder and a line here, or its page
    // fails to load.
    if (mLayout == LevelMapBinder::kLayout) return BindThrough<LevelMapBinder>(this, mUi, normal);
    if (mLayout == LevelMap1Binder::kLayout) return BindThrough<LevelMap1Binder>(this, mUi, withStages);
    if (mLayout == LevelMap2Binder::kLayout) return BindThrough<LevelMap2Binder>(this, mUi, withStages);
    if (mLayout == LevelMap3Binder::kLayout) return BindThrough<LevelMap3Binder>(this, mUi, withStages);
    if (mLayout == LevelMapActivity30Binder::kLayout) return BindThrough<LevelMapActivity30Binder>(this, mUi, activity);
    ubxLog("PuzzleMonsterMap: no binder for the layout %s\n", mLayout.c_str());
    return false;
}

void PuzzleMonsterMapDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    if (!BindLayout()) {
        // A page with a control missing is given up as a whole, so OnBound can count on the
        // controls its layout names.
        FailLoad();
        return;
    }
    OnBound();
}

}  // namespace VeyGame
