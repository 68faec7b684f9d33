#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace framework {

// A table in the engine's JSON form: an object whose member "Datas" is the array of records.
template <class T>
struct UnSerialization {
    std::optional<std::vector<T>> Datas;

    void Add(T item) {
        if (!Datas) Datas.emplace();
        Datas->push_back(std::move(item));
    }

    // Reads {"Datas": [...]}; a missing or null member leaves Datas absent.
    static UnSerialization FromJson(const nlohmann::json& json) {
        UnSerialization table;
        if (!json.is_object()) throw std::runtime_error("expected an object with \"Datas\"");
        const auto it = json.find("Datas");
        if (it != json.end() && !it->is_null()) table.Datas = it->template get<std::vector<T>>();
        return table;
    }
};

}  // namespace framework
