#include "UserImageMgr.h"
