#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace pelmora {

/// The path of the real program, which is built beside the tests.
std::string ProgramPath();

/// "NAME='value' " for each sanitizer's options that this process has, for a command line that clears the
/// environment: a sanitized program reads them from there.
std::string SanitizerOptions();

/// The real program, started in the background on a home of its own, with every XDG folder inside it and
/// nothing else of this process's environment but the sanitizers' options. Its output goes to two files in
/// the home. It is killed, if it still runs, when this goes.
class ProgramProcess {
public:
    ProgramProcess(const std::string& home, const std::vector<std::string>& switches,
                   std::string_view outPath, std::string_view errorsPath);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    /// False once it has ended, by itself or killed.
    bool IsRunning();

    /// With SIGKILL, which it cannot catch: it stops where it is, between any two instructions.
    void Kill();

    /// After it has ended: the status that it exited with, or -1 when a signal ended it.
    int ExitStatus() const { return _status; }

private:
    void Reap(int options);

    pid_t _pid = -1;
    int _status = -1;
};

}  // namespace pelmora
