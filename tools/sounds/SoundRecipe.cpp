/*
 * Reads sound recipes from JSON and checks them before anything is synthesised. ReadRecipes loads
 * the file and passes its text to ParseRecipes, which sends each entry through ReadSound. The
 * first problem throws a SoundError, so a caller gets a complete book or none.
 */
#include "tools/sounds/SoundRecipe.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/sounds/SoundError.h"

namespace sounds {
namespace {

using nlohmann::json;

const std::map<std::string, SoundKind>& Kinds() {
    static const std::map<std::string, SoundKind> kinds = {
        {"click", SoundKind::Click},         {"whoosh", SoundKind::Whoosh}, {"hit", SoundKind::Hit},
        {"explosion", SoundKind::Explosion}, {"chime", SoundKind::Chime},   {"wail", SoundKind::Wail},
        {"siren", SoundKind::Siren},         {"music", SoundKind::Music}};
    return kinds;
}

bool PlainRelativeWav(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Five characters is the shortest name with something before the ending, such as "a.wav". The
    // ending is compared exactly, so ".WAV" is refused.
    if (path.size() < 5 || path.compare(path.size() - 4, 4, ".wav") != 0) return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

template <class T>
void Read(const json& object, const char* key, T& value) {
    // A missing key leaves the default in value. A value of the wrong type makes get throw a json
    // exception, which ParseRecipes turns into a SoundError.
    if (object.contains(key)) value = object.at(key).get<T>();
}

SoundRecipe ReadSound(const json& object, const std::string& where) {
    static const std::set<std::string> known = {"path", "kind",  "seconds", "frequency", "volume",
                                                "seed", "notes", "bpm",     "bars"};
    if (!object.is_object()) throw SoundError(where + ": a sound is an object");
    // Unknown members are refused so that a misspelt one, such as "second", is reported instead of
    // silently leaving the default.
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) throw SoundError(where + ": unknown member \"" + key + "\"");
    SoundRecipe recipe;
    Read(object, "path", recipe.path);
    if (!PlainRelativeWav(recipe.path))
        throw SoundError(where + ": \"path\" must be a relative path ending in .wav");
    // Starts out empty rather than at the recipe's default kind, so a sound must name its kind.
    std::string kind;
    Read(object, "kind", kind);
    auto found = Kinds().find(kind);
    if (found == Kinds().end()) throw SoundError(where + ": unknown kind \"" + kind + "\"");
    recipe.kind = found->second;
    Read(object, "seconds", recipe.seconds);
    Read(object, "frequency", recipe.frequency);
    Read(object, "volume", recipe.volume);
    Read(object, "seed", recipe.seed);
    Read(object, "notes", recipe.notes);
    Read(object, "bpm", recipe.bpm);
    Read(object, "bars", recipe.bars);
    // The limits are checked after all members are read and apply to every kind, so even music,
    // whose length comes from its bars, needs "seconds" within range.
    if (recipe.seconds <= 0 || recipe.seconds > 60)
        throw SoundError(where + ": \"seconds\" must be in (0, 60]");
    if (recipe.frequency <= 0) throw SoundError(where + ": \"frequency\" must be above 0");
    if (recipe.volume <= 0 || recipe.volume > 1) throw SoundError(where + ": \"volume\" must be in (0, 1]");
    if (recipe.bpm <= 0 || recipe.bars < 1 || recipe.bars > 64)
        throw SoundError(where + ": bad \"bpm\" or \"bars\"");
    // Notes are demanded only of a chime; other kinds may leave the list empty.
    if (recipe.kind == SoundKind::Chime && recipe.notes.empty())
        throw SoundError(where + ": a chime needs \"notes\"");
    return recipe;
}

}  // namespace

RecipeBook ParseRecipes(const std::string& text, const std::string& source) {
    RecipeBook book;
    try {
        const json root = json::parse(text);
        if (!root.is_object() || !root.contains("sounds") || !root.at("sounds").is_array())
            throw SoundError(source + ": expected {\"sounds\": [...]}");
        Read(root, "sampleRate", book.sampleRate);
        if (book.sampleRate < 8000 || book.sampleRate > 96000)
            throw SoundError(source + ": \"sampleRate\" must be 8000 to 96000");
        std::set<std::string> paths;
        for (const auto& sound : root.at("sounds")) {
            // The size before the push is the entry's index, so messages count from 0: the first
            // entry is "sound 0".
            const std::string where = source + ": sound " + std::to_string(book.sounds.size());
            book.sounds.push_back(ReadSound(sound, where));
            // insert reports false for a path already in the set. Two recipes with the same path
            // would overwrite each other's file. The comparison is exact, so paths that differ
            // only in case count as two.
            if (!paths.insert(book.sounds.back().path).second)
                throw SoundError(where + ": \"" + book.sounds.back().path + "\" is made twice");
        }
    } catch (const json::exception& e) {
        // Covers both malformed text and wrong types. A SoundError thrown inside the try is not a
        // json exception and passes through with its own message.
        throw SoundError(source + ": " + e.what());
    }
    return book;
}

RecipeBook ReadRecipes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SoundError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipes(text.str(), file.string());
}

}  // namespace sounds
