#pragma once

#include <deque>
#include <vector>

class ZoHTTPClient;

// The update downloads' pool of HTTP clients: three idle ones made at construction, more when all
// are lent out. It owns every client. Main thread only; GetCurDownloadSize reads each client's
// count under the client's own lock.
class RUHttpService {
public:
    static RUHttpService* GetInstance();
    ~RUHttpService();

    // An idle client (a new one when none is idle), recorded as in use.
    ZoHTTPClient* GetHttpClient();
    // Clears the client's data and makes it idle again; null and unknown clients are ignored.
    void RetrieveHttpClient(ZoHTTPClient* client);
    // Bytes received so far by the clients in use.
    unsigned long GetCurDownloadSize();

private:
    RUHttpService();

    std::deque<ZoHTTPClient*> mIdle;
    std::vector<ZoHTTPClient*> mInUse;
};
