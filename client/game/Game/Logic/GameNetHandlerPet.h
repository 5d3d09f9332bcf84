#pragma once

// The request hub with what its pets, their skills, fruit bullets and shield requests take and give.

#include "FruitBulletSystem.h"
#include "GameNetHandlerCore.h"
#include "PetAttackQueue.h"
#include "PetProtocolCallBack.h"
#include "PetRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillProtocolCallBack.h"
