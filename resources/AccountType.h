#pragma once

namespace resources {

// How the player is logged in, by the numbers stored for it. Local data files are written for values above 9,
// the data server is used for values above 10 (while the token is valid).
enum class AccountType : int { TryGame = 1, OnlyLogin = 2, None = 10, Tourist = 11, Account = 12 };

}  // namespace resources
