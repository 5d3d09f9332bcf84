#pragma once

// Listens on 127.0.0.1 on an ephemeral port for the test peers. Returns the listening socket and
// stores its port in *port, or returns -1 (nothing stored) when the socket cannot be had.
int ListenOnLoopback(int* port, int backlog = 8);
