/*
 * Mixes the playing voices into one stereo block per world frame. Advance turns elapsed time into
 * a whole number of output frames, picks the voices to be heard, renders each into the block,
 * queues it on the device if one is open, and last removes the ended voices and runs their
 * callbacks. Voices that are not heard go through Skip, which moves them by the same step as
 * MixVoice, so both keep the same time.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/WorldHook.h"
#include "platform/audio/AudioOutput.h"

namespace platform {
namespace {

// Moves a voice on by `frames` output frames without mixing it.
void Skip(AudioVoice& voice, std::size_t frames, double step, double length, bool& finished) {
    // A looping voice at 90 of 100 clip frames that moves on by 25 reaches 115 and wraps to 15.
    // One call may span several loops, hence fmod and not a single subtraction.
    voice.position += step * static_cast<double>(frames);
    if (voice.position < length) return;
    if (voice.loop)
        voice.position = std::fmod(voice.position, length);
    else
        finished = true;
}

struct Gains {
    float left;
    float right;
};

// Adds output frames [first, frames) of the voice, read between the clip's frames by linear interpolation,
// and moves it on. True when it reached the end of a clip that does not loop.
template <bool Stereo>
bool MixVoice(float* out, std::size_t first, std::size_t frames, AudioVoice& voice, double step,
              Gains gains) {
    const AudioClip& clip = *voice.clip;
    const float* data = clip.data().data();
    const std::size_t channels = static_cast<std::size_t>(clip.channels());
    // Signed frame numbers convert from double in one instruction; clips are far shorter than 2^63 frames.
    const auto samples = static_cast<std::int64_t>(clip.samples());
    const double length = static_cast<double>(samples);
    double position = voice.position;
    for (std::size_t i = first; i < frames; ++i) {
        const auto frame = static_cast<std::int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        // The last frame blends into the first when looping, so the seam has no jump; otherwise it
        // blends with itself, as there is no frame after it.
        const std::int64_t next = frame + 1 < samples ? frame + 1 : (voice.loop ? 0 : frame);
        const float* a = data + frame * channels;
        const float* b = data + next * channels;
        // At position 2.25 this is frame 2 plus a quarter of the way to frame 3.
        const float left = a[0] + (b[0] - a[0]) * fraction;
        const float right = Stereo ? a[1] + (b[1] - a[1]) * fraction : left;
        // Adds to what earlier voices left; Advance zeroes the block beforehand.
        out[2 * i] += left * gains.left;
        out[2 * i + 1] += right * gains.right;
        position += step;
        if (position < length) continue;
        if (!voice.loop) {
            voice.position = position;
            return true;
        }
        position = std::fmod(position, length);
    }
    voice.position = position;
    return false;
}

// Every world's frame starts by mixing its time; a new world starts with a silent mixer.
[[maybe_unused]] const bool kInEveryWorld = WorldHook::AddToEveryWorld(
    FramePhase::Input, [] { AudioMixer::Get().Advance(Clock::Get().unscaledDelta); },
    [] { AudioMixer::Get().Reset(); });

}  // namespace

AudioMixer& AudioMixer::Get() {
    // Never destroyed: objects removed while the process exits still stop their sounds here.
    static AudioMixer* mixer = new AudioMixer();
    return *mixer;
}

VoiceId AudioMixer::Start(AudioVoice voice) {
    // Ids count up from 1 and Reset does not restart them, so 0 matches no voice and an id kept
    // from an earlier world does not find a new one.
    const VoiceId id = nextId_++;
    voices_.push_back(Entry{id, std::move(voice)});
    return id;
}

AudioVoice* AudioMixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Entry& e) { return e.id == id; });
    return it == voices_.end() || it->finished ? nullptr : &it->voice;
}

const AudioVoice* AudioMixer::Find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

// The entry goes at once and its onFinished is not run; an unknown id does nothing.
void AudioMixer::Stop(VoiceId id) {
    std::erase_if(voices_, [id](const Entry& e) { return e.id == id; });
}

void AudioMixer::SetListenerVolume(float volume) {
    // std::clamp would let NaN through, and it would then spoil every sample it multiplies.
    listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::ChooseAudible() {
    if (voices_.size() <= kAudibleVoices) {
        for (Entry& e : voices_) e.audible = true;
        return;
    }
    std::vector<std::size_t> order(voices_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Lower priority numbers come first. The sort is stable, so among equals the voice started
    // earlier stays audible; with 130 equal voices the two newest fall silent.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return voices_[a].voice.priority < voices_[b].voice.priority;
    });
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        voices_[order[rank]].audible = rank < kAudibleVoices;
}

void AudioMixer::Render(Entry& entry, std::size_t frames) {
    AudioVoice& v = entry.voice;
    // Returning before the delay is handled means a paused voice does not use up its waiting time
    // either.
    if (v.paused || (v.followsListener && listenerPaused_)) return;
    const AudioClip* clip = v.clip.get();
    if (!clip || clip->samples() == 0) {
        entry.finished = true;
        return;
    }
    std::size_t first = 0;
    if (v.delay > 0.0) {
        // The delay in output frames. At 48000 Hz, 1/64 s is 750 frames: a block of 800 starts the
        // sound at frame 750, while a block of 500 only shortens the delay by 500 frames.
        const double wait = v.delay * frequency_;
        if (wait >= static_cast<double>(frames)) {
            v.delay -= static_cast<double>(frames) / frequency_;
            return;
        }
        // Repeated subtraction can leave a tiny remainder, which ceil would turn into a whole
        // extra frame.
        first = wait > 1e-6 ? static_cast<std::size_t>(std::ceil(wait)) : 0;
        v.delay = 0.0;
    }
    const double length = static_cast<double>(clip->samples());
    // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz output at pitch 1 moves by
    // 0.91875. At pitch 0 the voice stands still and does not end.
    const double step = static_cast<double>(clip->frequency()) / frequency_ * std::max(0.0f, v.pitch);
    const float gain = v.mute ? 0.0f : v.volume * (v.followsListener ? listenerVolume_ : 1.0f);
    if (!entry.audible || gain <= 0.0f) return Skip(v, frames - first, step, length, entry.finished);

    // The centre plays both sides at full gain, and panning only lowers the far side: pan 0.5
    // gives left 0.5 and right 1.
    const Gains gains{gain * std::min(1.0f, 1.0f - v.pan), gain * std::min(1.0f, 1.0f + v.pan)};
    entry.finished = clip->channels() > 1 ? MixVoice<true>(block_.data(), first, frames, v, step, gains)
                                          : MixVoice<false>(block_.data(), first, frames, v, step, gains);
}

void AudioMixer::Advance(double seconds) {
    pendingFrames_ += std::max(0.0, seconds) * frequency_;
    const auto frames = static_cast<std::size_t>(pendingFrames_);
    // The fraction is carried over so that time does not drift: 0.0167 s at 48000 Hz is 801.6
    // frames, of which 801 are mixed now and 0.6 waits for the next call.
    pendingFrames_ -= static_cast<double>(frames);
    block_.assign(frames * kChannels, 0.0f);
    if (frames > 0) {
        ChooseAudible();
        for (Entry& e : voices_) Render(e, frames);
    }
    if (output_) output_->Queue(block_);
    // The callbacks may start and stop voices, so they run once the list is settled.
    std::vector<std::function<void()>> finished;
    std::erase_if(voices_, [&](Entry& e) {
        if (!e.finished) return false;
        if (e.voice.onFinished) finished.push_back(std::move(e.voice.onFinished));
        return true;
    });
    for (auto& callback : finished) callback();
}

bool AudioMixer::OpenDevice(std::string& error) {
    if (output_) return true;
    output_ = AudioOutput::Open(kChannels, error);
    if (!output_) return false;
    frequency_ = output_->frequency();
    // The remainder was counted at the old rate. Voices need no change, as their positions are in
    // clip frames and their delays in seconds.
    pendingFrames_ = 0.0;
    Log::Info("Audio: " + output_->driver() + " device at " + std::to_string(frequency_) + " Hz.");
    return true;
}

void AudioMixer::CloseDevice() {
    // frequency_ keeps the device's rate, and the mixer goes on silently at it.
    output_.reset();
}

void AudioMixer::Reset() {
    // Callbacks of the dropped voices are not run. The device stays open and keeps its frequency.
    voices_.clear();
    listenerVolume_ = 1.0f;
    listenerPaused_ = false;
    pendingFrames_ = 0.0;
    block_.clear();
}

}  // namespace platform
