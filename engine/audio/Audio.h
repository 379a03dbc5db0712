#pragma once

#include <memory>
#include <string>

namespace engine {

/// Music and effects (mp3, ogg) from the package; one for the process. Without a sound device it says so once and
/// stays silent. Volumes run from 0 to 1.
class Audio {
public:
    static constexpr int kNoEffect = -1;

    Audio();
    ~Audio();

    void preloadMusic(const std::string& path);
    /// Replaces the music that plays.
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The path of the music that plays or is paused; empty when there is none.
    std::string currentMusic() const;
    float musicVolume() const;
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    /// Returns an id that is never used again, or `kNoEffect`.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Whether an effect from that file is sounding.
    bool isEffectPlaying(const std::string& path) const;
    void setEffectsVolume(float volume);

private:
    friend class Director;
    void open();
    void close();

    struct Mixer;
    std::unique_ptr<Mixer> m_mixer;
    float m_musicVolume = 1;
};

Audio& audio();

} // namespace engine
