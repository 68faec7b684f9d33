/*
 * Builds the sound files the audio tests decode, in memory and from float samples that are
 * interleaved by channel. MakeWave writes a RIFF header by hand and then converts each sample,
 * using the small Put helpers that append to one growing byte vector. MakeVorbis runs the samples
 * through libvorbis and collects the finished Ogg pages with Append. Sine supplies mono input for
 * either.
 */
#include "tests/platform/AudioTestFiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace audiotest {
namespace {

// Appends the lowest bytes first, as RIFF demands: 0x1234 in two bytes becomes 34 12. At most
// eight bytes may be asked for, as a wider shift of a 64-bit value is undefined.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBytes(std::vector<std::uint8_t>& out, const void* bytes, std::size_t count) {
    // The old size is noted as an offset because resize may move the storage. For the same reason,
    // bytes must not point into out.
    const std::size_t at = out.size();
    out.resize(at + count);
    if (count > 0) std::memcpy(out.data() + at, bytes, count);
}

// Copies exactly four characters without the closing zero, so a tag must have at least four.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    PutBytes(out, tag, 4);
}

void PutSample(std::vector<std::uint8_t>& out, WaveEncoding encoding, float sample) {
    // Keeps the scaled value within its integer type: 2.0 * 32767 would not fit into 16 signed
    // bits.
    const double s = std::clamp(sample, -1.0f, 1.0f);
    switch (encoding) {
        case WaveEncoding::Pcm8:
            // 8-bit WAV samples are unsigned with silence at 128: -1 becomes 1, 0 becomes 128 and
            // 1 becomes 255.
            Put(out, static_cast<std::uint8_t>(std::lround(s * 127.0) + 128), 1);
            break;
        case WaveEncoding::Pcm16:
            Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0))), 2);
            break;
        case WaveEncoding::Pcm24:
            // Going through the unsigned type keeps the two's complement bits, of which Put takes
            // the low three bytes: -1 becomes -8388607, written as 01 00 80.
            Put(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(s * 8388607.0))), 3);
            break;
        case WaveEncoding::Float32: {
            std::uint32_t bits;
            const float f = static_cast<float>(s);
            std::memcpy(&bits, &f, 4);
            Put(out, bits, 4);
            break;
        }
    }
}

int BytesPerSample(WaveEncoding encoding) {
    switch (encoding) {
        case WaveEncoding::Pcm8:
            return 1;
        case WaveEncoding::Pcm16:
            return 2;
        case WaveEncoding::Pcm24:
            return 3;
        case WaveEncoding::Float32:
            return 4;
    }
    // Reached only by a value that is none of the four encodings above.
    return 0;
}

// The page points into memory owned by the Ogg stream, so its bytes are copied before the stream
// is used again.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    PutBytes(out, page.header, static_cast<std::size_t>(page.header_len));
    PutBytes(out, page.body, static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::vector<std::uint8_t> MakeWave(int channels, int frequency, WaveEncoding encoding,
                                   const std::vector<float>& samples) {
    const int width = BytesPerSample(encoding);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * width);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // This size counts everything after itself: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header. Sixteen bytes of samples give 52, in a file of 60.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    // Format code 3 stands for floating point samples and 1 for integer PCM.
    Put(out, encoding == WaveEncoding::Float32 ? 3 : 1, 2);
    Put(out, channels, 2);
    Put(out, frequency, 4);
    // Bytes per second: 22050 Hz with two channels of two bytes gives 88200.
    Put(out, static_cast<std::uint64_t>(frequency) * channels * width, 4);
    Put(out, channels * width, 2);
    Put(out, width * 8, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) PutSample(out, encoding, s);
    return out;
}

std::vector<std::uint8_t> MakeVorbis(int channels, int frequency, const std::vector<float>& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, frequency, 0.4f) != 0)
        throw std::runtime_error("the Vorbis encoder refused the format");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    // A Vorbis stream must open with these three packets in this order. The flush after them
    // closes their page, so that audio begins on a new one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    const long frames = static_cast<long>(samples.size() / channels);
    // The encoder wants one array per channel, so the interleaved samples are split up. Space for
    // the whole sound is requested in one piece.
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) buffer[c][f] = samples[f * channels + c];
    vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
    // Zero frames mark the end of the sound. Without this the encoder would keep waiting for more
    // input and hold back the last blocks.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    // Each block is analysed, passes the bitrate stage and comes out as packets, which fill pages.
    // pageout hands over a page once enough has gathered, so the flush after the loop is needed
    // for the rest.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // The reverse of the set-up order, because the block refers to the dsp state and that in turn
    // to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<float> Sine(int frequency, double seconds, double hertz, float amplitude) {
    // The conversion drops a partial frame. 0.25 s at 44100 Hz give 11025 samples, the first being
    // 0.
    std::vector<float> samples(static_cast<std::size_t>(seconds * frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / frequency));
    return samples;
}

}  // namespace audiotest
