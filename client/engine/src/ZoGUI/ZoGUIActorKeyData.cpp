#include "ZoGUIActorKeyData.h"

const ZoGUIActorKeyData ZoGUIActorKeyData::Zero;
