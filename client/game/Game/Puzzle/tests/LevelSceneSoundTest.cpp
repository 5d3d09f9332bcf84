// The level's sound over a loopback sound device (audio time moves only as far as a test renders,
// so a started effect stays playing) on the sample sound set.
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "App/App.h"
#include "App/AppListener.h"
#include "AudioManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PuzzleGameAudio.h"
#include "SoundConfig.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

namespace VeyGame {
namespace {

// Playing() compares the effect manager's GetState with this number, so an effect in another state
// counts as not playing.
constexpr uint32_t kPlaying = 4;

class Listener : public Talum::AppListener {};

// Runs a PuzzleGameAudio on a real entity. Tests send events through the entity's OnEvent, pass
// frame time by calling OnUpdate themselves, and read the outcome back from the effect manager.
class LevelSound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        mOldDir = cwd;
        // The working directory belongs to the whole process, so the old one is stored first and
        // TearDown goes back to it.
        ASSERT_EQ(chdir(VEYGAME_RESOURCES_DIR), 0);
        SoundConfig::InitCfg();
        ZoAudio::Init();
        Talum::App::Create();
        ASSERT_TRUE(Talum::App::self->Initialize(&mListener, false, 0.03f));
        AudioManager::Create();
        // The fixture deletes neither object: the component is handed to the entity, and the
        // entity to the entity manager.
        mEntity = new Talum::Entity(7, "PuzzleGame", nullptr);
        mSound = new PuzzleGameAudio();
        mEntity->AddComponent(mSound);
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(mEntity));
    }
    void TearDown() override {
        delete Talum::App::self;
        Talum::App::self = nullptr;
        delete AudioManager::self;
        AudioManager::self = nullptr;
        ZoAudio::ShutDown();
        // A failed ASSERT in SetUp still leads to TearDown, and mOldDir is then empty if the
        // failure came before it was stored.
        if (!mOldDir.empty()) {
            EXPECT_EQ(chdir(mOldDir.c_str()), 0);
        }
    }

    void Post(int32_t id, int32_t type = Talum::kEventTypeEntity, void* data = nullptr) {
        Talum::Event event(type, id, data);
        mEntity->OnEvent(&event);
    }
    // Asks AddSFX for the id of the sound's file and reads that id's state, so a sound that has
    // not been started can be asked about too and gives false.
    bool Playing(int sound) {
        ZoSFXManagerNew* effects = ZoAudioManager::sInstance->mSFXManager;
        return effects->GetState(effects->AddSFX(SoundConfig::GetSfxSound(sound), 0)) == kPlaying;
    }

    // Built before SetUp and destroyed after TearDown, so the loopback outlasts ZoAudio::ShutDown.
    zo_sound_test::LoopbackAudio mAudio{22050};
    std::string mOldDir;
    Listener mListener;
    Talum::Entity* mEntity = nullptr;
    PuzzleGameAudio* mSound = nullptr;
};

TEST_F(LevelSound, EventsPlayTheirSoundsAndOtherKindsNone) {
    EXPECT_TRUE(mSound->mBgmId == 4 || mSound->mBgmId == 5);
    const struct {
        int32_t event;
        int sound;
    } kCases[] = {{36, 102},  {38, 103},  {318, 122}, {323, 127}, {343, 69}, {357, 83},
                  {757, 145}, {803, 169}, {817, 170}, {849, 52},  {857, 208}};
    // Started effects stay on, so a sound may stand in one row only: a second row with it would
    // fail the check before the post.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        EXPECT_FALSE(Playing(c.sound));
        Post(c.event);
        EXPECT_TRUE(Playing(c.sound));
    }
    // The same id as another kind of event, and an id the level does not know.
    Post(36, 3);
    Post(54);
    EXPECT_FALSE(Playing(54)) << "54 is a sound id, not a level event";
    int sound = 151;
    // Event 123 carries its sound id through the data pointer, as an int.
    Post(123, Talum::kEventTypeEntity, &sound);
    EXPECT_TRUE(Playing(151));
    sound = 400;
    Post(123, Talum::kEventTypeEntity, &sound);
}

TEST_F(LevelSound, EqualEventsOfAFrameSoundOnceBoxBeforeIce) {
    for (int i = 0; i < 3; ++i) Post(326);
    Post(327);
    Post(348);
    // Three posts of 326 leave one entry with the value 1: a repeat within the frame neither adds
    // an entry nor raises the value.
    EXPECT_EQ((std::map<int, int>{{54, 1}, {55, 1}, {74, 1}}), mSound->mMultiSounds);
    EXPECT_FALSE(Playing(54));
    // Until this call the sounds are just noted in the map; the update starts them and empties it.
    mSound->OnUpdate(0.033f);
    EXPECT_TRUE(mSound->mMultiSounds.empty());
    EXPECT_TRUE(Playing(54));
    EXPECT_TRUE(Playing(55));
    EXPECT_TRUE(Playing(74));
}

TEST_F(LevelSound, TheGasOpeningTurnsIntoALoopUntilItsEnd) {
    struct Case {
        int32_t start, end;
        int opening, loop;
    };
    for (const Case& c : {Case{344, 345, 70, 71}, Case{346, 347, 72, 73}}) {
        SCOPED_TRACE(c.start);
        Post(c.start);
        EXPECT_TRUE(Playing(c.opening));
        mSound->OnUpdate(0.5f);
        EXPECT_FALSE(Playing(c.loop));
        // The two steps add up to 1.0, which ends the opening and starts the loop. No audio is
        // rendered in between, so the change comes from the time given to OnUpdate.
        mSound->OnUpdate(0.5f);
        EXPECT_FALSE(Playing(c.opening));
        EXPECT_TRUE(Playing(c.loop));
        mSound->OnUpdate(2.0f);
        EXPECT_TRUE(Playing(c.loop)) << "still looping";
        Post(c.end);
        EXPECT_FALSE(Playing(c.loop));

        // An end within the opening second: no loop starts.
        Post(c.start);
        mSound->OnUpdate(0.5f);
        Post(c.end);
        // 0.5 + 0.6 passes the opening second, so the loop would be heard here if the end event
        // had not called it off.
        mSound->OnUpdate(0.6f);
        EXPECT_FALSE(Playing(c.loop));
    }
}

TEST_F(LevelSound, TheMusicVolumeFoundAtTheStartIsRestoredOnDestroy) {
    const unsigned long found = mSound->GetBGMVolumn();
    EXPECT_EQ(found, mSound->mSavedBgmVolume);
    mSound->SetBGMVolumn(found / 2);
    // Shows that the volume really moved; otherwise the last check would pass even if OnDestroy
    // restored nothing.
    EXPECT_NE(found, mSound->GetBGMVolumn());
    mSound->OnDestroy();
    EXPECT_EQ(found, mSound->GetBGMVolumn());
}

}  // namespace
}  // namespace VeyGame
