#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/android/JavaValue.h"

namespace platform::android {

// The bridge to one Java class: static calls by method name, resolved by the JNI signature that the argument
// and result kinds make. A method the class does not have (by name, or by that signature) is logged as the
// Java side reports it and answers the result kind's default, like a failed call on the phone that the
// caller catches. Main thread only.
class JavaClass {
public:
    // One object per class name, made on first use and kept for the run.
    static JavaClass& Get(const std::string& className);

    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& className() const { return className_; }

    // R is void, std::int32_t, std::int64_t, float, bool, std::string (null reads as ""), JavaString,
    // std::vector<std::int32_t> or std::vector<std::string>; arguments are of those kinds or text literals.
    template <class R = void, class... Args>
    R CallStatic(const std::string& method, const Args&... args) {
        JavaValue result = Invoke(method, JavaKind<R>::type, {JavaKind<std::decay_t<Args>>::To(args)...});
        if constexpr (!std::is_void_v<R>) return JavaKind<R>::From(result);
    }

private:
    explicit JavaClass(std::string className);
    JavaValue Invoke(const std::string& method, JavaType result, const std::vector<JavaValue>& arguments);

    std::string className_;
};

}  // namespace platform::android
