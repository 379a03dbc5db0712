/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. `m_mixer` exists only
 * while a sound device is open, and the methods that play or change sound test it first, so
 * without a device the calls do nothing. Sounds are loaded at first use and stay in the mixer's
 * caches until `close`. The channel table remembers which effect each SDL channel last played,
 * which is how effects are found by id or by path.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kChannels = 32;
/// More copies of one effect at once only make it loud.
constexpr int kMostCopies = 4;

int mixerVolume(float volume)
{
    // Volumes from 0 to 1 become 0 to 128: 0.5 gives 64. Anything outside is held to the nearest
    // end.
    return volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

/// Sounds by path. One that fails to load is logged once and remembered as null.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& path)
    {
        // The entry is made before the load, so a failed path stays in the map as null and is not
        // tried again.
        const auto [entry, isNew] = m_sounds.try_emplace(path, nullptr, Free);
        if (isNew) {
            entry->second.reset(Load(files::fullPath(path).c_str()));
            if (!entry->second)
                logError("%s: %s (%s)", files::exists(path) ? "broken sound" : "missing file",
                         files::fullPath(path).c_str(), Mix_GetError());
        }
        return entry->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> m_sounds;
};

} // namespace

struct Audio::Mixer {
    struct Channel {
        int effectId = kNoEffect;
        std::string path;
    };

    int copiesPlaying(const std::string& path) const
    {
        int copies = 0;
        // A channel keeps its path after its effect has ended, so `Mix_Playing` must be asked too.
        // A paused effect still counts as playing.
        for (int i = 0; i < kChannels; ++i)
            copies += channels[i].path == path && Mix_Playing(i);
        return copies;
    }

    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    std::array<Channel, kChannels> channels;
    std::string musicPath;
    int nextEffectId = 1;
};

Audio& audio()
{
    return immortal<Audio>();
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logInfo("no sound device (%s): the game stays silent", SDL_GetError());
        return;
    }
    // Must match the size of `channels`, which is indexed by SDL's channel numbers.
    Mix_AllocateChannels(kChannels);
    m_mixer = std::make_unique<Mixer>();
}

void Audio::close()
{
    if (!m_mixer)
        return;
    stopMusic();
    stopAllEffects();
    // Frees the sounds after playback has stopped and while the mixer is still open, as SDL_mixer
    // needs.
    m_mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void Audio::preloadMusic(const std::string& path)
{
    if (m_mixer)
        m_mixer->music.get(path);
}

void Audio::playMusic(const std::string& path, bool loop)
{
    // The old music stops even when the new one cannot be loaded.
    stopMusic();
    Mix_Music* music = m_mixer ? m_mixer->music.get(path) : nullptr;
    // For music 1 means once, while for the effects below 0 does, as that counts the extra rounds.
    if (music && Mix_PlayMusic(music, loop ? -1 : 1) == 0)
        m_mixer->musicPath = path;
}

void Audio::stopMusic()
{
    if (m_mixer)
        Mix_HaltMusic();
}

void Audio::pauseMusic()
{
    if (m_mixer)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    if (m_mixer)
        Mix_ResumeMusic();
}

std::string Audio::currentMusic() const
{
    // The path is not cleared when music stops, so it counts only while something plays. Paused
    // music still does.
    return m_mixer && Mix_PlayingMusic() ? m_mixer->musicPath : std::string();
}

float Audio::musicVolume() const
{
    return m_musicVolume;
}

void Audio::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer)
        Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::preloadEffect(const std::string& path)
{
    if (m_mixer)
        m_mixer->effects.get(path);
}

int Audio::playEffect(const std::string& path, bool loop)
{
    Mix_Chunk* effect = m_mixer ? m_mixer->effects.get(path) : nullptr;
    // A loaded effect implies a mixer, so testing it first also guards the second half.
    if (!effect || m_mixer->copiesPlaying(path) >= kMostCopies)
        return kNoEffect;
    // SDL picks a free channel. When all are busy the new effect is dropped, and no other is cut
    // off.
    const int channel = Mix_PlayChannel(-1, effect, loop ? -1 : 0);
    if (channel < 0)
        return kNoEffect;
    // Each play gets a fresh id. If id 5 has ended on channel 3 and id 9 plays there now,
    // `stopEffect(5)` finds nothing and leaves 9 alone.
    m_mixer->channels[channel] = {m_mixer->nextEffectId, path};
    return m_mixer->nextEffectId++;
}

void Audio::stopEffect(int id)
{
    for (int i = 0; m_mixer && id != kNoEffect && i < kChannels; ++i) {
        if (m_mixer->channels[i].effectId == id)
            Mix_HaltChannel(i);
    }
}

void Audio::stopAllEffects()
{
    // Here and below, -1 means every channel. Music has none, so it goes on.
    if (m_mixer)
        Mix_HaltChannel(-1);
}

void Audio::pauseAllEffects()
{
    if (m_mixer)
        Mix_Pause(-1);
}

void Audio::resumeAllEffects()
{
    if (m_mixer)
        Mix_Resume(-1);
}

bool Audio::isEffectPlaying(const std::string& path) const
{
    return m_mixer && m_mixer->copiesPlaying(path) > 0;
}

void Audio::setEffectsVolume(float volume)
{
    if (m_mixer)
        Mix_Volume(-1, mixerVolume(volume));
}

} // namespace engine
