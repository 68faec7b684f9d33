#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace framework {

// Raised when an invariant of the framework fails; the messages are fixed English texts.
class GameFrameworkException : public std::runtime_error {
public:
    GameFrameworkException() : std::runtime_error("") {}
    explicit GameFrameworkException(const std::string& message) : std::runtime_error(message) {}
    GameFrameworkException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException_(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

}  // namespace framework
