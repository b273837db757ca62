#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// Information goes to stdout, warnings and errors to stderr. Main thread only.
namespace pelmora::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends the lines elsewhere; an empty sink sends them to the terminal again.
void Redirect(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs code of the game's. An error that escapes is logged under the name of `culprit`, and gives false.
template <class Action>
bool Guarded(std::string_view culprit, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Error("[{}] {}", culprit, error.what());
        return false;
    }
}

}  // namespace pelmora::Log
