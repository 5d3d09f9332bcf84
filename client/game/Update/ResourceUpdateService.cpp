#include "ResourceUpdateService.h"

ResourceUpdateService* ResourceUpdateService::GetInstance() {
    static ResourceUpdateService sInstance;
    return &sInstance;
}
