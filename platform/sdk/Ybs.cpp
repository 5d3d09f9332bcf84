#include "Ybs.h"

std::string Ybs::sAppKey;

void Ybs::startWithAppkey(const std::string& appKey) { sAppKey = appKey; }
