#include "ZoIOSSocket.h"

#include "AsyncSocket.h"

class ZoIOSSocketDelegate : public AsyncSocketDelegate {
public:
    explicit ZoIOSSocketDelegate(ZoIOSSocket* socket) : mSocket(socket) {}

    void onSocketDidConnectToHost(AsyncSocket*, const std::string& host, int port) override {
        mSocket->OnConnect();
        if (ZoSocketCallBack* owner = mSocket->GetOwner()) owner->OnSocketDidConnectToHost(mSocket, host.c_str(), port);
    }
    void onSocketDidReadData(AsyncSocket*, const unsigned char* data, std::size_t len) override {
        mSocket->OnSocketDidReadData(const_cast<unsigned char*>(data), static_cast<int>(len));
    }
    void onSocketWillDisconnectWithError(AsyncSocket*, int code) override {
        // Host rotation is left out on purpose: the owner hears every failure directly.
        const ZoSocketError kind =
            code == AsyncSocket::kConnectTimeoutError ? ZoSocketErrorTimeOut : ZoSocketErrorFailed;
        if (ZoSocketCallBack* owner = mSocket->GetOwner()) owner->OnSocketError(mSocket, kind);
    }

private:
    ZoIOSSocket* mSocket;
};

ZoIOSSocket::ZoIOSSocket(ZoSocketCallBack* owner) : ZoBaseSocket(owner), mDelegate(new ZoIOSSocketDelegate(this)) {}

ZoIOSSocket::~ZoIOSSocket() { CloseSocket(); }

void ZoIOSSocket::Connect() {
    mOutgoing.Clear();
    ZoBaseSocket::Connect();
}

void ZoIOSSocket::InternalConnect(const char* host, int port, int timeOut) {
    if (mSocket) CloseSocket();
    mSocket.reset(new AsyncSocket(mDelegate.get()));
    mSocket->connectToHost(host ? host : "", port, timeOut);
    if (mOutgoing.GetSize() > 0) {
        std::vector<unsigned char> kept(mOutgoing.GetSize());
        mOutgoing.setPosition(0);
        mOutgoing.ReadBytes(kept.data(), 0, static_cast<unsigned>(kept.size()));
        mSocket->writeData(kept.data(), kept.size());
    }
}

void ZoIOSSocket::SendData(unsigned char* data, int len) {
    if (!data || len <= 0) return;
    if (!connected) mOutgoing.WriteBytes(data, 0, static_cast<unsigned>(len));
    if (mSocket) mSocket->writeData(data, static_cast<std::size_t>(len));
}

void ZoIOSSocket::CloseSocket() {
    if (!mSocket) return;
    mSocket->setDelegate(nullptr);
    mSocket->disconnect();
    mRetired.push_back(std::move(mSocket));
}

void ZoIOSSocket::Update() {
    mRetired.clear();
    // An owner still busy with what came earlier is not handed more this frame. Only a live
    // connection asks: a socket that has failed may outlive its owner until it is handed back.
    if (mSocket && (!mSocket->isConnected() || !mOwner || mOwner->WantsData())) mSocket->poll();
}

void ZoIOSSocket::OnSocketDidReadData(unsigned char* data, int len) {
    OnRecvData();
    if (mOwner) mOwner->OnSocketDidReadData(this, data, len);
}
