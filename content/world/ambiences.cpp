/*
 * Turns each zone's JSON record into a shared, read-only ambience: light, fog, grading, lens,
 * music and behaviours. ReadAmbience fills one from a text, handing parts of the record to small
 * readers that write into it or return a piece of it. LoadedAmbiences runs it over the zones in
 * the order of AllZones and is kept for the run, so AmbienceOf only has to index the result.
 */
#include "content/world/ambiences.h"

#include <fmt/core.h>

#include "content/records/record.h"
#include "content/sound/pieces.h"
#include "engine/platform/assets.h"
#include "engine/render/post/post_profile.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

constexpr Allowed<float> NotNegative{.low = 0};
constexpr Allowed<float> Share{0, 1};

// The references serve both as result and as fallback: each field's present value goes in as its
// own default. Sun, rim and fill share this one reader.
void ReadLight(const Record& record, Color& color, float& intensity, Vec3& euler) {
    color = record["color"].Colour(color);
    intensity = record["intensity"].Number(NotNegative, intensity);
    euler = record["euler"].Vector3(euler);
}

void ReadAmbientLight(const Record& record, ZoneAmbience& ambience) {
    ambience.ambientSky = record["sky"].Colour();
    ambience.ambientEquator = record["equator"].Colour();
    ambience.ambientGround = record["ground"].Colour();
    ambience.ambientIntensity = record["intensity"].Number(NotNegative, ambience.ambientIntensity);
    ambience.reflectionIntensity = record["reflection"].Number(NotNegative, ambience.reflectionIntensity);
}

// Takes the root record, whose "sky" holds a tint and an exposure; the "sky" that ReadAmbientLight
// reads is a colour inside "ambient". The fog must be read first, start before end: the start is
// the lowest end allowed, so a start of 20 rules out an end of 15, and the fog's colour is the
// fallback for the camera's background.
void ReadDistance(const Record& record, ZoneAmbience& ambience) {
    ambience.fogColor = record["fog"]["color"].Colour();
    ambience.fogStart = record["fog"]["start"].Number(NotNegative, ambience.fogStart);
    ambience.fogEnd = record["fog"]["end"].Number({.low = ambience.fogStart}, ambience.fogEnd);
    ambience.cameraBackground = record["cameraBackground"].Colour(ambience.fogColor);
    ambience.skyTint = record["sky"]["tint"].Colour(ambience.skyTint);
    ambience.skyExposure = record["sky"]["exposure"].Number(NotNegative, ambience.skyExposure);
}

/// Every zone overrides the same parameters, those that a light preset trims among them. One left out would
/// keep the value of the last zone or preset that set it.
Ref<PostProfile> ReadGrading(const Record& record) {
    // Bloom's downscale, iterations and filtering do not come from the record; the iteration count
    // is Bloom's own default, written out so that it is set here too.
    return PostProfile::Create("PostFx",
                               Bloom{.intensity = record["bloom"].Number(NotNegative, 0.7f),
                                     .downscale = BloomDownscale::Half,
                                     .maxIterations = Bloom().maxIterations.value,
                                     .highQualityFiltering = false},
                               ToneCurve{.shoulder = record["shoulder"].Number(Share, 0.4f)},
                               ColorAdjustment{.exposure = record["exposure"].Number({}, 0),
                                               .contrast = record["contrast"].Number(NotNegative, 1),
                                               .saturation = record["saturation"].Number(NotNegative, 1)},
                               Vignette{.intensity = record["vignette"].Number(Share, 0)});
}

Ref<PostProfile> ReadLens(const Record& record) {
    return PostProfile::Create("PostFxProfondeur",
                               DepthOfField{.focusDistance = record["focusDistance"].Number(NotNegative, 22),
                                            .aperture = record["aperture"].Number({.low = 1}, 2.8f),
                                            .focalLength = record["focalLength"].Number(NotNegative, 85)});
}

/// None, or the name of a piece that zones play.
Ref<AudioClip> ReadMusic(const Record& record) {
    // Choice gives back a position, so it must be asked with the same list that is then indexed.
    // The list is built once for the program and its views borrow the pieces' names, which must
    // live as long.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Piece& piece : ZonePieces()) all.push_back(piece.name);
        return all;
    }();
    // Comes before Choice, so that a zone without music gets a null clip.
    if (!record.IsPresent()) return nullptr;
    return PieceClip(names[record.Choice<std::size_t>(names)]);
}

}  // namespace

std::string AmbienceFile(ZoneId zone) {
    return fmt::format("ambiences/{}.json", NameOf(zone));
}

Ref<const ZoneAmbience> ReadAmbience(ZoneId zone, std::string_view text) {
    auto ambience = std::make_shared<ZoneAmbience>();
    ambience->zone = zone;
    Record::Read(AmbienceFile(zone), text, [&a = *ambience](const Record& root) {
        a.groundColor = root["groundColor"].Colour();
        ReadAmbientLight(root["ambient"], a);
        ReadDistance(root, a);
        ReadLight(root["sun"], a.sunColor, a.sunIntensity, a.sunEuler);
        ReadLight(root["rim"], a.rimColor, a.rimIntensity, a.rimEuler);
        ReadLight(root["fill"], a.fillColor, a.fillIntensity, a.fillEuler);
        a.postFx = ReadGrading(root["postFx"]);
        a.postFxDepth = ReadLens(root["postFxDepth"]);
        a.music = ReadMusic(root["music"]);
        a.musicVolume = root["musicVolume"].Number(Share, a.musicVolume);
        for (const Record& name : root["ambientBehaviours"].Elements())
            a.ambientBehaviours.push_back(name.Text());
    });
    return ambience;
}

namespace {

struct LoadedAmbiences {
    // A record that throws ends the construction, so no partly filled list is kept.
    LoadedAmbiences() {
        for (const ZoneId zone : AllZones)
            records.push_back(ReadAmbience(zone, ReadAsset(AmbienceFile(zone))));
    }

    std::vector<Ref<const ZoneAmbience>> records;
};

}  // namespace

Ref<const ZoneAmbience> AmbienceOf(ZoneId zone) {
    // Holds only while AllZones lists the zones in the order that IndexOf counts them.
    return AllAmbiences()[IndexOf(zone)];
}

const std::vector<Ref<const ZoneAmbience>>& AllAmbiences() {
    return PerRun<LoadedAmbiences>().records;
}

}  // namespace pelmora
