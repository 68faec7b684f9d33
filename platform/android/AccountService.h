#pragma once

#include <map>
#include <string>

namespace platform::android {

class Device;

// The publisher's account and social services: login with its later answer, the account's data kept on
// the publisher's side, sharing, feedback, data-protection and rating pages, achievements, dynamic links.
class AccountService {
public:
    explicit AccountService(Device& device);
    void Reset();

private:
    void AnswerLogin(const char* callback);
    void Upload(const std::string& key, const std::string& value);
    void Download(const std::string& key);

    Device& device_;
    std::map<std::string, std::string> userData_;
};

}  // namespace platform::android
