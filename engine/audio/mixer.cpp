#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

constexpr int RecordingRate = 44100;

// Each list is of pairs, closed by 0. The sounds have no position, so nothing is filtered for headphones.
constexpr ALCint SpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint RecordingAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          RecordingRate,
                                          0};

/// The system's sound libraries complain on stderr about each device that they try in vain.
class MutedStandardError {
public:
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
std::vector<float> InStereo(const SoundSamples& samples) {
    const std::size_t channels = samples.channels;
    std::vector<float> stereo(2 * samples.FrameCount());
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        stereo[2 * frame] = samples.values[channels * frame];
        stereo[2 * frame + 1] = samples.values[channels * frame + channels - 1];
    }
    return stereo;
}

}  // namespace

struct Mixer::OpenDevice {
    explicit OpenDevice(bool forRecording) : records(forRecording) {
        setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
        const MutedStandardError muted;
        device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, records ? RecordingAttributes : SpeakerAttributes);
        if (context) alcMakeContextCurrent(context);
    }
    ~OpenDevice() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool records;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

Mixer::Mixer(const EngineConfig& config) {
    if (config.output != Output::Window && !config.recordSound) return;
    _device = std::make_unique<OpenDevice>(config.recordSound);
    if (_device->context) return;
    _device.reset();
    Log::Info("[Audio] No sound device: playing in silence.");
}

Mixer::~Mixer() {
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

SoundSamples Mixer::Record(double seconds) {
    if (!_device || !_device->records) throw std::logic_error("The mixer was not opened for recording.");
    const auto frames = static_cast<ALCsizei>(seconds * RecordingRate);
    SoundSamples mix{.values = std::vector<float>(2 * frames), .channels = 2, .rate = RecordingRate};
    alcRenderSamplesSOFT(_device->device, mix.values.data(), frames);
    return mix;
}

unsigned Mixer::BufferOf(AudioClip& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end()) return known->second;
    DropBuffersOfDeadClips();
    const SoundSamples& samples = *clip.Samples();
    const std::vector<float> stereo = InStereo(samples);
    const auto bytes = static_cast<ALsizei>(stereo.size() * sizeof(float));
    ALuint& buffer = _buffers[clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), bytes, samples.rate);
    return buffer;
}

void Mixer::DropBuffersOfDeadClips() {
    std::erase_if(_buffers, [](const auto& entry) {
        const auto& [clip, buffer] = entry;
        if (!clip) alDeleteBuffers(1, &buffer);
        return !clip;
    });
}

Voice::Voice() {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

void Voice::Apply(const Settings& settings) {
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.loop);
}

void Voice::Play(Ref<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(Mixer::Get().BufferOf(*_clip)));
    alSourcePlay(_source);
}

void Voice::Stop() {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _clip.reset();
}

}  // namespace pelmora
