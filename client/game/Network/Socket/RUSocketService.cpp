#include "RUSocketService.h"

#include <cstring>

namespace {
RUSocketService* sUpdateSession = nullptr;

unsigned ReadU32(const unsigned char* p) {
    return (static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) |
           (static_cast<unsigned>(p[2]) << 8) | p[3];
}
}  // namespace

RUSocketService::RUSocketService() { mMaxPacketLen = kMaxPacketLen; }

RUSocketService* RUSocketService::GetInstance() {
    if (!sUpdateSession) sUpdateSession = new RUSocketService();
    return sUpdateSession;
}

bool RUSocketService::Exists() { return sUpdateSession != nullptr; }

void RUSocketService::Release() {
    delete sUpdateSession;
    sUpdateSession = nullptr;
}

void RUSocketService::DoAuth() { OnAuthSuccess(); }

int RUSocketService::PackCrsMsg(unsigned, unsigned char* body, int bodyLen, unsigned seq, unsigned char* out,
                                int& outLen) {
    if (!body || !out || bodyLen < static_cast<int>(kHeadLen) || bodyLen > outLen) return -1;
    std::memcpy(out, body, static_cast<std::size_t>(bodyLen));
    for (int i = 0; i < 4; ++i) out[10 + i] = static_cast<unsigned char>(seq >> (24 - 8 * i));
    outLen = bodyLen;
    return 0;
}

int RUSocketService::CanSplitPacket(unsigned char* data, unsigned avail, unsigned& packetLen) {
    if (avail < 4) return 0;
    const unsigned length = ReadU32(data);
    // No message is shorter than its head or longer than the bound; such a word means the stream
    // is out of step and nothing after it can be trusted.
    if (length < kHeadLen || length > mMaxPacketLen) return -1;
    if (avail < kHeadLen || length > avail) return 0;
    packetLen = length;
    return 1;
}

void RUSocketService::HandlePacket(unsigned char* data, unsigned len) {
    if (len < kHeadLen) return;
    const unsigned cmd = (static_cast<unsigned>(data[8]) << 8) | data[9];
    if (cmd != kReplyCmd) return;
    HandleRequestResponse(ReadU32(data + 10), data, len);
}
