/*
 * Keeps one mark per data manager class, found by its type.
 */
#include "framework/ModelRegister.h"

#include <unordered_map>

namespace framework {
namespace {

std::unordered_map<std::type_index, ModelRegister>& Marks() {
    // Created on first use, because marks are added by static initialisers in other source files,
    // whose order is not fixed.
    static std::unordered_map<std::type_index, ModelRegister> marks;
    return marks;
}

}  // namespace

void ModelRegister::Add(std::type_index type, ModelRegister mark) {
    // The first mark for a type stays; a later one is ignored.
    Marks().try_emplace(type, std::move(mark));
}

const ModelRegister* ModelRegister::Find(std::type_index type) {
    auto it = Marks().find(type);
    return it == Marks().end() ? nullptr : &it->second;
}

}  // namespace framework
