#pragma once

namespace pelmora {

/// From the most demanding to the least.
enum class QualityPreset { Full, Light, Aggressive, Extreme };

/// What the player asks for. Stored by value.
enum class QualityChoice { Auto, High, Medium, Economy };

}  // namespace pelmora
