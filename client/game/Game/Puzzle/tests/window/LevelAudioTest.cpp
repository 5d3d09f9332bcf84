// Level mode's sound on the sample sound set: the effect each game event plays, in order, and the
// music, the holiday's included.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "PuzzleWindowAudio.h"
#include "SceneSoundHarness.h"
#include "SoundConfig.h"
#include "ZoAudioManager.h"

namespace VeyGame {
namespace {

// Enters the window's audio component by id, posts numbered events to it, and compares the sounds
// taken from the harness or the channel left in mCurrentBGM. The tests share the harness's record
// of sounds, so it has to be emptied before a case is judged.
class LevelSound : public PageTest::SceneSound {
protected:
    PageTest::Heard<PuzzleWindowAudio>* Enter(std::uint32_t id) { return SceneSound::Enter<PuzzleWindowAudio>(id); }
};

TEST_F(LevelSound, LevelEventsPlayTheirEffectsInOrder) {
    auto* sound = Enter(71);
    EXPECT_EQ(MusicChannel(PuzzleWindowAudio::kMusicLevelMode), sound->mCurrentBGM);
    const struct {
        std::int32_t event;
        std::int32_t word;
        // The whole list must match in order: 409 with word 3 expects 37 and then 198, while an
        // empty list, as for 760, demands silence.
        std::vector<int> sounds;
    } kCases[] = {
        {108, 0, {20}},  {230, 0, {22}},  {293, 0, {2}},       {295, 0, {4}},       {299, 0, {5}},
        {297, 0, {6}},   {298, 0, {7}},   {302, 0, {10}},      {311, 0, {13}},      {312, 0, {21}},
        {496, 0, {198}}, {400, 0, {31}},  {409, 3, {37, 198}}, {439, 0, {34, 198}}, {440, 9, {45, 43, 198}},
        {415, 0, {33}},  {432, 0, {44}},  {613, 0, {129}},     {616, 0, {131}},     {751, 0, {140}},
        {752, 0, {141}}, {759, 0, {147}}, {767, 0, {29}},      {391, 0, {26}},      {394, 0, {23}},
        {397, 0, {26}},  {395, 0, {27}},  {760, 0, {}},        {303, 0, {}},
    };
    // Discards whatever entering has already played, which would otherwise count against the first
    // case, 108.
    Take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        PostWord(c.event, c.word);
        EXPECT_EQ(c.sounds, Take());
    }
    // 293 played sound 2 in the table, so only the differing third argument can account for the
    // silence here.
    PostWord(293, 0, 3);
    EXPECT_TRUE(Take().empty()) << "only game events are looked at";
}

TEST_F(LevelSound, TheMusicStopsForTheSearchAndTheHolidayPicksItsOwn) {
    auto* sound = Enter(72);
    PostWord(391, 0);
    // -1 means no music is current.
    EXPECT_EQ(-1, sound->mCurrentBGM);
    sound->ResumeAudio();
    EXPECT_EQ(MusicChannel(PuzzleWindowAudio::kMusicLevelMode), sound->mCurrentBGM);
    PostWord(396, 0);
    EXPECT_EQ(MusicChannel(1), sound->mCurrentBGM) << "the search's end plays the lobby music";
    ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull);
    sound->ResumeAudio();
    EXPECT_EQ(MusicChannel(PuzzleWindowAudio::kMusicHoliday), sound->mCurrentBGM);
    // A fresh entry must choose the holiday music by itself, without ResumeAudio.
    auto* second = Enter(73);
    EXPECT_EQ(MusicChannel(PuzzleWindowAudio::kMusicHoliday), second->mCurrentBGM);
    // The holiday is set through a static call, so the wide range is replaced before later tests
    // run.
    ConfigCenter::SetHoliday(eHoliday_Christmas, 100, 200);
}

}  // namespace
}  // namespace VeyGame
