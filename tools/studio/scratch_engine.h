#pragma once

#include "engine/runtime/engine.h"

namespace pelmora {

/// A repeatable engine that draws off screen, and keeps the player's files in a folder that goes with it.
class ScratchEngine {
public:
    explicit ScratchEngine(Int2 screenSize = HeadlessScreenSize, std::vector<std::string> arguments = {});

    void Start(const Program& program) { _engine.Start(program); }

    /// Runs one frame, and more until that many seconds have passed.
    void Play(float seconds);

private:
    struct Folder {
        Folder();
        ~Folder();

        std::string path;
    };

    Folder _folder;
    Engine _engine;
};

}  // namespace pelmora
