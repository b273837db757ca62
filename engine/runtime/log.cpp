/*
 * Passes each log line to the sink, if one is set, or else to the terminal.
 */
#include "engine/runtime/log.h"

#include <cstdio>

namespace pelmora::Log {

namespace {
Sink redirection;
}

void Redirect(Sink sink) {
    redirection = std::move(sink);
}

void Write(Level level, std::string_view line) {
    if (redirection) return redirection(level, line);
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    // Flushed at once, so that the line is out even if the program then crashes.
    std::fflush(stream);
}

}  // namespace pelmora::Log
