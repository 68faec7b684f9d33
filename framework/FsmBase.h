#pragma once

#include <string>
#include <typeindex>

namespace framework {

// What every state machine offers whatever its owner type: the machine manager keeps and steps them.
class FsmBase {
public:
    virtual ~FsmBase() = default;

    virtual const std::string& Name() const = 0;
    // The owner type's full name, followed by "." and the name when there is one.
    virtual const std::string& FullName() const = 0;
    virtual std::type_index OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // The current state's class full name; empty when there is no current state.
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace framework
