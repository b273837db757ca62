#include "content/sound/synth.h"

#include <array>
#include <deque>
#include <span>
#include <utility>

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

/// A filter of the second order, from the bilinear transform of its analogue form.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void Filter(Wave& wave) const {
        Biquad filter = *this;
        for (float& sample : wave) sample = static_cast<float>(filter.Next(sample));
    }

    /// For one sample after another.
    double Next(double in) {
        const double out = b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out);
        return out;
    }

    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

double Warped(double hertz) {
    return std::tan(double{Pi} * hertz / SampleRate);
}

Biquad HighPassOf(double hertz, double q) {
    const double k = Warped(hertz);
    const double a0 = 1 + k / q + k * k;
    return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

/// The head's lift of the highs, as the loudness meters of broadcasting model it.
Biquad HeadShelf() {
    const double k = Warped(1681.97);
    constexpr double Q = 0.70718;
    const double high = std::pow(10.0, 4.0 / 20);
    const double band = std::pow(high, 0.49967);
    const double a0 = 1 + k / Q + k * k;
    return {(high + band * k / Q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / Q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

/// The ear's own high-pass. Its top is left unscaled, as the meters have it: a hair over unity.
Biquad EarHighPass() {
    Biquad filter = HighPassOf(38.135, 0.50033);
    filter.b0 = 1;
    filter.b1 = -2;
    filter.b2 = 1;
    return filter;
}

double LufsOf(double meanSquare) {
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-30));
}

/// The weighted energy of each stretch of `segment` samples, from sample `first` on for `count`, summed over
/// the channels. Made as it goes, with no copy of the sound.
std::vector<double> HeardEnergies(std::span<const Wave* const> channels, std::size_t first, std::size_t count,
                                  std::size_t segment) {
    std::vector<double> energies((count + segment - 1) / segment);
    for (const Wave* channel : channels) {
        Biquad shelf = HeadShelf();
        Biquad highPass = EarHighPass();
        for (std::size_t i = 0; i < count; ++i)
            energies[i / segment] += Square(highPass.Next(shelf.Next((*channel)[first + i])));
    }
    return energies;
}

/// The mean square of each run of `length` segments, one a segment. A sound shorter than one run is measured
/// as if silence followed it.
std::vector<double> WindowEnergies(const std::vector<double>& segments, std::size_t length,
                                   std::size_t segment) {
    std::vector<double> windows;
    double sum = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        sum += segments[i];
        if (i >= length) sum -= segments[i - length];
        if (i + 1 >= length) windows.push_back(sum / (length * segment));
    }
    if (windows.empty()) windows.push_back(sum / (length * segment));
    return windows;
}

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

void HighPass(Wave& wave, float hertz) {
    HighPassOf(hertz, std::sqrt(0.5)).Filter(wave);
}

void WeighAsHeard(Wave& wave) {
    HeadShelf().Filter(wave);
    EarHighPass().Filter(wave);
}

float Loudness(const Wave& wave) {
    return Loudness(wave, 0, wave.size());
}

float Loudness(const Wave& wave, std::size_t first, std::size_t count) {
    constexpr std::size_t Segment = SampleRate / 1000;
    constexpr std::size_t Window = 100;
    first = std::min(first, wave.size());
    count = std::min(count, wave.size() - first);
    const Wave* const both[] = {&wave, &wave};
    const std::vector<double> windows =
        WindowEnergies(HeardEnergies(both, first, count, Segment), Window, Segment);
    return static_cast<float>(LufsOf(std::ranges::max(windows)));
}

float MeanLoudness(const Wave& left, const Wave& right) {
    constexpr std::size_t Segment = SampleRate / 10;
    constexpr std::size_t Block = 4;
    constexpr double SilenceLufs = -70;
    constexpr double BelowTheRest = 10;
    const Wave* const sides[] = {&left, &right};
    const std::vector<double> blocks =
        WindowEnergies(HeardEnergies(sides, 0, left.size(), Segment), Block, Segment);
    const auto meanOfThoseOver = [&](double lufs) {
        double sum = 0;
        int kept = 0;
        for (double energy : blocks) {
            if (LufsOf(energy) <= lufs) continue;
            sum += energy;
            ++kept;
        }
        return kept > 0 ? sum / kept : 0;
    };
    return static_cast<float>(LufsOf(meanOfThoseOver(LufsOf(meanOfThoseOver(SilenceLufs)) - BelowTheRest)));
}

void SetLoudness(Wave& wave, float loudness) {
    const float gain = std::min(FromDecibels(loudness - Loudness(wave)), PeakCeiling / Peak(wave));
    for (float& sample : wave) sample *= gain;
}

void LimitLooped(Wave& left, Wave& right, float ceiling) {
    const std::size_t ahead = SampleCount(0.005);
    constexpr float RecoverySeconds = 0.12f;
    const double recovery = std::exp(-double{SampleSeconds} / RecoverySeconds);
    const std::size_t size = left.size();
    if (size < 2 * ahead) return;
    const auto allowance = [&](std::size_t i) {
        const float loudest = std::max(std::abs(left[i]), std::abs(right[i]));
        return loudest > ceiling ? double{ceiling} / loudest : 1.0;
    };
    // The start is changed before the end has looked ahead into it, so its allowances are kept as they were.
    std::vector<double> head(2 * ahead);
    for (std::size_t i = 0; i < head.size(); ++i) head[i] = allowance(i);
    const auto allowed = [&](std::size_t i) {
        return i % size < head.size() ? head[i % size] : allowance(i % size);
    };

    // The gain of each sample is the lowest allowance over the next `ahead` samples, averaged over the last
    // `ahead`: each of those takes in the sample's own allowance, so the gain glides down in time and lets
    // none through. Then it comes back up slowly. It has come back from the loop's end by the start, which it
    // goes through first; the samples are changed on the way round after.
    std::deque<std::pair<std::size_t, double>> lowest;  // increasing allowances, by sample
    std::vector<double> lowestAhead(ahead);             // the last `ahead`, round a ring
    double sum = 0;
    double gain = 1;
    const std::size_t firstChanged = 2 * size;  // the indices go on past the loop's end
    const std::size_t firstGain = firstChanged - std::min(size, SampleCount(10 * RecoverySeconds));
    for (std::size_t j = firstGain - ahead; j < firstChanged + size + ahead - 1; ++j) {
        const double allowedHere = allowed(j);
        while (!lowest.empty() && lowest.back().second >= allowedHere) lowest.pop_back();
        lowest.emplace_back(j, allowedHere);
        if (j + 1 < firstGain) continue;
        const std::size_t k = j + 1 - ahead;  // whose window ends here
        while (lowest.front().first < k) lowest.pop_front();
        double& slot = lowestAhead[k % ahead];
        sum += lowest.front().second - slot;
        slot = lowest.front().second;
        if (k < firstGain) continue;
        gain = std::min(sum / ahead, 1 - (1 - gain) * recovery);
        if (k < firstChanged) continue;
        left[k % size] *= static_cast<float>(gain);
        right[k % size] *= static_cast<float>(gain);
    }
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

}  // namespace pelmora::synth
