#include "ZoNetwork.h"

// The HTTP library is opened and set up by the first download's worker (CurlLibrary): a start that
// downloads nothing does without it.
int ZoNetwork::Init() { return 0; }

void ZoNetwork::ShutDown() {}
