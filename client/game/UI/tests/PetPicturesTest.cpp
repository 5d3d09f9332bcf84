/*
 * Checks the helpers that turn a species, avatar, shield, skill or fruit number into a named
 * sprite frame and put it on a control, either as its back frame or in a slot of its fire
 * animation. Each test calls a helper on one icon panel and compares the outcome with a frame
 * looked up by file and name. The animation helpers need a fire animation on the icon first, which
 * the tests add themselves.
 */
#include <string>

#include <gtest/gtest.h>

#include "FruitBulletSystem.h"
#include "GameUITestSupport.h"
#include "NewGUIActorRef.h"
#include "PetPictureFrames.h"
#include "PetRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIPanel.h"

namespace {

using VeyGame::PetSystem;

// The pet menus' sample sprite files, with the frames that the picture helpers name.
class PetPicturesTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        mWindow = new ZoGUIWindow();
        ZoGUIDesktop::sInstance->AddChild(mWindow);
        mIcon = new ZoGUIPanel();
        // Set by hand because the last test checks whether the picture is still drawn after an
        // actor is tried in its place.
        mIcon->mDrawFrame = true;
        mWindow->AddChild(mIcon);
        // Species as (type, avatar index): 3 and 4 share avatar 5.
        PkgCS::CSPetConfigListNtf species{};
        // Avatar 12 has two digits and 5 has one, so both widths of the number in a frame name get
        // used.
        const int rows[][2] = {{3, 5}, {4, 5}, {8, 12}};
        species.totalCount = species.typeCount = 3;
        for (int i = 0; i < 3; ++i) {
            species.types[i].petType = std::uint16_t(rows[i][0]);
            species.types[i].value7 = std::uint16_t(rows[i][1]);
        }
        mPets.OnPetTypeListNtf(&species);
    }

    // Within this fixture the name Frame means this lookup and hides a base member of that name;
    // the tests step time with Frames. A frame that is not found is reported with its file and
    // name, but the test goes on.
    static ZoGUIFrameRef Frame(const char* file, const char* name) {
        std::uint32_t index = 0;
        std::int32_t frame = -1;
        EXPECT_TRUE(VeyGame::PetPictureFrames::FindFrame(file, name, index, frame)) << file << " " << name;
        return ZoGUIFrameRef(index, std::uint32_t(frame));
    }
    static std::int32_t FrameIndex(const char* file, const char* name) {
        return std::int32_t(Frame(file, name).mFrameID);
    }
    // A plain fire animation of the effect file, as a page's layout gives a control.
    void GiveFireAnim() {
        const std::uint32_t file =
            Zo2DSActorFileMgr::sInstance->GetFileID("UI/Action/Menu/", "UIMenu_effect3.zoAction", true);
        // A fatal check returns from this helper alone, not from the calling test.
        ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, file);
        mIcon->AddFireAnim(new ZoGUIActorRef(file, 0, ZoGUIEvent_Show, true));
    }
    template <class T>
    T* FireAnim() const {
        // Looks at the first animation only. Null means either that the list is empty or that the
        // animation is of another class, which the tests use to see whether a helper replaced the
        // plain one.
        return mIcon->mFireAnimList.empty() ? nullptr : ZoDynamicCast<T>(mIcon->mFireAnimList.front());
    }

    PetSystem mPets;
    ZoGUIWindow* mWindow = nullptr;
    ZoGUIPanel* mIcon = nullptr;
};

TEST_F(PetPicturesTest, ShieldPicturesShareOneFramePerSixLevels) {
    const struct {
        int shieldId;
        const char* frame;
    } cases[] = {{1, "Dun_1_0"}, {6, "Dun_1_0"}, {7, "Dun_2_0"}, {13, "Dun_3_0"}};
    // Ids count from 1, so the picture number is (id - 1) / 6 + 1: ids 1 and 6 give 1, 7 gives 2
    // and 13 gives 3.
    for (const auto& c : cases) {
        VeyGame::PetShieldSystem::SetPicWithShieldAvatar(mIcon, c.shieldId);
        EXPECT_EQ(Frame("shield.zoSprite", c.frame), mIcon->GetBackFrame()) << c.shieldId;
    }
    // Zero needs its own refusal: integer division truncates, so (0 - 1) / 6 + 1 would come out as
    // 1, a real picture.
    for (int none : {0, -6}) {
        // Clears the picture left by the loop above or by the previous round, so an invalid frame
        // afterwards means that none was set.
        mIcon->DelBackFrameAll();
        VeyGame::PetShieldSystem::SetPicWithShieldAvatar(mIcon, none);
        EXPECT_EQ(ZoGUIFrameRef::Invalid, mIcon->GetBackFrame()) << none;
    }
}

TEST_F(PetPicturesTest, PetPicturesNameTheSpeciesAvatar) {
    std::string name = "Pet_ID_Normal_Frame";
    // The name is both input and output: "ID" is replaced by the avatar of species 3, which is 5,
    // so a template string has to be renewed before it is used for another species.
    mPets.SetPicWithPetPicThroughTemplate(mIcon, 3, name);
    // A one-digit avatar replaces both placeholder characters; the caller's text changes.
    EXPECT_EQ("Pet_5_Normal_Frame", name);
    EXPECT_EQ(Frame("PET01.zoSprite", "Pet_5_Normal_Frame"), mIcon->GetBackFrame());

    mPets.SetPicWithPetAvatar(mIcon, 8);
    EXPECT_EQ(Frame("PET01.zoSprite", "Pet_12_Normal_Frame"), mIcon->GetBackFrame());
    mPets.SetPicWithPetAvatarShadow(mIcon, 8);
    EXPECT_EQ(Frame("PET01.zoSprite", "Pet_12_Shadow_Frame"), mIcon->GetBackFrame());
    mPets.SetPicWithPetHeadAvatar(mIcon, 3);
    EXPECT_EQ(Frame("pet07.zoSprite", "Pet_5_Block_Frame"), mIcon->GetBackFrame());
    // Takes the avatar index itself, not a species: 12 is the avatar of species 8, and no species
    // 12 exists here.
    mPets.SetBossHeadByAvatarIndex(mIcon, 12);
    EXPECT_EQ(Frame("pet07.zoSprite", "Pet_12_Block_Frame"), mIcon->GetBackFrame());
}

TEST_F(PetPicturesTest, UnknownSpeciesOrAvatarChangesNothing) {
    // A frame that none of the calls below asks for, so any change to the icon would show.
    const ZoGUIFrameRef before = Frame("PET01.zoSprite", "Pet_1_Normal_Frame");
    mIcon->SetBackFrame(before);
    std::string name = "Pet_ID_Normal_Frame";
    mPets.SetPicWithPetPicThroughTemplate(mIcon, 99, name);
    // A failed lookup must also leave the caller's template as it was, with its placeholder still
    // usable.
    EXPECT_EQ("Pet_ID_Normal_Frame", name);
    mPets.SetPicWithPetAvatar(mIcon, 99);
    mPets.SetPicWithPetHeadAvatar(mIcon, 99);
    mPets.SetBossHeadByAvatarIndex(mIcon, 77);
    EXPECT_EQ(before, mIcon->GetBackFrame());
    GiveFireAnim();
    mPets.SetAnimationWithPetAvatar(mIcon, 0, 99, 1.0f);
    mPets.SetAnimationByAvatarIndex(mIcon, 0, 77, 1.0f);
    // The plain animation was not turned into one of the helpers' own actors.
    EXPECT_EQ(nullptr, FireAnim<VeyGame::NewGUIActorRef>());
    // A null control is left alone.
    mPets.SetPicWithPetAvatar(nullptr, 3);
    VeyGame::PetShieldSystem::SetPicWithShieldAvatar(nullptr, 7);
}

TEST_F(PetPicturesTest, FruitPictureShowsTheCurrentLevelWhateverItIsAsked) {
    VeyGame::FruitBulletSystem fruit;
    fruit.mLevel = 4;
    for (int asked : {1, 4, 9}) {
        fruit.SetPicWithFruitAvatar(mIcon, asked);
        // The level comes from mLevel, so asking for 1 or 9 still shows picture 4.
        EXPECT_EQ(Frame("fruit.zoSprite", "Bullet_4_Normal_Frame"), mIcon->GetBackFrame()) << asked;
    }
}

TEST_F(PetPicturesTest, AnimationHelpersFreezeTheNamedFrameInTheirSlot) {
    GiveFireAnim();
    mPets.SetAnimationWithPetStartLevel(mIcon, 1, 3);
    VeyGame::PetSkillSystem::SetAnimationWithPetSkillAvatar(mIcon, 2, 7);
    // The first call turns the plain animation into a multi-slot actor and the later ones fill
    // further slots of the same one. The slots are filled in the order 1, 2, 0, and all three
    // frames must still be there afterwards.
    mPets.SetAnimationByAvatarIndex(mIcon, 0, 12, 0.5f);
    auto* multi = FireAnim<VeyGame::NewMulGUIActorRef>();
    ASSERT_NE(nullptr, multi);
    EXPECT_EQ(FrameIndex("PET.zoSprite", "xing3"), multi->mFrames.at(1));
    EXPECT_EQ(FrameIndex("PET06.zoSprite", "skillicon2_7"), multi->mFrames.at(2));
    EXPECT_EQ(FrameIndex("PET01.zoSprite", "Pet_12_Normal_Frame"), multi->mFrames.at(0));
    // The scale is kept on the actor as a whole, not per slot.
    EXPECT_FLOAT_EQ(0.5f, multi->LocalScale.x);
    VeyGame::PetSkillSystem::SetAnimationWithPetSkillText(mIcon, 2, 7);
    // Writing to a used slot replaces its frame: slot 2 held the skill's icon until now.
    EXPECT_EQ(FrameIndex("PET06.zoSprite", "10chouText_7"), multi->mFrames.at(2));

    // The fruit's animation uses the single-layer actor.
    VeyGame::FruitBulletSystem fruit;
    // Puts a different kind of actor in the multi-slot one's place, so multi is not used past this
    // call. Unlike the fruit picture, the frame follows the level passed in, 6.
    fruit.SetAnimationWithFruitAvatar(mIcon, 1, 6);
    auto* single = FireAnim<VeyGame::NewGUIActorRef>();
    ASSERT_NE(nullptr, single);
    EXPECT_EQ(nullptr, FireAnim<VeyGame::NewMulGUIActorRef>());
    EXPECT_EQ(1, single->mLayer);
    EXPECT_EQ(FrameIndex("fruit.zoSprite", "Bullet_6_Normal_Frame"), single->mFrame);
}

TEST_F(PetPicturesTest, ChangeAnimToPictureCtrlPlaysTheNamedActorInPlaceOfThePicture) {
    EXPECT_FALSE(PetSystem::ChangeAnimToPictureCtrl(nullptr, "UIMenu_effect3.zoAction", "petLVUP"));

    GiveFireAnim();
    EXPECT_FALSE(PetSystem::ChangeAnimToPictureCtrl(mIcon, "missing.zoAction", "petLVUP"));
    // A failed change still removes the old animation but keeps the picture drawn. That is why the
    // animation is given again before the next call.
    EXPECT_TRUE(mIcon->mFireAnimList.empty());
    EXPECT_TRUE(mIcon->mDrawFrame);

    GiveFireAnim();
    ASSERT_TRUE(PetSystem::ChangeAnimToPictureCtrl(mIcon, "UIMenu_effect3.zoAction", "petLVUP"));
    // One entry: the new actor replaces the old animation instead of joining it.
    ASSERT_EQ(1u, mIcon->mFireAnimList.size());
    auto* actor = FireAnim<VeyGame::NewGUIActorRef>();
    ASSERT_NE(nullptr, actor);
    const std::uint32_t file =
        Zo2DSActorFileMgr::sInstance->GetFileID("UI/Action/Menu/", "UIMenu_effect3.zoAction", false);
    EXPECT_EQ(file, actor->mActorFile);
    EXPECT_EQ(std::uint32_t(Zo2DSActorFileMgr::sInstance->GetFile(file)->GetAssetID("petLVUP")), actor->mActorID);
    EXPECT_TRUE(actor->mPlay);
    // The picture is switched off on success, so it does not show along with the actor.
    EXPECT_FALSE(mIcon->mDrawFrame);
    // Runs two frames with the actor in place, so its update and drawing are exercised too.
    Frames(2);
}

}  // namespace
