/*
 * Lends a fixed set of HTTP clients first in, first out; mClients keeps them all for deletion,
 * mIdle those free to lend.
 */
#include "HttpClientMgr.h"

#include <algorithm>

#include "ZoHttpClient.h"
#include "ZoNetwork.h"

HttpClientMgr::HttpClientMgr() { ZoNetwork::Init(); }

HttpClientMgr::~HttpClientMgr() {
    for (ZoHTTPClient* client : mClients) client->DeleteThis();
}

void HttpClientMgr::Init() {
    if (!mClients.empty()) return;
    for (int i = 0; i < kClientCount; ++i) {
        ZoHTTPClient* client = new ZoHTTPClient();
        mClients.push_back(client);
        mIdle.push_back(client);
    }
}

ZoHTTPClient* HttpClientMgr::GetHttpClient() {
    if (mIdle.empty()) return nullptr;
    ZoHTTPClient* client = mIdle.front();
    mIdle.pop_front();
    return client;
}

void HttpClientMgr::RetrieveHttpClient(ZoHTTPClient* client) {
    if (client == nullptr || std::find(mClients.begin(), mClients.end(), client) == mClients.end()) return;
    // A client returned twice must not be queued twice, or two borrowers would share it.
    if (std::find(mIdle.begin(), mIdle.end(), client) != mIdle.end()) return;
    client->ResetData();
    mIdle.push_back(client);
}
