/*
 * Plays one main clip and any number of one-shots through the shared AudioMixer. The mixer owns
 * the voices; a source keeps only their ids and looks them up at each use, since a voice may have
 * ended meanwhile. Settings are copied into a voice when it starts, and the setters that affect
 * sound push later changes through ApplySettings. startTime_ holds the position for the next start
 * while there is no main voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

float Clamped(float value, float low, float high) {
    // NaN becomes the low bound, because std::clamp would return it unchanged.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

// Makes a registry field from a getter and setter pair, so values written through the registry get
// the same clamping as those set in code.
template <class T>
FieldAccessor SourceField(const char* name, T (AudioSource::*get)() const, void (AudioSource::*set)(T)) {
    return PropertyField<T, AudioSource>(
        name, [get](const AudioSource& s) { return (s.*get)(); },
        [set](AudioSource& s, T v) { (s.*set)(v); });
}

[[maybe_unused]] const bool registered = RegisterComponent<AudioSource, Behaviour>(
    "Platform.AudioSource",
    {SourceField("loop", &AudioSource::loop, &AudioSource::SetLoop),
     SourceField("mute", &AudioSource::mute, &AudioSource::SetMute),
     SourceField("volume", &AudioSource::volume, &AudioSource::SetVolume),
     SourceField("pitch", &AudioSource::pitch, &AudioSource::SetPitch),
     SourceField("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake),
     SourceField("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend),
     SourceField("dopplerLevel", &AudioSource::dopplerLevel, &AudioSource::SetDopplerLevel),
     SourceField("priority", &AudioSource::priority, &AudioSource::SetPriority)});

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing. Another clip ends the main voice and discards
    // the start time, while one-shots play on.
    if (clip == clip_) return;
    AudioMixer::Get().Stop(voice_);
    voice_ = 0;
    startTime_ = 0.0f;
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay() {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source ('" + gameObject().name() + "').");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // A paused source resumes where it was. Only when its main voice is gone, as after SetClip,
    // does it go on to start the clip; a source that is playing unpaused starts over.
    if (paused_) {
        UnPause();
        if (AudioMixer::Get().Find(voice_)) return;
    }
    if (clip_) StartClip(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay()) return;
    // One-shots held by the pause resume here; the main voice is replaced either way.
    if (paused_) UnPause();
    if (clip_) StartClip(std::max(0.0f, seconds));
}

// Needs a clip; the callers check. Replaces the main voice, so a source has at most one.
void AudioSource::StartClip(float delaySeconds) {
    AudioMixer& mixer = AudioMixer::Get();
    mixer.Stop(voice_);
    AudioVoice voice;
    voice.clip = clip_;
    // Seconds become clip frames: 1.5 s at 44100 Hz is frame 66150.
    voice.position = std::clamp(startTime_, 0.0f, clip_->length()) * static_cast<double>(clip_->frequency());
    voice.delay = delaySeconds;
    voice.loop = loop_;
    voice.mute = mute_;
    voice.volume = volume_;
    voice.pitch = pitch_;
    voice.priority = priority_;
    voice_ = mixer.Start(std::move(voice));
    // The start time serves one start; the next Play begins at 0 unless SetTime is called again.
    startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null AudioClip ('" + gameObject().name() + "').");
        return;
    }
    if (!CanPlay()) return;
    AudioMixer& mixer = AudioMixer::Get();
    // Ended one-shots are forgotten here, so the list does not grow with every call.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.Find(s.voice); });
    const float scale = Clamped(volumeScale, 0.0f, 1e6f);
    AudioVoice voice;
    voice.clip = std::move(clip);
    voice.mute = mute_;
    voice.volume = volume_ * scale;
    voice.pitch = pitch_;
    voice.priority = priority_;
    // The scale is kept beside the id so that ApplySettings can work out the volume anew: scale
    // 0.8 gives 0.4 at volume 0.5, and 0.8 once the volume is 1.
    oneShots_.push_back({mixer.Start(std::move(voice)), scale});
}

void AudioSource::Stop() {
    AudioMixer& mixer = AudioMixer::Get();
    mixer.Stop(voice_);
    for (const OneShot& s : oneShots_) mixer.Stop(s.voice);
    voice_ = 0;
    oneShots_.clear();
    // Without this the next Play would take the resume path.
    paused_ = false;
    startTime_ = 0.0f;
}

void AudioSource::SetPausedVoices(bool paused) {
    AudioMixer& mixer = AudioMixer::Get();
    if (AudioVoice* v = mixer.Find(voice_)) v->paused = paused;
    for (const OneShot& s : oneShots_)
        if (AudioVoice* v = mixer.Find(s.voice)) v->paused = paused;
}

void AudioSource::Pause() {
    // Set even when nothing plays; the flag stays until UnPause or Stop.
    paused_ = true;
    SetPausedVoices(true);
}

void AudioSource::UnPause() {
    paused_ = false;
    SetPausedVoices(false);
}

bool AudioSource::isPlaying() const {
    const AudioMixer& mixer = AudioMixer::Get();
    // A voice still waiting out its delay counts as playing. The listener's pause is not
    // considered.
    if (const AudioVoice* v = mixer.Find(voice_); v && !v->paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) {
        const AudioVoice* v = mixer.Find(s.voice);
        return v && !v->paused;
    });
}

float AudioSource::time() const {
    if (const AudioVoice* v = AudioMixer::Get().Find(voice_))
        return static_cast<float>(v->position / v->clip->frequency());
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0 and so is the result; set the clip first, then the time.
    const float length = clip_ ? clip_->length() : 0.0f;
    const float at = Clamped(seconds, 0.0f, length);
    if (AudioVoice* v = AudioMixer::Get().Find(voice_))
        v->position = at * static_cast<double>(v->clip->frequency());
    else
        startTime_ = at;
}

// Must follow every change of a setting the voices copy, or sounds already playing keep the old
// value. Looping goes to the main voice only.
void AudioSource::ApplySettings() {
    AudioMixer& mixer = AudioMixer::Get();
    if (AudioVoice* v = mixer.Find(voice_)) {
        v->loop = loop_;
        v->mute = mute_;
        v->volume = volume_;
        v->pitch = pitch_;
        v->priority = priority_;
    }
    for (const OneShot& s : oneShots_) {
        if (AudioVoice* v = mixer.Find(s.voice)) {
            v->mute = mute_;
            v->volume = volume_ * s.volumeScale;
            v->pitch = pitch_;
            v->priority = priority_;
        }
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    // Negative pitch becomes 0, which holds the voice in place, so clips are not played backwards.
    pitch_ = Clamped(pitch, 0.0f, 3.0f);
    ApplySettings();
}

void AudioSource::SetSpatialBlend(float blend) {
    // Only stored: ApplySettings does not hand this value to the voices, nor the Doppler level.
    spatialBlend_ = Clamped(blend, 0.0f, 1.0f);
}

void AudioSource::SetDopplerLevel(float level) {
    dopplerLevel_ = Clamped(level, 0.0f, 5.0f);
}

void AudioSource::SetPriority(int priority) {
    // Lower numbers are more important when the mixer has more voices than it can make audible.
    priority_ = std::clamp(priority, 0, 256);
    ApplySettings();
}

void AudioSource::OnEnable() {
    // Play would do nothing without a clip, but it would also end a pause.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // The mixer would otherwise play the voices on without their source. The position is lost, so
    // enabling again starts from the beginning.
    Stop();
}

void AudioSource::OnDestroy() {
    // Repeating Stop after OnDisable is harmless: the ids are already cleared, and id 0 matches no
    // voice.
    Stop();
}

}  // namespace platform
