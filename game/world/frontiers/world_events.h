#pragma once

namespace pelmora {

class Spawner;

/// How gameplay tells the world what has happened. It serves a zone that runs alone as well.
namespace WorldEvents {

/// Records the boss of the spawner's zone as defeated, and shows the gates that this opens.
void BossEaten(const Spawner& spawner);

}  // namespace WorldEvents
}  // namespace pelmora
