#pragma once

class ZoBaseSocket;

// What a socket reports to its owner.
enum ZoSocketError {
    ZoSocketErrorTimeOut = 0,  // the connect ran out of time
    ZoSocketErrorFailed = 1,   // any other failure or disconnection
    ZoSocketErrorStopped = 2,  // stopped (no socket of this platform reports it)
};

// The owner's side of a socket. Every call comes on the main thread, from the socket manager's
// pump; the socket must not be deleted during a call (hand it to ZoSocketManager instead).
class ZoSocketCallBack {
public:
    virtual void OnSocketDidConnectToHost(ZoBaseSocket* socket, const char* host, int port) = 0;
    // data is valid only during the call.
    virtual void OnSocketDidReadData(ZoBaseSocket* socket, unsigned char* data, int len) = 0;
    virtual void OnSocketError(ZoBaseSocket* socket, ZoSocketError kind) = 0;
    // False while the owner still holds more received bytes than it wants: the socket leaves the
    // next ones in the connection until a later pump.
    virtual bool WantsData() const { return true; }
    virtual ~ZoSocketCallBack() {}
};
