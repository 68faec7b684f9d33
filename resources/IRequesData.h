#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/TypeRegistration.h"
#include "platform/Record.h"

namespace resources {

// A request record of the data servers: its JSON body and its class name.
class IRequesData {
public:
    virtual ~IRequesData() = default;
    virtual nlohmann::json ToJson() const = 0;
    virtual std::string ClassName() const = 0;
};

// Gives a record with declared fields its body and name.
template <class T>
class RequestRecord : public IRequesData {
public:
    nlohmann::json ToJson() const override { return platform::WriteFields(static_cast<const T&>(*this)); }
    std::string ClassName() const override { return framework::TypeShortName<T>(); }
};

}  // namespace resources
