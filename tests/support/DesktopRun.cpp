/*
 * Runs a command through the shell and returns its exit status and output, once more if
 * LeakSanitizer itself broke down. signalDesktop forks its own child to have a process id to
 * signal, while runDesktop leaves the start to runTool. The log file holds the output of the last
 * run only.
 */
#include "tests/support/DesktopRun.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace testsupport {

namespace {

bool leakCheckerFailedItself(const ToolRun& run) {
    return run.status != 0 && run.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

// However loaded the machine, a start-up takes less than this.
constexpr auto READY_WAIT = std::chrono::minutes(10);

ToolRun signalOnce(const std::string& command, const std::string& readyFile, int signal) {
    const std::string output = readyFile + ".out";
    std::error_code ignored;
    // A ready file left by an earlier run, or by the first of two attempts, would end the wait at
    // once and the signal would come too early.
    std::filesystem::remove(readyFile, ignored);
    // Through env, so the command may begin with its variables and the signal still reaches it.
    const std::string shell = "exec env " + command + " >" + output + " 2>&1";
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0) {
        return {-1, "could not start " + command};
    }
    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + READY_WAIT;
    while (!std::filesystem::exists(readyFile, ignored) && std::chrono::steady_clock::now() < deadline) {
        // The program may end before it is ready. This call then reaps it, and ended keeps the
        // code below from signalling or waiting for a process id that is no longer its child.
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Reached with the child still running when the ready file exists or the deadline has passed;
    // the signal is sent in both cases.
    if (!ended) {
        ::kill(child, signal);
        ::waitpid(child, &status, 0);
    }
    std::ifstream printed(output, std::ios::binary);
    // A program that catches the signal and exits gives its own status, such as 0; one killed by
    // the signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>())};
}

}  // namespace

ToolRun signalDesktop(const std::string& command, const std::string& readyFile, int signal,
                      const std::string& logFile) {
    ToolRun run = signalOnce(command, readyFile, signal);
    if (leakCheckerFailedItself(run)) {
        run = signalOnce(command, readyFile, signal);
    }
    if (!logFile.empty()) {
        std::ofstream(logFile, std::ios::binary) << run.output;
    }
    return run;
}

ToolRun runDesktop(const std::string& command, const std::string& logFile) {
    ToolRun run = runTool(command, "");
    if (leakCheckerFailedItself(run)) {
        run = runTool(command, "");
    }
    if (!logFile.empty()) {
        std::ofstream(logFile, std::ios::binary) << run.output;
    }
    return run;
}

}  // namespace testsupport
