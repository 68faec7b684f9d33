#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/DataManagerBase.h"

namespace platform {
struct TypeInfo;
}

namespace framework {

// The registry of the running game's data managers: creates the ones marked for the game, saves them all,
// hands server data to the right one, and can switch saving off while an account login is in progress.
class DataManagerPool {
public:
    static DataManagerPool& Instance();

    void OnInit();
    // Creates one of each class marked for the running game (AppSetting::MineGameName) and initialises it.
    void RegisterModels();
    // Adds a model made elsewhere and initialises it; a class already present is an error and changes
    // nothing.
    void AddModel(std::unique_ptr<DataManagerBase> model);

    // The model of the class; null (with an error) for a null type or a class without a model.
    DataManagerBase* GetModel(const platform::TypeInfo* type) const;
    DataManagerBase* GetModel(std::type_index type) const;
    template <class T>
    T* GetModel() const {
        return static_cast<T*>(GetModel(std::type_index(typeid(T))));
    }

    // Saves every model unless saving is disabled; a model that fails does not stop the others.
    void SaveData();
    void OnRelease();
    static void SetSaveDisabled(bool disabled);
    static bool IsSaveDisabled() { return isSaveDisabled_; }

    // The server's text for a key: every model of that key takes it over and writes it to its file.
    void OnServerData(const std::string& key, const std::string& json);
    // Queues the upload of the keys' models without touching their files.
    void UploadModels(const std::vector<std::string>& keys);

    std::vector<DataManagerBase*> Models() const;

private:
    DataManagerPool() = default;
    void Store(std::type_index type, std::unique_ptr<DataManagerBase> model);
    static void SaveOne(DataManagerBase& model);

    // In the order the models were added.
    std::vector<std::pair<std::type_index, std::unique_ptr<DataManagerBase>>> models_;
    bool initialised_ = false;

    static inline bool isSaveDisabled_ = false;
};

}  // namespace framework
