#include "ZoSocketManager.h"

ZoSocketManager* ZoSocketManager::GetInstance() {
    static ZoSocketManager sInstance;
    return &sInstance;
}
