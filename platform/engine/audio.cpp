/*
 * Plays sound files through SDL_mixer and stays silent when no device opens. Both play and preload
 * go through load, which reads a file at most once and keeps the result by name. A file that can't
 * be read keeps a null entry.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "base/engine_thread.h"
#include "base/files.h"
#include "base/muted_errors.h"
#include "base/trace.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 Hz this is about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;

class Mixer : public Audio {
public:
    Mixer() {
        const base::MutedErrors muted;
        open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (!open_) base::trace("no sound: {}", SDL_GetError());
    }

    ~Mixer() override {
        // Members are destroyed after this body, so without this line the chunks would be freed
        // after the mixer had closed.
        sounds_.clear();
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::string& file, float gain) override {
        load(file);
        Mix_Chunk* const sound = sounds_[file].get();
        // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting
        // off another.
        const int idleChannel = sound ? Mix_GroupAvailable(-1) : -1;
        if (idleChannel < 0) return;
        // The volume belongs to the channel and outlasts the sound, so it is set for each play. A
        // gain of 0.5 gives 64 of 128.
        Mix_Volume(idleChannel, std::lround(gain * MIX_MAX_VOLUME));
        Mix_PlayChannel(idleChannel, sound, 0);
    }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    void load(const std::string& file) override {
        if (!open_ || sounds_.contains(file)) return;
        const auto path = base::findFile(file);
        // The null entry for a failure makes contains() true next time, so the warning comes once
        // per file.
        sounds_[file].reset(path ? Mix_LoadWAV(path->c_str()) : nullptr);
        if (!sounds_[file]) base::warn("the sound \"{}\" can't be loaded", file);
    }

    bool open_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> sounds_;
};

}  // namespace

void Audio::preload(const std::string& file, std::function<void()> done) {
    // Loading blocks the calling thread; only the callback is deferred.
    load(file);
    base::runOnEngineThread(std::move(done));
}

std::unique_ptr<Audio> openAudio() {
    return std::make_unique<Mixer>();
}

}  // namespace engine
