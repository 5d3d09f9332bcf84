#include "ZoNetwork.h"

#include <curl/curl.h>

int ZoNetwork::Init() { return static_cast<int>(curl_global_init(CURL_GLOBAL_ALL)); }

void ZoNetwork::ShutDown() {}
