// The timed round's developer archive and replay control pages, opened from the head-up display's
// developer panel over the lobby, on the debug recorder's lists in the test's data root (saved boards
// and replays written there, the sample resources' predetermined board).
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "DebugArchivesUIImpl.h"
#include "DebugRecordUIImpl.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Recorder.h"
#include "VeyGameUI.h"
#include "VeyGameUIImp.h"
#include "VeyUIBinder.h"
#include "WorldLoader.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

// The round's behaviour as the pages reach it: the game events it gets, with the file names.
class ArchiveRecordingAI : public Talum::AIComponent {
public:
    // The range check relies on the three load events having neighbouring ids, with the saved
    // board lowest and the replay highest. Other events are dropped, so a test can expect exactly
    // one entry per tap.
    void OnEvent(Talum::Event* event) override {
        if (event == nullptr || event->mID < GameEvent_LoadSavedBoard || event->mID > GameEvent_LoadReplay) {
            return;
        }
        // The event data is read as a C string and copied, so the entry stays valid after the
        // event is gone. An event without data is recorded as "(none)", which matches no file
        // name.
        got.emplace_back(event->mID, event->mData != nullptr ? static_cast<const char*>(event->mData) : "(none)");
    }
    std::vector<std::pair<std::int32_t, std::string>> got;
};

// The head-up display's glue: the pause and resume it posts to the round.
class ArchivePauseGlue : public VeyGameUI {
public:
    void OnEvent(Talum::Event* event) override {
        // Only entity events are kept, with their ids alone, in order of arrival.
        if (event != nullptr && event->mType == Talum::kEventTypeEntity) posted.push_back(event->mID);
    }
    std::vector<std::int32_t> posted;
};

// A test presses a developer button on the head-up display, which opens the archive page, and then
// taps a row there. The result is read at two ends: ai records the load event with its file name,
// and glue records the resume posted to the round.
class ReplayPagesTest : public PageHarness {
protected:
    static constexpr std::int32_t kResume = 281;

    void SetUp() override {
        PageHarness::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure is
        // checked here before anything uses the harness.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SignIn());
        ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
        ASSERT_TRUE(Settle());
        // The files are stored before any page opens, so the archive finds the recorder's lists
        // already filled.
        StoreFiles();
        hud = ZoDynamicCast<VeyGameUIImp>(Open(PanelType_VeyGameUI));
        ASSERT_NE(nullptr, hud);
        // The round is a bare entity standing in for the game's own. TearDown deletes only this
        // entity; the two components are handed to it and are not deleted on their own.
        round = new Talum::Entity(9410, "TestArchiveRound", nullptr);
        glue = new ArchivePauseGlue();
        ai = new ArchiveRecordingAI();
        ASSERT_TRUE(round->AddComponent(glue));
        ASSERT_TRUE(round->AddComponent(ai));
        // Besides belonging to the entity, the component is registered with the manager, and
        // TearDown has to take that registration back.
        Talum::AIManager::self->AddComponent(ai);
        // From here on, what the display sends to the round's glue arrives in the recording one.
        hud->mGameUI = glue;
        ASSERT_TRUE(Settle());
    }
    void TearDown() override {
        // Both outside pointers to the components, the manager's and the display's, are cleared
        // before the round is deleted, or they would dangle. The null checks matter because SetUp
        // may have stopped halfway.
        if (ai != nullptr && Talum::AIManager::self != nullptr) Talum::AIManager::self->RemoveComponent(ai);
        // The panel is looked up again and only compared with hud, so hud is dereferenced only
        // while the panel center still holds that same page.
        auto* held = PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_VeyGameUI, false) : nullptr;
        if (hud != nullptr && held == hud) hud->mGameUI = nullptr;
        delete round;
        PageHarness::TearDown();
    }
    // Two saved boards and a replay, listed as the recorder lists them.
    void StoreFiles() {
        Recorder* recorder = Recorder::self;
        ASSERT_NE(nullptr, recorder);
        // An output file stream does not create folders, so the save directories must exist before
        // the first write.
        recorder->CreateSaveDir();
        // Writes one small file per name and a list file with one name per line. The content does
        // not matter, as the tests check only names and existence. All streams are closed when the
        // lambda returns, so the recorder reads complete lists below.
        auto write = [&](const char* folder, const std::vector<std::string>& names, const char* list) {
            std::ofstream listed(recorder->documents + folder + list);
            for (const std::string& name : names) {
                std::ofstream(recorder->documents + folder + name) << "stored";
                listed << name << "\n";
            }
        };
        write(Recorder::kRemainFolder, {"20260101_120000", "20260102_130000"}, Recorder::kRemainListFile);
        write(Recorder::kReplayFolder, {"replay_one"}, Recorder::kReplayListFile);
        recorder->InitRemainFileList();
        recorder->InitReplayFileList();
        recorder->InitPredetermineList();
    }
    // A file counts as existing when it can be opened for reading.
    static bool Exists(const std::string& path) { return std::ifstream(path).good(); }
    // What the archive and the replay pages show, read through their own binders.
    static VeyGame::VeyUI_Debug_LoadBinder ArchiveUi(DebugArchivesUIImpl* archive) {
        return PageTest::ShownOn<VeyGame::VeyUI_Debug_LoadBinder>(archive);
    }
    static VeyGame::VeyUI_Debug_OptionsBinder ReplayUi(DebugRecordUIImpl* replay) {
        return PageTest::ShownOn<VeyGame::VeyUI_Debug_OptionsBinder>(replay);
    }
    static DebugArchivesUIImpl* Archive() {
        return ZoDynamicCast<DebugArchivesUIImpl>(PanelCenter::self->GetPanel(PanelType_DebugArchives, false));
    }
    static DebugRecordUIImpl* Replay() {
        return ZoDynamicCast<DebugRecordUIImpl>(PanelCenter::self->GetPanel(PanelType_DebugRecord, false));
    }
    // The names the archive's rows show.
    static std::vector<std::string> Rows(DebugArchivesUIImpl& page) {
        std::vector<std::string> rows;
        ZoGUIListBoxCol* list = ArchiveUi(&page).ListBoxAdv_SelectFile;
        for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
            ZoGUIListBoxAdvItem* row = list->GetItem(i);
            auto* label = row != nullptr ? FindControl<ZoGUILabel>(row, "Lab_SaveDate") : nullptr;
            // A missing row or label still adds an entry, so the list keeps its length and the
            // comparison fails with a readable text instead of a crash.
            rows.push_back(label != nullptr ? label->GetTextA() : "(no row)");
        }
        return rows;
    }
    // The developer panel paused the round and one of its buttons opened the archive.
    DebugArchivesUIImpl* OpenFromThePanel(const char* button) {
        // The pause is set first and settled, so that the developer panel's buttons can be
        // pressed. The chain stops at the first step that fails and returns null, which the tests
        // assert against.
        hud->SetDebugIsPause(true);
        if (!Settle() || !Press(button) || !Settle()) return nullptr;
        return Archive();
    }
    // Counts since SetUp, because posted is not cleared between cases; a test therefore compares
    // the count before and after its tap.
    int Resumes() const { return static_cast<int>(std::count(glue->posted.begin(), glue->posted.end(), kResume)); }

    VeyGameUIImp* hud = nullptr;
    Talum::Entity* round = nullptr;
    ArchivePauseGlue* glue = nullptr;
    ArchiveRecordingAI* ai = nullptr;
};

// The two board kinds share a table because a tap ends the same way for both: the pages close and
// the round resumes. Replays lead to the options page and have their own test.
TEST_F(ReplayPagesTest, EachKindListsItsFilesAndATappedRowGoesToTheRound) {
    const struct {
        const char* button;
        std::int32_t kind;
        std::vector<std::string> rows;
        std::int32_t event;
    } kCases[] = {
        {"btn_LoadPic",
         DebugArchivesUIImpl::kKindSavedBoards,
         {"20260101_120000", "20260102_130000"},
         GameEvent_LoadSavedBoard},
        {"btn_DefaultPic", DebugArchivesUIImpl::kKindPredetermined, {"Board01.csv"}, GameEvent_LoadPredeterminedBoard},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        DebugArchivesUIImpl* archive = OpenFromThePanel(c.button);
        ASSERT_NE(nullptr, archive);
        EXPECT_TRUE(archive->mVisible);
        EXPECT_EQ(c.kind, archive->mListKind);
        ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_Debug_LoadBinder>(archive));
        EXPECT_EQ(c.rows, Rows(*archive));
        if (c.kind == DebugArchivesUIImpl::kKindSavedBoards) {
            Frames(2);
            EXPECT_TRUE(Snapshot("replay_archive"));
        }
        ai->got.clear();
        const int resumes = Resumes();
        ClearEvents();
        // The last row is tapped, index 1 of the two saved boards, so a page that always sent the
        // first file would fail. The predetermined list has one row, so there it is index 0.
        PageTest::Tap(ArchiveUi(archive).ListBoxAdv_SelectFile->GetItem(c.rows.size() - 1));
        ASSERT_TRUE(Settle());
        ASSERT_EQ(1u, ai->got.size());
        EXPECT_EQ(c.event, ai->got[0].first);
        EXPECT_EQ(c.rows.back(), ai->got[0].second);
        EXPECT_FALSE(archive->mVisible);
        // The replay page must exist here but stay hidden, since a board has no replay options to
        // show.
        ASSERT_NE(nullptr, Replay());
        EXPECT_FALSE(Replay()->mVisible);
        EXPECT_EQ(resumes + 1, Resumes()) << "the round's developer pause ends";
        // The display is bound afresh to check that its developer panel has closed too, so the
        // next case opens it again from the start.
        VeyGame::VeyUIBinder shown;
        ASSERT_TRUE(shown.Bind(hud));
        EXPECT_FALSE(shown.panel_Debug->mVisible);
    }
}

TEST_F(ReplayPagesTest, AReplayShowsTheVideoOptionsWhoseBackReturnsToTheList) {
    DebugArchivesUIImpl* archive = OpenFromThePanel("btn_LoadVideo");
    ASSERT_NE(nullptr, archive);
    EXPECT_EQ(DebugArchivesUIImpl::kKindReplays, archive->mListKind);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_Debug_LoadBinder>(archive));
    EXPECT_EQ(std::vector<std::string>{"replay_one"}, Rows(*archive));
    ai->got.clear();
    PageTest::Tap(ArchiveUi(archive).ListBoxAdv_SelectFile->GetItem(0ul));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1u, ai->got.size());
    EXPECT_EQ(GameEvent_LoadReplay, ai->got[0].first);
    EXPECT_EQ("replay_one", ai->got[0].second);
    DebugRecordUIImpl* replay = Replay();
    ASSERT_NE(nullptr, replay);
    EXPECT_TRUE(replay->mVisible);
    // Choosing a replay sets record type 1, which shows the video options and hides the picture
    // ones.
    EXPECT_EQ(1, replay->mRecordType);
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_Debug_OptionsBinder>(replay));
    EXPECT_TRUE(ReplayUi(replay).pan_VideoOptions->mVisible);
    EXPECT_FALSE(ReplayUi(replay).pan_PicOptions->mVisible);
    EXPECT_FALSE(archive->mVisible);
    Frames(2);
    EXPECT_TRUE(Snapshot("replay_options"));

    // The replay buttons play nothing yet; each sounds.
    ClearEvents();
    ASSERT_TRUE(Press("btn_VideoStart"));
    EXPECT_TRUE(replay->mVisible);
    const auto ids = EventIds();
    // The click sound is searched for among all events since ClearEvents, so others raised by the
    // same press do not matter.
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiClickSound));

    // Back shows the same archive page again. It was hidden and not destroyed, so the pointer
    // taken at the start is still used here.
    ASSERT_TRUE(Press("btn_VideoBack"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(replay->mVisible);
    EXPECT_TRUE(archive->mVisible);
    EXPECT_EQ(std::vector<std::string>{"replay_one"}, Rows(*archive)) << "still the replays";

    ASSERT_TRUE(Press("Btn_Close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(archive->mVisible);
}

TEST_F(ReplayPagesTest, ClearingDeletesTheStoredFilesButNeverThePredeterminedBoards) {
    DebugArchivesUIImpl* archive = OpenFromThePanel("btn_DefaultPic");
    ASSERT_NE(nullptr, archive);
    ASSERT_TRUE(Press("Btn_AllClear"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_Debug_LoadBinder>(archive));
    // Clearing this kind empties only the rows on show. The file and the recorder's
    // predetermineList stay, which is why loading the kind again fills the list.
    EXPECT_EQ(0u, ArchiveUi(archive).ListBoxAdv_SelectFile->GetItemCount());
    EXPECT_TRUE(Exists("Predetermine/Board01.csv"));
    EXPECT_EQ(std::vector<std::string>{"Board01.csv"}, Recorder::self->predetermineList);
    archive->LoadPredetermine();
    EXPECT_EQ(std::vector<std::string>{"Board01.csv"}, Rows(*archive)) << "reopened, the list shows them again";

    const std::string remain = Recorder::self->documents + Recorder::kRemainFolder;
    // Checked before clearing, so that the file's absence afterwards proves the button deleted it.
    ASSERT_TRUE(Exists(remain + "20260101_120000"));
    // Switches the open page to the saved boards without going through the developer panel; the
    // clear button acts on the kind loaded last.
    archive->LoadSavedPics();
    ASSERT_TRUE(Press("Btn_AllClear"));
    EXPECT_EQ(0u, ArchiveUi(archive).ListBoxAdv_SelectFile->GetItemCount());
    EXPECT_FALSE(Exists(remain + "20260101_120000"));
    // The list file and the list in memory go together with the boards, so loading the kind again
    // below finds no names to show.
    EXPECT_FALSE(Exists(remain + Recorder::kRemainListFile));
    EXPECT_TRUE(Recorder::self->remainList.empty());
    EXPECT_TRUE(Exists(Recorder::self->documents + Recorder::kReplayFolder + "replay_one")) << "other kinds stay";
    archive->LoadSavedPics();
    EXPECT_EQ(0u, ArchiveUi(archive).ListBoxAdv_SelectFile->GetItemCount());
    Frames(2);
    EXPECT_TRUE(Snapshot("replay_archive_cleared"));
}

TEST_F(ReplayPagesTest, TheRecordTypeChoosesTheOptions) {
    DebugRecordUIImpl* replay = ZoDynamicCast<DebugRecordUIImpl>(Open(PanelType_DebugRecord));
    ASSERT_NE(nullptr, replay);
    // Types 1 and 5 show the video options, 0 and 2 the picture options, and exactly one of the
    // two panels is visible each time.
    const struct {
        std::int32_t type;
        bool video;
    } kTypes[] = {{1, true}, {0, false}, {2, false}, {5, true}};
    for (const auto& c : kTypes) {
        // The same page is switched without reopening, so each call must also undo the previous
        // choice: going from 1 to 0 hides the video panel and shows the other.
        replay->SetRecordType(c.type);
        ASSERT_TRUE(PageTest::Binds<VeyGame::VeyUI_Debug_OptionsBinder>(replay));
        EXPECT_EQ(c.video, ReplayUi(replay).pan_VideoOptions->mVisible) << c.type;
        EXPECT_EQ(!c.video, ReplayUi(replay).pan_PicOptions->mVisible) << c.type;
        if (c.type == 0) {
            Frames(2);
            EXPECT_TRUE(Snapshot("replay_picture_options"));
        }
    }
}

}  // namespace
