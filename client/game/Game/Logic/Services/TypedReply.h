#pragma once

// The typed reply path of the request hub: a reply is read once, as the record its command
// carries, and handed to the service's reader; the services never look at reply bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

// The body the session decoded in place at data (the records' decoder builds a CSPKGBody in its
// buffer), as the readers of replies and notifications see it; data is not null.
inline const PkgCS::CSPKGBody& DecodedBody(const unsigned char* data) {
    return *reinterpret_cast<const PkgCS::CSPKGBody*>(data);
}

// A reply read as the record Res, which one command alone carries.
template <class Res>
struct RecordReply {
    using Record = Res;
    static constexpr std::uint32_t kCommand = PkgCS::CSPKGBodyArm<Res>::kCommand;
    static constexpr std::size_t kMaxPackedSize = Res::kMaxPackedSize;
    static const Record& Of(const PkgCS::CSPKGBody& body) { return PkgCS::CSPKGBodyArm<Res>::Of(body); }
};

// The reply slot of a typed request: the session hands it the body it decoded (a CSPKGBody of the
// reply's command), the gate checks the command and the length against Reply (RecordReply, or
// PkgCS::CSPKGBodyAt for a reply found by its command), and the reader gets the record as asked
// for the request's page. A refused reply never reaches the reader: the request fails with 10004
// instead (GameNetHandler::AdmitReply).
template <class Reply>
class TypedReplySlot : public ZoSlotBase3<unsigned char*, unsigned, unsigned> {
public:
    using Record = typename Reply::Record;

    TypedReplySlot(GameNetHandler* hub, GameNetHandler::ReplyReader<Record> reader)
        : mHub(hub), mReader(std::move(reader)) {}

    void Invoke(unsigned char* data, unsigned length, unsigned requestId) override {
        if (!mHub->AdmitReply(requestId, Reply::kCommand, length, Reply::kMaxPackedSize, data)) return;
        const PageAsking asking(mHub->PageOfRequest(requestId, mHub->AskingPage()));
        mReader(Reply::Of(DecodedBody(data)), requestId);
    }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    GameNetHandler::ReplyReader<Record> mReader;
};

template <class Reply>
std::uint32_t GameNetHandler::SendReply(unsigned command, void* record, int recordSize,
                                        ReplyReader<typename Reply::Record> reader, FailReader failure, bool common) {
    auto* ok = reader ? new TypedReplySlot<Reply>(this, std::move(reader)) : nullptr;
    if (!common) return SendSlots(command, record, recordSize, ok, FailReaderSlot(std::move(failure)));
    const std::uint32_t id = SendSlots(command, record, recordSize, ok, FailSlot(&GameNetHandler::HandleCommonFailure));
    // The fail map's slot runs under the common failure's own asking guard.
    if (failure) InsertFailMap(id, FailReaderSlot(std::move(failure)));
    return id;
}

template <class Res>
std::uint32_t GameNetHandler::SendTyped(unsigned command, void* record, int recordSize, ReplyReader<Res> reader,
                                        FailReader failure) {
    return SendReply<RecordReply<Res>>(command, record, recordSize, std::move(reader), std::move(failure), false);
}

template <std::uint32_t ReplyCommand>
std::uint32_t GameNetHandler::SendTyped(unsigned command, void* record, int recordSize,
                                        ReplyReader<typename PkgCS::CSPKGBodyAt<ReplyCommand>::Record> reader,
                                        FailReader failure) {
    return SendReply<PkgCS::CSPKGBodyAt<ReplyCommand>>(command, record, recordSize, std::move(reader),
                                                       std::move(failure), false);
}

template <class Res>
std::uint32_t GameNetHandler::SendTypedCommon(unsigned command, void* record, int recordSize, ReplyReader<Res> reader,
                                              FailReader own) {
    return SendReply<RecordReply<Res>>(command, record, recordSize, std::move(reader), std::move(own), true);
}

template <std::uint32_t ReplyCommand>
std::uint32_t GameNetHandler::SendTypedCommon(unsigned command, void* record, int recordSize,
                                              ReplyReader<typename PkgCS::CSPKGBodyAt<ReplyCommand>::Record> reader,
                                              FailReader own) {
    return SendReply<PkgCS::CSPKGBodyAt<ReplyCommand>>(command, record, recordSize, std::move(reader), std::move(own),
                                                       true);
}

template <class Res, class Req>
std::uint32_t GameNetHandler::SendTypedCompressed(const Req& req, ReplyReader<Res> reader, FailReader failure) {
    auto out = std::make_unique<PkgCS::CSCompressedNtf>();
    // A package that does not compress leaves a block of length 0, which the session refuses to
    // frame: nothing goes out and the failure slot hears 10004 at the session's next update.
    if (!CompressReq(PkgCS::CSPKGBodyArm<Req>::kCommand, &req, sizeof req, *out)) out->compressedLength = 0;
    return SendReply<RecordReply<Res>>(PkgCS::kCmdCompressedNtf, out.get(), sizeof *out, std::move(reader),
                                       std::move(failure), false);
}

// The notification slot of a typed notification: the session hands it the body it decoded, and
// the reader gets the record that the command carries.
template <class Ntf>
class TypedNotifySlot : public ZoSlotBase3<unsigned, unsigned char*, unsigned> {
public:
    using Arm = PkgCS::CSPKGBodyArm<Ntf>;

    TypedNotifySlot(GameNetHandler* hub, GameNetHandler::NotifyReader<Ntf> reader)
        : mHub(hub), mReader(std::move(reader)) {}

    void Invoke(unsigned command, unsigned char* data, unsigned) override {
        if (data == nullptr || !Arm::Carries(command)) return;
        mReader(Arm::Of(DecodedBody(data)));
    }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    GameNetHandler::NotifyReader<Ntf> mReader;
};

template <class Ntf>
void GameNetHandler::AddTypedNotification(NotifyReader<Ntf> reader) {
    AddNotificationSlot(PkgCS::CSPKGBodyArm<Ntf>::kCommand, new TypedNotifySlot<Ntf>(this, std::move(reader)));
}

template <class Ntf>
bool GameNetHandler::AddTypedNotification(unsigned command, NotifyReader<Ntf> reader) {
    if (!PkgCS::CSPKGBodyArm<Ntf>::Carries(command)) return false;
    AddNotificationSlot(command, new TypedNotifySlot<Ntf>(this, std::move(reader)));
    return true;
}

// The notification slot of a notification that is a plain number, found by its command: the reader
// gets the number that command carries.
template <std::uint32_t Command>
class CommandNotifySlot : public ZoSlotBase3<unsigned, unsigned char*, unsigned> {
public:
    using At = PkgCS::CSPKGBodyAt<Command>;

    CommandNotifySlot(GameNetHandler* hub, GameNetHandler::NotifyReader<typename At::Record> reader)
        : mHub(hub), mReader(std::move(reader)) {}

    void Invoke(unsigned command, unsigned char* data, unsigned) override {
        if (data == nullptr || command != Command) return;
        mReader(At::Of(DecodedBody(data)));
    }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    GameNetHandler::NotifyReader<typename At::Record> mReader;
};

template <std::uint32_t Command>
void GameNetHandler::AddTypedNotification(NotifyReader<typename PkgCS::CSPKGBodyAt<Command>::Record> reader) {
    AddNotificationSlot(Command, new CommandNotifySlot<Command>(this, std::move(reader)));
}

}  // namespace VeyGame
