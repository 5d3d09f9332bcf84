#pragma once

#include "PnConfig.h"

// The platform copy's settings: its own object, with the push server's host in REPORT_STAT_URL.
class PnqConfig : public PnConfig {
public:
    static PnqConfig* getInstance();

private:
    PnqConfig() : PnConfig(OqsCopy::kPlatform) {}
};
