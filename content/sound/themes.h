#pragma once

#include "content/sound/score.h"

namespace pelmora::synth {

/// "La Ronde du potager": warm and bouncy, the Potager's own and the game's default track.
extern const Score GardenTheme;

/// "Avant le service": the calm of the title screen.
extern const Score TitleTheme;

// Each island's own piece, in its character. Each is a seamless loop of 45 s or more.

/// "Le Lac de givre": glassy and slow.
extern const Score GlaceTheme;
/// "La Caravane des dunes": hand drums and an Eastern scale.
extern const Score SableTheme;
/// "Swing sur la place": brass and swing.
extern const Score VilleTheme;
/// "La Forge du volcan": heavy drums.
extern const Score LaveTheme;
/// "La Valse des feux follets": a waltz in a minor key.
extern const Score CimetiereTheme;
/// "La Fête des bonbons": bright and bouncy.
extern const Score BonbonsTheme;
/// "Le Jardin de thé": a pentatonic tune.
extern const Score AsieTheme;
/// "Sous les grands arbres": woodwinds.
extern const Score ForetTheme;

}  // namespace pelmora::synth
