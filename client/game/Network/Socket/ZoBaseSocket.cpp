/*
 * Walks a host list in order: Connect() starts at the first host and Error() moves on to the next.
 */
#include "ZoBaseSocket.h"

void ZoBaseSocket::Connect(const char* host, int port, int timeOut) {
    mHostList.emplace_back(host, port, timeOut);
    Connect();
}

void ZoBaseSocket::Connect(const std::vector<ZoHostInfo>& hosts) {
    mHostList = hosts;
    Connect();
}

void ZoBaseSocket::Connect() {
    mHostIndex = 0;
    if (mHostList.empty()) return;
    CloseSocket();
    connected = 0;
    const ZoHostInfo& first = mHostList[0];
    InternalConnect(first.host, first.port, first.timeOut);
}

void ZoBaseSocket::Error(ZoSocketError kind) {
    // With three hosts, failures at index 0 and 1 start the next host; at index 2 the test is 3 <
    // 3, so the owner is told.
    if (!connected && mHostIndex + 1 < static_cast<int>(mHostList.size())) {
        ++mHostIndex;
        CloseSocket();
        connected = 0;
        const ZoHostInfo& next = mHostList[mHostIndex];
        InternalConnect(next.host, next.port, next.timeOut);
        return;
    }
    if (mOwner) mOwner->OnSocketError(this, kind);
}
