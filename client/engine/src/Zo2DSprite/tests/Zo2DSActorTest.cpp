/*
 * Plays small generated actors and compares clock, frame, events, sounds and placement with values
 * worked out by hand. The fixture writes an effect and a sound file, then registers an image, a
 * frame and an actor file, each naming the one before by Guid. Tests bind a Zo2DSActorRef to one
 * of three actors, set mPlay and call Update with seconds. Update moves the millisecond clock,
 * derives the frame from it, and fires the keys passed in that step. Many tests set mCurFrame,
 * mLastTime and mCurTime by hand to begin in mid-animation, and these three must agree.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSSpriteWorld.h"
#include "ZoAudio.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioManager.h"
#include "ZoParticleSFX.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

using namespace zo_sprite_test;

namespace {

// Keys are appended in the order given, so callers list times in ascending order. An empty list
// yields a layer without keys.
Zo2DSLayer* LayerWithKeys(std::vector<uint16_t> times) {
    Zo2DSLayer* layer = new Zo2DSLayer(nullptr);
    for (uint16_t t : times) {
        Zo2DSFrameRef* key = new Zo2DSFrameRef(nullptr);
        key->mTime = t;
        layer->mKeyFrames.push_back(key);
    }
    return layer;
}

// The key always shows frame 0 of the file with Guid 200, the frame file SetUp registers. inner is
// pasted in unescaped after the Time element, so it must be well-formed XML.
std::string Key(int time, const std::string& inner) {
    return "<FrameRef Resfile=\"200\" Frameid=\"0\"><Time>" + std::to_string(time) + "</Time>" + inner + "</FrameRef>";
}

// Actor 0: a lead layer with keys 0, 3, 4 and 10 carrying events (and a sound at 0) and an effect
// layer with the same effect at 2 and 5. Actor 1: one smoothed layer from (0, 0) to (100, 0),
// turning from 0 to 90 degrees (locally from 10 to 30), flipped in x and then in y.
// Actor 2: a single layer.
std::string ActorFileXml(const std::string& dir) {
    // Both fx keys get this identical text. The equal path is what lets
    // KeysWithTheSameEffectShareOneInstance expect a single effect. dir needs its trailing
    // separator, since the file name is simply appended.
    const std::string spark = "<Gfxfile>" + dir + "spark.xml</Gfxfile>";
    return "<ActorList>"
           "<Actor ID=\"0\" Name=\"walk\"><Loop>yes</Loop><LoopStart>4</LoopStart><LayerList>"
           "<Layer Name=\"body\" Lead=\"True\">" +
           Key(0, "<Event>start</Event><Sound>" + dir + "step.ogg</Sound>") + Key(3, "<Event>three</Event>") +
           Key(4, "<Event>four</Event>") + Key(10, "<Event>end</Event>") + "</Layer><Layer Name=\"fx\">" +
           Key(2, spark) + Key(5, spark) +
           "</Layer></LayerList></Actor>"
           "<Actor ID=\"1\" Name=\"slide\"><LayerList><Layer Name=\"only\" Lead=\"True\">" +
           Key(0,
               "<Smooth>True</Smooth><LocalAngle>10</LocalAngle><WorldAngle>0</WorldAngle>"
               "<WorldFlips>1</WorldFlips><WorldTrans>0,0,0</WorldTrans><BColor A=\"0\"/>") +
           Key(10,
               "<LocalAngle>30</LocalAngle><WorldAngle>90</WorldAngle><WorldFlips>2</WorldFlips>"
               "<WorldTrans>100,0,0</WorldTrans><BColor A=\"1\"/>") +
           "</Layer></LayerList></Actor>"
           "<Actor ID=\"2\" Name=\"one\"><LayerList><Layer Name=\"a\">" +
           Key(0, "") +
           "</Layer></LayerList></Actor>"
           "</ActorList>";
}

class Zo2DSActorTest : public ::testing::Test {
protected:
    // The order matters: references are stored as Guids and turned into table indexes when read,
    // so the image file (100) has to be listed before the frames (200) and those before the actors
    // (300).
    void SetUp() override {
        // One frame lasts 60 ms, and the millisecond figures in the tests rest on this: key 3 lies
        // at 180 ms, key 4 at 240 ms and key 10 at 600 ms.
        ZoConfig::mActionTime = 60;
        ASSERT_TRUE(WriteText(mWorld.Dir() + "spark.xml", "<ZoSpriteEmitter/>"));
        ASSERT_TRUE(WriteBytes(mWorld.Dir() + "step.ogg",
                               SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 2000, 1, 0.5), 1, 8000)));
        mWorld.AddImageFile(100, "img", ImageXml(0, 8, 8));
        // The returned value is the index in the manager's table, not the Guid 200. Loaded keys
        // carry this index in mFrameFile, while saved XML shows the Guid again.
        mFrames = mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames",
                                 "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"100\" "
                                 "Imageid=\"0\"/></ImageRefList><ColliderList><Collider Type=\"0\" LT=\"0\" "
                                 "TP=\"0\" RT=\"8\" BM=\"8\"/></ColliderList></Frame></FrameList>");
        mActors = mWorld.AddFile(Zo2DSActorFileMgr::sInstance, 300, "actors", ActorFileXml(mWorld.Dir()));
        ASSERT_TRUE(mAudio.IsOpen());
        ZoAudio::Init();
    }
    void TearDown() override { ZoAudio::ShutDown(); }

    // The key-frame sound's id and the state of the effect channel holding it (0: none).
    static uint32_t StepSoundState() {
        ZoSFXManagerNew* sfx = ZoAudioManager::sInstance->mSFXManager;
        return sfx->mSounds[1] ? sfx->GetState(1) : 0;
    }

    // Returns the manager's own actor object, not a copy, so a change made through it is seen by
    // references that play the same actor.
    Zo2DSActor* Actor(uint32_t id) {
        Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(mActors);
        return file ? file->GetActor(id) : nullptr;
    }
    // Steps of 1/30 s until the condition or a limit.
    static void Step(Zo2DSActorRef& ref, int steps) {
        for (int i = 0; i < steps; ++i) {
            ref.Update(1.0f / 30.0f);
        }
    }

    // Declared before mWorld and therefore destroyed after it. TearDown runs before either goes,
    // so the audio system shuts down while its loopback device still exists.
    zo_sound_test::LoopbackAudio mAudio{8000};
    SpriteWorld mWorld;
    uint32_t mFrames = 0;
    uint32_t mActors = 0;
};

}  // namespace

// Needs no fixture because the actor is built by hand. The total is a maximum over the layers,
// neither a sum nor the last layer's value: keys ending at 30 and 12 give 30, and a layer without
// keys adds nothing.
TEST(Zo2DSActorTotal, IsTheLatestLastKeyOfAnyLayer) {
    Zo2DSActor actor(nullptr);
    EXPECT_EQ(0, actor.GetTimeTotal());
    actor.mLayers.push_back(LayerWithKeys({}));
    EXPECT_EQ(0, actor.GetTimeTotal());
    actor.mLayers.push_back(LayerWithKeys({0, 30}));
    actor.mLayers.push_back(LayerWithKeys({5, 12}));
    EXPECT_EQ(30, actor.GetTimeTotal());

    Zo2DSActor other(4, "x", nullptr);
    other.mLayers.push_back(LayerWithKeys({12}));
    // An actor's clone replaces the layers: the one layer with key 12 is gone and the three source
    // layers stand in its place. The target keeps its own ID.
    other.Clone(&actor);
    EXPECT_EQ(4u, other.mID);
    EXPECT_EQ(3u, other.mLayers.size());
    EXPECT_EQ(30, other.GetTimeTotal());
    // A layer's clone appends.
    Zo2DSLayer layer(nullptr);
    layer.mKeyFrames.push_back(new Zo2DSFrameRef(nullptr));
    // One key of its own plus the two keys (0 and 30) of the source layer make three.
    layer.Clone(actor.mLayers[1]);
    EXPECT_EQ(3u, layer.mKeyFrames.size());
}

TEST_F(Zo2DSActorTest, XmlFileCollectsFrameFilesAndRoundTripsThroughItsTwin) {
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(mActors);
    ASSERT_NE(nullptr, file);
    // Many keys name the same frame file, yet it is listed once.
    EXPECT_EQ(std::vector<uint32_t>({mFrames}), file->mSubfiles);
    // GetLoadedFile does not load on demand, so a result here means the frame file is already in
    // memory.
    EXPECT_NE(nullptr, Zo2DSFrameFileMgr::sInstance->GetLoadedFile(mFrames));
    Zo2DSActor* walk = file->GetActor(0);
    ASSERT_NE(nullptr, walk);
    // "yes" is no Boolean: the default stays.
    EXPECT_FALSE(walk->mLoop);
    EXPECT_EQ(4, walk->mLoopStart);
    ASSERT_EQ(2u, walk->mLayers.size());
    EXPECT_TRUE(walk->mLayers[0]->mLead);
    EXPECT_EQ(10, walk->GetTimeTotal());
    EXPECT_EQ(nullptr, file->GetActor(7));

    // An unused listed frame file disappears on save.
    file->mSubfiles.push_back(Zo2DSAssetFileMgr::kInvalidIndex);
    ASSERT_TRUE(file->SaveXml(mWorld.Dir() + "saved.xml"));
    const std::string text = ReadText(mWorld.Dir() + "saved.xml");
    EXPECT_NE(std::string::npos, text.find("<FrameFile>\n    <File Resfile=\"200\" />\n</FrameFile>")) << text;

    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "actors.bin"));
    // This file stands outside the manager's table under an ID of its own, so what it holds can
    // only come from the binary twin.
    Zo2DSActorFile back(9, "back");
    ASSERT_TRUE(back.LoadBin(mWorld.Dir() + "actors.bin"));
    ExpectSameContent(*file, back, mWorld.Dir());
    EXPECT_EQ(file->mIDList, back.mIDList);
    EXPECT_EQ(file->mSubfiles, back.mSubfiles);
    Zo2DSActor* again = back.GetActor(0);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("walk", again->mName);
    EXPECT_EQ(4, again->mLoopStart);
    ASSERT_EQ(2u, again->mLayers.size());
    EXPECT_EQ("fx", again->mLayers[1]->mName);
    ASSERT_EQ(4u, again->mLayers[0]->mKeyFrames.size());
    EXPECT_EQ("three", again->mLayers[0]->mKeyFrames[1]->mEvent);
    EXPECT_EQ(10, again->mLayers[0]->mKeyFrames[3]->mTime);
    EXPECT_EQ(mFrames, again->mLayers[0]->mKeyFrames[3]->mFrameFile);
    EXPECT_NE(nullptr, again->mLayers[1]->mKeyFrames[0]->mSpark);

    ExpectTwinEndsExactly(mWorld.Dir(), ReadBytes(mWorld.Dir() + "actors.bin"), 13, [](const std::string& path) {
        // A fresh object for each call keeps content from an earlier load out of the result.
        Zo2DSActorFile part(9, "cut");
        return part.LoadBin(path);
    });
}

// Key frames are read, never drawn: loaded from text or from the binary twin, or copied with their
// layer, they hold no copies of the frame's images, while the reference that plays them does.
TEST_F(Zo2DSActorTest, KeyFramesHoldNoImageCopiesWhileThePlayingReferenceDoes) {
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(mActors);
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "keys.bin"));
    Zo2DSActorFile twin(9, "twin");
    ASSERT_TRUE(twin.LoadBin(mWorld.Dir() + "keys.bin"));
    Zo2DSLayer copy(nullptr);
    copy.Clone(Actor(2)->mLayers[0]);
    // The three ways a key can come into being: read from XML, read from the binary twin, and
    // copied by a layer's Clone.
    for (Zo2DSLayer* layer : {Actor(2)->mLayers[0], twin.GetActor(2)->mLayers[0], &copy}) {
        ASSERT_EQ(1u, layer->mKeyFrames.size());
        EXPECT_TRUE(layer->mKeyFrames[0]->IsKey());
        EXPECT_EQ(mFrames, layer->mKeyFrames[0]->mFrameFile);
        EXPECT_TRUE(layer->mKeyFrames[0]->mImageRefs.empty());
    }
    Zo2DSActorRef ref(mActors, 2, nullptr);
    ref.mPlay = true;
    // One millisecond is enough, since the single key lies at time 0 and the step only has to fill
    // the layer's frame.
    ref.Update(0.001f);
    ASSERT_NE(nullptr, ref.GetFrameRef(0));
    EXPECT_FALSE(ref.GetFrameRef(0)->IsKey());
    EXPECT_EQ(1u, ref.GetFrameRef(0)->mImageRefs.size());
}

// A step of 1/30 s is 33.33 ms, of which 33 are counted and the rest is dropped, so six steps give
// 198 rather than 200. The frame is the clock divided by 60, rounded down: 165 gives 2 and 198
// gives 3.
TEST_F(Zo2DSActorTest, ClockAdvancesInWholeMillisecondsPerStep) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.Reset();
    ref.mPlay = true;
    const uint32_t clocks[] = {33, 66, 99, 132, 165, 198};
    const uint16_t frames[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) {
        ref.Update(1.0f / 30.0f);
        EXPECT_EQ(clocks[i], ref.mCurTime) << i;
        EXPECT_EQ(frames[i], ref.mCurFrame) << i;
    }
    // Key 3 (180 ms) fired in the step from 165 to 198, once.
    EXPECT_EQ(std::vector<std::string>({"three"}), ref.mEvents);
    // This step runs from 198 to 231 ms and meets no key, as key 4 waits at 240. The list is empty
    // again because mEvents covers one step only.
    ref.Update(1.0f / 30.0f);
    EXPECT_TRUE(ref.mEvents.empty());
}

TEST_F(Zo2DSActorTest, WithoutLoopPlaybackStopsPastTheLastFrame) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mPlay = true;
    std::vector<std::string> events;
    // The time limit ends the loop if playback fails to stop by itself.
    while (ref.mPlay && ref.mCurTime < 5000) {
        ref.Update(1.0f / 30.0f);
        // Events have to be gathered after each Update, because the next one starts a new list.
        events.insert(events.end(), ref.mEvents.begin(), ref.mEvents.end());
    }
    EXPECT_EQ(std::vector<std::string>({"start", "three", "four", "end"}), events);
    // Playback stops on the first frame beyond the last key: 20 steps of 33 ms reach 660 ms, which
    // is frame 11. During frame 10, from 600 to 659 ms, it still runs.
    EXPECT_EQ(11, ref.mCurFrame);
    EXPECT_TRUE(ref.WasPlayOver());
    // The last key stays shown.
    ASSERT_NE(nullptr, ref.GetCurrFrameRef(0));
    EXPECT_EQ(10, ref.GetCurrFrameRef(0)->mTime);
    EXPECT_EQ(nullptr, ref.GetNextFrameRef(0));
    EXPECT_EQ(mFrames, ref.GetFrameRef(0)->mFrameFile);
    // The actor has two layers, so layer index 5 is out of range and answers null.
    EXPECT_EQ(nullptr, ref.GetFrameRef(5));
    // The sound of key 0 was registered and plays on one effect channel (audio time stands still
    // on the loopback device).
    ZoSFXManagerNew* sfx = ZoAudioManager::sInstance->mSFXManager;
    ASSERT_NE(nullptr, sfx->mSounds[1]);
    EXPECT_EQ(mWorld.Dir() + "step.ogg", sfx->mSounds[1]->path);
    EXPECT_EQ(ubxSoundStatePlaying, StepSoundState());
    EXPECT_EQ(nullptr, sfx->mCache->GetSlot(1));
}

TEST_F(Zo2DSActorTest, LoopRestartsAtTheLoopStartAndFiresItsKeyAgain) {
    // The file's "yes" left mLoop false, so looping is switched on in the shared actor before the
    // reference plays it.
    Actor(0)->mLoop = true;
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mPlay = true;
    // Jump to frame 10; the next step reaches frame 11 (660 ms).
    ref.mCurFrame = 10;
    ref.mLastTime = ref.mCurTime = 600;
    ref.Update(0.06f);
    EXPECT_TRUE(ref.mPlay);
    EXPECT_EQ(4, ref.mCurFrame);
    // Loop start 4 times 60 ms. The clock is set to the exact start of that frame, and the part of
    // the step beyond the end is not carried over.
    EXPECT_EQ(240u, ref.mCurTime);
    EXPECT_EQ(240u, ref.mLastTime);
    // Because mLastTime was also set back to 240, this step covers 240 to 250 ms and meets key 4
    // at its very start.
    ref.Update(0.01f);
    EXPECT_EQ(std::vector<std::string>({"four"}), ref.mEvents);
    EXPECT_FALSE(ref.WasPlayOver());
}

TEST_F(Zo2DSActorTest, KeysWithTheSameEffectShareOneInstance) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mPlay = true;
    Step(ref, 12);  // 396 ms: past keys 2 (120 ms) and 5 (300 ms)
    ASSERT_EQ(1u, ref.mSparks.size());
    EXPECT_TRUE(ref.mSparks[0]->IsActive());
    // Reset deactivates the effect but keeps the instance in mSparks, ready for the next pass.
    ref.Reset();
    EXPECT_FALSE(ref.mSparks[0]->IsActive());
    // Hidden layers fire nothing.
    ref.mLayerShow[1] = false;
    ref.mLayerShow[0] = false;
    Step(ref, 12);
    EXPECT_FALSE(ref.mSparks[0]->IsActive());
    EXPECT_TRUE(ref.mEvents.empty());
}

TEST_F(Zo2DSActorTest, SmoothKeysTweenAndTheLeadLayerPlacesTheReference) {
    Zo2DSActorRef ref(mActors, 1, nullptr);
    ref.mPlay = true;
    // Frame 5 at 300 ms lies halfway between keys 0 and 10, so the expected values are midpoints:
    // x from 0 to 100 gives 50, world angle 0 to 90 gives 45, local angle 10 to 30 gives 20 and
    // alpha 0 to 1 gives 0.5.
    ref.mCurFrame = 5;
    ref.mLastTime = ref.mCurTime = 300;
    ref.Update(0.001f);
    Zo2DSFrameRef* frame = ref.GetFrameRef(0);
    ASSERT_NE(nullptr, frame);
    EXPECT_FLOAT_EQ(50.0f, frame->WorldTrans.x);
    EXPECT_FLOAT_EQ(0.5f, frame->BColor.a);
    EXPECT_FLOAT_EQ(45.0f, frame->WorldAngle);
    EXPECT_FLOAT_EQ(20.0f, frame->LocalAngle);
    EXPECT_EQ(1, frame->WorldFlips) << "flips are the current key's";
    // The lead layer's world placement becomes the reference's local one.
    EXPECT_FLOAT_EQ(50.0f, ref.LocalTrans.x);
    EXPECT_FLOAT_EQ(45.0f, ref.LocalAngle);
    EXPECT_EQ(1, ref.LocalFlips);
    EXPECT_FLOAT_EQ(0.5f, ref.BColor.a);
    EXPECT_TRUE(ref.mLocalChanged);
}

// A step covers its start time but not its end time. Neighbouring steps share a boundary, so a key
// lying on it belongs to the later step alone and fires once, neither twice nor not at all.
TEST_F(Zo2DSActorTest, AKeyAtTheEndOfAStepFiresInTheNextOne) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mPlay = true;
    // Key 3 lies at 180 ms: a step from 120 to 180 ms leaves it for the step that starts there.
    ref.mCurFrame = 2;
    ref.mLastTime = ref.mCurTime = 120;
    ref.Update(0.06f);
    EXPECT_EQ(180u, ref.mCurTime);
    EXPECT_TRUE(ref.mEvents.empty());
    ref.Update(0.001f);
    EXPECT_EQ(std::vector<std::string>({"three"}), ref.mEvents);
}

TEST_F(Zo2DSActorTest, BindingAnotherActorDropsLayerEntriesFromTheFront) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ASSERT_EQ(2u, ref.mLayerFrames.size());
    ref.mLayerShow[0] = false;
    // Remembered to show by pointer identity that the surviving entry is the old second one, moved
    // to the front and not built anew.
    Zo2DSFrameRef* second = ref.mLayerFrames[1];
    ref.LocalTrans = ZoVector3(5, 5, 0);
    ref.mCurTime = 77;
    ref.SetActor(mActors, 2);
    ASSERT_EQ(1u, ref.mLayerFrames.size());
    EXPECT_TRUE(ref.mLayerShow[0]);
    EXPECT_EQ(second, ref.mLayerFrames[0]);
    EXPECT_EQ(ZoVector3(0, 0, 0), ref.LocalTrans);
    // Binding resets the placement but leaves the clock where it was. A caller who wants the new
    // actor from its beginning has to rewind it.
    EXPECT_EQ(77u, ref.mCurTime);
    // Hit test through the layer frame (8 x 8 collider).
    EXPECT_TRUE(ref.WasPointInside(3, 3));
    EXPECT_FALSE(ref.WasPointInside(9, 3));
    EXPECT_EQ(ZoRect(0, 0, 8, 8), ref.GetOrignBounding());

    // No actor: nothing moves, nothing is over, nothing is hit.
    ref.SetActor(Zo2DSActorRef::kNone, Zo2DSActorRef::kNone);
    // With playback switched on, the standing clock can only be due to the missing actor.
    ref.mPlay = true;
    ref.Update(1.0f);
    EXPECT_EQ(77u, ref.mCurTime);
    EXPECT_FALSE(ref.WasPlayOver());
    EXPECT_FALSE(ref.WasPointInside(3, 3));
}

// The switch stops playback only. The key still registers its sound in the manager and in the
// reference, but no channel takes it up.
TEST_F(Zo2DSActorTest, SoundsPlayOnlyWhileTheSwitchIsOn) {
    ZoAudioManager::sInstance->mSFXEnable = false;
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mPlay = true;
    ref.Update(0.01f);
    ASSERT_EQ(1u, ref.mSounds.size());
    EXPECT_NE(nullptr, ZoAudioManager::sInstance->mSFXManager->mSounds[1]);
    EXPECT_EQ(0u, StepSoundState());
}

// The frame number comes from dividing the clock by mFrameTime, so zero needs its own handling.
// The clock goes on regardless and counts the 5 ms.
TEST_F(Zo2DSActorTest, ZeroFrameTimeDoesNotStopTheProgram) {
    Zo2DSActorRef ref(mActors, 0, nullptr);
    ref.mFrameTime = 0;
    ref.mPlay = true;
    ref.Update(0.005f);
    EXPECT_EQ(5u, ref.mCurTime);
}
