#pragma once

#include <string>
#include <thread>

// Opens the push client's and the statistics client's stores on a worker at launch, while the main
// thread makes the GL context: opening a database file, replaying its log and making its tables is
// file-system work that the first frame does not need. The launch waits for the worker before
// either client starts, so the clients find their stores open and never run beside it. Main thread.
class ShellStoresAhead {
public:
    ShellStoresAhead() = default;
    // Waits for the worker.
    ~ShellStoresAhead() { Wait(); }
    ShellStoresAhead(const ShellStoresAhead&) = delete;
    ShellStoresAhead& operator=(const ShellStoresAhead&) = delete;

    // Starts the worker for the statistics key the launch starts with; the data root is chosen
    // already. Once per launch.
    void Start(const std::string& statAppKey);
    // Returns once both stores are open (or found unopenable, which their clients log).
    void Wait();

private:
    std::thread mWorker;
};
