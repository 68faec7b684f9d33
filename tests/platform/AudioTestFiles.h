#pragma once

#include <cstdint>
#include <vector>

// Sound files made in the tests, so that decoding is checked against known samples.
namespace audiotest {

enum class WaveEncoding { Pcm8, Pcm16, Pcm24, Float32 };

// A RIFF/WAVE file of the interleaved samples (-1..1).
std::vector<std::uint8_t> MakeWave(int channels, int frequency, WaveEncoding encoding,
                                   const std::vector<float>& samples);
// An Ogg Vorbis file of the interleaved samples, encoded with libvorbis at a middle quality.
std::vector<std::uint8_t> MakeVorbis(int channels, int frequency, const std::vector<float>& samples);

// A sine of the given pitch, one channel.
std::vector<float> Sine(int frequency, double seconds, double hertz, float amplitude);

}  // namespace audiotest
