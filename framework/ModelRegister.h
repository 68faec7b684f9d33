#pragma once

#include <string>
#include <typeindex>

#include "framework/TypeRegistration.h"

namespace framework {

class DataManagerBase;

// The mark on a data manager class: the game whose data it holds, and whether it takes part in the server
// sync (its file then lives in the player's folder).
struct ModelRegister {
    std::string GameName;
    bool AutoSyn = false;

    static void Add(std::type_index type, ModelRegister mark);
    // The mark of the class, or null when it carries none.
    static const ModelRegister* Find(std::type_index type);
};

template <class T>
bool RegisterModel(const std::string& gameName, bool autoSyn) {
    RegisterType<T, DataManagerBase>();
    ModelRegister::Add(typeid(T), {gameName, autoSyn});
    return true;
}

}  // namespace framework

// Marks a data manager class for a game, next to its definition (in its .cpp file):
// QUELLMOOR_MODEL(GameModel, "Quellmoor", true);
#define QUELLMOOR_MODEL(Class, GameName, AutoSyn)                                              \
    [[maybe_unused]] static const bool QUELLMOOR_PP_CAT(quellmoorRegisteredModel_, __LINE__) = \
        ::framework::RegisterModel<Class>(GameName, AutoSyn)
