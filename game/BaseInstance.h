#pragma once

namespace game {

// A singleton base for classes that may be reached from several threads: the instance is a function-local
// static, which the language makes on first use exactly once, also when threads ask at the same time.
template <class T>
class BaseInstance {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    BaseInstance() = default;
};

}  // namespace game
