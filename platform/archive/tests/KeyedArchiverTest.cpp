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

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The binary property list of node (which is freed).
std::vector<uint8_t> BinaryOf(plist_t node) {
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &bin, &length);
    plist_free(node);
    std::vector<uint8_t> bytes(bin, bin + length);
    free(bin);
    return bytes;
}

// A keyed archive whose object table is objects (entry 0 "$null" added) and whose root is entry 1;
// each list refers to the entries named, through the class record that comes last.
std::vector<uint8_t> ArchiveOfLists(const std::vector<std::vector<uint64_t>>& lists, const std::string& tail) {
    plist_t objects = plist_new_array();
    plist_array_append_item(objects, plist_new_string("$null"));
    const uint64_t classRecord = lists.size() + 2;
    for (const auto& refs : lists) {
        plist_t members = plist_new_array();
        for (uint64_t ref : refs) plist_array_append_item(members, plist_new_uid(ref));
        plist_t list = plist_new_dict();
        plist_dict_set_item(list, "objects", members);
        plist_dict_set_item(list, "$class", plist_new_uid(classRecord));
        plist_array_append_item(objects, list);
    }
    plist_array_append_item(objects, plist_new_string(tail.c_str()));
    plist_t record = plist_new_dict();
    plist_dict_set_item(record, "$classname", plist_new_string("Array"));
    plist_array_append_item(objects, record);
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$archiver", plist_new_string("KeyedArchive"));
    plist_dict_set_item(archive, "$version", plist_new_uint(100000));
    plist_dict_set_item(archive, "$objects", objects);
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(archive, "$top", top);
    return BinaryOf(archive);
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
            "PlistJson: property list \"keyed archive\" refused: nests too deep\n",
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

// Keys holding U+0000 abort the library's key accessor: every reader refuses them first, with one
// line, and the pasteboard's older plain form is not tried on them.
TEST(KeyedArchiver, KeysHoldingNulAreRefusedWithOneLine) {
    using namespace HostilePlists;
    const std::string kRefusal = "PlistJson: property list \"keyed archive\" refused: holds a text with a NUL byte\n";
    const std::vector<BinaryObject> archiveWithBadKey{{DictionaryHead(2), {1, 2, 3, 4}},
                                                      Text("$top"),
                                                      Utf16Text(std::u16string(u"ro\0t", 4)),
                                                      {DictionaryHead(0), {}},
                                                      Text("v")};
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"UTF-16 key of the archive", Binary(archiveWithBadKey)},
        {"plain dictionary, UTF-16 key",
         Binary({{DictionaryHead(1), {1, 2}}, Utf16Text(std::u16string(1, u'\0')), Text("v")})},
        {"plain dictionary, ASCII key", Binary({{DictionaryHead(1), {1, 2}}, Text(std::string("a\0b", 3)), Text("v")})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PlistValue root = PlistValue::Integer(1);
        Json::Value object(1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(Bytes(row.bytes), &root));
        EXPECT_EQ(kRefusal, testing::internal::GetCapturedStderr());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(KeyedArchive::unarchiveObjectWithData(Bytes(row.bytes), &object));
        EXPECT_EQ(kRefusal, testing::internal::GetCapturedStderr());
        EXPECT_TRUE(root.isNone());
        EXPECT_TRUE(object.isNull());
    }
}

// Texts the property-list library cannot hold (not UTF-8, or holding a NUL) used to be written as
// "" or as bytes no reader takes, so the whole stored dictionary was lost. They travel as their bytes.
TEST(KeyedArchiver, TextsThatAreNotUtf8KeepTheirBytes) {
    const std::string texts[] = {
        "ok\xFF",                          // a byte no character begins with
        "\xC3",                            // a cut character: once made the whole archive unreadable
        "a\xC0\xAFz",                      // an overlong slash, once written as "/"
        "\xED\xA0\x80",                    // a surrogate, once written as ""
        std::string("before\0after", 12),  // once cut at the NUL
        "h\xC3\xA9llo \xF0\x9F\x98\x80",   // well-formed: stays a text
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        Json::Value record(Json::objectValue);
        record["name"] = text;
        record[text] = "as a key";
        record["list"].append(text);
        record["list"].append("next");
        record["kept"] = 7;
        testing::internal::CaptureStderr();
        const std::vector<uint8_t> bytes = KeyedArchive::archivedDataWithRootObject(record);
        Json::Value back;
        EXPECT_TRUE(KeyedArchive::unarchiveObjectWithData(bytes, &back));
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
        EXPECT_EQ(record, back);

        // Keyed objects keep such a text (as its bytes) and its URL.
        const PlistValue object = PlistValue::Object(
            "Sample", {{"name", PlistValue::String(text)}, {"link", PlistValue::URL("https://a.invalid/" + text)}});
        PlistValue read;
        ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(KeyedArchiver::archivedDataWithRootObject(object), &read));
        const PlistValue& name = read["name"];
        EXPECT_EQ(text, name.type() == PlistValue::kString ? name.string()
                                                           : std::string(name.data().begin(), name.data().end()));
        EXPECT_EQ("https://a.invalid/" + text, read["link"].string());
    }
    // A field whose own name cannot be stored is left out with one line; the others stay.
    const PlistValue object =
        PlistValue::Object("Sample", {{"bad\xFF", PlistValue::Integer(1)}, {"good", PlistValue::Integer(2)}});
    testing::internal::CaptureStderr();
    const std::vector<uint8_t> bytes = KeyedArchiver::archivedDataWithRootObject(object);
    EXPECT_EQ("KeyedArchiver: a field of \"Sample\" is left out: its name is not UTF-8\n",
              testing::internal::GetCapturedStderr());
    PlistValue read;
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(bytes, &read));
    EXPECT_EQ(PlistValue::Integer(2), read["good"]);
    EXPECT_FALSE(read.has("bad\xFF"));
}

// Lists that share their members double at each level: a few hundred bytes once resolved to a
// million objects. The reader follows a few references per byte of the archive at most.
TEST(KeyedArchiver, SharedObjectsCannotExpandBeyondTheArchivesBytes) {
    std::vector<std::vector<uint64_t>> doubling;
    for (uint64_t level = 0; level < 40; ++level) doubling.push_back({level + 2, level + 2});
    const std::vector<uint8_t> hostile = ArchiveOfLists(doubling, "end");
    ASSERT_LT(hostile.size(), 2048u);
    const std::string kRefusal =
        "KeyedUnarchiver: keyed archive refused: its objects refer to one another more often than its bytes can "
        "hold\n";
    PlistValue root = PlistValue::Integer(1);
    Json::Value object(1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(hostile, &root));
    EXPECT_EQ(kRefusal, testing::internal::GetCapturedStderr());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(KeyedArchive::unarchiveObjectWithData(hostile, &object));
    EXPECT_EQ(kRefusal, testing::internal::GetCapturedStderr());
    EXPECT_TRUE(root.isNone());
    EXPECT_TRUE(object.isNull());

    // Sharing as writers do it stays readable: one text behind a thousand references, and a list
    // shared by a few others.
    std::vector<uint64_t> thousand(1000, 3);
    PlistValue read;
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(ArchiveOfLists({{2, 2, 2}, thousand}, "same"), &read));
    ASSERT_EQ(3u, read.array().size());
    ASSERT_EQ(1000u, read.array()[2].array().size());
    EXPECT_EQ("same", read.array()[2].array()[999].string());
}
