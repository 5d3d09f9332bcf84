#pragma once

#include "ZoSocketService.h"

// The session to the update server. It needs no authentication; a query is the whole message made
// by client_cus_make_reqmsg, into which the session writes its sequence id. Replies are cut by
// their big-endian length word and matched by sequence id; a length word of 0, below a head or
// past the bound breaks the stream like the game-server session's.
class RUSocketService : public ZoSocketService {
public:
    // Bytes of a message's head: length, magic, version, command, sequence, a word.
    static constexpr unsigned kHeadLen = 18;
    // The longest reply ten packages with every text full can make, rounded up.
    static constexpr unsigned kMaxPacketLen = 64 * 1024;
    // Command of a reply.
    static constexpr unsigned kReplyCmd = 1;

    // The session, made on first use.
    static RUSocketService* GetInstance();
    // Whether a session exists, without making one.
    static bool Exists();
    static void Release();

    void DoAuth() override;
    int PackCrsMsg(unsigned cmd, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                   int& outLen) override;
    int CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) override;
    void HandlePacket(unsigned char* data, unsigned len) override;

private:
    RUSocketService();
};
