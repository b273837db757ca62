#pragma once

#include <span>

#include "engine/runtime/engine.h"

namespace pelmora {

/// The exit status for a bad value of one of the engine's switches.
inline constexpr int UsageExitStatus = 2;

/// The whole life of a program: reads the switches, runs frames until the game, the window, SIGINT or SIGTERM
/// asks to quit, and gives the exit status. An error that stops it is one line on stderr.
int Launch(const ProductInfo& product, Program (*makeProgram)(), std::span<const std::string> arguments);

}  // namespace pelmora
