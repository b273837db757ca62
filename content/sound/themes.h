#pragma once

#include "content/sound/score.h"

namespace pelmora::synth {

/// "La Ronde du potager": warm and bouncy, heard all over the world.
extern const Score GardenTheme;

/// "Avant le service": the calm of the title screen.
extern const Score TitleTheme;

}  // namespace pelmora::synth
