// The audio component and its manager over a loopback sound device: audio time only moves as far
// as a test renders, so a started effect stays playing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App/App.h"
#include "App/AppListener.h"
#include "AudioManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "SoundConfig.h"
#include "SoundWriter.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

namespace VeyGame {
namespace {

// Sample rate shared by the loopback device and the generated sound files.
constexpr uint32_t kRate = 8000;
// The GetState value that the tests take as playing; a channel that was registered but not started
// reports 0.
constexpr uint32_t kPlaying = 4;

// A screen's sound as the lobby's: the button sound for GameEvent_UiClickSound, the gift-box sound 198 for
// GameEvent_GiftBoxPressed, a veto for effect 9, and a log of resumes.
class ScreenAudio : public AudioComponent {
public:
    static inline const Talum::RTTI sRTTI{"ScreenAudio", &AudioComponent::sRTTI};
    // The log belongs to the test and may be null, in which case resumes are not recorded. Clones
    // write to the same log.
    explicit ScreenAudio(std::vector<uint32_t>* resumed = nullptr) : mResumed(resumed) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ScreenAudio(mResumed); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != Talum::kEventTypeEntity) return;
        if (event->mID == 298) PlaySFX(7, false);
        if (event->mID == 358) PlaySFX(198, false);
    }
    // A value other than 0 vetoes the effect, and PlaySFX hands that value back to its caller:
    // effect 9 gives 5.
    int SFXControl(int id) override { return id == 9 ? 5 : 0; }
    // Replaces the base behaviour without calling it, so a resume here records the entity's id and
    // touches no sound.
    void ResumeAudio() override {
        if (mResumed != nullptr) mResumed->push_back(mEntity->GetID());
    }
    void OnUpdate(float) override { ++mUpdates; }

    std::vector<uint32_t>* mResumed;
    int mUpdates = 0;
};

// Its pause flag is what the pause test switches to make the app count as paused.
class Listener : public Talum::AppListener {};

class AudioComponentTest : public ::testing::Test {
protected:
    // The sound table uses relative paths such as Sound/login.ogg, so the files are written and
    // the working directory is changed before the sound system starts. The effect and music
    // managers are fetched after ZoAudio::Init, and the audio manager is created once the app is
    // initialized.
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        // The sound table's files, made by our writers under a resources folder of the test's own.
        ASSERT_EQ(mkdir((mFolder.Path() + "Sound").c_str(), 0755), 0);
        for (const char* name : {"Sound/UI_touch.ogg", "Sound/UI_dailyrewardbox.ogg", "Sound/UI_comfirm.ogg",
                                 "Sound/UI_buyitem.ogg", "Sound/login.ogg"}) {
            ASSERT_FALSE(mFolder.Write(name, SoundWriter::Ogg(zo_sound_test::Triangle(kRate), 1, kRate)).empty());
        }
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // Stored only after getcwd succeeded; while it is empty, TearDown leaves the working
        // directory alone.
        mOldDir = cwd;
        ASSERT_EQ(chdir(mFolder.Path().c_str()), 0);
        SoundConfig::InitCfg();
        ZoAudio::Init();
        mEffects = ZoAudioManager::sInstance->mSFXManager;
        mMusic = ZoAudioManager::sInstance->mBGMManager;
        Talum::App::Create();
        ASSERT_TRUE(Talum::App::self->Initialize(&mListener, false, 0.03f));
        AudioManager::Create();
    }
    // Also runs when an assertion in SetUp failed. The sound system shuts down last, since
    // components that are destroyed still stop their sounds, and the static pointers are reset so
    // that the next test does not meet deleted objects.
    void TearDown() override {
        delete Talum::App::self;
        Talum::App::self = nullptr;
        delete AudioManager::self;
        AudioManager::self = nullptr;
        ZoAudio::ShutDown();
        if (!mOldDir.empty()) {
            EXPECT_EQ(chdir(mOldDir.c_str()), 0);
        }
    }

    // A live entity holding a screen audio component.
    ScreenAudio* AddScreen(uint32_t id, std::vector<uint32_t>* resumed = nullptr) {
        Talum::Entity* entity = new Talum::Entity(id, "Screen" + std::to_string(id), nullptr);
        ScreenAudio* audio = new ScreenAudio(resumed);
        entity->AddComponent(audio);
        EXPECT_TRUE(Talum::EntityManager::self->AddEntity(entity));
        return audio;
    }

    // Sends the event through the entity manager instead of calling the component, so the tests
    // cover the route from the manager through the entity to its sound.
    void Post(int32_t id) {
        Talum::Event event(Talum::kEventTypeEntity, id);
        Talum::EntityManager::self->OnEvent(&event);
    }

    // Relies on AddSFX returning the same channel for a path that is already registered. For a
    // path that was never played it registers the file without starting it, so its state can still
    // be queried.
    int16_t Channel(const std::string& path) { return mEffects->AddSFX(path, 0); }

    // Members are destroyed in reverse order and after TearDown: the temporary folder goes once
    // the working directory has moved out of it, and the loopback device goes last.
    zo_sound_test::LoopbackAudio mAudio{kRate};
    zo_sound_test::TempFolder mFolder;
    std::string mOldDir;
    Listener mListener;
    ZoSFXManagerNew* mEffects = nullptr;
    ZoBGMManagerNew* mMusic = nullptr;
};

// Event 298 plays effect 7, which is the touch sound, and event 358 plays effect 198, the reward
// box sound. The active list holds channel numbers, not effect ids, in the order of play.
TEST_F(AudioComponentTest, GameEventsReachTheScreenSound) {
    ScreenAudio* audio = AddScreen(1);
    EXPECT_EQ(AudioManager::self->GetComponent(1), audio);
    EXPECT_EQ(audio->GetFamily(), 9u);
    EXPECT_STREQ(audio->GetRTTI()->GetBase()->GetName(), "AudioComponent");

    Post(298);
    const int16_t button = Channel("Sound/UI_touch.ogg");
    EXPECT_EQ(mEffects->GetState(button), kPlaying);
    Post(358);
    const int16_t gift = Channel("Sound/UI_dailyrewardbox.ogg");
    EXPECT_EQ(mEffects->GetState(gift), kPlaying);
    EXPECT_EQ(audio->mActiveSFX, (std::vector<uint16_t>{uint16_t(button), uint16_t(gift)}));
}

TEST_F(AudioComponentTest, AnEffectPlayedTwiceRestartsAndIsListedOnce) {
    ScreenAudio* audio = AddScreen(1);
    EXPECT_EQ(audio->PlaySFX(5, false), 0);
    // Moves audio time on, so the second play meets an effect that is already under way.
    mAudio.Advance(0.25);
    EXPECT_EQ(audio->PlaySFX(5, false), 0);
    const int16_t confirm = Channel("Sound/UI_comfirm.ogg");
    EXPECT_EQ(mEffects->GetState(confirm), kPlaying);
    EXPECT_EQ(audio->mActiveSFX, std::vector<uint16_t>{uint16_t(confirm)});

    // Effects that ended leave the list at the next play.
    audio->StopSFX(uint16_t(confirm));
    EXPECT_EQ(audio->PlaySFX(7, false), 0);
    EXPECT_EQ(audio->mActiveSFX, std::vector<uint16_t>{uint16_t(Channel("Sound/UI_touch.ogg"))});
}

// Effect 9 is in the sound table, so the veto alone keeps it silent: its channel stays at state 0
// and the list stays empty.
TEST_F(AudioComponentTest, AVetoedEffectIsNotPlayedAndItsValueReturned) {
    ScreenAudio* audio = AddScreen(1);
    EXPECT_EQ(audio->PlaySFX(9, false), 5);
    EXPECT_EQ(mEffects->GetState(Channel("Sound/UI_buyitem.ogg")), 0u);
    EXPECT_TRUE(audio->mActiveSFX.empty());
    // A file that cannot be registered plays nothing and is not remembered.
    EXPECT_EQ(audio->PlaySFX(150, false), 0);
    EXPECT_TRUE(audio->mActiveSFX.empty());
}

// While paused, PlayBGM leaves the music at -1, StopSFX lets the button sound run on, and PlaySFX
// returns 0 without starting anything. The same stop call works after the pause ends, which shows
// that the pause alone held it back.
TEST_F(AudioComponentTest, NothingPlaysOrStopsWhileTheGameIsPaused) {
    ScreenAudio* audio = AddScreen(1);
    audio->PlaySFX(7, false);
    const int16_t button = Channel("Sound/UI_touch.ogg");
    mListener.mPaused = true;
    audio->PlayBGM(1);
    EXPECT_EQ(audio->mCurrentBGM, -1);
    audio->StopSFX(uint16_t(button));
    EXPECT_EQ(mEffects->GetState(button), kPlaying);
    EXPECT_EQ(audio->PlaySFX(5, false), 0);
    EXPECT_EQ(mEffects->GetState(Channel("Sound/UI_comfirm.ogg")), 0u);
    mListener.mPaused = false;
    audio->StopSFX(uint16_t(button));
    EXPECT_NE(mEffects->GetState(button), kPlaying);
}

// The global switches silence the output but not the bookkeeping: the music channel and the
// effect's channel are remembered although nothing is heard. The component's own music switch
// differs, as PlayBGM then leaves the current music at -1.
TEST_F(AudioComponentTest, MusicIsRememberedEvenWithTheMusicSwitchOff) {
    ScreenAudio* audio = AddScreen(1);
    ZoAudioManager::sInstance->mBGMEnable = false;
    audio->PlayBGM(1);
    EXPECT_NE(audio->mCurrentBGM, -1);
    EXPECT_EQ(audio->mCurrentBGM, mMusic->AddBGM("Sound/login.ogg", 1));

    ZoAudioManager::sInstance->mSFXEnable = false;
    audio->PlaySFX(7, false);
    const int16_t button = Channel("Sound/UI_touch.ogg");
    EXPECT_NE(mEffects->GetState(button), kPlaying);
    EXPECT_EQ(audio->mActiveSFX, std::vector<uint16_t>{uint16_t(button)});

    // Brings the music back to -1, without which the next check could not tell whether PlayBGM had
    // stored a channel.
    audio->StopBGM();
    EXPECT_EQ(audio->mCurrentBGM, -1);
    // Per-component switches.
    audio->mBGMOn = false;
    audio->PlayBGM(1);
    EXPECT_EQ(audio->mCurrentBGM, -1);

    audio->SetBGMVolumn(40);
    EXPECT_EQ(audio->GetBGMVolumn(), 40u);
}

TEST_F(AudioComponentTest, TheManagerTicksLiveComponentsAndResumesThemInIdOrder) {
    std::vector<uint32_t> resumed;
    // The higher id is added first, so the resume order 3, 7 cannot come from the order of
    // insertion.
    ScreenAudio* second = AddScreen(7, &resumed);
    ScreenAudio* first = AddScreen(3, &resumed);
    AudioManager::self->Update(0.03f);
    EXPECT_EQ(first->mUpdates, 1);
    EXPECT_EQ(second->mUpdates, 1);
    AudioManager::self->ResumeAudio();
    EXPECT_EQ(resumed, (std::vector<uint32_t>{3, 7}));

    // Leaving the world: the entity's release takes it out, its destruction stops the sound.
    first->PlaySFX(7, false);
    first->PlayBGM(1);
    const int16_t button = Channel("Sound/UI_touch.ogg");
    Talum::EntityManager::self->RemoveEntity(3, true);
    AudioManager::self->Update(0.03f);
    EXPECT_EQ(second->mUpdates, 2);
    // The entity is released in this update, after which its component can no longer be found and
    // must not be used through the first pointer.
    Talum::EntityManager::self->Update(0.0f);
    EXPECT_EQ(AudioManager::self->GetComponent(3), nullptr);
    EXPECT_NE(mEffects->GetState(button), kPlaying);
    // Drops the earlier entries 3 and 7, so that the list shows the second resume alone.
    resumed.clear();
    AudioManager::self->ResumeAudio();
    EXPECT_EQ(resumed, std::vector<uint32_t>{7});
}

// The sample set's confirm and cancel sounds are effects 5 and 6 of the sound table.
TEST(SampleSoundsTest, ConfirmAndCancelAreReadable) {
    zo_sound_test::LoopbackAudio audio(kRate);
    ASSERT_TRUE(audio.IsOpen());
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(VEYGAME_RESOURCES_DIR), 0);
    SoundConfig::InitCfg();
    ZoAudio::Init();
    ZoSFXManagerNew* effects = ZoAudioManager::sInstance->mSFXManager;
    EXPECT_EQ(SoundConfig::GetSfxSound(5), "Sound/UI_comfirm.ogg");
    EXPECT_EQ(SoundConfig::GetSfxSound(6), "Sound/UI_cancel.ogg");
    for (int id : {5, 6}) {
        const int16_t channel = effects->AddSFX(SoundConfig::GetSfxSound(id), 0);
        // A channel above 0 is taken as a successful registration; the streamed id names the
        // effect that failed.
        EXPECT_GT(channel, 0) << id;
        EXPECT_TRUE(effects->Play(channel, false)) << id;
    }
    ZoAudio::ShutDown();
    EXPECT_EQ(chdir(cwd), 0);
}

}  // namespace
}  // namespace VeyGame
