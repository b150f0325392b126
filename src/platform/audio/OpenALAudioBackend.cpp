#include "platform/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// A browser's OpenAL has AL_EXT_float32 without the header that names its formats.
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif
#if !defined(__EMSCRIPTEN__)
#include <AL/efx.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/audio/QuietStandardError.h"

namespace platform {

namespace {

ALCdevice* asDevice(void* device) {
    return static_cast<ALCdevice*>(device);
}

ALCdevice* openDefaultDeviceQuietly() {
    const QuietStandardError quiet;
    return alcOpenDevice(nullptr);
}

// Float samples as 16-bit integers, for devices without the float format.
std::vector<int16_t> toInt16(std::span<const float> samples) {
    std::vector<int16_t> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(), [](float sample) {
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return converted;
}

#if defined(__EMSCRIPTEN__)
// The browser's OpenAL mixes in Web Audio and sets up no voices of its own.
constexpr const ALCint* kContextAttributes = nullptr;
#else
// OpenAL Soft sets up the mixing state of every voice a context may play up front, with room for
// each effect send (two by default; about 0.7 MiB over its 256 voices). The game uses no effects
// and plays a handful of sounds at once; where the library sets up voices by the source counts,
// these keep it to that. Debian 12's 1.19 sets up its 256 voices (7.5 MiB) whatever the counts
// say, and no setting of its configuration file lowers that either (sources, sends, channels,
// frequency, hrtf, output-limiter, period_size: each measured).
constexpr ALCint kContextAttributes[] = {
    ALC_MAX_AUXILIARY_SENDS, 0, ALC_MONO_SOURCES, 32, ALC_STEREO_SOURCES, 8, 0};
#endif

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::open(std::string* error) {
    ALCdevice* device = openDefaultDeviceQuietly();
    if (!device) {
        if (error) *error = "no sound device (OpenAL cannot open the default device)";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, kContextAttributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "no sound device (OpenAL cannot make a context on the default device)";
        return nullptr;
    }
    std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend());
    backend->device_ = device;
    backend->context_ = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    backend->deviceName_ = name ? name : "";
    backend->floatFormat_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    // Every sound is heard at the listener, whatever the source's place.
    alDistanceModel(AL_NONE);
    return backend;
}

OpenALAudioBackend::~OpenALAudioBackend() {
    for (auto& [id, voice] : voices_) {
        if (voice.source) freeSources_.push_back(voice.source);
    }
    for (const Voice& voice : playingOut_)
        freeSources_.push_back(voice.source);
    for (ALuint source : freeSources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(asDevice(device_));
}

unsigned OpenALAudioBackend::bufferFor(const AudioClipHandle& clip) {
    if (!clip->hasSamples() || clip->channels() > 2) return 0;
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end() && found->second.clip.lock() == clip) return found->second.name;
    // A clip another device took its copy of has nothing left to upload: it plays as silence.
    if (clip->int16Samples().empty() && clip->floatSamples().empty()) return 0;
    if (found != buffers_.end()) {
        // A new clip at a dead one's address; the old buffer is no longer played by anyone
        // (voices hold their clip alive).
        alDeleteBuffers(1, &found->second.name);
        buffers_.erase(found);
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    const bool stereo = clip->channels() == 2;
    if (clip->format() == SampleFormat::Int16) {
        const auto samples = clip->int16Samples();
        alBufferData(name, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip->sampleRate());
    } else if (floatFormat_) {
        const auto samples = clip->floatSamples();
        alBufferData(name, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->sampleRate());
    } else {
        const std::vector<int16_t> samples = toInt16(clip->floatSamples());
        alBufferData(name, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->sampleRate());
    }
    buffers_[clip.get()] = Buffer{clip, name, 0};
    // The buffer lives as long as the clip does, so the clip's own samples are not read again.
    const_cast<AudioClip&>(*clip)
        .releaseSamples();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return name;
}

void OpenALAudioBackend::release(unsigned source, const AudioClip* clip) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
    auto buffer = buffers_.find(clip);
    if (buffer != buffers_.end()) --buffer->second.users;
}

void OpenALAudioBackend::reclaimPlayedOut() {
    std::erase_if(playingOut_, [this](const Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        auto buffer = buffers_.find(voice.clip);
        const bool clipGone = buffer == buffers_.end() || buffer->second.clip.expired();
        if (state == AL_PLAYING && !clipGone) return false;
        release(voice.source, voice.clip);
        return true;
    });
}

void OpenALAudioBackend::releaseUnusedBuffers() {
    reclaimPlayedOut();
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.users == 0 && it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.name);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenALAudioBackend::apply(const Voice& voice, const AudioVoiceSettings& settings) const {
    alSourcef(voice.source, AL_GAIN, std::max(settings.volume, 0.0f));
    // OpenAL takes no pitch of 0; a source at pitch 0 is as good as held.
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, 0.001f));
    alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::settle(const Voice& voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    const bool hold = voice.paused || listenerPaused_;
    // A freshly generated source is AL_INITIAL, so under a hold it is left unplayed until the hold
    // ends. AL_STOPPED matches neither line: a clip that has run out on the device is not started
    // again by a resume.
    if (hold && state == AL_PLAYING) alSourcePause(voice.source);
    if (!hold && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(voice.source);
}

void OpenALAudioBackend::startVoice(VoiceId id, const AudioClipHandle& clip, double offsetSeconds,
                                    const AudioVoiceSettings& settings) {
    if (!clip) return;
    releaseUnusedBuffers();
    const unsigned buffer = bufferFor(clip);
    if (!buffer) return;  // silence needs no device source
    Voice voice;
    voice.clip = clip.get();
    if (!freeSources_.empty()) {
        voice.source = freeSources_.back();
        freeSources_.pop_back();
    } else {
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) return;  // the device has no more voices
    }
    ++buffers_[clip.get()].users;
    // A source that played before is in the stopped state, which a play from settle() would
    // not leave; rewinding puts it back in the initial state, as a new source is.
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(voice, settings);
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(std::max(offsetSeconds, 0.0)));
    voices_[id] = voice;
    settle(voices_[id]);
}

void OpenALAudioBackend::pauseVoice(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.paused = true;
    settle(found->second);
}

void OpenALAudioBackend::resumeVoice(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.paused = false;
    settle(found->second);
}

void OpenALAudioBackend::stopVoice(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    release(found->second.source, found->second.clip);
    voices_.erase(found);
}

void OpenALAudioBackend::finishVoice(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    ALint state = AL_STOPPED;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        playingOut_.push_back(found->second);
    } else {
        release(found->second.source, found->second.clip);
    }
    voices_.erase(found);
}

void OpenALAudioBackend::updateVoice(VoiceId id, const AudioVoiceSettings& settings) {
    auto found = voices_.find(id);
    if (found != voices_.end()) apply(found->second, settings);
}

// Clearing the listener's pause leaves a voice held if its own pause is still set.
void OpenALAudioBackend::setListener(float /*volume*/, bool paused) {
    // The volume is already part of every voice's gain.
    listenerPaused_ = paused;
    for (const auto& [id, voice] : voices_)
        settle(voice);
}

std::optional<OpenALAudioBackend::VoiceState> OpenALAudioBackend::voiceState(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return std::nullopt;
    const ALuint source = found->second.source;
    VoiceState state;
    ALint playState = AL_STOPPED, looping = AL_FALSE;
    alGetSourcei(source, AL_SOURCE_STATE, &playState);
    alGetSourcei(source, AL_LOOPING, &looping);
    alGetSourcef(source, AL_GAIN, &state.gain);
    alGetSourcef(source, AL_PITCH, &state.pitch);
    // Both flags are false for a source not yet played or already run out.
    state.playing = playState == AL_PLAYING;
    state.paused = playState == AL_PAUSED;
    state.looping = looping == AL_TRUE;
    return state;
}

std::vector<AudioBackend::VoiceId> OpenALAudioBackend::deviceVoices() const {
    std::vector<VoiceId> ids;
    for (const auto& [id, voice] : voices_)
        ids.push_back(id);
    return ids;
}

}  // namespace platform
