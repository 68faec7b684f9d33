#pragma once

#include <typeindex>

namespace framework {

class ProcedureBase;

// The procedure manager as procedures and the game see it; it is also the owner of the procedure machine.
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;

    template <class T>
    void StartProcedure() {
        StartProcedure(typeid(T));
    }
    virtual void StartProcedure(std::type_index procedureType) = 0;

    template <class T>
    bool HasProcedure() const {
        return HasProcedure(typeid(T));
    }
    virtual bool HasProcedure(std::type_index procedureType) const = 0;

    template <class T>
    T* GetProcedure() const {
        return dynamic_cast<T*>(GetProcedure(typeid(T)));
    }
    virtual ProcedureBase* GetProcedure(std::type_index procedureType) const = 0;
};

}  // namespace framework
