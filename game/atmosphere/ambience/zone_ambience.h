#pragma once

#include <string>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class AudioClip;
class PostProfile;

/// The colours and amounts of an ambience: all that mixes linearly from one zone to the next.
struct AmbienceTones {
    Color ambientSky = Colors::White;
    Color ambientEquator = Color::Grey(0.5f);
    Color ambientGround = Colors::Black;
    float ambientIntensity = 1;
    float reflectionIntensity = 0.3f;

    Color fogColor = Color::Grey(0.5f);
    float fogStart = 48;  ///< Metres from the camera, which is about 22 from the chef.
    float fogEnd = 130;
    Color cameraBackground = Color::Grey(0.5f);

    /// For the sky of a zone that runs alone: the single world has none.
    Color skyTint = Color::Grey(0.5f);
    float skyExposure = 1;

    Color sunColor = Colors::White;
    float sunIntensity = 1.2f;
    Color rimColor = Colors::White;
    float rimIntensity = 0.5f;
    Color fillColor = Colors::White;
    float fillIntensity = 0.5f;
};

/// How one zone is lit, graded and scored.
struct ZoneAmbience : AmbienceTones {
    ZoneId zone = ZoneId::Potager;

    /// The mean colour of the ground from above, which the frontiers fade between.
    Color groundColor = Color::Grey(0.5f);

    Vec3 sunEuler{52, 320, 0};  ///< Degrees, as `Euler` takes them.
    Vec3 rimEuler{22, 190, 0};
    Vec3 fillEuler{38, 140, 0};

    Ref<PostProfile> postFx;  ///< Either may be absent.
    Ref<PostProfile> postFxDepth;

    Ref<AudioClip> music;  ///< None means the game's default track.
    float musicVolume = 0.5f;

    /// The class names of the components whose particles fade as the chef leaves the zone.
    std::vector<std::string> ambientBehaviours;
};

}  // namespace pelmora
