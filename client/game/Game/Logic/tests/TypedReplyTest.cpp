// The typed reply path of the hub's services: a reply reaches its reader only as the record its
// request's command carries, and a reply of another command or a longer one fails the request.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSCompress.h"
#include "CSPKG.h"
#include "HubFixture.h"
#include "Services/TypedReply.h"

namespace HubTest {
namespace {

// Each test sends a request through the hub, then plays the server by handing the session a body
// and a length of its choice. The fixture signs a player in first, since the requests go out for
// an account.
class TypedReply : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    // A body as the session decodes it, of the record that command carries.
    static std::unique_ptr<PkgCS::CSPKGBody> Body(unsigned command) {
        // Construct picks the record by command, so a body built for another command really holds
        // another record. The caller owns it and must keep it until Answer returns.
        auto body = std::make_unique<PkgCS::CSPKGBody>();
        EXPECT_EQ(0, body->construct(command));
        return body;
    }
    // The session gets a pointer to the decoded body, while length is the size the reply claims.
    // The two are independent here, so a test can claim any length without building a longer body.
    static void Answer(unsigned requestId, unsigned command, PkgCS::CSPKGBody* body, std::size_t length) {
        Session().HandleRequestResponse(requestId, command, reinterpret_cast<unsigned char*>(body),
                                        static_cast<unsigned>(length));
    }
};

TEST_F(TypedReply, OnlyTheRecordOfTheRequestsCommandWithinItsSizeIsRead) {
    // The largest packed size of the record is the limit a reply may claim: kMost itself is read,
    // kMost + 1 is refused.
    constexpr std::size_t kMost = PkgCS::CSMailSetStatusRes::kMaxPackedSize;
    struct Row {
        const char* what;
        unsigned command;
        std::size_t length;
        bool noBody;
        bool read;
    };
    const Row rows[] = {
        {"the record at its largest", PkgCS::kCmdMailSetStatusRes, kMost, false, true},
        {"a shorter one", PkgCS::kCmdMailSetStatusRes, 4, false, true},
        {"a byte longer than the record can be", PkgCS::kCmdMailSetStatusRes, kMost + 1, false, false},
        {"no body", PkgCS::kCmdMailSetStatusRes, kMost, true, false},
        {"another command's record", PkgCS::kCmdMailGetCountRes, kMost, false, false},
    };
    // Counted up before each send, so the five rows use mails 101 to 105 and no row repeats the
    // request of another.
    std::uint64_t mailId = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::uint32_t id = Hub().SetMailStatus(++mailId, 1);
        ASSERT_NE(0u, id);
        auto body = Body(row.command);
        Answer(id, row.command, row.noBody ? nullptr : body.get(), row.length);
        if (row.read) {
            // Pages 160 and 165 follow a reply that was read. Two rows in turn expect exactly this
            // pair, so PageIds must give just what was posted since it was last called.
            EXPECT_EQ((std::vector<std::int32_t>{160, 165}), PageIds());
            ExpectOnlyBox(nullptr);
        } else {
            // A refused reply posts no page and shows message 100041 instead, the common failure
            // of a request that brings no failure handler of its own.
            EXPECT_TRUE(PageIds().empty());
            ExpectOnlyBox(Text(100041).c_str());
        }
        // Read or refused, the request must be closed; one left outstanding would show up here.
        EXPECT_FALSE(Outstanding(PkgCS::kCmdMailSetStatusReq));
    }
}

TEST_F(TypedReply, AReaderOfAnotherRecordThanTheReplyIsRefusedThroughTheCommonFailure) {
    PkgCS::CSMailGetCountReq req;
    req.construct();
    int read = 0;
    std::vector<int> failed;
    // The reader asks for the set-status record while the request is a mail count. The template
    // argument and the command disagree on purpose, and the reply that follows is the proper one
    // for the command, so the mismatch with the reader is the sole reason to refuse it.
    const std::uint32_t id = Hub().SendTypedCommon<PkgCS::CSMailSetStatusRes>(
        PkgCS::kCmdMailGetCountReq, &req, sizeof req, [&](const PkgCS::CSMailSetStatusRes&, unsigned) { ++read; },
        [&](int error, unsigned) { failed.push_back(error); });
    ASSERT_NE(0u, id);
    auto body = Body(PkgCS::kCmdMailGetCountRes);
    Answer(id, PkgCS::kCmdMailGetCountRes, body.get(), 8);
    EXPECT_EQ(0, read);
    // The request's own handler hears the error once, and the message box appears as well:
    // SendTypedCommon adds the common failure to the handler given.
    EXPECT_EQ(std::vector<int>{kZoErrMessage}, failed);
    ExpectOnlyBox(Text(100041).c_str());
    // The failure handler's slot must go with the request, or a later reply under the same id
    // could still run it.
    EXPECT_FALSE(Hub().HasFailSlot(id));
    // The request is over: a late second reply reaches nobody.
    Answer(id, PkgCS::kCmdMailGetCountRes, body.get(), 8);
    EXPECT_EQ(0, read);
    EXPECT_EQ(1u, failed.size());
}

TEST_F(TypedReply, AReplyReadsAsTheDecodedRecordUnderTheRequestsOwnFailure) {
    // The mail count fails quietly (its own failure, no message) and reads the counters.
    const std::uint32_t id = Hub().GetMailCount();
    auto body = Body(PkgCS::kCmdMailGetCountRes);
    Answer(id, PkgCS::kCmdMailGetCountRes, body.get(), 8);
    EXPECT_EQ(std::vector<std::int32_t>{160}, PageIds()) << "the counters were read";

    const std::uint32_t longer = Hub().GetMailCount();
    // One byte past the record's largest size sends the reply to the request's own failure, which
    // posts page 155 and shows no box.
    Answer(longer, PkgCS::kCmdMailGetCountRes, body.get(), PkgCS::CSMailGetCountRes::kMaxPackedSize + 1);
    EXPECT_EQ(std::vector<std::int32_t>{155}, PageIds()) << "the failure ran";
    ExpectOnlyBox(nullptr);
}

TEST_F(TypedReply, AReplyThatIsAPlainNumberIsFoundByItsCommand) {
    // The fruit's answer is its result word alone: four bytes at most.
    const struct {
        std::size_t length;
        bool read;
    } rows[] = {{4, true}, {5, false}};
    // Counted up before use, so the two rows ask for fruits 41 and 42.
    std::uint32_t fruit = 40;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        std::vector<std::uint32_t> read;
        std::vector<int> failed;
        // The request is a bare number as well, so the value itself is assigned and its address
        // and size are sent.
        PkgCS::CSFruitLevelUpReq req = ++fruit;
        // Here the template argument is the reply's command, not its type. A plain number type
        // could stand for several commands' replies, so the type alone would not tell which one is
        // meant.
        const std::uint32_t id = Hub().SendTyped<PkgCS::kCmdFruitLevelUpRes>(
            PkgCS::kCmdFruitLevelUpReq, &req, sizeof req,
            [&](const PkgCS::CSFruitLevelUpRes& result, unsigned) { read.push_back(result); },
            [&](int error, unsigned) { failed.push_back(error); });
        ASSERT_NE(0u, id);
        auto body = Body(PkgCS::kCmdFruitLevelUpRes);
        body->CSFruitLevelUpRes = 7;
        Answer(id, PkgCS::kCmdFruitLevelUpRes, body.get(), row.length);
        // With 4 bytes the reader gets 7 and no error; with 5 the reader gets nothing and the
        // failure handler gets kZoErrMessage once.
        EXPECT_EQ(row.read ? std::vector<std::uint32_t>{7} : std::vector<std::uint32_t>{}, read);
        EXPECT_EQ(row.read ? std::vector<int>{} : std::vector<int>{kZoErrMessage}, failed);
        ExpectOnlyBox(nullptr);
    }
}

TEST_F(TypedReply, ACompressedRequestUnpacksToItsRecordAndItsReplyIsReadLikeAnyOther) {
    PkgCS::CSRankGetReq req;
    req.construct();
    req.infoMask = 7;
    req.pageIndex = 3;
    req.rankKind = 2;
    // The package of the record as the protocol writes it: the head of a notification (sequence 0)
    // under the record's command, for the signed-in account.
    auto expected = std::make_unique<PkgCS::CSPKG>();
    // Built by hand, independently of the hub, so that the comparison below checks the head fields
    // as well as the record.
    expected->construct();
    expected->head.command = PkgCS::kCmdRankGetReq;
    expected->head.protocolVersion = static_cast<std::uint16_t>(PkgCS::kProtocolVersion);
    std::snprintf(expected->head.openId, sizeof expected->head.openId, "%s", "PLAYER0001");
    expected->body.construct(PkgCS::kCmdRankGetReq);
    expected->body.CSRankGetReq = req;
    std::vector<char> packed(PkgCS::CSPKG::kMaxPackedSize);
    unsigned long packedLength = 0;
    ASSERT_EQ(0, expected->pack(packed.data(), packed.size(), &packedLength, PkgCS::kProtocolVersion));
    // Cut to the length pack reported; otherwise the unused rest of the buffer would count in the
    // comparison of the two packages.
    packed.resize(packedLength);

    const struct {
        const char* what;
        unsigned command;
        bool read;
    } rows[] = {{"its reply", PkgCS::kCmdRankGetRes, true},
                {"another command's record", PkgCS::kCmdMailGetCountRes, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::uint32_t> read;
        std::vector<int> failed;
        const std::uint32_t id = Hub().SendTypedCompressed<PkgCS::CSRankGetRes>(
            req, [&](const PkgCS::CSRankGetRes& reply, unsigned) { read.push_back(reply.totalCount); },
            [&](int error, unsigned) { failed.push_back(error); });
        ASSERT_NE(0u, id);
        // The request travels inside the compressed wrapper, so it is recorded under the wrapper's
        // command, not under kCmdRankGetReq. The list keeps the requests of earlier rows, hence
        // back() for the newest.
        const auto sent = SentRequests(PkgCS::kCmdCompressedNtf);
        ASSERT_FALSE(sent.empty());
        ASSERT_EQ(id, sent.back().requestId);
        std::vector<char> inner(PkgCS::kCompressedPackageLimit);
        std::size_t used = 0;
        // The buffer has the full size allowed for an unpacked package; used tells how much of it
        // was filled, and the rest is cut off before comparing.
        ASSERT_EQ(0, PkgCS::decompressPackage(sent.back().Body().CSCompressedNtf, inner.data(), inner.size(), &used));
        inner.resize(used);
        EXPECT_EQ(packed, inner) << "the compressed block holds the record's own package";
        auto decoded = std::make_unique<PkgCS::CSPKG>();
        decoded->construct();
        unsigned long decodedLength = 0;
        // Equal bytes alone would not show that the package can be read, so it is also unpacked
        // and its three fields compared with what was set above.
        ASSERT_EQ(0, decoded->unpack(inner.data(), inner.size(), &decodedLength, PkgCS::kProtocolVersion));
        EXPECT_EQ(7u, decoded->body.CSRankGetReq.infoMask);
        EXPECT_EQ(3, decoded->body.CSRankGetReq.pageIndex);
        EXPECT_EQ(2u, decoded->body.CSRankGetReq.rankKind);

        auto body = Body(row.command);
        // Written just for the matching row, since the other body was constructed for a different
        // record.
        if (row.read) body->CSRankGetRes.totalCount = 12;
        // The reply comes under its own command although the request went out under the wrapper's.
        // The hub must therefore judge it by the record asked for, not by the command that was
        // sent.
        Answer(id, row.command, body.get(), 8);
        EXPECT_EQ(row.read ? std::vector<std::uint32_t>{12} : std::vector<std::uint32_t>{}, read);
        EXPECT_EQ(row.read ? std::vector<int>{} : std::vector<int>{kZoErrMessage}, failed);
        ExpectOnlyBox(nullptr);
        EXPECT_FALSE(Outstanding(PkgCS::kCmdCompressedNtf));
    }
}

TEST_F(TypedReply, ANotificationIsReadOnlyUnderACommandThatCarriesItsRecord) {
    std::vector<std::string> heard;
    // Notes the first open id of each notification heard, so the final list shows both how often
    // the reader ran and what it read.
    const auto reader = [&](const PkgCS::CSFriendDeleteNtf& ntf) { heard.emplace_back(ntf.openIds[0]); };
    // The record type is checked against the command when the reader is added, so a wrong pairing
    // is refused before any notification arrives.
    EXPECT_FALSE(Hub().AddTypedNotification<PkgCS::CSFriendDeleteNtf>(PkgCS::kCmdLBSRankGetNtf, reader))
        << "that command carries another record";
    ASSERT_TRUE(Hub().AddTypedNotification<PkgCS::CSFriendDeleteNtf>(PkgCS::kCmdNeighborDeleteNtf, reader));
    auto body = Body(PkgCS::kCmdNeighborDeleteNtf);
    body->CSFriendDeleteNtf.openIdCount = 1;
    std::snprintf(body->CSFriendDeleteNtf.openIds[0], sizeof body->CSFriendDeleteNtf.openIds[0], "%s", "NEAR0001");
    const auto post = [](unsigned command, PkgCS::CSPKGBody* data) {
        Session().PostNotification(command, reinterpret_cast<unsigned char*>(data), 64);
    };
    post(PkgCS::kCmdNeighborDeleteNtf, body.get());
    // A notification without a body must not reach the reader, which takes a reference and reads
    // from it; just the first post is heard.
    post(PkgCS::kCmdNeighborDeleteNtf, nullptr);
    EXPECT_EQ(std::vector<std::string>{"NEAR0001"}, heard);
}

}  // namespace
}  // namespace HubTest
