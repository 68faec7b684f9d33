#pragma once

namespace resources {

class IRequesData;

// A host's own rule for which request records a protocol accepts.
class IProtocolVerify {
public:
    virtual ~IProtocolVerify() = default;
    virtual bool VerifyProtocolByRequestData(int protocol, const IRequesData* request) = 0;
};

}  // namespace resources
