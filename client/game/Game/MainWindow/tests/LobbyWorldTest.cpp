// The lobby world in the whole game against the fake server's sample player, driven through the
// page harness.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "CpCardGiftImpl.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "EveryDayAwardImpl.h"
#include "MainWindow.h"
#include "MainWindowAudio.h"
#include "MainWindowBG.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "VeyUI_EveryDayAwardBinder.h"
#include "WorldLoader.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

// The tests sign the sample player in, enter the lobby world and check what stands there
// afterwards: the components on the "MainWindow" entity, the pages in the registry, the events
// heard and the requests sent. The sample data has to be set before SignIn, and the pet state
// between SignIn and EnterWorld, because entering the lobby already starts the chain of prompts.
class LobbyWorldTest : public PageHarness {
protected:
    template <class T>
    static T* LobbyComponent() {
        // Looks the component up by its family and casts after the RTTI check, since a family slot
        // may hold another type. Gives null when the entity or the component is not there.
        Talum::Entity* lobby = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        Talum::Component* component = lobby != nullptr ? lobby->GetComponent(T::kFamily) : nullptr;
        return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
    }
    // Keeps the order and the repeats of the heard events, so a comparison with a list checks
    // both.
    std::vector<std::int32_t> EventsOf(const std::vector<std::int32_t>& ids) const {
        std::vector<std::int32_t> out;
        for (std::int32_t id : EventIds()) {
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
        }
        return out;
    }
};

TEST_F(LobbyWorldTest, TheSignedInPlayerEntersTheLobbyOnItsBackground) {
    ASSERT_TRUE(SignIn());
    // The check below asks for one more notice request than this count, so notices sent while
    // signing in do not matter.
    const std::size_t noticesBefore = Sent(PkgCS::kCmdNoticeReq).size();
    // Cleared after signing in, so that the event list starts with the lobby's own entry.
    ClearEvents();
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    auto* lobby = LobbyComponent<MainWindowComp>();
    ASSERT_NE(nullptr, lobby);
    auto* sound = LobbyComponent<MainWindowAudio>();
    ASSERT_NE(nullptr, sound);
    EXPECT_NE(-1, sound->mCurrentBGM) << "the lobby music plays";

    auto* background = ZoDynamicCast<MainWindowBG>(PanelCenter::self->GetPanel(PanelType_MainWindowBG, false));
    ASSERT_NE(nullptr, background);
    EXPECT_TRUE(background->mVisible);
    EXPECT_TRUE(Shown("pic_Background"));
    EXPECT_TRUE(Shown("pic_cats")) << "the lobby page's show checks the cat, which stays once shown";
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain},
              std::vector<UIStatus>(lobby->GetUIStatus().begin(), lobby->GetUIStatus().end()));
    EXPECT_EQ((std::vector<std::int32_t>{159, 198, 493}), EventsOf({159, 198, 493}));

    // The start-up requests reach the server in the next frames.
    Frames(5);
    const auto notices = Sent(PkgCS::kCmdNoticeReq);
    ASSERT_EQ(noticesBefore + 1, notices.size());
    EXPECT_EQ(0u, notices.back()->body.CSNoticeReq.noticeKind);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdMailGetCountReq).size());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleTipsReq).size());
    EXPECT_TRUE(Snapshot("lobby-background"));
}

TEST_F(LobbyWorldTest, TheSamplePlayersDailyPromptsComeOneAtATime) {
    Sample().signInDay = 2;
    Sample().cardMoney = 300;
    ASSERT_TRUE(SignIn());
    // The pet tutorial is behind the player, so the chain starts with the daily prompts.
    PkgCS::petattr pets{};
    pets.value1 = 0x18;
    SignedInPlayer()->GetPetSystem()->SetPetAttr(pets);
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    auto* lobby = LobbyComponent<MainWindowComp>();
    ASSERT_NE(nullptr, lobby);
    auto* signIn = ZoDynamicCast<EveryDayAwardImpl>(PanelCenter::self->GetPanel(PanelType_EveryDayAward, false));
    ASSERT_NE(nullptr, signIn);
    // With false as its second argument GetPanel does not build the page, so null proves that the
    // card has not been made yet.
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_CpCardGift, false)) << "built when it shows";
    VeyUI_EveryDayAwardBinder signInShown;
    ASSERT_TRUE(signInShown.Bind(signIn));
    EXPECT_TRUE(signIn->mVisible);
    EXPECT_EQ("2", signInShown.lab_loginnum->GetTextA());
    // The sign-in page closes: the chain goes on with the card.
    EXPECT_EQ(1, lobby->CheckPreRank());
    auto* card = ZoDynamicCast<CpCardGiftImpl>(PanelCenter::self->GetPanel(PanelType_CpCardGift, false));
    ASSERT_NE(nullptr, card);
    VeyGame::VeyUI_ChirpyAwardBinder shown;
    ASSERT_TRUE(shown.Bind(card));
    EXPECT_TRUE(card->mVisible);
    EXPECT_EQ("+300", shown.lab_num->GetTextA());
}

}  // namespace
