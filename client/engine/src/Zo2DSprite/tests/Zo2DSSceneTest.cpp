/*
 * These tests load a small scene from XML into layers of sprite objects and check that it survives
 * saving, reloading and cloning. The fixture writes image, frame, actor and scene files into a
 * temporary folder and keeps their table indices. One shared check compares a loaded scene with
 * those indices, so XML, re-saved XML and binary forms are held to the same expectations. Saved
 * files are listed again under a new index, which makes the manager read them from disk.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLogicRef.h"
#include "Zo2DSSceneFile.h"
#include "Zo2DSSceneFileMgr.h"
#include "Zo2DSSceneLayer.h"
#include "Zo2DSSpriteWorld.h"

using namespace zo_sprite_test;

namespace {

// A derived actor class the scene formats do not know.
class GameActor : public Zo2DSActorRef {
public:
    // The parent link makes this class count as a kind of Zo2DSActorRef while its own RTTI stays
    // distinct, and the save and clone tests depend on that difference.
    static const ZoRTTI sRTTI;
    explicit GameActor(Zo2DSAssetFile* file) : Zo2DSActorRef(file) {}
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
const ZoRTTI GameActor::sRTTI("GameActor", &Zo2DSActorRef::sRTTI);

// The objects cover competing attributes. The first frame reference has only Path, File and
// FrameID. The second also has Resfile 201, which wins over File "frames", and its WorldTrans
// 7,8,0 wins over X 10, Y 20. Having no Row or Col, it gets no cell. The Unknown element yields no
// child, so four elements give three children.
const char* kScene =
    "<SceneLayerList>"
    " <SceneLayer Name=\"ground\" Type=\"2\" CellR=\"3\" CellC=\"4\" CellW=\"64\" CellH=\"32\" X=\"5\" Y=\"6\">"
    "  <Zo2DSFrameRef Row=\"1\" Col=\"2\" Name=\"old\" X=\"10\" Y=\"20\" Path=\"%DIR%\" File=\"frames\" FrameID=\"0\"/>"
    "  <Zo2DSFrameRef Name=\"moved\" X=\"10\" Y=\"20\" Resfile=\"201\" Frameid=\"1\" Path=\"%DIR%\" File=\"frames\">"
    "   <WorldTrans>7,8,0</WorldTrans><BlendColor A=\"0.5\" R=\"1\" G=\"1\" B=\"1\"/>"
    "   <WorldAngle>30</WorldAngle><WorldFlips>2</WorldFlips><WorldScale>2,3,1</WorldScale>"
    "   <Filter>1</Filter><TexEnv>3</TexEnv><OLInfo><Outline>True</Outline><OutlineWidth>2</OutlineWidth></OLInfo>"
    "   <SceneParamList><P Name=\"kind\" Text=\"gate\"/><P Name=\"to\" Text=\"2\"/></SceneParamList>"
    "  </Zo2DSFrameRef>"
    "  <Unknown Row=\"4\" Name=\"ghost\"/>"
    "  <Zo2DSLogicRef Row=\"0\" Col=\"0\" Name=\"spot\" Logic=\"3\" X=\"64\" Y=\"32\"/>"
    " </SceneLayer>"
    " <SceneLayer Name=\"actors\" Type=\"1\" CellR=\"1\" CellC=\"1\" CellW=\"8\" CellH=\"8\">"
    "  <Zo2DSActorRef Name=\"hero\" Resfile=\"300\" Actorid=\"0\"><BlendColor A=\"1\" R=\"0\" G=\"1\" "
    "B=\"0\"/></Zo2DSActorRef>"
    " </SceneLayer>"
    "</SceneLayerList>";

// The world member is built before SetUp and destroyed after TearDown, so the managers run for the
// whole test and each test starts with its own folder.
class Zo2DSSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWorld.AddImageFile(100, "img", ImageXml(0, 8, 8));
        // Frame 0 holds one image reference and frame 1 none, so the number of image references
        // shows which frame was loaded.
        const std::string frames =
            "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"100\" "
            "Imageid=\"0\"/></ImageRefList></Frame><Frame ID=\"1\"/></FrameList>";
        // AddFile returns the index in the manager's table, not the Guid. Loaded references are
        // compared with these indices: Resfile 201 must become mOther.
        mFrames = mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames", frames);
        mOther = mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 201, "other", frames);
        mActors = mWorld.AddFile(Zo2DSActorFileMgr::sInstance, 300, "actors",
                                 "<ActorList><Actor ID=\"0\"><LayerList><Layer><FrameRef Resfile=\"200\" "
                                 "Frameid=\"0\"/></Layer></LayerList></Actor></ActorList>");
        std::string text = kScene;
        // Each pass replaces the first remaining five-character placeholder. The loop ends because
        // the folder path does not itself contain the placeholder.
        for (size_t at; (at = text.find("%DIR%")) != std::string::npos;) {
            text.replace(at, 5, mWorld.Dir());
        }
        mScene = mWorld.AddFile(Zo2DSSceneFileMgr::sInstance, 0, "scene", text);
    }
    // The result can be null, so callers check it before use.
    Zo2DSSceneFile* Load() { return ZoDynamicCast<Zo2DSSceneFile>(Zo2DSSceneFileMgr::sInstance->ResFile(mScene)); }

    SpriteWorld mWorld;
    uint32_t mFrames = 0;
    uint32_t mOther = 0;
    uint32_t mActors = 0;
    uint32_t mScene = 0;
};

// The checks shared by the XML file and its binary twin.
void CheckScene(Zo2DSSceneFile* file, uint32_t frames, uint32_t other, uint32_t actors) {
    // A failing ASSERT leaves only this function, which protects the dereferences below it.
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(2u, file->mSceneLayers.size());
    Zo2DSSceneLayer* ground = file->mSceneLayers[0];
    EXPECT_EQ("ground", ground->mName);
    EXPECT_EQ(2, ground->mType);
    EXPECT_EQ(3, ground->mCellR);
    EXPECT_EQ(4, ground->mCellC);
    EXPECT_EQ(64, ground->mCellW);
    EXPECT_EQ(32, ground->mCellH);
    EXPECT_EQ(ZoVector3(5, 6, 0), ground->WorldTrans);
    ASSERT_EQ(3u, ground->mChildren.size());
    // Children are expected in document order, and the size check above makes the three steps of
    // the iterator valid.
    auto it = ground->mChildren.begin();
    Zo2DSFrameRef* old = ZoDynamicCast<Zo2DSFrameRef>(*it++);
    Zo2DSFrameRef* moved = ZoDynamicCast<Zo2DSFrameRef>(*it++);
    Zo2DSLogicRef* spot = ZoDynamicCast<Zo2DSLogicRef>(*it++);
    ASSERT_TRUE(old && moved && spot);
    EXPECT_EQ(ground, old->GetParent());
    EXPECT_EQ(1, old->Row);
    EXPECT_EQ(2, old->Col);
    EXPECT_EQ(frames, old->mFrameFile);
    EXPECT_EQ(0u, old->mFrameID);
    EXPECT_EQ(ZoVector3(10, 20, 0), old->WorldTrans);
    EXPECT_EQ(1u, old->mImageRefs.size());
    EXPECT_EQ("moved", moved->mName);
    EXPECT_EQ(Zo2DSSceneLayer::kNoCell, moved->Row);
    EXPECT_EQ(Zo2DSSceneLayer::kNoCell, moved->Col);
    EXPECT_EQ(other, moved->mFrameFile);
    EXPECT_EQ(1u, moved->mFrameID);
    EXPECT_EQ(ZoVector3(7, 8, 0), moved->WorldTrans);
    EXPECT_EQ(0.5f, moved->BColor.a);
    EXPECT_EQ(1u, moved->Filter);
    EXPECT_EQ(3u, moved->TexEnv);
    ASSERT_EQ(2u, moved->mSceneParams.size());
    EXPECT_EQ("to", moved->mSceneParams[1].mName);
    EXPECT_EQ("2", moved->mSceneParams[1].mText);
    EXPECT_EQ(3u, spot->mLogic);
    EXPECT_EQ(ZoVector3(64, 32, 0), spot->WorldTrans);
    EXPECT_EQ(ZoVector3(1, 1, 1), spot->WorldScale);
    EXPECT_FALSE(spot->OLInfo.IsOn());
    // The box starts at 0,0 although the object stands at 64,32, and its size equals the layer's
    // 64 by 32 cell.
    EXPECT_EQ(ZoRect(0, 0, 64, 32), spot->GetOrignBounding());

    ASSERT_EQ(1u, file->mSceneLayers[1]->mChildren.size());
    Zo2DSActorRef* hero = ZoDynamicCast<Zo2DSActorRef>(file->mSceneLayers[1]->mChildren.front());
    ASSERT_NE(nullptr, hero);
    EXPECT_EQ(actors, hero->mActorFile);
    EXPECT_EQ(0u, hero->mActorID);
    EXPECT_FALSE(hero->mPlay);
    EXPECT_EQ(0u, hero->mCurTime);
    EXPECT_EQ(1u, hero->mLayerFrames.size());
    // Alpha comes last in the constructor: A 1, R 0, G 1, B 0 reads as (0, 1, 0, 1).
    EXPECT_EQ(ZoColor(0, 1, 0, 1), hero->BColor);
}

}  // namespace

TEST_F(Zo2DSSceneTest, XmlSceneLoadsLayersAndObjects) { CheckScene(Load(), mFrames, mOther, mActors); }

TEST_F(Zo2DSSceneTest, SavedXmlUsesGuidsOnlyAndReadsBackTheSame) {
    Zo2DSSceneFile* file = Load();
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(file->SaveXml(mWorld.Dir() + "saved"));
    const std::string text = ReadText(mWorld.Dir() + "saved");
    EXPECT_EQ(std::string::npos, text.find("Path=")) << text;
    // The search is case-sensitive, so the saved spelling "Frameid=" does not match.
    EXPECT_EQ(std::string::npos, text.find("FrameID=")) << text;
    // An object without a cell keeps that state in the file as 65535.
    EXPECT_NE(std::string::npos, text.find("Row=\"65535\"")) << text;
    EXPECT_NE(std::string::npos, text.find("Resfile=\"201\" Frameid=\"1\"")) << text;
    EXPECT_NE(std::string::npos, text.find("Resfile=\"300\" Actorid=\"0\"")) << text;
    const uint32_t again = mWorld.List(Zo2DSSceneFileMgr::sInstance, 0, "saved");
    CheckScene(ZoDynamicCast<Zo2DSSceneFile>(Zo2DSSceneFileMgr::sInstance->ResFile(again)), mFrames, mOther, mActors);
}

TEST_F(Zo2DSSceneTest, BinaryTwinRoundTripsAndMustEndWhereItsCountsSay) {
    Zo2DSSceneFile* file = Load();
    ASSERT_NE(nullptr, file);
    // A child of a class the formats do not know is written by name and read back as nothing.
    file->mSceneLayers[1]->AddChild(new GameActor(file));
    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "scene.bin"));
    // The same name "scene" is listed again, now to be read from scene.bin. The world's destructor
    // restores the flag.
    ZoConfig::mBinaryLoad = true;
    const uint32_t twin = mWorld.List(Zo2DSSceneFileMgr::sInstance, 0, "scene");
    Zo2DSSceneFile* back = ZoDynamicCast<Zo2DSSceneFile>(Zo2DSSceneFileMgr::sInstance->ResFile(twin));
    // This also proves the GameActor was dropped, since the second layer must have exactly one
    // child.
    CheckScene(back, mFrames, mOther, mActors);
    // The whole content, not only what the checks look at: both saved to XML read the same.
    ZoRenderObject* unknown = file->mSceneLayers[1]->mChildren.back();  // not in the twin
    // The extra child is detached before it is deleted, so the layer keeps no pointer to it and
    // both files hold the same objects for the comparison.
    file->mSceneLayers[1]->RemoveChildEntry(unknown);
    unknown->DeleteThis();
    ExpectSameContent(*file, *back, mWorld.Dir());

    // A step of 11 tries lengths 0, 11, 22 and so on below the full size, and each attempt loads
    // into a new file object.
    ExpectTwinEndsExactly(mWorld.Dir(), ReadBytes(mWorld.Dir() + "scene.bin"), 11, [](const std::string& path) {
        Zo2DSSceneFile part(0, "cut");
        return part.LoadBin(path);
    });
}

TEST_F(Zo2DSSceneTest, CloneSkipsDerivedClassesAndKeepsOwnChildren) {
    Zo2DSSceneFile* file = Load();
    ASSERT_NE(nullptr, file);
    Zo2DSSceneLayer* source = file->mSceneLayers[0];
    source->AddChild(new GameActor(file));
    Zo2DSSceneLayer copy(0, 0, 0, 0, 0, file);
    copy.AddChild(new Zo2DSLogicRef(file));
    copy.Clone(source);
    EXPECT_EQ(64, copy.mCellW);
    EXPECT_EQ(2, copy.mType);
    // One child of its own plus three cloned ones makes four; the GameActor is left out.
    ASSERT_EQ(4u, copy.mChildren.size());
    for (ZoRenderObject* child : copy.mChildren) {
        EXPECT_EQ(&copy, child->GetParent());
        EXPECT_FALSE(ZoIsKindOf<GameActor>(child));
    }
    // Clones follow the existing child: own logic reference at 0, "old" at 1, "moved" at 2.
    EXPECT_EQ("moved", (*std::next(copy.mChildren.begin(), 2))->mName);
}

TEST_F(Zo2DSSceneTest, EmptyAndUnreadableScenes) {
    const uint32_t empty = mWorld.AddFile(Zo2DSSceneFileMgr::sInstance, 0, "empty", "<SceneLayerList/>");
    Zo2DSSceneFile* file = ZoDynamicCast<Zo2DSSceneFile>(Zo2DSSceneFileMgr::sInstance->ResFile(empty));
    ASSERT_NE(nullptr, file);
    EXPECT_TRUE(file->mSceneLayers.empty());
    // The name is listed but no file is written, so the index is valid and only the load fails.
    const uint32_t missing = mWorld.List(Zo2DSSceneFileMgr::sInstance, 0, "missing");
    EXPECT_EQ(nullptr, Zo2DSSceneFileMgr::sInstance->ResFile(missing));
    // A copy through the manager stays empty.
    const int32_t copy = Zo2DSSceneFileMgr::sInstance->Clone(mWorld.Dir(), "scene");
    // The sign is checked first, because a negative result would turn into a huge index in the
    // cast below.
    ASSERT_GE(copy, 0);
    Zo2DSSceneFile* copied = ZoDynamicCast<Zo2DSSceneFile>(Zo2DSSceneFileMgr::sInstance->GetLoadedFile(uint32_t(copy)));
    ASSERT_NE(nullptr, copied);
    EXPECT_TRUE(copied->mSceneLayers.empty());
}
