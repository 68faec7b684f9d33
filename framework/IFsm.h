/*
 * Lets callers name states and data by C++ type while implementations deal only with
 * std::type_index and Variable<>. The templates turn the type into typeid or cast the result, then
 * call the virtual overload of the same name. A class that overrides such an overload hides the
 * template unless it adds a using-declaration.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/Variable.h"

namespace framework {

template <class T>
class FsmState;

// A state machine as its states and users see it.
template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& FullName() const = 0;
    virtual T* Owner() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual FsmState<T>* CurrentState() const = 0;
    virtual float CurrentStateTime() const = 0;

    template <class TState>
    void Start() {
        Start(typeid(TState));
    }
    virtual void Start(std::type_index stateType) = 0;

    template <class TState>
    bool HasState() const {
        return HasState(typeid(TState));
    }
    virtual bool HasState(std::type_index stateType) const = 0;

    template <class TState>
    TState* GetState() const {
        // Null when the lookup gives null or the state found is not a TState. FsmState<T> must be
        // a complete type where this is used.
        return dynamic_cast<TState*>(GetState(typeid(TState)));
    }
    virtual FsmState<T>* GetState(std::type_index stateType) const = 0;

    // Events go to the current state only.
    virtual void FireEvent(const std::any& sender, int eventId) = 0;
    virtual void FireEvent(const std::any& sender, int eventId, const std::any& userData) = 0;

    // Every data operation raises "Data name is invalid." for an empty name.
    virtual bool HasData(const std::string& name) const = 0;
    virtual Variable<>* GetData(const std::string& name) const = 0;
    template <class TData>
    TData* GetData(const std::string& name) const {
        return dynamic_cast<TData*>(GetData(name));
    }
    template <class TData>
    void SetData(const std::string& name, TData data) {
        // TData must derive from Variable<>. The explicit conversion selects the virtual overload;
        // a shared_ptr<TData> would match this template again.
        SetData(name, std::shared_ptr<Variable<>>(std::make_shared<TData>(std::move(data))));
    }
    virtual void SetData(const std::string& name, std::shared_ptr<Variable<>> data) = 0;
    virtual bool RemoveData(const std::string& name) = 0;
};

}  // namespace framework
