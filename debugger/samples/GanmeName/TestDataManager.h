#pragma once

#include <string>

#include "framework/DataManagerBase.h"

namespace GanmeName {

// The sample data manager: saves one fixed text and logs what it reads back. It belongs to the sample game,
// so the data-manager pool of any other game never makes it.
class TestDataManager : public framework::DataManagerBase {
public:
    static constexpr const char* kGameName = "GanmeName";

    std::string tt = "TestDataManager";

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override;
};

}  // namespace GanmeName
