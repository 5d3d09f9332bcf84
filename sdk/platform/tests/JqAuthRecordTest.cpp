/*
 * Tests how log-in records, guest identity and permissions are stored and read back through
 * JqAuthRecord. A save goes to the table of the record's platform and makes that platform current,
 * and a load then reads the current platform's table; the guest's id, token and key also live in
 * the keychain. Several tests call DBHelper::ResetShared to drop the shared table helpers, so that
 * the next access meets the file as a new run would. The two tests on spoiled files edit the
 * database's bytes directly and check which rows survive and when the file may be written.
 */
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AppConfiguration.h"
#include "DBHelper.h"
#include "JqAuthRecord.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "Keychain.h"
#include "LoginInfo.h"
#include "NexoDBHelper.h"
#include "NexoLogger.h"
#include "PnOxnsExchange.h"
#include "PnqConfig.h"
#include "PnqPush.h"
#include "PushPeer.h"
#include "TempDataRoot.h"
#include "TestTokens.h"
#include "UserDefaults.h"
#include "ubxFile.h"

namespace {

// Gives each test its own data root and resets the process-wide defaults and platform on both
// sides of it. mRoot is a member, so it is destroyed only after TearDown has dropped the shared
// database helpers.
class JqAuthRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here ends the set-up, and the test body does not run without its data
        // root.
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
        JqPlatform::GetInstance()->Reset();
    }
    void TearDown() override {
        DBHelper::ResetShared();
        UserDefaults::ResetStandardUserDefaults();
        JqPlatform::GetInstance()->Reset();
    }
    TempDataRoot mRoot;
};

// A fixed moment for expirations. Tests that pass it as the current time do not depend on the
// clock.
const int64_t kNow = 1800000000;

// A log file that does not exist yet reads as an empty text.
std::string LogText() {
    std::ifstream file(NexoLogger::LogFilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

constexpr auto AuthToken = &MakeToken;

// Builds a successful record whose texts derive from the open id: "cp" gives pf "pf-cp" and pf_key
// "pfkey-cp", so a mix-up of rows or columns shows in the comparison.
LoginRet Record(int32_t platform, const std::string& openId, std::vector<TokenRet> tokens) {
    LoginRet record;
    record.flag = eFlag_Succ;
    record.platform = platform;
    record.open_id = openId;
    record.pf = "pf-" + openId;
    record.pf_key = "pfkey-" + openId;
    record.token = std::move(tokens);
    return record;
}

TEST_F(JqAuthRecordTest, EachPlatformRoundTripsThroughItsTableWithTheLastTokenOfAKind) {
    struct Case {
        LoginRet saved;
        std::vector<TokenRet> loaded;
    };
    // A table keeps one token per kind, the last one given, and loads them in a fixed order: a1,
    // r1, a2 comes back as a2, r1, and the code token is not kept. IM tokens saved as pay, access,
    // pay load with access first. An IM record without tokens loads with a single token of type
    // -1.
    const Case cases[] = {
        {Record(ePlatform_CpApp, "cp",
                {AuthToken(eToken_CpAccess, "a1", kNow), AuthToken(eToken_CpRefresh, "r1", kNow + 1),
                 AuthToken(eToken_CpAccess, "a2", kNow + 2), AuthToken(eToken_CpCode, "code", 0)}),
         {AuthToken(eToken_CpAccess, "a2", kNow + 2), AuthToken(eToken_CpRefresh, "r1", kNow + 1)}},
        {Record(ePlatform_KoApp, "ko",
                {AuthToken(eToken_KoPay, "p1", kNow), AuthToken(eToken_KoAccess, "a", kNow + 5),
                 AuthToken(eToken_KoPay, "p2", kNow + 6)}),
         {AuthToken(eToken_KoAccess, "a", kNow + 5), AuthToken(eToken_KoPay, "p2", kNow + 6)}},
        {Record(ePlatform_KoApp, "ko-bare", {}), {AuthToken(-1, "", -1)}},
        {Record(ePlatform_GuestUser, "G_1", {AuthToken(eToken_GuestAccess, "g", kNow)}),
         {AuthToken(eToken_GuestAccess, "g", kNow)}},
    };
    // The app log's folder, so that a record logged on a read would show.
    ubxCreateDirectories((mRoot.Path() + "/Library/Caches").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.open_id);
        // Rows of one second tie on "updateTime": each case starts on empty tables.
        for (NexoDBHelper* table : std::initializer_list<NexoDBHelper*>{
                 KoDBHelper::shareInstance(), CpDBHelper::shareInstance(), GuestDBHelper::shareInstance()}) {
            table->deleteWith(Json::Value());
        }
        // Clearing the platform first shows that the save itself makes the record's platform
        // current.
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_None);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(c.saved));
        EXPECT_EQ(c.saved.platform, JqPlatform::GetInstance()->GetCurrentPlatform());
        LoginRet loaded;
        // A read writes nothing to the app log: the record is read on every ask.
        const std::string logBefore = LogText();
        EXPECT_EQ(c.saved.platform, JqAuthRecord::LoadLoginRecord(loaded));
        EXPECT_EQ(logBefore, LogText());
        EXPECT_EQ(c.saved.open_id, loaded.open_id);
        EXPECT_EQ(c.saved.pf, loaded.pf);
        EXPECT_EQ(c.saved.pf_key, loaded.pf_key);
        EXPECT_EQ(eFlag_Succ, loaded.flag);
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(c.loaded.size(), loaded.token.size());
        for (size_t i = 0; i < c.loaded.size(); ++i) {
            EXPECT_EQ(c.loaded[i].type, loaded.token[i].type);
            EXPECT_EQ(c.loaded[i].value, loaded.token[i].value);
            EXPECT_EQ(c.loaded[i].expiration, loaded.token[i].expiration);
        }
    }
    // The log itself is written in this folder.
    NexoLogger::sharedInstance()->nexoLog("%s*** mark", "test");
    // Shows that the equal log texts above were not just two reads of a log that cannot be
    // written.
    EXPECT_NE(std::string::npos, LogText().find("mark"));
    // A platform without a table writes nothing and keeps the current platform.
    EXPECT_FALSE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_None, "none", {})));
    // The last case saved a guest record, so the guest platform must still be current after the
    // refused save.
    EXPECT_EQ(ePlatform_GuestUser, JqPlatform::GetInstance()->GetCurrentPlatform());
    // The platform set here has no table to load from, so the load answers 0 and the record holds
    // eFlag_Error.
    JqPlatform::GetInstance()->SetCurrentPlatform(3);
    LoginRet untouched;
    EXPECT_EQ(0, JqAuthRecord::LoadLoginRecord(untouched));
    EXPECT_EQ(eFlag_Error, untouched.flag);
}

TEST_F(JqAuthRecordTest, TheLoginInfoViewTakesTheTokensOfItsPlatform) {
    // LoginInfo is built without a time argument, so the tokens expire an hour after the real
    // clock rather than at a moment based on kNow.
    const int64_t later = int64_t(std::time(nullptr)) + 3600;
    ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(
        Record(ePlatform_CpApp, "cp",
               {AuthToken(eToken_CpAccess, "acc", later), AuthToken(eToken_CpRefresh, "ref", later + 1)})));
    // The view takes no arguments: it picks up the record of the platform that the save just made
    // current.
    LoginInfo cp;
    EXPECT_EQ(ePlatform_CpApp, cp.platform());
    EXPECT_EQ("cp", cp.openId());
    EXPECT_EQ("acc", cp.accessToken());
    EXPECT_EQ("ref", cp.refreshToken());
    EXPECT_EQ(double(later + 1), cp.refreshTokenExpireTime());
    // Chat tokens have no pay kind, so the pay token stays empty rather than borrowing another
    // one.
    EXPECT_EQ("", cp.payToken());
    ASSERT_TRUE(
        JqAuthRecord::SaveLoginRecord(Record(ePlatform_GuestUser, "G", {AuthToken(eToken_GuestAccess, "g", later)})));
    LoginInfo guest;
    EXPECT_EQ("g", guest.payToken()) << "the guest token serves as both";
    EXPECT_EQ(double(later), guest.payTokenExpireTime());
    // clanData empties this view; the platform reads 0 and the token texts are empty afterwards.
    guest.clanData();
    EXPECT_EQ(0, guest.platform());
    EXPECT_EQ("", guest.accessToken());
}

TEST_F(JqAuthRecordTest, RowsOfOtherTypesReadAsTextsAndNumbers) {
    // Each value has a type its column would not normally give: a number as open id, a text as
    // platform, null as flag.
    Json::Value row(Json::objectValue);
    row["openId"] = 12345;
    row["platform"] = "2";
    row["flag"] = Json::Value();
    row["accessTokenType"] = 1;
    row["accessTokenValue"] = " spaced ";
    row["accessTokenExpiration"] = -7;
    LoginRet record;
    // A token already in the record shows whether the conversion replaces the list or adds to it.
    record.token.push_back(AuthToken(eToken_KoPay, "kept", 1));
    JqAuthRecord::dictToLoginInfo(row, record);
    EXPECT_EQ("12345", record.open_id);
    EXPECT_EQ(ePlatform_KoApp, record.platform);
    // The null flag reads as 0 instead of keeping the value the record had before.
    EXPECT_EQ(0, record.flag);
    ASSERT_EQ(2u, record.token.size()) << "appended";
    EXPECT_EQ(" spaced ", record.token[1].value);
    // A negative expiration passes through unchanged, just as the spaces around the token text do.
    EXPECT_EQ(-7, record.token[1].expiration);
}

TEST_F(JqAuthRecordTest, AGuestLoadAlwaysLeavesAGuestRow) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_GuestUser);
    // With nothing stored, the load still answers the guest platform, and it inserts a row with an
    // empty open id as it does so.
    LoginRet fresh;
    EXPECT_EQ(ePlatform_GuestUser, JqAuthRecord::LoadLoginRecord(fresh));
    EXPECT_TRUE(fresh.open_id.empty());
    EXPECT_TRUE(fresh.token.empty());
    std::vector<Json::Value> rows = GuestDBHelper::shareInstance()->query(Json::Value(), Json::Value());
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("", rows[0]["openId"].asString());

    // The keychain's guest id and token complete a stored row without a token.
    JqAuthRecord::saveGuestID("G_7");
    JqAuthRecord::saveGuestToken("tok");
    // Drops the row the first load inserted, so the next load has only the keychain to take the
    // guest from.
    GuestDBHelper::shareInstance()->deleteWith(Json::Value());
    LoginRet record;
    // The load stamps the token from the real clock, so the expiration is checked against a
    // window: if the clock reads 1000 before and 1002 after, it must lie from 87400 to 87402.
    const int64_t before = int64_t(std::time(nullptr));
    EXPECT_EQ(ePlatform_GuestUser, JqAuthRecord::LoadLoginRecord(record));
    EXPECT_EQ("G_7", record.open_id);
    EXPECT_EQ(eFlag_Succ, record.flag);
    ASSERT_EQ(1u, record.token.size());
    EXPECT_EQ("tok", record.token[0].value);
    EXPECT_GE(record.token[0].expiration, before + 86400);
    EXPECT_LE(record.token[0].expiration, int64_t(std::time(nullptr)) + 86400);
    rows = GuestDBHelper::shareInstance()->query(Json::Value(), Json::Value());
    ASSERT_EQ(1u, rows.size());
    // The keychain's token is also written to the table, not only handed to the caller.
    EXPECT_EQ("tok", rows[0]["accessTokenValue"].asString());
}

// A missing file reads as empty bytes, the same as an empty file.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is closed at the end of this statement and the next
    // read sees all the bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// bytes with everything from keep on replaced by random bytes (of a fixed seed).
std::string Scrambled(const std::string& bytes, size_t keep) {
    std::string spoiled = bytes.substr(0, keep);
    // The shift and xor steps below would keep a zero state at zero, so the seed must not be zero.
    // Being fixed, it spoils a given file the same way on each run.
    uint32_t state = 2463534242u;
    while (spoiled.size() < bytes.size()) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        // Only the lowest eight bits of the state become the next byte.
        spoiled += char(state);
    }
    return spoiled;
}

// The IM app's row of openId, stamped at updateTime.
Json::Value KoRow(const std::string& openId, int64_t updateTime) {
    // The token carries the open id, as in "tok-NEWEST001", so a test can tell which row a loaded
    // token came from.
    Json::Value row = JqAuthRecord::loginRetToDict(
        Record(ePlatform_KoApp, openId, {AuthToken(eToken_KoAccess, "tok-" + openId, kNow)}));
    // Overrides the row's time, so the test and not the clock decides which row is newest.
    row["updateTime"] = Json::Int64(updateTime);
    return row;
}

// The start of a row's record in a database file's bytes: its header (one byte of length, 14, and
// one of type per column, the open id's first) just before the open id.
size_t RecordOf(const std::string& bytes, const std::string& openId) {
    for (size_t at = bytes.find(openId); at != std::string::npos; at = bytes.find(openId, at + 1)) {
        // In the record header a text of n bytes has type 13 + 2n, so the nine letters of
        // "NEWEST001" give 31. The same letters also stand inside "pf-NEWEST001" and
        // "tok-NEWEST001", and this test passes over those. The check on at comes first, so the
        // index cannot run below zero.
        if (at >= 14 && bytes[at - 14] == 14 && uint8_t(bytes[at - 13]) == 13 + 2 * openId.size()) return at - 14;
    }
    return std::string::npos;
}

// Spoiled record files, each met by a new run: the newest row that still reads is the record; a
// file that does not read back whole is left as it was, byte for byte, through the set-up of the
// tables and the load, and the save of a new record puts it aside, bytes and all, for a new file
// that the next run loads the record from.
TEST_F(JqAuthRecordTest, ASpoiledFileKeepsTheRowsThatReadAndItsBytes) {
    const std::string path = DBHelper::DefaultPath();
    // The file of an earlier run: the IM table's three rows first, then the other tables' pages.
    const auto stored = [&] {
        // Each case starts from a file built anew, so nothing a previous case spoiled or saved
        // carries over.
        std::remove(path.c_str());
        DBHelper::ResetShared();
        // The newest row goes in second, so taking either the first or the last inserted row would
        // not find it.
        for (const Json::Value& row : {KoRow("OLDER0001", 100), KoRow("NEWEST001", 300), KoRow("MIDDLE001", 200)}) {
            EXPECT_TRUE(KoDBHelper::shareInstance()->insert(row));
        }
        // Asking for the helpers is enough to create their tables, which adds pages behind the IM
        // table's.
        CpDBHelper::shareInstance();
        GuestDBHelper::shareInstance();
        MessageDBHelper::shareInstance();
        PicDBHelper::shareInstance();
        // The helpers are dropped before the bytes are read, so the copy is taken from a database
        // no helper still holds open.
        DBHelper::ResetShared();
        return FileBytes(path);
    };
    // The page size: header bytes 16 and 17.
    const auto pageSize = [](const std::string& bytes) {
        // The high byte comes first: 0x10 and 0x00 give 4096. Without uint8_t a byte above 127
        // could turn negative and spoil the sum.
        return (size_t(uint8_t(bytes[16])) << 8) | uint8_t(bytes[17]);
    };
    struct Case {
        const char* what;
        // Takes the bytes of the good file and returns those the case puts in its place.
        std::function<std::string(const std::string&)> spoil;
        const char* used;   // the record's open id; empty: none
        const char* token;  // its access token
        bool unreadable;    // the file does not read back whole: it is put aside at the save
    };
    const Case cases[] = {
        {"cut after the IM table's page",
         [&](const std::string& bytes) {
             const size_t page = pageSize(bytes);
             // Keeps whole pages up to and including the one with the newest row: at offset 9000
             // with pages of 4096, 9000 / 4096 + 1 = 3 pages stay, 12288 bytes.
             return bytes.substr(0, (RecordOf(bytes, "NEWEST001") / page + 1) * page);
         },
         "NEWEST001", "tok-NEWEST001", true},
        {"cut inside the first page", [](const std::string& bytes) { return bytes.substr(0, 1000); }, "", "", true},
        {"random bytes after the header", [&](const std::string& bytes) { return Scrambled(bytes, 100); }, "", "",
         true},
        {"random bytes after the first page",
         [&](const std::string& bytes) { return Scrambled(bytes, pageSize(bytes)); }, "", "", true},
        {"the newest row spoiled among good ones",
         [&](const std::string& bytes) {
             std::string spoiled = bytes;
             // The platform column's type becomes a text longer than the record.
             spoiled[RecordOf(bytes, "NEWEST001") + 2] = char(127);
             return spoiled;
         },
         "MIDDLE001", "tok-MIDDLE001", true},
        {"another schema: an older IM table and a table of another program",
         [&](const std::string&) {
             // This case ignores the good bytes and builds another database at the same path.
             std::remove(path.c_str());
             DBHelper other(path);
             NexoSchema older;
             // Has the IM table's name but fewer columns, plus one of its own, so the load has to
             // cope with columns that are absent.
             older.tableName = "KoLOGININFO";
             older.structure = {
                 {"openId", "text"}, {"accessTokenValue", "text"}, {"updateTime", "integer"}, {"nickname", "text"}};
             NexoSchema foreign;
             foreign.tableName = "NOTES";
             foreign.structure = {{"body", "text"}};
             EXPECT_TRUE(other.createTable(foreign));
             EXPECT_TRUE(other.createTable(older));
             Json::Value row(Json::objectValue);
             row["openId"] = "OLDLAYOUT1";
             row["accessTokenValue"] = "tok-old";
             row["updateTime"] = 50;
             row["nickname"] = "kept";
             EXPECT_TRUE(other.insert(older, row));
             // The file is whole and merely laid out differently, so the case expects its row to
             // be used and the file to stay in place.
             return FileBytes(path);
         },
         "OLDLAYOUT1", "tok-old", false},
    };
    const std::string aside = path + DBHelper::kSpoiledSuffix;
    // LoadLoginRecord reads the table of the current platform, so the IM platform must be set
    // before the first load.
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string good = stored();
        // The spoilers use this offset unchecked; npos would send them to a wrong place, so the
        // case stops here if the row is not found.
        ASSERT_NE(std::string::npos, RecordOf(good, "NEWEST001"));
        ASSERT_GT(good.size(), 4 * pageSize(good)) << "pages follow the IM table's";
        const std::string spoiled = c.spoil(good);
        WriteFileBytes(path, spoiled);
        // An earlier copy already holds the put-aside name. It must be replaced when the file is
        // spoiled and left alone when the file is sound.
        WriteFileBytes(aside, "an older spoiled copy");
        // Drops the helpers, so the load below sets up its tables on the spoiled bytes as a new
        // run would.
        DBHelper::ResetShared();
        LoginRet loaded;
        JqAuthRecord::LoadLoginRecord(loaded);
        EXPECT_EQ(c.used, loaded.open_id);
        // The record may have no token at all, and then the expected text is the empty one.
        EXPECT_EQ(c.token, loaded.token.empty() ? std::string() : loaded.token[0].value);
        if (c.unreadable) {
            // Comparing with == keeps a failure from printing two whole binary files.
            EXPECT_TRUE(FileBytes(path) == spoiled) << "the file was written to before a row was stored";
        }
        // The first write after the load: this is the moment a spoiled file is put aside, not the
        // set-up or the read before it.
        EXPECT_TRUE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_KoApp, "LATER0001", {})));
        if (c.unreadable) {
            EXPECT_TRUE(FileBytes(aside) == spoiled) << "the put-aside file is not the spoiled one";
        } else {
            EXPECT_EQ("an older spoiled copy", FileBytes(aside)) << "a sound file was put aside";
        }
        // Another new run has to find the saved record in whichever file now stands at the path.
        DBHelper::ResetShared();
        LoginRet next;
        JqAuthRecord::LoadLoginRecord(next);
        EXPECT_EQ("LATER0001", next.open_id);
    }
    std::remove(aside.c_str());
}

// After a spoiled file was put aside, the other tables meet the new file: a helper set up on the
// spoiled one reads it empty and makes its table as it writes, and another helper on the path,
// which found the file spoiled, writes to the new file without putting it aside again. Until the
// file can be put aside, nothing is written.
TEST_F(JqAuthRecordTest, APutAsideFileLeavesTheOtherTablesANewFile) {
    const std::string path = DBHelper::DefaultPath();
    const std::string aside = path + DBHelper::kSpoiledSuffix;
    ubxCreateDirectories((mRoot.Path() + "/Library/Caches").c_str());  // the app log's folder
    EXPECT_TRUE(KoDBHelper::shareInstance()->insert(KoRow("NEWEST001", 300)));
    // A good chat row beside the IM row, to show that damage in one table leaves another readable.
    EXPECT_TRUE(CpDBHelper::shareInstance()->insert(
        JqAuthRecord::loginRetToDict(Record(ePlatform_CpApp, "CHAT00001", {AuthToken(eToken_CpAccess, "c", kNow)}))));
    MessageDBHelper::shareInstance();
    // The shared helpers have to be gone before the file's bytes are replaced under them.
    DBHelper::ResetShared();
    // The IM row's platform column becomes a text longer than the record.
    std::string spoiled = FileBytes(path);
    ASSERT_NE(std::string::npos, RecordOf(spoiled, "NEWEST001"));
    // One byte spoils only the IM row; the rest of the file keeps its layout.
    spoiled[RecordOf(spoiled, "NEWEST001") + 2] = char(127);
    WriteFileBytes(path, spoiled);

    NexoSchema notes;
    notes.tableName = "NOTES";
    notes.structure = {{"body", "text"}};
    Json::Value note(Json::objectValue);
    note["body"] = "kept";
    // A helper of its own beside the shared ones, which meets the same spoiled file independently.
    DBHelper other(path);
    // Creating a table is a write, so it is refused while the spoiled file is still in place.
    EXPECT_FALSE(other.createTable(notes));
    // Both helpers are set up on the spoiled file and kept, so the later checks show what they do
    // once it has been replaced.
    CpDBHelper* chat = CpDBHelper::shareInstance();
    MessageDBHelper* messages = MessageDBHelper::shareInstance();
    ASSERT_EQ(1u, chat->dbHelper->readableRows(chat->schema).size()) << "the reads go on";

    // A folder under the put-aside name: the file cannot be renamed.
    ASSERT_EQ(0, ubxCreateDirectories((aside + "/in-the-way").c_str()));
    // Remembers the length of the log, so only what the save adds is searched.
    const size_t logSize = LogText().size();
    EXPECT_FALSE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_KoApp, "LATER0001", {})));
    EXPECT_TRUE(FileBytes(path) == spoiled) << "the file was written to";
    const std::string logged = LogText().substr(logSize);
    EXPECT_NE(std::string::npos, logged.find("cannot be kept as " + aside)) << logged;
    // Equal first and last positions mean the line stands there at most once, however many steps
    // of the save met the spoiled file.
    EXPECT_EQ(logged.find("does not read back whole"), logged.rfind("does not read back whole")) << "one line";
    // The inner folder goes first, since std::remove deletes a folder only when it is empty.
    ASSERT_EQ(0, std::remove((aside + "/in-the-way").c_str()));
    ASSERT_EQ(0, std::remove(aside.c_str()));

    // The same save as before now succeeds, so the earlier refusal was not remembered as final.
    EXPECT_TRUE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_KoApp, "LATER0001", {})));
    EXPECT_TRUE(FileBytes(aside) == spoiled);
    // The chat row stayed behind in the put-aside file; the helper from before must read the new
    // file as empty and not fail on the missing table.
    EXPECT_TRUE(chat->query(Json::Value(), Json::Value()).empty());
    EXPECT_TRUE(chat->dbHelper->readableRows(chat->schema).empty());
    EXPECT_TRUE(messages->query(Json::Value(), Json::Value()).empty());
    LoginRet none;
    // Loading the chat record directly leaves the current IM platform out of it and must also find
    // nothing.
    JqAuthRecord::loadCpLoginInfo(none);
    EXPECT_EQ("", none.open_id);
    // The new file has no chat table yet, so this insert has to create it first.
    EXPECT_TRUE(chat->insert(JqAuthRecord::loginRetToDict(Record(ePlatform_CpApp, "CHAT00002", {}))));
    const std::vector<Json::Value> chats = chat->query(Json::Value(), Json::Value());
    ASSERT_EQ(1u, chats.size());
    EXPECT_EQ("CHAT00002", chats[0]["openId"].asString());

    // The same call failed while the spoiled file was in place; this helper has to notice that the
    // file at the path is now another one.
    EXPECT_TRUE(other.createTable(notes));
    EXPECT_TRUE(other.insert(notes, note));
    // Had this helper acted on its earlier finding, the new file would have replaced the spoiled
    // copy here.
    EXPECT_TRUE(FileBytes(aside) == spoiled) << "the new file was put aside";
    EXPECT_EQ(1u, other.readableRows(notes).size());
    DBHelper::ResetShared();
    LoginRet next;
    // After a fresh start the IM record is still there, so the writes of the other tables did not
    // cost the new file its first row.
    EXPECT_EQ(ePlatform_KoApp, JqAuthRecord::loadKoLoginInfo(next));
    EXPECT_EQ("LATER0001", next.open_id);
    std::remove(aside.c_str());
}

TEST_F(JqAuthRecordTest, TokenValidityAndItsFlags) {
    struct Case {
        const char* what;
        LoginRet record;
        bool valid;
        // The flag isTokenValid is expected to leave in the record; it can name an expired token
        // even when the answer is valid.
        int32_t flag;
    };
    // For chat records the verdict falls at the refresh token: an expired access token before it
    // only sets the flag, and one after it is not looked at. If the refresh token is expired too,
    // a good access token seen earlier still makes the record valid. For IM records the verdict
    // falls at the access token, and an expired pay token before it only sets the flag. A token is
    // still good in the very second it expires, and an empty value counts as expired.
    const Case cases[] = {
        {"chat access expired, refresh good",
         Record(ePlatform_CpApp, "c",
                {AuthToken(eToken_CpAccess, "a", kNow - 1), AuthToken(eToken_CpRefresh, "r", kNow + 9)}),
         true, eFlag_Cp_AccessExpired},
        {"chat refresh expired, access good",
         Record(ePlatform_CpApp, "c",
                {AuthToken(eToken_CpAccess, "a", kNow + 9), AuthToken(eToken_CpRefresh, "r", kNow - 1)}),
         true, eFlag_Cp_RefreshExpired},
        {"chat refresh good, then an expired access: judged at the refresh token",
         Record(ePlatform_CpApp, "c",
                {AuthToken(eToken_CpRefresh, "r", kNow + 9), AuthToken(eToken_CpAccess, "a", kNow - 1)}),
         true, eFlag_Succ},
        {"chat both expired",
         Record(ePlatform_CpApp, "c",
                {AuthToken(eToken_CpAccess, "a", kNow - 1), AuthToken(eToken_CpRefresh, "r", kNow - 1)}),
         false, eFlag_Cp_RefreshExpired},
        {"IM access judged first",
         Record(ePlatform_KoApp, "k",
                {AuthToken(eToken_KoAccess, "a", kNow - 1), AuthToken(eToken_KoPay, "p", kNow + 9)}),
         false, eFlag_Ko_AccessExpired},
        {"IM pay before access",
         Record(ePlatform_KoApp, "k",
                {AuthToken(eToken_KoPay, "p", kNow - 1), AuthToken(eToken_KoAccess, "a", kNow + 9)}),
         true, eFlag_Ko_PayExpired},
        {"expiring this second", Record(ePlatform_GuestUser, "g", {AuthToken(eToken_GuestAccess, "g", kNow)}), true,
         eFlag_Succ},
        {"expired a second ago", Record(ePlatform_GuestUser, "g", {AuthToken(eToken_GuestAccess, "g", kNow - 1)}),
         false, eFlag_Guest_AccessExpired},
        {"an empty value", Record(ePlatform_GuestUser, "g", {AuthToken(eToken_GuestAccess, "", kNow + 99)}), false,
         eFlag_Guest_AccessExpired},
        {"no platform", Record(ePlatform_None, "n", {AuthToken(eToken_GuestAccess, "", 0)}), false, eFlag_Succ},
    };
    for (const Case& c : cases) {
        // isTokenValid writes the flag into the record it is given, so it works on a copy of the
        // constant case.
        LoginRet record = c.record;
        EXPECT_EQ(c.valid, JqAuthRecord::isTokenValid(record, kNow)) << c.what;
        EXPECT_EQ(c.flag, record.flag) << c.what;
    }
}

TEST_F(JqAuthRecordTest, SamePayTokensCompareEqual) {
    // Holds two pay tokens, and the last one, "q", is the one that counts. It equals another "q"
    // of a different expiration, since only the value matters, but does not equal "p", although
    // the record holds that as well.
    const LoginRet a = Record(ePlatform_KoApp, "k", {AuthToken(eToken_KoPay, "p", 1), AuthToken(eToken_KoPay, "q", 1)});
    EXPECT_TRUE(JqAuthRecord::compareToken(a, Record(ePlatform_KoApp, "k", {AuthToken(eToken_KoPay, "q", 5)})));
    EXPECT_FALSE(JqAuthRecord::compareToken(a, Record(ePlatform_KoApp, "k", {AuthToken(eToken_KoPay, "p", 1)})));
    EXPECT_FALSE(JqAuthRecord::compareToken(a, Record(ePlatform_KoApp, "k", {})));
    // The tokens are identical here, so the different open id alone makes the records unequal.
    EXPECT_FALSE(JqAuthRecord::compareToken(a, Record(ePlatform_KoApp, "other", a.token)));
    // With no pay token on either side there is nothing that differs, so the records are equal; a
    // token on one side only is a difference.
    EXPECT_TRUE(JqAuthRecord::compareToken(Record(1, "c", {}), Record(1, "c", {})));
}

TEST_F(JqAuthRecordTest, PermissionsAnswerFromTheServersRowOnly) {
    PermissionDBHeper* permissions = PermissionDBHeper::shareInstance();
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // The first ask has to find a row that denies, so a permission is granted only after an update
    // has arrived.
    EXPECT_FALSE(JqAuthRecord::CheckPermission("JqLoginCp")) << "the first row denies everything";
    Json::Value allowed(Json::objectValue);
    // One permission is given as a number and one as a text, and both must read as granted.
    allowed["JqLoginCp"] = 1;
    allowed["JqRefreshCpToken"] = "1";
    ASSERT_TRUE(permissions->updateWith(allowed));
    struct Case {
        const char* name;
        bool deny;
        bool answer;
    };
    // Permissions missing from the update stay denied, and so do a name that is no column and a
    // null name. The deny switch overrules even a granted one.
    const Case cases[] = {
        {"JqLoginCp", false, true}, {"JqRefreshCpToken", false, true}, {"JqLoginKo", false, false},
        {"JqLoginCp", true, false}, {"JqPushNexo", false, false},      {"not a column", false, false},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        defaults->setBool("allPermissionDeny", c.deny);
        EXPECT_EQ(c.answer, JqAuthRecord::CheckPermission(c.name)) << (c.name ? c.name : "null") << " deny " << c.deny;
    }
    // An empty table (or a failed query) denies too, whatever the switch says.
    ASSERT_TRUE(permissions->deleteWith(Json::Value()));
    // Both positions of the switch are tried, because turning it off must not grant anything by
    // itself.
    for (bool deny : {false, true}) {
        defaults->setBool("allPermissionDeny", deny);
        EXPECT_FALSE(JqAuthRecord::CheckPermission("JqLoginCp"));
        EXPECT_FALSE(JqAuthRecord::CheckPermission("JqPushNexo"));
    }
}

// Identifies the file now at the keychain's path, with 0 when there is none. Two equal results
// around a flush show that no new file took its place.
ino_t KeychainInode() {
    struct stat info;
    return stat(Keychain::Path().c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(JqAuthRecordTest, TheGuestIdentityLivesInTheKeychainData) {
    EXPECT_FALSE(JqAuthRecord::isGuestHKeyExsit());
    // Asking for the key creates it, as the checks on both sides of this call show.
    const std::string key = JqAuthRecord::getGuestHKey();
    EXPECT_TRUE(
        std::regex_match(key, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << key;
    EXPECT_TRUE(JqAuthRecord::isGuestHKeyExsit());
    JqAuthRecord::saveGuestID("G_42");
    JqAuthRecord::saveGuestToken("secret-token");

    // Nothing secret stands in an attribute.
    for (const std::string& identifier : Keychain::Get()->identifiers()) {
        Keychain::Attributes attributes;
        std::vector<uint8_t> data;
        // The identity belongs in an item's data; the attributes fetched beside it are what the
        // loop searches.
        ASSERT_TRUE(Keychain::Get()->item(identifier, &attributes, &data));
        for (const auto& attribute : attributes) {
            EXPECT_EQ(std::string::npos, attribute.second.find("secret-token"));
            EXPECT_EQ(std::string::npos, attribute.second.find(key));
            EXPECT_EQ(std::string::npos, attribute.second.find("G_42"));
        }
    }

    // A deleted database keeps the keychain's guest.
    GuestDBHelper::shareInstance();
    // The helper asked for above made sure that the file exists, since removing a missing one
    // would not return 0.
    ASSERT_EQ(0, std::remove(DBHelper::DefaultPath().c_str()));
    DBHelper::ResetShared();
    EXPECT_EQ(key, JqAuthRecord::getGuestHKey());
    EXPECT_EQ("G_42", JqAuthRecord::getGuestID());
    EXPECT_EQ("secret-token", JqAuthRecord::getGuestToken());

    // An equal save writes nothing; a new value replaces the old.
    ASSERT_TRUE(Keychain::Get()->flush());
    // The flush before this line writes out what was still pending, so a later change of inode can
    // only come from the two saves below.
    const ino_t before = KeychainInode();
    JqAuthRecord::saveGuestID("G_42");
    JqAuthRecord::saveGuestKey(key);
    // If an equal save had marked the keychain as changed, this flush would write it and the inode
    // would differ.
    ASSERT_TRUE(Keychain::Get()->flush());
    EXPECT_EQ(before, KeychainInode());
    JqAuthRecord::saveGuestID("G_43");
    EXPECT_EQ("G_43", JqAuthRecord::getGuestID());

    // A reset forgets the guest, in the keychain and in the table.
    ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_GuestUser, "G_43", {})));
    // Despite its name this forgets the token and the key as well as the id, and the guest's row
    // goes with them.
    JqAuthRecord::resetGuestID();
    EXPECT_EQ("", JqAuthRecord::getGuestID());
    EXPECT_EQ("", JqAuthRecord::getGuestToken());
    EXPECT_FALSE(JqAuthRecord::isGuestHKeyExsit());
    EXPECT_TRUE(GuestDBHelper::shareInstance()->query(Json::Value(), Json::Value()).empty());
}

TEST_F(JqAuthRecordTest, OlderGuestItemsMoveOnce) {
    // The current items are named after the app ids.
    JqInterfaceImpl* ko = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    // These instances are shared with other tests, so their app ids are remembered and set back at
    // the end.
    JqInterfaceImpl* cp = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    const std::string koAppId = ko->appID();
    const std::string cpAppId = cp->appID();
    // Fixed ids make the name of the current item predictable for the check on
    // "1001|cp77NexoGuestID" below.
    ko->setAppID("1001");
    cp->setAppID("cp77");
    // An update from a version that kept the guest in the older items.
    UserDefaults::standardUserDefaults()->removeObjectForKey("NexoguestImgrateFlag");
    Keychain* keychain = Keychain::Get();
    // The older items hold their value in the "service" attribute and leave the data empty, unlike
    // the current ones.
    ASSERT_TRUE(keychain->setItem("NexoGuestID", {{"service", "G_old"}}, {}));
    ASSERT_TRUE(keychain->setItem("NexoGuestKey", {{"service", "OLD-KEY"}}, {}));
    // An older item with an empty token: it must be removed like the others and read back as no
    // token.
    ASSERT_TRUE(keychain->setItem("NexoGuestToken", {{"service", ""}}, {}));
    JqAuthRecord::migrateGuestData();
    EXPECT_EQ("G_old", JqAuthRecord::getGuestID());
    EXPECT_EQ("OLD-KEY", JqAuthRecord::getGuestHKey());
    EXPECT_EQ("", JqAuthRecord::getGuestToken());
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    // The older items must be gone after the move, so the identity is held in one place only.
    for (const char* legacy : {"NexoGuestID", "NexoGuestKey", "NexoGuestToken"}) {
        EXPECT_FALSE(keychain->item(legacy, &attributes, &data)) << legacy;
    }
    // This flag is what makes the second call below do nothing.
    EXPECT_TRUE(UserDefaults::standardUserDefaults()->boolForKey("NexoguestImgrateFlag"));

    // Once only: later legacy items stay where they are.
    ASSERT_TRUE(keychain->setItem("NexoGuestID", {{"service", "G_later"}}, {}));
    JqAuthRecord::migrateGuestData();
    EXPECT_EQ("G_old", JqAuthRecord::getGuestID());
    EXPECT_TRUE(keychain->item("NexoGuestID", &attributes, &data));
    // The current name joins the IM app id, a bar and the chat app id in front of the older name.
    EXPECT_TRUE(keychain->item("1001|cp77NexoGuestID", &attributes, &data));
    ko->setAppID(koAppId);
    cp->setAppID(cpAppId);
}

// A save registers the record's open id with the push server, even when the record itself is
// refused. The peer answers on a local port and its requests are compared as texts, with the main
// queue pumped until the expected number has arrived.
TEST_F(JqAuthRecordTest, EverySaveRegistersThePushAccountWhenPushIsOn) {
    PushPeer peer;
    ASSERT_TRUE(peer.listening());
    // Push state belongs to the process, so it is reset before the port is set and again at the
    // end.
    PnqPush::ResetForTests();
    PnqConfig::getInstance()->setServerPort(peer.port());
    PnqPush::startAppForNexo(1001, "key", "127.0.0.1");
    AppConfiguration::Get()->setValue("Nexo_PUSH_SWITCH", "ON");
    // The device token's bytes reach the server in hex: AB and 01 arrive as "ab01" in the
    // registrations.
    UserDefaults::standardUserDefaults()->setData("PnDeviceToken", {0xAB, 0x01});
    // The app's tags are set once the push server accepted the registration.
    EXPECT_TRUE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_CpApp, "cp-1", {})));
    ASSERT_TRUE(PumpMainQueueUntil([&]() { return peer.requests().size() == 5; }));
    // The answer is false because ePlatform_None has no table, yet the sixth request shows that
    // the account was registered all the same.
    EXPECT_FALSE(JqAuthRecord::SaveLoginRecord(Record(ePlatform_None, "nobody", {})));
    ASSERT_TRUE(PumpMainQueueUntil([&]() { return peer.requests().size() == 6; }));
    // A multiset ignores the order of arrival but still counts duplicates, so a repeated
    // registration would show.
    std::multiset<std::string> told;
    for (const PushPeer::Request& request : peer.requests()) {
        // A tag missing from the request reads as an empty text, where at() alone would throw.
        const auto text = [&](int tag) { return request.record.count(tag) ? request.record.at(tag).text : ""; };
        // Commands other than these two are left out of the comparison, so four texts stand for
        // the six requests.
        if (request.command == 4) told.insert("register " + text(4) + " " + text(9));
        if (request.command == 15) told.insert("tag " + std::to_string(request.record.at(2).integer) + " " + text(1));
    }
    EXPECT_EQ((std::multiset<std::string>{"register cp-1 ab01", "tag 2 Ko", "tag 1 Cp", "register nobody ab01"}), told);
    // The id 1001 passed at the start comes back as 2290000000 + 1001.
    EXPECT_EQ(2290001001u, PnqPush::getAccessID());
    AppConfiguration::Get()->setValue("Nexo_PUSH_SWITCH", Json::Value());
    // Waits until no exchange is alive any more, so that none of them is still running when the
    // push state is reset.
    PumpMainQueueUntil([]() { return PnOxnsExchange::LiveCount() == 0; });
    PnqPush::ResetForTests();
}

TEST_F(JqAuthRecordTest, TheLaunchingAppIsTakenFromTheUrlsCaseSensitivePrefix) {
    const struct {
        const char* url;
        int32_t platform;
    } cases[] = {
        {"", 0},          {"Ko1234://x", 2}, {"corvane://x", 2}, {"cpabc://x", 1},
        {"CPabc://x", 0}, {"ko1234://x", 0}, {"Corvane://", 0},  {"http://cp", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.platform, JqAuthRecord::urlLaunchPlatform(c.url)) << c.url;
}

}  // namespace
