// Read by LeakSanitizer in sanitizer builds, ignored otherwise: leaks inside system libraries the game cannot
// free, such as the D-Bus client SDL starts when a display does not answer.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
