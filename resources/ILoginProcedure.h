#pragma once

#include <string>

#include "resources/AccountType.h"

namespace resources {

// Base of a login procedure. The login state is shared by everyone: the data managers read the account type
// to decide whether to write files, the SDK bridge decides from it and the token state whether to use the
// data server, and forwards the native login answer and the token expiry to its current procedure.
class ILoginProcedure {
public:
    virtual ~ILoginProcedure() = default;

    static inline AccountType accountType = AccountType::None;
    // Set when the data server reports the token as invalid; from then on the server is not used.
    static inline bool IsTokenInvalid = false;

    bool IsLogining() const { return isLogining_; }
    // No data manager is saved while a login is in progress.
    void SetIsLogining(bool logining);

    virtual void LoginInvalid() {}
    virtual void Init(const std::string& argument) = 0;
    virtual void loginCallback(int code, const std::string& userInfo) = 0;

private:
    bool isLogining_ = false;
};

}  // namespace resources
