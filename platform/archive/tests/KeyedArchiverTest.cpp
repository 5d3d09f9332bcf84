#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <plist/plist.h>
#include <unistd.h>

#include "../../defaults/tests/HostilePlists.h"
#include "KeyedArchive.h"
#include "KeyedArchiver.h"
#include "PlistValue.h"

namespace {

const std::string kPeer = KEYED_ARCHIVE_PEER;

std::string RunPeer(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string TempPath(const char* name) {
    return std::string("/tmp/veygame_archive_") + std::to_string(getpid()) + name;
}

PlistValue Sample() {
    return PlistValue::Object(
        "Sample", {{"name", PlistValue::String("héllo")},
                   {"count", PlistValue::Integer(42)},
                   {"negative", PlistValue::Integer(-5)},
                   {"ratio", PlistValue::Real(0.5)},
                   {"flag", PlistValue::Boolean(true)},
                   {"blob", PlistValue::Data({0x00, 0x01, 0xff})},
                   {"link", PlistValue::URL("https://veygame.invalid/a?b=1")},
                   {"list", PlistValue::NewArray({PlistValue::Integer(7), PlistValue::String("two"), PlistValue()})},
                   {"table", PlistValue::NewDictionary({{"k", PlistValue::Integer(-3)}})},
                   {"nothing", PlistValue()}});
}

}  // namespace

TEST(KeyedArchiver, PlistlibReadsOurArchiveAndWritesOneWeRead) {
    const std::string ours = TempPath("ours.plist");
    const std::vector<uint8_t> bytes = KeyedArchiver::archivedDataWithRootObject(Sample());
    std::ofstream(ours, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(
        "{\"archiver\": \"KeyedArchive\", \"null\": \"$null\", \"root\": {\"blob\": {\"data\": \"0001ff\"}, "
        "\"class\": \"Sample\", \"count\": 42, \"flag\": true, \"link\": {\"url\": \"https://veygame.invalid/a?b=1\"}, "
        "\"list\": [7, \"two\", null], \"name\": \"héllo\", \"negative\": -5, \"nothing\": null, \"ratio\": 0.5, "
        "\"table\": {\"k\": -3}}, \"version\": 100000}",
        RunPeer("python3 " + kPeer + " read " + ours));
    std::remove(ours.c_str());

    const std::string theirs = TempPath("theirs.plist");
    RunPeer("python3 " + kPeer + " write " + theirs);
    std::ifstream in(theirs, std::ios::binary);
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(theirs.c_str());
    PlistValue root;
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(written, &root));
    // A null key is recorded as a reference to "$null" and reads back as a null value under its key.
    EXPECT_EQ(Sample(), root);
    EXPECT_TRUE(root.has("nothing"));
}

TEST(KeyedArchiver, DamagedArchivesReadAsNothing) {
    PlistValue root;
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData({}, &root));
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData({'b', 'p', 'l', 'i', 's', 't', '0', '0', 1, 2}, &root));
    EXPECT_TRUE(KeyedArchiver::archivedDataWithRootObject(PlistValue()).empty());

    // A list that holds itself, and a reference past the table: both end as null values.
    plist_t archive = plist_new_dict();
    plist_t objects = plist_new_array();
    plist_array_append_item(objects, plist_new_string("$null"));
    plist_t list = plist_new_dict();
    plist_t members = plist_new_array();
    plist_array_append_item(members, plist_new_uid(1));
    plist_array_append_item(members, plist_new_uid(99));
    plist_dict_set_item(list, "objects", members);
    plist_dict_set_item(list, "$class", plist_new_uid(2));
    plist_array_append_item(objects, list);
    plist_t record = plist_new_dict();
    plist_dict_set_item(record, "$classname", plist_new_string("Array"));
    plist_array_append_item(objects, record);
    plist_dict_set_item(archive, "$objects", objects);
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(archive, "$top", top);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &bin, &length);
    plist_free(archive);
    const std::vector<uint8_t> bytes(bin, bin + length);
    free(bin);
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(bytes, &root));
    int depth = 0;
    const PlistValue* node = &root;
    while (node->type() == PlistValue::kArray && !node->array().empty()) {
        EXPECT_TRUE(node->array()[1].isNone());
        node = &node->array()[0];
        ++depth;
    }
    EXPECT_LE(depth, 70);
}

TEST(KeyedArchiver, DeepListsAreRefusedBeforeAnyReaderRecurses) {
    for (int depth : {10000, 100000}) {
        SCOPED_TRACE(depth);
        const std::string list = HostilePlists::BinaryNested(depth);
        const std::vector<uint8_t> bytes(list.begin(), list.end());
        PlistValue root;
        Json::Value object;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(bytes, &root));
        EXPECT_FALSE(KeyedArchive::unarchiveObjectWithData(bytes, &object));
        EXPECT_EQ(
            "PlistJson: property list \"keyed archive\" refused: nests too deep\n"
            "PlistJson: property list \"keyed archive\" refused: nests too deep\n"
            "PlistJson: property list \"in memory\" refused: nests too deep\n",
            testing::internal::GetCapturedStderr());
        EXPECT_TRUE(root.isNone());
        EXPECT_TRUE(object.isNull());
    }
}

TEST(KeyedArchiver, JsonRecordsTravelAsArchivedDictionariesAndOldPlainOnesStillRead) {
    Json::Value record(Json::objectValue);
    record["key"] = "k";
    record["n"] = 3;
    Json::Value back;
    ASSERT_TRUE(KeyedArchive::unarchiveObjectWithData(KeyedArchive::archivedDataWithRootObject(record), &back));
    EXPECT_EQ(record, back);
    PlistValue root;
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(KeyedArchive::archivedDataWithRootObject(record), &root));
    EXPECT_EQ(PlistValue::kDictionary, root.type());

    plist_t plain = plist_new_dict();
    plist_dict_set_item(plain, "key", plist_new_string("old"));
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(plain, &bin, &length);
    plist_free(plain);
    ASSERT_TRUE(KeyedArchive::unarchiveObjectWithData(std::vector<uint8_t>(bin, bin + length), &back));
    free(bin);
    EXPECT_EQ("old", back["key"].asString());
}
