#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

/// How a program ran, as watched from outside: the kernel's own account of a child begins with its parent's.
struct ProcessRun {
    int status = 0;
    double ms = 0.0;
    double peakResidentMB = 0.0;
};

/// 0 once the process has ended.
inline double PeakResidentMB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0.0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024.0;
}

/// Runs the program to its end, with its exit status, its time on the wall and the most memory that it held. Unless
/// it is shown, what the program prints goes nowhere.
inline ProcessRun RunAndWatch(const std::vector<std::string>& arguments, bool shown = true) {
    constexpr std::chrono::milliseconds WatchInterval{2};
    std::vector<char*> words;
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    ProcessRun run;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    if (!shown) {
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const int spawned = posix_spawn(&child, words[0], &quiet, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return {.status = -1};
    while (waitpid(child, &run.status, WNOHANG) == 0) {
        run.peakResidentMB = std::max(run.peakResidentMB, PeakResidentMB(child));
        std::this_thread::sleep_for(WatchInterval);
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
    return run;
}
