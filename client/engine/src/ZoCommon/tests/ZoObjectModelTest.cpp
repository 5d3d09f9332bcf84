/*
 * Checks the engine's object model: type records and casts, ending objects, id allocation, palette
 * ownership and member slots. The helper classes make hidden effects visible: one sits on a
 * separate branch of the type tree, one reports its own destruction, and the receivers log the
 * calls they get. Type records are compared by address, so the tests use the same static records
 * that the objects return.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "ZoColorPalette.h"
#include "ZoIDAllocator.h"
#include "ZoMemberSlot.h"
#include "ZoObjectNEK.h"
#include "ZoObjectRef.h"

namespace {

// A class outside the engine's hierarchy below ZoObjectNEK, to test unrelated records.
class Unrelated : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Without this override the object would report its base's record, and a test for Unrelated
    // would fail even on an Unrelated object.
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
const ZoRTTI Unrelated::sRTTI("Unrelated", &ZoObjectRef::sRTTI);

// Sets the caller's flag when it is destroyed, so the flag must outlive the object. It has no
// record of its own and therefore counts as a ZoObjectNEK in type tests.
class Tracked : public ZoObjectNEK {
public:
    explicit Tracked(bool* destroyed) : mDestroyed(destroyed) {}
    ~Tracked() override { *mDestroyed = true; }
    bool* mDestroyed;
};

// 0xFFFFFFFF is the id of an object that has none; the other constructor sets id and name and
// still leaves the extra data null.
TEST(ZoObjectModel, FreshNamedObjectHasNoIdNameOrExtra) {
    ZoObjectNEK obj;
    EXPECT_EQ(obj.mID, 0xFFFFFFFFu);
    EXPECT_TRUE(obj.mName.empty());
    EXPECT_EQ(obj.mExtraSize, 0u);
    EXPECT_EQ(obj.mExtraData, nullptr);
    EXPECT_EQ(obj.mRefCount, 1);

    ZoObjectNEK named(7, "seven");
    EXPECT_EQ(named.mID, 7u);
    EXPECT_EQ(named.mName, "seven");
    EXPECT_EQ(named.mExtraData, nullptr);
}

TEST(ZoObjectModel, RecordsCarryClassNamesAndBases) {
    struct Row {
        const ZoRTTI* record;
        const char* name;
        const ZoRTTI* base;
    };
    // The names are compared as text and the bases by address. A null base marks the root of the
    // tree.
    const Row rows[] = {
        {&ZoObjectRef::sRTTI, "ZoObjectRef", nullptr},
        {&ZoObjectNEK::sRTTI, "ZoObjectNEK", &ZoObjectRef::sRTTI},
        {&ZoIDAllocator::sRTTI, "ZoIDAllocator", &ZoObjectRef::sRTTI},
        {&ZoColorPalette::sRTTI, "ZoColorPalette", &ZoObjectRef::sRTTI},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(row.record->GetName(), row.name);
        EXPECT_EQ(row.record->GetBase(), row.base) << row.name;
    }
    // The table covers the static records; these objects show that the virtual GetRTTI returns the
    // same ones.
    ZoIDAllocator ids(1);
    ZoColorPalette palette(false, 0, nullptr);
    EXPECT_EQ(ids.GetRTTI(), &ZoIDAllocator::sRTTI);
    EXPECT_EQ(palette.GetRTTI(), &ZoColorPalette::sRTTI);
}

// The test walks from the object's own record towards the root. For nek that is ZoObjectNEK, then
// ZoObjectRef, so both match; ref starts at the root and never meets ZoObjectNEK. Two siblings
// share only the root, so neither is the other's kind, and a cast between them gives null.
TEST(ZoObjectModel, TypeTestFollowsBaseRecords) {
    ZoObjectNEK nek;
    ZoObjectRef ref;
    Unrelated other;

    EXPECT_TRUE(ZoIsKindOf<ZoObjectRef>(&nek));
    EXPECT_TRUE(ZoIsKindOf<ZoObjectNEK>(&nek));
    EXPECT_FALSE(ZoIsKindOf<ZoObjectNEK>(&ref));
    EXPECT_FALSE(ZoIsKindOf<Unrelated>(&nek));
    EXPECT_FALSE(ZoIsKindOf<ZoObjectNEK>(&other));
    EXPECT_FALSE(ZoIsKindOf<ZoObjectRef>(static_cast<ZoObjectRef*>(nullptr)));

    ZoObjectRef* asRef = &nek;
    EXPECT_EQ(ZoDynamicCast<ZoObjectNEK>(asRef), &nek);
    EXPECT_EQ(ZoDynamicCast<ZoObjectNEK>(&ref), nullptr);
    EXPECT_EQ(ZoDynamicCast<Unrelated>(asRef), nullptr);
}

TEST(ZoObjectModel, DeleteThisEndsTheObjectWhateverTheCount) {
    bool destroyed = false;
    // The object must come from new, since DeleteThis frees it as well as destroying it.
    Tracked* obj = new Tracked(&destroyed);
    obj->mRefCount = 5;
    obj->mExtraSize = 3;
    // The buffer is handed over to the object; the test does not free it.
    obj->mExtraData = new unsigned char[3];
    obj->DeleteThis();
    EXPECT_TRUE(destroyed);

    // A null object is left alone.
    ZoDeleteThis(nullptr);
    // The flag is still true from the first object and has to be cleared, or the next check would
    // prove nothing.
    destroyed = false;
    ZoDeleteThis(new Tracked(&destroyed));
    EXPECT_TRUE(destroyed);
}

// Three slots give ids 0, 1 and 2, and a full table gives the unset id 0xFFFFFFFF. After id 1 is
// freed it is handed out again, being the lowest free one. A table of size zero is full from the
// start.
TEST(ZoObjectModel, IDAllocatorTakesLowestFreeSlot) {
    ZoIDAllocator ids(3);
    EXPECT_EQ(ids.AllocID(), 0u);
    EXPECT_EQ(ids.AllocID(), 1u);
    EXPECT_EQ(ids.AllocID(), 2u);
    EXPECT_EQ(ids.AllocID(), 0xFFFFFFFFu);

    ids.FreeID(1);
    EXPECT_FALSE(ids.IsUsed(1));
    EXPECT_EQ(ids.AllocID(), 1u);

    // The unset id and ids past the table are ignored.
    ids.FreeID(0xFFFFFFFFu);
    ids.FreeID(3);
    EXPECT_TRUE(ids.IsUsed(0) && ids.IsUsed(1) && ids.IsUsed(2));

    ZoIDAllocator none(0);
    EXPECT_EQ(none.AllocID(), 0xFFFFFFFFu);
}

TEST(ZoObjectModel, ColorPaletteOwnsACopy) {
    ZoColorPalette::Entry entries[2] = {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}};
    ZoColorPalette palette(true, 2, entries);
    // Changing the source after construction must not reach the palette, which still holds 1.
    entries[0].c[0] = 99;
    ASSERT_EQ(palette.mCount, 2u);
    EXPECT_TRUE(palette.mFlag);
    EXPECT_EQ(palette.mEntries[0].c[0], 1);
    EXPECT_EQ(palette.mEntries[1].c[3], 8);
}

// Logs each call as text, so a single comparison of the list covers the order of the calls, their
// arguments and which override ran.
class Receiver {
public:
    virtual ~Receiver() {}
    virtual void OnTwo(int a, const char* b) { calls.push_back("base:" + std::to_string(a) + b); }
    void OnOne(unsigned int a) { calls.push_back("one:" + std::to_string(a)); }
    void OnThree(unsigned char* data, unsigned int a, unsigned int b) {
        // The bytes become a string here, so data must end with a zero byte; the array "xy" in the
        // test has one.
        calls.push_back("three:" + std::string(reinterpret_cast<char*>(data)) + std::to_string(a) + "," +
                        std::to_string(b));
    }
    std::vector<std::string> calls;
};

class DerivedReceiver : public Receiver {
public:
    void OnTwo(int a, const char* b) override { calls.push_back("derived:" + std::to_string(a) + b); }
};

// The slots are held through their base types, which know only the argument types, while the
// receiver class is fixed when the slot is made. The target must outlive its slots, because they
// call it through a pointer.
TEST(ZoObjectModel, MemberSlotsCallTheObjectInArgumentOrder) {
    DerivedReceiver target;
    Receiver* asBase = &target;

    ZoSlotBase2<int, const char*>* two = new ZoMemberSlot2<Receiver, int, const char*>(asBase, &Receiver::OnTwo);
    ZoSlotBase1<unsigned int>* one = new ZoMemberSlot1<Receiver, unsigned int>(asBase, &Receiver::OnOne);
    ZoSlotBase3<unsigned char*, unsigned int, unsigned int>* three =
        new ZoMemberSlot3<Receiver, unsigned char*, unsigned int, unsigned int>(asBase, &Receiver::OnThree);
    ASSERT_NE(two, nullptr);

    unsigned char text[] = "xy";
    two->Invoke(4, "a");
    one->Invoke(9);
    three->Invoke(text, 1, 2);

    // The virtual member reaches the override of the object's dynamic class.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"derived:4a", "one:9", "three:xy1,2"}));
    EXPECT_EQ(two->GetThis(), static_cast<void*>(asBase));

    // Slots live on the C heap and go back through their virtual destructor.
    delete two;
    delete one;
    delete three;
}

}  // namespace
