#pragma once

#include <deque>
#include <vector>

#include "Core/Singleton.h"

class ZoHTTPClient;

// The avatar downloads' pool of HTTP clients. It owns every client, idle or lent out; a lent
// client comes back through RetrieveHttpClient. Main thread only.
class HttpClientMgr : public Talum::Singleton<HttpClientMgr> {
public:
    static constexpr int kClientCount = 3;

    // Starts the network layer.
    HttpClientMgr();
    // Deletes every client, waiting for a running transfer to end.
    ~HttpClientMgr() override;

    // Makes the three idle clients; later calls do nothing.
    void Init();
    // An idle client, or null when all are lent out.
    ZoHTTPClient* GetHttpClient();
    // Clears client and makes it idle again; null and clients of other pools are ignored.
    void RetrieveHttpClient(ZoHTTPClient* client);

private:
    std::vector<ZoHTTPClient*> mClients;  // owned
    std::deque<ZoHTTPClient*> mIdle;
};
