// The lobby's and the world introduction's sound in the whole game, on the sample sound set: the
// effects each game event plays, in order, and the music each scene picks.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "MainWindowAudio.h"
#include "SceneSoundHarness.h"
#include "SoundConfig.h"
#include "WorldIntruductionAudio.h"
#include "ZoAudioManager.h"

namespace VeyGame {
namespace {

using PageTest::SceneSound;

// Each test enters one audio component under an entity id of its own, posts game events and
// compares what the component did with the expected ids. Effects are read through Take, which
// hands over what was played since the last call, so a forgotten Take would carry sounds into the
// next check. Music is read from mCurrentBGM, where -1 means that none plays.
TEST_F(SceneSound, LobbyEventsPlayTheirEffectsInOrder) {
    Enter<MainWindowAudio>(61);
    // The word picks one of the sounds: 34 plus the word for 0 to 9, so word 9 gives 43 and word 2
    // gives 36. Words outside that range, 10 and -1 here, fall back to 34.
    const struct {
        std::int32_t event;
        std::int32_t word;
        std::vector<int> sounds;
    } kCases[] = {
        {409, 0, {34, 198}},
        {409, 9, {43, 198}},
        {409, 10, {34, 198}},
        {439, 1, {35, 198}},
        {440, 2, {45, 36, 198}},
        {440, -1, {45, 34, 198}},
        {293, 0, {2}},
        {301, 0, {9}},
        {302, 0, {10}},
        {358, 0, {198}},
        {396, 0, {}},
        {395, 0, {27}},
        {392, 0, {24}},
        {397, 0, {26}},
        {303, 0, {}},
        {308, 0, {}},
        {399, 0, {}},
        {760, 0, {148}},
    };
    // Drops whatever entering the scene played, so that the first case sees its own sounds.
    Take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        PostWord(c.event, c.word);
        EXPECT_EQ(c.sounds, Take());
    }
    // The same id played effect 2 in the table; with 3 as the last argument it must play nothing.
    PostTo(293, nullptr, 3);
    EXPECT_TRUE(Take().empty()) << "only game events are looked at";
}

TEST_F(SceneSound, TheSearchLoopLoopsAndTheLobbyMusicComesBack) {
    auto* sound = Enter<MainWindowAudio>(62);
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicLobby), sound->mCurrentBGM);
    PostTo(395);
    EXPECT_EQ(-1, sound->mCurrentBGM) << "the search loop stops the music";
    PostTo(396);
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicLobby), sound->mCurrentBGM) << "396 restarts the lobby music";
    PostTo(396);
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicLobby), sound->mCurrentBGM) << "even without a search loop";
}

TEST_F(SceneSound, TheHolidayWindowPicksTheHolidayMusicAlsoOnResume) {
    ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull);
    auto* lobby = Enter<MainWindowAudio>(63);
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicHoliday), lobby->mCurrentBGM);
    // A window of 100 to 200 no longer holds the current time, and ResumeAudio makes the choice
    // again.
    ConfigCenter::SetHoliday(eHoliday_Christmas, 100, 200);
    lobby->ResumeAudio();
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicLobby), lobby->mCurrentBGM);

    auto* intro = Enter<WorldIntruductionAudio>(64);
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicLobby), intro->mCurrentBGM);
    ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull);
    intro->ResumeAudio();
    EXPECT_EQ(MusicChannel(MainWindowAudio::kMusicHoliday), intro->mCurrentBGM);
}

TEST_F(SceneSound, TheIntroductionPlaysItsThreeButtonSounds) {
    Enter<WorldIntruductionAudio>(65);
    Take();
    for (std::int32_t id : {296, 297, 298, 299, 293}) PostTo(id);
    // 299 and 293 add nothing here, although 293 plays effect 2 in the lobby.
    EXPECT_EQ((std::vector<int>{5, 6, 7}), Take());
}

}  // namespace
}  // namespace VeyGame
