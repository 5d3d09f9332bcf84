#include "CrashReporter.h"

CrashReporter* CrashReporter::sharedInstance() {
    static CrashReporter instance;
    return &instance;
}
