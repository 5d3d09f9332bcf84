#pragma once

#include <memory>
#include <vector>

#include "ZoBaseSocket.h"
#include "ZoBufferStream.h"

class AsyncSocket;
class ZoIOSSocket;

// Receives the asynchronous socket's events and hands them to its ZoIOSSocket.
class ZoIOSSocketDelegate;

// The socket of this platform, over the asynchronous socket stand-in: its Update (the manager's
// pump) polls the connection, so every event reaches the owner on the main thread. Bytes written
// before the connection are kept so that a further connect attempt sends them again.
class ZoIOSSocket : public ZoBaseSocket {
public:
    explicit ZoIOSSocket(ZoSocketCallBack* owner);
    ~ZoIOSSocket() override;

    void SendData(unsigned char* data, int len) override;
    void CloseSocket() override;
    void InternalConnect(const char* host, int port, int timeOut) override;
    // Forgets the bytes kept from earlier attempts, then the base Connect().
    void Connect() override;
    using ZoBaseSocket::Connect;
    void Update() override;

    // Received bytes: OnRecvData, then the owner's OnSocketDidReadData.
    void OnSocketDidReadData(unsigned char* data, int len);

    const ZoBufferStream& GetOutgoing() const { return mOutgoing; }

private:
    friend class ZoIOSSocketDelegate;

    std::unique_ptr<ZoIOSSocketDelegate> mDelegate;
    std::unique_ptr<AsyncSocket> mSocket;
    // Sockets of closed attempts: an attempt may be closed from inside its own poll, so it is
    // freed at the next Update or with this socket.
    std::vector<std::unique_ptr<AsyncSocket>> mRetired;
    ZoBufferStream mOutgoing;
};
