/*
 * Checks the sample actor files against what the attack layers play: each listed animation must
 * exist and must loop or stop as its use needs. With a wrong loop flag the file would still load,
 * but an effect waiting for its animation to end would never go.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSSampleSetFixture.h"

namespace {

// The attack layers' sample actor files, loaded from the resources folder as a round loads them.
using PvpSampleArtTest = Zo2DSSampleSetFixture;

TEST_F(PvpSampleArtTest, EveryAnimationTheAttackLayersPlayIsThere) {
    struct Set {
        const char* folder;
        const char* file;
        std::vector<std::string> names;
    } sets[] = {
        {"Game/Action/",
         "PVP_blik_eff.zoAction",
         {"dark_fly1", "dark_fly2", "dark_fly3", "lock_ani1", "lock_ani2", "lock_ani3", "lock_ani4", "lock01"}},
        {"Game/Action/", "peticon.zoAction", {"peticon_pow1", "peticon_pow2", "peticon_pow3"}},
        {"UI/Action/Menu/", "UI_icon_ingame.zoAction", {"Life_Bar_Anim", "Life_Anim"}},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.file);
        const std::uint32_t id = Zo2DSActorFileMgr::sInstance->GetFileID(set.folder, set.file, true);
        ASSERT_NE(Zo2DSActorRef::kNone, id);
        Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(id);
        ASSERT_NE(nullptr, file);
        for (const std::string& name : set.names) {
            const std::int32_t anim = file->GetAssetID(name);
            // Leaves the test on a missing name, because the index is cast to unsigned below and a
            // negative one would turn into a huge one.
            ASSERT_GE(anim, 0) << name;
            // Ends that the layers wait for must stop by themselves.
            const bool end = name == "dark_fly3" || name == "lock_ani3" || name == "lock_ani4" ||
                             name == "peticon_pow1" || name == "peticon_pow3";
            // Checked both ways: dark_fly3 must have mLoop false, while dark_fly2 must have it
            // true to hold for as long as needed.
            EXPECT_EQ(!end, file->GetActor(static_cast<std::uint32_t>(anim))->mLoop) << name;
        }
    }
}

}  // namespace
