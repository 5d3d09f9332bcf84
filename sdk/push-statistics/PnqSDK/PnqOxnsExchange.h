#pragma once

#include "PnOxnsExchange.h"

// The platform copy's exchanges: the host is REPORT_STAT_URL of its configuration, the register
// request carries no device facts or reserved text, and its logs say "Pnqpush".
class PnqOxnsRegister : public PnOxnsRegister {
public:
    PnqOxnsRegister() : PnOxnsRegister(OqsCopy::kPlatform) {}
};
class PnqOxnsUnregister : public PnOxnsUnregister {
public:
    PnqOxnsUnregister() : PnOxnsUnregister(OqsCopy::kPlatform) {}
};
class PnqOxnsTokenTag : public PnOxnsTokenTag {
public:
    PnqOxnsTokenTag() : PnOxnsTokenTag(OqsCopy::kPlatform) {}
};
class PnqOxnsPushClick : public PnOxnsPushClick {
public:
    PnqOxnsPushClick() : PnOxnsPushClick(OqsCopy::kPlatform) {}
};
