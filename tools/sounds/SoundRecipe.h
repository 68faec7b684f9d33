#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sounds {

enum class SoundKind { Click, Whoosh, Hit, Explosion, Chime, Wail, Siren, Music };

// One sound to make: where it goes in the content's package tree and how it sounds.
struct SoundRecipe {
    std::string path;  // resource path under packages/, e.g. "Audio/Once/Click.wav"
    SoundKind kind = SoundKind::Click;
    double seconds = 0.1;      // length; for music, bars * 4 beats at bpm decide it instead
    double frequency = 440.0;  // the sound's base pitch in Hz (the key's root note for music)
    double volume = 0.8;       // peak level, 0 to 1
    unsigned seed = 1;         // noise is seeded, so every build makes the same bytes
    std::vector<int> notes;    // chime: semitones above the base pitch, played in turn
    double bpm = 120.0;        // music
    int bars = 4;              // music
};

struct RecipeBook {
    int sampleRate = 22050;
    std::vector<SoundRecipe> sounds;
};

// Reads {"sampleRate": n, "sounds": [{"path", "kind", "seconds", "frequency", "volume", "seed", "notes",
// "bpm", "bars"}]}. Members left out keep their defaults; unknown members, kinds and paths that are not
// plain relative ".wav" paths are errors naming the file and the sound.
RecipeBook ReadRecipes(const std::filesystem::path& file);
RecipeBook ParseRecipes(const std::string& text, const std::string& source);

}  // namespace sounds
