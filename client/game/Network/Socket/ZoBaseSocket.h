#pragma once

#include <vector>

#include "ZoHostInfo.h"
#include "ZoSocketCallBack.h"

// A TCP connection to one of a list of hosts, reporting to its owner. Made by ZoSocketManager and
// deleted only by it.
class ZoBaseSocket {
public:
    // owner is not owned and must outlive the socket's use.
    explicit ZoBaseSocket(ZoSocketCallBack* owner) : mOwner(owner) {}

    // Appends one host (name cut to 255 characters), then Connect().
    virtual void Connect(const char* host, int port, int timeOut);
    // Replaces the host list, then Connect().
    virtual void Connect(const std::vector<ZoHostInfo>& hosts);
    // Writes bytes; before the connection they wait for it.
    virtual void SendData(unsigned char* data, int len) = 0;
    virtual void CloseSocket() = 0;
    virtual void InternalConnect(const char* host, int port, int timeOut) = 0;
    // Starts with the first host; nothing when the list is empty.
    virtual void Connect();
    virtual ~ZoBaseSocket() {}
    virtual void OnConnect() { connected = 1; }
    virtual void OnRecvData() {}
    // Polls the connection; called once per frame by the manager.
    virtual void Update() {}
    // Tries the next host while not yet connected; otherwise tells the owner.
    virtual void Error(ZoSocketError kind);

    ZoSocketCallBack* GetOwner() const { return mOwner; }
    const std::vector<ZoHostInfo>& GetHosts() const { return mHostList; }
    int IsConnected() const { return connected; }

protected:
    int mHostIndex = 0;
    std::vector<ZoHostInfo> mHostList;
    ZoSocketCallBack* mOwner;
    int connected = 0;
};
