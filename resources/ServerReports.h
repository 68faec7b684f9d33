#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace resources {

// Where the server path sends its analytics records ("login_startsyndata", "login_nethttperror", …): the
// record's name and its members. The reporting manager answers it once it installs itself here; until then
// the records go nowhere.
class IServerReports {
public:
    virtual ~IServerReports() = default;
    virtual void NewReport(const std::string& record, const nlohmann::json& properties) = 0;
};

class ServerReports {
public:
    static void Install(std::shared_ptr<IServerReports> reports);
    static void NewReport(const std::string& record, const nlohmann::json& properties);
};

}  // namespace resources
