#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AsyncSocket;

// What an AsyncSocket reports. Every call comes from inside AsyncSocket::poll, on the thread that
// polls it.
class AsyncSocketDelegate {
public:
    virtual ~AsyncSocketDelegate() {}
    virtual void onSocketDidConnectToHost(AsyncSocket* sock, const std::string& host, int port) = 0;
    // data is valid only during the call.
    virtual void onSocketDidReadData(AsyncSocket* sock, const unsigned char* data, std::size_t len) = 0;
    // The connection is over; code is kConnectTimeoutError when the connect ran out of time.
    virtual void onSocketWillDisconnectWithError(AsyncSocket* sock, int code) = 0;
};

// Stands in for the phone's asynchronous socket library: a non-blocking TCP client socket with a
// queued write buffer. It does nothing on its own; poll() (called once per frame on the main
// thread) advances the connect, writes what is queued and reads what has arrived, and reports
// through the delegate. The connect time-out runs on the main queue's monotonic clock.
class AsyncSocket {
public:
    static constexpr int kConnectTimeoutError = 2;
    static constexpr int kConnectFailedError = 1;
    static constexpr int kClosedByPeerError = 3;
    static constexpr int kSocketError = 4;
    // Bytes taken from the system per read call.
    static constexpr std::size_t kReadChunk = 16384;

    // The delegate is not owned; it may be removed with setDelegate(nullptr).
    explicit AsyncSocket(AsyncSocketDelegate* delegate);
    ~AsyncSocket();
    AsyncSocket(const AsyncSocket&) = delete;
    AsyncSocket& operator=(const AsyncSocket&) = delete;

    void setDelegate(AsyncSocketDelegate* delegate) { mDelegate = delegate; }

    // Starts connecting to host (a name or address) and port; timeOutSeconds <= 0 waits forever.
    // Returns false when the connect cannot even start (the failure is also reported at the next
    // poll, as kConnectFailedError).
    bool connectToHost(const std::string& host, int port, double timeOutSeconds);
    // Queues bytes to write; they go out once connected, in order.
    void writeData(const unsigned char* data, std::size_t len);
    // Closes at once without telling the delegate; queued bytes are dropped.
    void disconnect();

    // Does the pending work and reports it. Stops reporting as soon as the delegate is removed
    // or the socket disconnected by a delegate call.
    void poll();

    bool isConnected() const { return mState == State::kConnected; }
    bool isDisconnected() const { return mState == State::kIdle || mState == State::kClosed; }
    std::size_t queuedBytes() const { return mOut.size() - mOutPos; }

private:
    enum class State { kIdle, kConnecting, kConnected, kClosed };

    void fail(int code);
    bool flush();

    AsyncSocketDelegate* mDelegate;
    int mFd = -1;
    State mState = State::kIdle;
    std::string mHost;
    int mPort = 0;
    std::int64_t mDeadlineMicros = 0;  // 0: no connect time-out
    int mPendingError = 0;             // a failure found before poll, reported by it
    std::vector<unsigned char> mOut;
    std::size_t mOutPos = 0;
};
