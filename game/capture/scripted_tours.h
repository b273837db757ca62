#pragma once

namespace pelmora {

// Tours that follow a script of their own rather than a plain table of views. Each is a start-up hook that
// does nothing unless its folder switch is given.

/// Glace's two openings, stepped through and looked back at, with the monsters kept idle.
void BootGlaceWorldCapture();

/// Ville's openings, edges, camp and gates, and a report of how Ville was fitted into the world.
void BootVilleWorldCapture();

/// Lave's four sides from the ground, and the zone and its sides from straight above.
void BootLaveWorldShots();

}  // namespace pelmora
