// Sound output. Files are named as in the package and found along the search paths.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    // `done` is called on the engine thread in a later frame, whether or not the file could be
    // read.
    void preload(const std::string& file, std::function<void()> done);
    // Plays the file once; the gain runs from 0 to 1.
    virtual void play(const std::string& file, float gain) = 0;

protected:
    virtual void load(const std::string& file) = 0;
};

// The machine's sound device, or silence when it has none.
std::unique_ptr<Audio> openAudio();

}  // namespace engine
