#pragma once

// The request hub with its mail service.

#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
#include "Services/MailService.h"
