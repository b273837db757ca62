#include "content/sound/synth.h"

#include <array>

#include "engine/maths/random.h"

namespace pelmora::synth {

namespace {

constexpr float SampleSeconds = 1.0f / SampleRate;

/// What to multiply by at each sample, to go from one value to another over a whole wave.
double StepRatio(float from, float to, const Wave& wave) {
    return std::pow(double{to} / from, 1.0 / wave.size());
}

class DelayLine {
public:
    explicit DelayLine(float seconds) : _samples(SampleCount(seconds)) {}

    /// Repeats the input, each time fainter and duller.
    float Echo(float input) {
        constexpr float Feedback = 0.8f;
        constexpr float Clarity = 0.4f;
        const float delayed = _samples[_position];
        _dulled += (delayed - _dulled) * Clarity;
        Push(input + _dulled * Feedback);
        return delayed;
    }

    /// Smears the input in time without colouring it.
    float Diffuse(float input) {
        constexpr float Feedback = 0.5f;
        const float output = _samples[_position] - input * Feedback;
        Push(input + output * Feedback);
        return output;
    }

private:
    void Push(float sample) {
        _samples[_position] = sample;
        if (++_position == _samples.size()) _position = 0;
    }

    Wave _samples;
    std::size_t _position = 0;
    float _dulled = 0;
};

class Room {
public:
    explicit Room(float size)
        : _walls{DelayLine(0.0297f * size), DelayLine(0.0371f * size), DelayLine(0.0411f * size),
                 DelayLine(0.0437f * size)},
          _diffusers{DelayLine(0.0126f * size), DelayLine(0.0051f * size)} {}

    float Respond(float input) {
        float echoes = 0;
        for (DelayLine& wall : _walls) echoes += wall.Echo(input);
        for (DelayLine& diffuser : _diffusers) echoes = diffuser.Diffuse(echoes);
        return echoes / _walls.size();
    }

private:
    std::array<DelayLine, 4> _walls;
    std::array<DelayLine, 2> _diffusers;
};

}  // namespace

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * SampleRate);
}

float Frequency(int key) {
    return 440 * std::exp2((key - 69) / 12.0f);
}

void Shape(Wave& wave, const Envelope& envelope) {
    wave.resize(SampleCount(envelope.seconds));
    const std::size_t attack = std::min(SampleCount(envelope.attack), wave.size());
    const std::size_t release = std::min(SampleCount(envelope.release), wave.size());
    const double fall = std::exp(-double{SampleSeconds} / envelope.decay);
    double level = 1;
    for (std::size_t i = 0; i < attack; ++i) wave[i] *= SmoothRamp(0, attack, i);
    for (std::size_t i = attack; i < wave.size(); ++i) wave[i] *= level *= fall;
    for (std::size_t i = 0; i < release; ++i) wave[wave.size() - 1 - i] *= SmoothRamp(0, release, i);
}

void AddPartial(Wave& wave, float hertz, float gain, float decay) {
    constexpr float DecaysUntilInaudible = 10;
    if (hertz >= SampleRate / 2.0f) return;
    // A damped sine follows from its last two samples, which is far cheaper than calling sin.
    const double step = double{TwoPi} * hertz / SampleRate;
    const double fall = std::exp(-double{SampleSeconds} / decay);
    const double ofCurrent = 2 * fall * std::cos(step);
    double current = 0;
    double previous = -gain * std::sin(step) / fall;
    const std::size_t count = std::min(wave.size(), SampleCount(decay * DecaysUntilInaudible));
    for (std::size_t i = 0; i < count; ++i) {
        wave[i] += current;
        const double next = ofCurrent * current - fall * fall * previous;
        previous = current;
        current = next;
    }
}

Wave Glide(float fromHertz, float toHertz, const Envelope& envelope, float brightness) {
    Wave wave(SampleCount(envelope.seconds));
    const double ratio = StepRatio(fromHertz, toHertz, wave);
    double step = TwoPi * fromHertz * SampleSeconds;
    float phase = 0;
    for (float& sample : wave) {
        sample = std::sin(phase + brightness * std::sin(phase));
        phase += step *= ratio;
        if (phase > Pi) phase -= TwoPi;
    }
    Shape(wave, envelope);
    return wave;
}

Wave Hiss(float fromHertz, float toHertz, float resonance, const Envelope& envelope, std::uint64_t seed) {
    Wave wave(SampleCount(envelope.seconds));
    RandomStream random(seed);
    const double ratio = StepRatio(fromHertz, toHertz, wave);
    double tuning = TwoPi * fromHertz * SampleSeconds;
    double low = 0;
    double band = 0;
    double softened = 0;
    for (float& sample : wave) {
        // A state-variable filter, stable up to about 7 kHz; one more pole takes the edge off the top.
        tuning *= ratio;
        low += tuning * band;
        band += tuning * (random.Range(-1, 1) - low - band / resonance);
        sample = softened += (band - softened) * std::min(2 * tuning, 1.0);
    }
    Shape(wave, envelope);
    const float gain = 1 / Peak(wave);
    for (float& sample : wave) sample *= gain;
    return wave;
}

void MixLooped(Wave& loop, const Wave& sound, std::size_t start, float gain) {
    std::size_t position = start % loop.size();
    for (float sample : sound) {
        loop[position] += sample * gain;
        if (++position == loop.size()) position = 0;
    }
}

void Mix(Wave& wave, const Wave& sound, float seconds, float gain) {
    const std::size_t start = SampleCount(seconds);
    wave.resize(std::max(wave.size(), start + sound.size()));
    MixLooped(wave, sound, start, gain);
}

Wave Layered(std::initializer_list<Layer> layers) {
    Wave wave;
    for (const auto& [start, gain, sound] : layers) Mix(wave, sound, start, gain);
    return wave;
}

void AddLoopedReverb(Wave& loop, float wet, float roomSize) {
    constexpr float RingSeconds = 3;
    Room room(roomSize);
    // The room hears the end first, as it would on every pass but the first.
    for (std::size_t i = loop.size() - std::min(loop.size(), SampleCount(RingSeconds)); i < loop.size(); ++i)
        room.Respond(loop[i]);
    for (float& sample : loop) sample += wet * room.Respond(sample);
}

void RemoveRumble(Wave& wave) {
    constexpr float CutoffHertz = 30;
    float rumble = 0;
    for (float& sample : wave) {
        rumble += (sample - rumble) * (TwoPi * CutoffHertz * SampleSeconds);
        sample -= rumble;
    }
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Wave& wave) {
    constexpr std::size_t Window = SampleRate / 10;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        energy += Square(wave[i]) - (i >= Window ? Square(wave[i - Window]) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / Window);
}

void SetLoudness(Wave& wave, float loudness) {
    const float gain = std::min(loudness / Loudness(wave), PeakCeiling / Peak(wave));
    for (float& sample : wave) sample *= gain;
}

}  // namespace pelmora::synth
