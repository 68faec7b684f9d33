#pragma once

#include <string>

#include "resources/AccountType.h"

namespace resources {

// Base of a login procedure; the SDK bridge holds the current one and forwards the native login answer and
// the token's expiry to it. The account type and the token flag decide whether the server is used.
class ILoginProcedure {
public:
    static inline AccountType accountType = AccountType::None;
    // Set when the server answers that the token is no longer valid.
    static inline bool IsTokenInvalid = false;

    virtual ~ILoginProcedure() = default;

    bool IsLogining() const { return isLogining_; }
    // No model is saved while a login is in progress.
    void SetIsLogining(bool logining);

    // What to do once the token is invalid.
    virtual void LoginInvalid() {}
    virtual void Init(const std::string& argument) = 0;
    // The native SDK's login answer.
    virtual void loginCallback(int code, const std::string& userInfo) = 0;

private:
    bool isLogining_ = false;
};

}  // namespace resources
