/*
 * Starts a program with its own environment and output files, then tracks it through its process
 * id. The constructor spawns it; `IsRunning` and `Kill` both learn of its end through `Reap`,
 * which collects the exit status once. A positive `_pid` means a child that has not been reaped
 * yet, and the other methods rely on that.
 */
#include "tests/app/support/program_process.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

namespace pelmora {

namespace {

constexpr const char* SanitizerVariables[] = {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"};

std::vector<std::string> EnvironmentFor(const std::string& home) {
    std::vector<std::string> variables = {"HOME=" + home,
                                          "XDG_DATA_HOME=" + home + "/data",
                                          "XDG_CONFIG_HOME=" + home + "/config",
                                          "XDG_STATE_HOME=" + home + "/state",
                                          "XDG_CACHE_HOME=" + home + "/cache",
                                          "LP_NUM_THREADS=0"};
    for (const char* name : SanitizerVariables) {
        // An unset variable is left out, while one set to nothing still goes through as `NAME=`.
        if (const char* value = std::getenv(name)) variables.push_back(fmt::format("{}={}", name, value));
    }
    return variables;
}

// Builds the null-terminated array that `posix_spawn` takes for arguments and environment. The
// pointers lead into `texts`, which must outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string ProgramPath() {
    // Starting from the running binary makes the result independent of the working directory:
    // `/build/tests` gives `/build/pelmora`.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmora").string();
}

std::string SanitizerOptions() {
    std::string options;
    for (const char* name : SanitizerVariables) {
        if (const char* value = std::getenv(name)) options += fmt::format("{}='{}' ", name, value);
    }
    return options;
}

ProgramProcess::ProgramProcess(const std::string& home, const std::vector<std::string>& switches,
                               std::string_view outPath, std::string_view errorsPath) {
    std::vector<std::string> arguments = {ProgramPath()};
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    std::vector<std::string> environment = EnvironmentFor(home);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, std::string(outPath).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, std::string(errorsPath).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The error comes back as the result, not in `errno`. Both pointer arrays are temporaries that
    // last until the call returns.
    const int failure = posix_spawn(&_pid, arguments.front().c_str(), &actions, nullptr,
                                    Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error(fmt::format("Cannot start {}: error {}", arguments[0], failure));
}

ProgramProcess::~ProgramProcess() {
    Kill();
}

bool ProgramProcess::IsRunning() {
    Reap(WNOHANG);
    return _pid > 0;
}

void ProgramProcess::Kill() {
    // Once the child is reaped, its id may belong to another process, and `kill` with -1 would
    // signal every process it may reach.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    Reap(0);
}

void ProgramProcess::Reap(int options) {
    if (_pid <= 0) return;
    int status = 0;
    // With `WNOHANG` the result is 0 while the child still runs, so both fields stay as they are.
    if (::waitpid(_pid, &status, options) != _pid) return;
    _pid = -1;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pelmora
