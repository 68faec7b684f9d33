// The main thread's audio work in one frame of 1/60 s: 64 sounds mixed at once into the stereo block (the
// target is at most 0.5 ms a frame). The clips are 44.1 kHz, so every voice is resampled to the mixer's 48
// kHz. Prints microseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace {

constexpr int kSounds = 64;
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<const platform::AudioClip> Noise(int channels, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.01f * static_cast<float>(std::sin(i * 0.37));
    return platform::AudioClip::Create("noise", channels, 44100, std::move(samples));
}

// The mixer alone: 64 looping voices, half mono and half stereo, with different pitches.
void Mix64Voices(benchmark::State& state) {
    platform::World::Reset();
    auto& mixer = platform::AudioMixer::Get();
    mixer.Reset();
    const auto mono = Noise(1, 2.0);
    const auto stereo = Noise(2, 2.0);
    for (int i = 0; i < kSounds; ++i) {
        platform::AudioVoice voice;
        voice.clip = i % 2 ? stereo : mono;
        voice.loop = true;
        voice.pitch = 0.75f + 0.01f * i;
        voice.volume = 0.5f;
        mixer.Start(std::move(voice));
    }
    for (auto _ : state) {
        mixer.Advance(kFrame);
        benchmark::DoNotOptimize(mixer.lastBlock().data());
    }
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
    mixer.Reset();
}

// A whole frame of a world whose only work is 64 playing audio sources.
void Frame64Sources(benchmark::State& state) {
    platform::World::Reset();
    platform::AudioMixer::Get().Reset();
    const auto clip = Noise(2, 2.0);
    for (int i = 0; i < kSounds; ++i) {
        auto* source = platform::SceneObject::Create("Speaker" + std::to_string(i))
                           ->AddComponent<platform::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    }
    auto& world = platform::World::Get();
    for (auto _ : state) world.Step(kFrame);
    state.counters["voices"] = static_cast<double>(platform::AudioMixer::Get().voiceCount());
    platform::World::Reset();
    platform::AudioMixer::Get().Reset();
}

}  // namespace

BENCHMARK(Mix64Voices)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame64Sources)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
