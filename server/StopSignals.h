#pragma once

class HttpScoreServer;

// Holds SIGINT and SIGTERM back from here on, in this thread and every thread it starts later, so
// that they wait for ServeUntilStopSignal; call it before anything starts a thread.
void BlockStopSignals();

// Serves until SIGINT or SIGTERM comes, then stops the server and returns true; false when the
// server ended by itself on an error.
bool ServeUntilStopSignal(HttpScoreServer& Server);
