/*
 * Forwards analytics records to one process-wide receiver held in a function-local static;
 * installing again replaces it, and after installing null, records are dropped silently.
 */
#include "resources/ServerReports.h"

namespace resources {
namespace {

std::shared_ptr<IServerReports>& Installed() {
    static std::shared_ptr<IServerReports> reports;
    return reports;
}

}  // namespace

void ServerReports::Install(std::shared_ptr<IServerReports> reports) {
    Installed() = std::move(reports);
}

void ServerReports::NewReport(const std::string& record, const nlohmann::json& properties) {
    if (auto& reports = Installed()) reports->NewReport(record, properties);
}

}  // namespace resources
