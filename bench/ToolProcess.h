#pragma once

// The built velmora-tool run as a child process, as a user runs it: its wall time and its peak
// memory (the child's maximum resident set).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

struct ToolRun {
    double seconds = 0;
    double peakBytes = 0;
    int exitStatus = -1;  // -1: the tool did not end by itself
    bool ok = false;      // exit status 0
};

// What becomes of the tool's messages on stderr.
enum class ToolMessages { Shown, Dropped };

// Runs the program `words[0]` with the rest of `words` as its arguments, its output on stdout
// thrown away. A plain fork, not a spawn that shares this process's memory until the exec: the
// child's peak then starts from this process's current size (small), not from its peak (a
// generated cohort).
inline ToolRun RunProgram(std::vector<std::string> words, ToolMessages messages = ToolMessages::Shown)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    ToolRun run;
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        if (messages == ToolMessages::Dropped)
            dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.ok = run.exitStatus == 0;
        run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// Runs velmora-tool with `arguments`.
inline ToolRun RunTool(const std::vector<std::string>& arguments, ToolMessages messages = ToolMessages::Shown)
{
    std::vector<std::string> words{VELMORA_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram(std::move(words), messages);
}

}  // namespace velmora::bench
