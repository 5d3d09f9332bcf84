#include "JqInterface.h"

// No log-in of another app is wired in yet, so no URL is taken.
bool JqInterface::HandleOpenURL(const std::string& url) {
    (void)url;
    return false;
}
