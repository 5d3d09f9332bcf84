// The board-style page opened from the settings of the lobby and of the level map: the style on
// record or last chosen marked, locked styles closed, a changed style sent (705) and kept for the
// timed round, and the way back to the opener.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Game.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "IconId.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_StyleChangeBinder.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;

// Drives the page through the running game with the harness: the fixture signs in, enters a world
// and opens the page through its opener's controller, then the tests press buttons by name and
// read marks, requests and events. Two values outside the page decide what it marks: while
// GameNetHandler's pending flag is set, an opening takes the style on record, and later ones use
// PlayerData's skinIndex. The panel plays in and out over several frames and ignores clicks
// meanwhile, so Settle() stands between an opening or a way back and the checks that need the
// panel at rest.
class BoardStylePage : public PageTest::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        // A fresh start: the style on record is still to be taken over.
        GameNetHandler::GetInstance()->mServerSkinPending = true;
    }
    // Null while there is no such panel. OpenFromTheLobby checks for that; Marked does not, so it
    // needs an opened page.
    static StyleSelectionUIImpl* Page() {
        return ZoDynamicCast<StyleSelectionUIImpl>(PanelCenter::self->GetPanel(PanelType_StyleSelection, false));
    }
    // The lookup goes by component family, so the kind is checked before the static_cast. A
    // missing entity, a missing component and one of another kind all give null.
    template <class T>
    static T* ComponentNamed(const char* entityName) {
        Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(entityName);
        Talum::Component* component = entity != nullptr ? entity->GetComponent(T::kFamily) : nullptr;
        return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
    }
    static MainWindowComp* LobbyComp() { return ComponentNamed<MainWindowComp>("MainWindow"); }
    ::testing::AssertionResult InTheLobby() {
        // Each step hands its own failure on, so the caller's ASSERT_TRUE tells which stage broke.
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        // Checked here because the tests and OpenFromTheLobby use LobbyComp() without a null
        // check.
        if (LobbyComp() == nullptr) return ::testing::AssertionFailure() << "no lobby controller";
        return Settle();
    }
    // The lobby's settings entry opens the page; it plays in.
    ::testing::AssertionResult OpenFromTheLobby() {
        LobbyComp()->EnterStyleSelect();
        if (Page() == nullptr || !Page()->mVisible) return ::testing::AssertionFailure() << "the page did not open";
        return Settle();
    }
    // The style index whose selection mark shows; -1 none, -2 more than one.
    static int Marked() {
        int marked = -1;
        for (std::size_t i = 0; i < Page()->mStyles.size(); ++i) {
            if (Page()->mStyles[i].selected == nullptr || !Page()->mStyles[i].selected->mVisible) continue;
            // Only -1 gives way to an index: marks on styles 0 and 2 give 0, then -2, and a
            // further mark leaves it at -2.
            marked = marked == -1 ? static_cast<int>(i) : -2;
        }
        return marked;
    }
    std::vector<std::uint32_t> StylesSent() {
        // Gives a request made by the last press time to go out before the list is read.
        Frames(2);
        std::vector<std::uint32_t> styles;
        for (const auto& request : Sent(PkgCS::kCmdSetAttrByKeywordReq)) {
            const PkgCS::attrdata& attr = request->body.CSSetAttrByKeywordReq.attr;
            // Other attributes may go out under the same command, so the keyword picks the
            // style's. The style is the third status word, hence the count is checked before index
            // 2 is read.
            if (attr.keyword == 10 && attr.value.statusmark.statusWordsCount > 2)
                styles.push_back(attr.value.statusmark.statusWords[2]);
        }
        return styles;
    }
};

TEST_F(BoardStylePage, TheFirstOpeningMarksTheStyleOnRecordAndOnlyUnlockedStylesCanBeChosen) {
    // Has to be set before the sign-in, which brings the record to the player. Indexes count from
    // 0, so 1 is the second style.
    Sample().boardStyle = 1;
    ASSERT_TRUE(InTheLobby());
    ASSERT_EQ(1, VeyGame::SignedInPlayer()->GetSkinIndex());
    ASSERT_TRUE(OpenFromTheLobby());
    StyleSelectionUIImpl* page = Page();
    EXPECT_EQ(LobbyComp(), page->mMainWindowComp);
    EXPECT_EQ(1, Marked()) << "the style on record";
    // The opening has taken the record over and used up the flag, so the next one goes by the
    // local index.
    EXPECT_FALSE(GameNetHandler::GetInstance()->mServerSkinPending);
    // The sample unlocks the first two styles.
    EXPECT_TRUE(page->mStyles[0].button->mEnable);
    EXPECT_TRUE(page->mStyles[1].button->mEnable);
    EXPECT_FALSE(page->mStyles[2].button->mEnable) << "a locked style stays closed when the page shows";
    EXPECT_FALSE(Shown("lab_Locked1"));
    EXPECT_TRUE(Shown("lab_Locked3"));
    // Each style button shows a corner of the board in its style, drawn at the size it is shown.
    const VeyUI_StyleChangeBinder ui = PageTest::ShownOn<VeyUI_StyleChangeBinder>(page);
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_Preview1, kIconBoardStyle1));
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_Preview2, kIconBoardStyle2));
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pic_Preview3, kIconBoardStyle3));
    Frames(2);
    Snapshot("board_style");
    EXPECT_FALSE(Press(PanelType_StyleSelection, "btn_Style3"));
    EXPECT_EQ(1, Marked());

    // From here on, the sounds checked at the end can only come from the choice and the way back.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Style1"));
    EXPECT_EQ(0, Marked());
    EXPECT_EQ(0, page->mSelectStyle);
    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Back"));
    // The choice and the way back together send one request, with index 0 for btn_Style1.
    EXPECT_EQ((std::vector<std::uint32_t>{0}), StylesSent());
    EXPECT_EQ(0, PlayerData::self->skinIndex) << "kept for the timed round";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_FALSE(page->mClosing);
    EXPECT_TRUE(LobbyComp()->mSettingUI != nullptr && LobbyComp()->mSettingUI->mVisible) << "back on the settings";
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetSkinIndex()) << "the server's answer is on record";
    const std::vector<std::int32_t> ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiConfirmSound));
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiCloseSound));
}

TEST_F(BoardStylePage, LaterOpeningsMarkTheStyleKeptLocallyAndAStoredIndexOutOfRangeMarksTheFirst) {
    ASSERT_TRUE(InTheLobby());
    // This opening uses up the pending flag; without it the first case would show the style on
    // record instead of the stored index.
    ASSERT_TRUE(OpenFromTheLobby());
    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Back"));
    ASSERT_TRUE(Settle());
    // With three styles, 3 is the first index past the end and -1 lies before the start, so both
    // fall back to 0. Index 2 is marked although the sample leaves that style locked.
    struct Case {
        std::int32_t stored;
        int marked;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerData::self->skinIndex = c.stored;
        ASSERT_TRUE(OpenFromTheLobby());
        EXPECT_EQ(c.marked, Marked());
        EXPECT_EQ(c.marked, Page()->mSelectStyle);
        // Leaves through the controller, not the page's button, and settles so that the next case
        // starts from a closed page.
        LobbyComp()->BackSetting(StyleSelectionUIImpl::kBackFromStyle);
        ASSERT_TRUE(Settle());
    }
}

TEST_F(BoardStylePage, BackWithoutAChangeSendsNothingAndClicksWhileThePanelMovesAreIgnored) {
    ASSERT_TRUE(InTheLobby());
    // OpenFromTheLobby would settle and so end the playing in that this test needs.
    LobbyComp()->EnterStyleSelect();
    StyleSelectionUIImpl* page = Page();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(0, Marked());
    // The panel is still playing in.
    ZoGUIEventArgs early(page->mStyles[1].button, 0, 0);
    // Handed straight to the handler, so its own guard is tested. Style 1 is unlocked, which
    // leaves the moving panel as the reason to ignore the click.
    page->OnEventButtonClick(early);
    EXPECT_EQ(0, Marked());
    ASSERT_TRUE(Settle());

    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Back"));
    EXPECT_TRUE(page->mClosing);
    ZoGUIEventArgs late(page->mStyles[1].button, 0, 0);
    // No Settle() since the press, so the panel is still closing.
    page->OnEventButtonClick(late);
    EXPECT_EQ(0, Marked()) << "the panel is playing out";
    ASSERT_TRUE(Settle());
    // Opened on 0 and left on 0. Had either click counted, the style would have changed to 1.
    EXPECT_TRUE(StylesSent().empty());
    EXPECT_FALSE(page->mVisible);
}

TEST_F(BoardStylePage, TheLevelMapsSettingsOpenItAndBackRollsTheWindowStackBack) {
    ASSERT_TRUE(InTheLobby());
    LobbyComp()->EnterPuzzle(0);
    PuzzleWindowComp* map = nullptr;
    for (int i = 0; i < 600 && map == nullptr; ++i) {
        Frames(1);
        // The world type alone is not enough: the loading screen must be gone too. After 600
        // frames the loop gives up and the assertion below reports the null map.
        if (Game::self->GetWorldLoader()->GetCurrentType() == LOAD_PUZZLEWINDOW &&
            !Game::self->GetWorldLoader()->IsScreened()) {
            map = ComponentNamed<PuzzleWindowComp>("PuzzleWindow");
        }
    }
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(Settle());
    // The settings go onto the window stack first, so that the way back from the style page has
    // them to return to.
    map->EnterPuzzleSetting(true);
    map->EnterPuzzleStyleSelect(true);
    ASSERT_TRUE(Settle());
    StyleSelectionUIImpl* page = Page();
    ASSERT_TRUE(page != nullptr && page->mVisible);
    EXPECT_EQ(map, page->mPuzzleWindowComp);
    // Only the opener's controller is set, which ties the way back to the map and not to the
    // lobby.
    EXPECT_EQ(nullptr, page->mMainWindowComp);
    EXPECT_EQ(PuzzleWindowComp::kWndStyleSelect, map->mCurWndType);
    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Style2"));
    ASSERT_TRUE(Press(PanelType_StyleSelection, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<std::uint32_t>{1}), StylesSent());
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndSetting, map->mCurWndType) << "back on the level map's settings";
}

}  // namespace
