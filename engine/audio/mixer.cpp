/*
 * Hands clips to OpenAL and plays them through voices, on the one context that `OpenDevice` makes
 * current. `Prepare` uploads a clip part by part, and `_buffers` keeps the parts' names under the
 * clip's handle. `Voice::Play` then queues those names on the voice's source, so a clip has to be
 * prepared to its end first. Voices have to let go of a clip before `Forget`, because OpenAL
 * refuses to delete a buffer that a source still holds.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <cstdlib>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

constexpr int RecordingRate = 44100;

// Each list is of pairs, closed by 0. The sounds have no position, so nothing is filtered for headphones,
// and none is sent to an effect, whose sends each of the library's 256 voices would otherwise make room for.
constexpr ALCint SpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint RecordingAttributes[] = {ALC_MAX_AUXILIARY_SENDS,
                                          0,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          RecordingRate,
                                          0};

/// The system's sound libraries complain on stderr about each device that they try in vain.
class MutedStandardError {
public:
    // Redirects descriptor 2 itself, so it mutes the whole process, C libraries included, until
    // the destructor puts it back. If a step fails, `_original` stays negative and there is
    // nothing to restore.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        _original = dup(STDERR_FILENO);
        if (_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (_original < 0) return;
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int _original = -1;
};

/// Only stereo goes straight to the speakers: mono would be panned, and lose some of its volume.
std::vector<std::int16_t> MonoInStereo(std::span<const std::int16_t> mono) {
    std::vector<std::int16_t> stereo(2 * mono.size());
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        stereo[2 * frame] = stereo[2 * frame + 1] = mono[frame];
    return stereo;
}

}  // namespace

struct Mixer::OpenDevice {
    explicit OpenDevice(bool forRecording) : records(forRecording) {
        // With replace at 0, a level already set in the environment wins.
        setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
        // Lives to the end of the constructor, so it also covers the making of the context.
        const MutedStandardError muted;
        device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, records ? RecordingAttributes : SpeakerAttributes);
        if (context) alcMakeContextCurrent(context);
    }
    ~OpenDevice() {
        // A context cannot be destroyed while it is current, nor a device closed while it has
        // contexts: hence the order.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool records;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

Mixer::Mixer(const EngineConfig& config) {
    // A run without a window still gets a mixer if it records. Otherwise `_device` stays null,
    // which is what `IsSilent` reads.
    if (config.output != Output::Window && !config.recordSound) return;
    _device = std::make_unique<OpenDevice>(config.recordSound);
    if (_device->context) return;
    // A device that opened without a context is closed too, so `_device` is either usable or null.
    _device.reset();
    Log::Info("[Audio] No sound device: playing in silence.");
}

Mixer::~Mixer() {
    // This body runs before the members are destroyed, so the context is still there to delete the
    // buffers from.
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(static_cast<ALsizei>(buffer.parts.size()), buffer.parts.data());
}

SoundSamples Mixer::Record(double seconds) {
    if (!_device || !_device->records) throw std::logic_error("The mixer was not opened for recording.");
    // A fraction of a frame is cut off: 0.5 seconds give 22050 frames, which are 44100 floats in
    // stereo.
    const auto frames = static_cast<ALCsizei>(seconds * RecordingRate);
    SoundSamples mix{.values = std::vector<float>(2 * frames), .channels = 2, .rate = RecordingRate};
    alcRenderSamplesSOFT(_device->device, mix.values.data(), frames);
    return mix;
}

// A clip of 600,000 frames takes three calls once its samples are made: two parts of 262,144
// frames, then one of 75,712, after which this returns true. Later calls stop at the first test.
bool Mixer::Prepare(AudioClip& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end() && known->second.complete)
        return true;
    const HeldSamples* samples = clip.Samples();
    if (!samples) return false;
    // The sweep runs just before a clip is added, so entries of dead clips do not pile up. It has
    // to come before the reference below is taken.
    if (!_buffers.contains(clip)) DropBuffersOfDeadClips();
    Buffer& buffer = _buffers[clip];
    UploadPart(*samples, buffer);
    // Not before the last part is up, as every part is read from the clip's samples.
    if (buffer.complete) clip.GiveUpOwnCopy();
    return buffer.complete;
}

void Mixer::Forget(AudioClip& clip) {
    const auto known = _buffers.find(clip);
    if (known == _buffers.end()) return;
    alDeleteBuffers(static_cast<ALsizei>(known->second.parts.size()), known->second.parts.data());
    _buffers.erase(known);
}

std::size_t Mixer::BytesOf(AudioClip& clip) const {
    const auto known = _buffers.find(clip);
    return known == _buffers.end() ? 0 : known->second.bytes;
}

// Copying a whole piece in one go held a frame for some 12 ms, as the card's copy first touched its memory.
void Mixer::UploadPart(const HeldSamples& samples, Buffer& buffer) {
    const std::size_t channels = samples.channels;
    // Only the last part can be short, so the count of parts gives the start. `Prepare` never
    // comes here with a complete buffer, which keeps the subtraction below from wrapping around.
    const std::size_t start = buffer.parts.size() * FramesAPart;
    const std::size_t frames = std::min(FramesAPart, samples.FrameCount() - start);
    std::vector<std::int16_t> mono;
    const std::int16_t* values = samples.values.data() + channels * start;
    if (channels == 1) {
        // `mono` is declared outside this block because `values` points into it until
        // `alBufferData` has copied the data.
        mono = MonoInStereo(std::span(values, frames));
        values = mono.data();
    }
    // Two values a frame even for a mono clip, which by now is doubled: a full part is 262,144 * 4
    // = 1,048,576 bytes.
    const std::size_t bytes = 2 * frames * sizeof(std::int16_t);
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_STEREO16, values, static_cast<ALsizei>(bytes), samples.rate);
    buffer.parts.push_back(name);
    buffer.bytes += bytes;
    buffer.complete = start + frames >= samples.FrameCount();
}

void Mixer::DropBuffersOfDeadClips() {
    // The names have to be deleted before the entry goes, since the map holds the only record of
    // them.
    std::erase_if(_buffers, [](const auto& entry) {
        const auto& [clip, buffer] = entry;
        if (!clip) alDeleteBuffers(static_cast<ALsizei>(buffer.parts.size()), buffer.parts.data());
        return !clip;
    });
}

const std::vector<unsigned>& Mixer::PartsOf(AudioClip& clip) {
    // `Prepare` may itself upload the last missing part here, and then the clip plays. The
    // reference returned stays good until the clip's entry is erased, even if the map grows.
    if (!Prepare(clip)) throw std::logic_error("A clip was played before its samples were ready.");
    return _buffers.at(clip).parts;
}

Voice::Voice() {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // The source goes before the `_clip` member does, so no buffer is still attached when the clip
    // is let go.
    alDeleteSources(1, &_source);
}

void Voice::Apply(const Settings& settings) {
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.loop);
}

void Voice::Play(Ref<AudioClip> clip) {
    // Empties the queue, or the new clip would wait behind the old one. `clip` is held by value,
    // so replaying the current clip survives the reset of `_clip`.
    Stop();
    _clip = std::move(clip);
    const std::vector<unsigned>& parts = Mixer::Get().PartsOf(*_clip);
    alSourceQueueBuffers(_source, static_cast<ALsizei>(parts.size()), parts.data());
    alSourcePlay(_source);
}

void Voice::Stop() {
    // The order matters: OpenAL detaches the buffers only from a source that is not playing, and
    // the clip may go only once they are detached.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _clip.reset();
}

}  // namespace pelmora
