#pragma once

namespace resources {

// How the player is logged in; the numbers are stored.
enum class AccountType : int {
    None = 10,
    TryGame = 1,
    OnlyLogin = 2,
    Tourist = 11,
    Account = 12,
};

// The two rules are comparisons of the value: local data files are written above 9 (None, Tourist,
// Account); the server is used above 10 (Tourist, Account) while the token is valid.
constexpr bool WritesLocalDataFiles(AccountType type) {
    return static_cast<int>(type) > 9;
}
constexpr bool UsesServer(AccountType type, bool isTokenInvalid) {
    return static_cast<int>(type) > 10 && !isTokenInvalid;
}

}  // namespace resources
