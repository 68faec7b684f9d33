#pragma once

#include <cstdint>
#include <string>

namespace framework {

// Base of the player's data managers (models): one object per kind of player data, saved as one JSON text
// under its data key, in an enciphered local file and, while the data server is in use, uploaded there.
class DataManagerBase {
public:
    virtual ~DataManagerBase() = default;

    // SaveLocalData writes the file and bumps the version only while this is set.
    bool IsLocalSave = true;
    // The model is versioned, uploaded and downloaded through the server sync; its file is the player's.
    bool IsAutoSyn = true;

    // The class's simple name: it names the local file, the server key and the version entry.
    virtual std::string DataKey() const;
    virtual void OnInit() = 0;
    // Serialises the state and passes the text to SaveLocalData.
    virtual void OnSave() = 0;
    virtual void OnRelease() = 0;
    virtual void SaveLocalData(const std::string& json);
    // The local file's text; "" when there is none or it cannot be read.
    virtual std::string ReadLocalData();
    // Keeps a copy of the local file beside it when its text cannot be taken over, so that the fresh state
    // saved next does not lose it for good.
    void KeepLocalDataAside();
    virtual void UpdataData(bool fromServer);
    // Takes over state that arrived from the server or from the file.
    virtual void UpdateDataCallBack(const std::string& json);
    virtual void SynServerTime(std::int64_t serverTime);

    void OnServerTime(std::int64_t serverTime) { SynServerTime(serverTime); }
    // Writes the text to the local file when the account type allows files; no version bump, no upload.
    void WriteLocalFile(const std::string& json);
    // The class's full name.
    std::string ToString() const;
};

}  // namespace framework
