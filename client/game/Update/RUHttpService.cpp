/*
 * Lends HTTP clients by moving their pointers between an idle queue and an in-use list; each
 * client sits in just one of them, so the destructor releases it once.
 */
#include "RUHttpService.h"

#include <algorithm>

#include "ZoHttpClient.h"
#include "ZoNetwork.h"

RUHttpService* RUHttpService::GetInstance() {
    static RUHttpService sInstance;
    return &sInstance;
}

RUHttpService::RUHttpService() {
    ZoNetwork::Init();
    for (int i = 0; i < 3; ++i) mIdle.push_back(new ZoHTTPClient());
}

RUHttpService::~RUHttpService() {
    for (ZoHTTPClient* client : mIdle) client->DeleteThis();
    for (ZoHTTPClient* client : mInUse) client->DeleteThis();
}

ZoHTTPClient* RUHttpService::GetHttpClient() {
    ZoHTTPClient* client = nullptr;
    if (mIdle.empty()) {
        client = new ZoHTTPClient();
    } else {
        client = mIdle.front();
        mIdle.pop_front();
    }
    mInUse.push_back(client);
    return client;
}

void RUHttpService::RetrieveHttpClient(ZoHTTPClient* client) {
    auto found = std::find(mInUse.begin(), mInUse.end(), client);
    // A second return of the same client stops here, which keeps it from being queued twice.
    if (!client || found == mInUse.end()) return;
    client->ResetData();
    mInUse.erase(found);
    mIdle.push_back(client);
}

unsigned long RUHttpService::GetCurDownloadSize() {
    unsigned long total = 0;
    // A returned client drops out of this sum, so callers must count its bytes themselves.
    for (ZoHTTPClient* client : mInUse) total += client->ContentReceived();
    return total;
}
