#include "LevelPassConfig.h"
