#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/android/JavaValue.h"

namespace platform::android {

// The static methods of the Java side, each known by class, name and JNI descriptor, as the bridge resolves
// them. Overloads are separate entries.
class JavaMethodTable {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;
    struct Method {
        std::string className;
        std::string name;
        std::string descriptor;
        JavaType result = JavaType::Void;
        Handler handler;
    };

    // Adds a method of the given signature, e.g. Add<std::int32_t(std::string, bool)>(cls, "playEffect", f).
    // Its descriptor follows from the signature, so it matches exactly the calls made with those kinds.
    template <class Signature, class F>
    void Add(const std::string& className, const std::string& name, F&& function);

    const Method* Find(const std::string& className, const std::string& name,
                       const std::string& descriptor) const;
    bool HasClass(const std::string& className) const;

private:
    template <class Signature>
    struct Binder;
    void Insert(Method method);

    std::map<std::string, Method> methods_;
};

template <class R, class... Args>
struct JavaMethodTable::Binder<R(Args...)> {
    using Result = R;
    using Indices = std::index_sequence_for<Args...>;
    static std::string DescriptorOf() {
        return MethodDescriptor(JavaKind<R>::type, {JavaKind<Args>::type...});
    }

    template <class F, std::size_t... I>
    static JavaValue Call(const F& f, [[maybe_unused]] const std::vector<JavaValue>& arguments,
                          std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            f(JavaKind<Args>::From(arguments[I])...);
            return std::monostate{};
        } else {
            return JavaKind<R>::To(f(JavaKind<Args>::From(arguments[I])...));
        }
    }
};

template <class Signature, class F>
void JavaMethodTable::Add(const std::string& className, const std::string& name, F&& function) {
    using B = Binder<Signature>;
    Method method;
    method.className = className;
    method.name = name;
    method.descriptor = B::DescriptorOf();
    method.result = JavaKind<typename B::Result>::type;
    method.handler = [f = std::forward<F>(function)](const std::vector<JavaValue>& arguments) {
        return B::Call(f, arguments, typename B::Indices{});
    };
    Insert(std::move(method));
}

}  // namespace platform::android
