#pragma once

#include <string>

namespace resources {

// The default response action of each protocol. Every action that reads a record checks the answer's code
// first and stops on a non-zero code with its error line (the HTTP client has announced the code already).
class ServerResponseActions {
public:
    static void HeartNetAction(const std::string& text);
    static void ServerTimeNetAction(const std::string& text);
    static void LoginNetAction(const std::string& text);
    static void UpLoadPlayerDataNetAction(const std::string& text);
    static void GetAllPlayerDataNetAction(const std::string& text);
    static void GetPlayerDataNetAction(const std::string& text);
    static void DeletePlayerDataNetAction(const std::string& text);
    static void GetOtherPlayerDataNetAction(const std::string& text);
    static void UploadCommonDataNetAction(const std::string& text);
    static void GetCommonDataNetAction(const std::string& text);
    static void DeleteCommonDataNetAction(const std::string& text);
    static void ReceiveGameDataVersion(const std::string& text);
    static void ReceiveUserIsExists(const std::string& text);
    static void ReceiveCutoverLoginData(const std::string& text);
    static void LoginOutNetAction(const std::string& text);
    // The ranking answers; nothing registers them.
    static void GetRankInfoNetAction(const std::string& text);
    static void HitRankNetAction(const std::string& text);
};

}  // namespace resources
