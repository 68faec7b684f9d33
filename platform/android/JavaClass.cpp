/*
 * Turns a static Java call into a lookup on the device and brings its answer back. CallStatic
 * wraps the arguments as JavaValues, Invoke derives the JNI descriptor from their kinds and asks
 * Device, and CallStatic unwraps the answer. A missing method, or a std::exception thrown during
 * the call, is logged and replaced by the result kind's default, so the caller still gets a value
 * it can unwrap.
 */
#include "platform/android/JavaClass.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "platform/Log.h"
#include "platform/android/Device.h"

namespace platform::android {
namespace {

// "a.b.C" becomes "La/b/C;".
std::string ClassDescriptor(std::string className) {
    std::replace(className.begin(), className.end(), '.', '/');
    return "L" + className + ";";
}

}  // namespace

JavaClass& JavaClass::Get(const std::string& className) {
    static std::map<std::string, std::unique_ptr<JavaClass>> classes;
    auto& slot = classes[className];
    if (!slot) {
        slot.reset(new JavaClass(className));
        // Reached only while the slot is new, so a missing class is logged once; its object is
        // handed out all the same.
        if (!Device::Get().HasClass(className)) Log::Error("java.lang.ClassNotFoundException: " + className);
    }
    return *slot;
}

JavaClass::JavaClass(std::string className) : className_(std::move(className)) {}

JavaValue JavaClass::Invoke(const std::string& method, JavaType result,
                            const std::vector<JavaValue>& arguments) {
    std::vector<JavaType> types;
    for (const auto& a : arguments) types.push_back(TypeOf(a));
    const std::string descriptor = MethodDescriptor(result, types);
    try {
        if (auto answer = Device::Get().InvokeStatic(className_, method, descriptor, arguments))
            return *answer;
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (in static method " + method + descriptor + " of " +
                       className_ + ")");
        return DefaultValue(result);
    }
    Log::Error("java.lang.NoSuchMethodError: no static method with name='" + method + "' signature='" +
               descriptor + "' in class " + ClassDescriptor(className_));
    return DefaultValue(result);
}

}  // namespace platform::android
