#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The sound card, fed with mixed float frames from the main thread. A small cushion of queued sound absorbs
// the unevenness of frame times; after a long stall the backlog is dropped so that sound never lags far
// behind.
class AudioOutput {
public:
    // The default device of SDL's audio driver (SDL_AUDIODRIVER chooses another); none, with the reason in
    // `error`, when it cannot be opened.
    static std::unique_ptr<AudioOutput> Open(int channels, std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    int frequency() const { return frequency_; }
    const std::string& driver() const { return driver_; }
    std::size_t queuedFrames() const;

    // Interleaved frames, clamped to -1..1 on the way.
    void Queue(std::span<const float> samples);

private:
    AudioOutput(unsigned device, int frequency, int channels, std::string driver);
    void QueueSilence(std::size_t frames);

    unsigned device_;
    int frequency_;
    int channels_;
    std::string driver_;
    std::vector<float> scratch_;
};

}  // namespace platform
