#include "app/AlsaMessages.h"

#include <dlfcn.h>

namespace app {
namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Drop(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// SDL loads the library at run time; loading it here first gives SDL the same instance, with the handler
// already set. The library stays loaded for the life of the process.
void AlsaMessages::Silence() {
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(library, "snd_lib_error_set_handler")))
        set(Drop);
}

}  // namespace app
