/*
 * Turns a recipe into mono float samples. Synthesize picks one generator by the recipe's kind, the
 * generator gives Render a closure that computes one sample, and Normalise scales the finished
 * buffer to the recipe's volume. Oscillators, filters and noise carry their state from one sample
 * to the next, so the closures depend on Render calling them once per sample in time order. That
 * state is local to each generator call, so two sounds never affect each other.
 */
#include "tools/sounds/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small deterministic noise source (xorshift), so that a seed always gives the same sound.
class Noise {
public:
    // The multiplication spreads neighbouring seeds far apart. Adding 1 gives seed 0 the state 1,
    // because a xorshift state of 0 would stay 0 forever.
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 and subtracting 1 maps the 32-bit state onto -1 to just below 1:
        // 3221225472 gives 1.5 - 1 = 0.5.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass filter.
class LowPass {
public:
    double Run(double input, double cutoff, double rate) {
        // The share of the gap to the input closed in one sample. For a positive cutoff it stays
        // between 0 and 1, so the output can't overshoot even when the cutoff changes every
        // sample. A cutoff of 3000 at rate 44100 gives about 0.35.
        const double a = 1.0 - std::exp(-kTwoPi * cutoff / rate);
        value_ += a * (input - value_);
        return value_;
    }

private:
    double value_ = 0.0;
};

// State-variable band-pass filter.
class BandPass {
public:
    double Run(double input, double centre, double rate, double damping = 0.5) {
        // Capping the centre at a sixth of the rate keeps f at or below 2 * sin(pi / 6) = 1, since
        // this filter form can blow up with larger steps. The three updates below build on each
        // other, so their order matters.
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, rate / 6.0) / rate);
        low_ += f * band_;
        const double high = input - low_ - damping * band_;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0.0;
    double band_ = 0.0;
};

// A sine oscillator whose frequency may change every sample.
class Oscillator {
public:
    double Sine(double frequency, double rate) { return std::sin(Advance(frequency, rate)); }
    double Saw(double frequency, double rate) { return Advance(frequency, rate) / std::numbers::pi - 1.0; }
    // Folds the saw, so the wave starts at its peak of 1, falls to -1 at half a period and climbs
    // back. A caller has to fade it in to avoid a jump at the start.
    double Triangle(double frequency, double rate) { return 2.0 * std::abs(Saw(frequency, rate)) - 1.0; }
    double Square(double frequency, double rate) {
        return Advance(frequency, rate) < std::numbers::pi ? 1.0 : -1.0;
    }

private:
    // Returns the phase before the step, so the first sample is at phase 0. Adding up steps
    // instead of computing the phase from the time keeps the wave continuous when the frequency
    // changes. Every shape goes through here, so calling two shapes on one oscillator would
    // advance it twice.
    double Advance(double frequency, double rate) {
        const double now = phase_;
        phase_ = std::fmod(phase_ + kTwoPi * frequency / rate, kTwoPi);
        return now;
    }
    double phase_ = 0.0;
};

// Equal temperament: 12 semitones double the frequency, and 7 semitones above 440 give about
// 659.3.
double NoteFrequency(double root, int semitones) {
    return root * std::pow(2.0, semitones / 12.0);
}

// Rounds the length to whole samples, so 0.25 seconds at 44100 give 11025. The time is worked out
// from the index each time, so no rounding error builds up. The length must not be negative, as
// the count becomes an unsigned size.
template <class F>
std::vector<float> Render(double seconds, int rate, F&& sample) {
    const auto count = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(sample(static_cast<double>(i) / rate));
    return out;
}

// Short attack and release, so that no sound starts or stops with a crack.
double Edges(double t, double seconds, double attack = 0.002, double release = 0.01) {
    // The lower of the two ramps wins: with the defaults, a one-second sound is at half level at
    // 0.001 and again at 0.995. A sound shorter than attack plus release never reaches full level.
    return std::clamp(std::min(t / attack, (seconds - t) / release), 0.0, 1.0);
}

std::vector<float> Click(const SoundRecipe& r, int rate) {
    Noise noise(r.seed);
    Oscillator tone;
    // The noise fades with a time constant of 1.5 ms, so the attack is cut to 0.5 ms; the default
    // 2 ms would swallow most of it.
    return Render(r.seconds, rate, [&](double t) {
        return (tone.Sine(r.frequency, rate) * std::exp(-t / 0.008) +
                0.4 * noise.Next() * std::exp(-t / 0.0015)) *
               Edges(t, r.seconds, 0.0005);
    });
}

std::vector<float> Whoosh(const SoundRecipe& r, int rate) {
    Noise noise(r.seed);
    BandPass filter;
    return Render(r.seconds, rate, [&](double t) {
        const double x = t / r.seconds;
        // The centre rises from 0.4 times the recipe's frequency to 2.0 times halfway through,
        // then falls back.
        const double centre = r.frequency * (0.4 + 1.6 * std::sin(std::numbers::pi * x));
        // The squared sine is zero at both ends, which is why this sound needs no Edges.
        const double envelope = std::pow(std::sin(std::numbers::pi * x), 2.0);
        return filter.Run(noise.Next(), centre, rate, 0.3) * envelope;
    });
}

std::vector<float> Hit(const SoundRecipe& r, int rate) {
    Noise noise(r.seed);
    Oscillator thump;
    LowPass crack;
    return Render(r.seconds, rate, [&](double t) {
        // The pitch drops from three times the recipe's frequency towards that frequency, with a
        // time constant of 20 ms.
        const double pitch = r.frequency * (1.0 + 2.0 * std::exp(-t / 0.02));
        // The decay follows the length: at the end the body is down to exp(-4), about 2 percent.
        const double body = thump.Sine(pitch, rate) * std::exp(-t / (r.seconds / 4.0));
        const double snap = crack.Run(noise.Next(), 3000.0, rate) * std::exp(-t / 0.012);
        return (body + 1.5 * snap) * Edges(t, r.seconds);
    });
}

std::vector<float> Explosion(const SoundRecipe& r, int rate) {
    Noise noise(r.seed);
    LowPass roar;
    LowPass roar2;
    Oscillator rumble;
    return Render(r.seconds, rate, [&](double t) {
        const double decay = std::exp(-t / (r.seconds / 4.0));
        // The cutoff falls from 2650 to about 156 at the end, so the noise darkens as it fades.
        const double cutoff = 150.0 + 2500.0 * std::exp(-t / (r.seconds / 6.0));
        // Two low-pass filters in a row cut the highs more steeply than one. Each needs its own
        // state, and the factor 4 makes up for level lost in the filtering.
        const double body = roar2.Run(roar.Run(noise.Next(), cutoff, rate), cutoff, rate) * 4.0;
        const double sub = rumble.Sine(r.frequency * (1.0 + std::exp(-t / 0.05)), rate);
        return (body + 0.6 * sub) * decay * Edges(t, r.seconds, 0.004, r.seconds / 5.0);
    });
}

std::vector<float> Chime(const SoundRecipe& r, int rate) {
    // Notes start at even steps: three notes in 1.5 seconds start at 0, 0.5 and 1.0. Without notes
    // the loop below never runs and the sound is silent.
    const double step = r.seconds / static_cast<double>(r.notes.size());
    // Two oscillators per note: 2n for the note itself and 2n + 1 for its octave.
    std::vector<Oscillator> tones(r.notes.size() * 2);
    return Render(r.seconds, rate, [&](double t) {
        double sum = 0.0;
        for (std::size_t n = 0; n < r.notes.size(); ++n) {
            const double start = step * static_cast<double>(n);
            const double f = NoteFrequency(r.frequency, r.notes[n]);
            const double a = tones[2 * n].Sine(f, rate);
            const double b = tones[2 * n + 1].Sine(2.0 * f, rate);
            // The oscillators above have already advanced, so a note can enter at any phase; the 3
            // ms ramp on its level hides that jump.
            if (t < start) continue;
            const double local = t - start;
            sum += (a + 0.3 * b) * std::exp(-local / (step * 1.5)) * std::min(1.0, local / 0.003);
        }
        return sum * Edges(t, r.seconds, 0.001, 0.05);
    });
}

std::vector<float> Wail(const SoundRecipe& r, int rate) {
    Oscillator voice;
    LowPass throat;
    Noise breath(r.seed);
    return Render(r.seconds, rate, [&](double t) {
        const double x = t / r.seconds;
        // The pitch sinks to 60 percent of its start over the sound, with a vibrato of 3 percent
        // seven times a second.
        const double pitch = r.frequency * (1.0 - 0.4 * x) * (1.0 + 0.03 * std::sin(kTwoPi * 7.0 * t));
        const double tone = throat.Run(voice.Saw(pitch, rate) + 0.2 * breath.Next(), 2200.0, rate);
        // The swell peaks at x = 0.5 / 1.2, about 0.42, and reaches zero at x = 0.83, so the last
        // sixth is practically silent.
        return tone * std::sin(std::numbers::pi * std::min(1.0, x * 1.2)) * Edges(t, r.seconds);
    });
}

std::vector<float> Siren(const SoundRecipe& r, int rate) {
    Oscillator horn;
    LowPass soften;
    return Render(r.seconds, rate, [&](double t) {
        // Each half second holds a quarter second of the low tone, then a quarter second a factor
        // 1.25 higher.
        const bool high = std::fmod(t, 0.5) >= 0.25;
        const double pitch = high ? r.frequency * 1.25 : r.frequency;
        return soften.Run(horn.Square(pitch, rate), 1800.0, rate) * Edges(t, r.seconds, 0.01, 0.05);
    });
}

// Four chords (I, V, vi, IV) a bar: a bass on every beat, an arpeggio on every eighth note and a soft kick
// on beats one and three. Every note ends within its own slot, so the loop joins without a seam.
std::vector<float> Music(const SoundRecipe& r, int rate) {
    // Semitones above the recipe's frequency, one row per bar, starting over after four bars.
    static constexpr int kChords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    static constexpr int kArpeggio[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    // The length comes from tempo and bars, not from the recipe's seconds: at 120 bpm a beat is
    // 0.5 seconds and four bars last 8.
    const double beat = 60.0 / r.bpm;
    const double eighth = beat / 2.0;
    const double seconds = beat * 4.0 * r.bars;
    Oscillator bass;
    Oscillator lead;
    Oscillator kick;
    return Render(seconds, rate, [&](double t) {
        const int barIndex = static_cast<int>(t / (beat * 4.0));
        const int* chord = kChords[barIndex % 4];
        const double inBeat = std::fmod(t, beat);
        const double inEighth = std::fmod(t, eighth);
        const int eighthIndex = static_cast<int>(std::fmod(t, beat * 4.0) / eighth) % 8;
        const double bassNote = NoteFrequency(r.frequency / 2.0, chord[0]);
        const double leadNote = NoteFrequency(r.frequency * 2.0, chord[kArpeggio[eighthIndex]]);
        // Fades the last 10 ms of each eighth to zero, so the next note can change pitch without a
        // click.
        const double slotEdge = std::min(1.0, (eighth - inEighth) / 0.01);
        const double b = bass.Triangle(bassNote, rate) * std::exp(-inBeat / (beat * 0.6)) *
                         std::min(1.0, (beat - inBeat) / 0.01) * std::min(1.0, inBeat / 0.004);
        const double l = lead.Square(leadNote, rate) * 0.25 * std::exp(-inEighth / (eighth * 0.5)) *
                         slotEdge * std::min(1.0, inEighth / 0.003);
        const int beatIndex = static_cast<int>(std::fmod(t, beat * 4.0) / beat);
        // Beats 0 and 2 of the bar carry the kick. Its oscillator stands still on the other beats
        // and resumes at its old phase, which the 2 ms ramp covers.
        const double k = (beatIndex % 2 == 0) ? kick.Sine(50.0 + 100.0 * std::exp(-inBeat / 0.03), rate) *
                                                    std::exp(-inBeat / 0.08) * std::min(1.0, inBeat / 0.002) *
                                                    std::min(1.0, (beat - inBeat) / 0.01)
                                              : 0.0;
        return 0.6 * b + 0.5 * l + 0.8 * k;
    });
}

// Scales by the largest absolute sample, so the generators' mix levels matter only relative to
// each other: a loudest sample of 2.5 and a peak of 0.8 give a gain of 0.32. Empty or silent input
// returns early, before the division by zero.
void Normalise(std::vector<float>& samples, double peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float gain = static_cast<float>(peak) / loudest;
    for (float& s : samples) s *= gain;
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> samples;
    switch (recipe.kind) {
        case SoundKind::Click:
            samples = Click(recipe, sampleRate);
            break;
        case SoundKind::Whoosh:
            samples = Whoosh(recipe, sampleRate);
            break;
        case SoundKind::Hit:
            samples = Hit(recipe, sampleRate);
            break;
        case SoundKind::Explosion:
            samples = Explosion(recipe, sampleRate);
            break;
        case SoundKind::Chime:
            samples = Chime(recipe, sampleRate);
            break;
        case SoundKind::Wail:
            samples = Wail(recipe, sampleRate);
            break;
        case SoundKind::Siren:
            samples = Siren(recipe, sampleRate);
            break;
        case SoundKind::Music:
            samples = Music(recipe, sampleRate);
            break;
    }
    Normalise(samples, recipe.volume);
    return samples;
}

}  // namespace sounds
