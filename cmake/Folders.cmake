# Warnings are errors in CI and developer builds; a user whose newer compiler warns about something new can
# still build with -DQUELLMOOR_WERROR=OFF.
option(QUELLMOOR_WERROR "Treat warnings in our own code as errors" ON)

# Warnings apply to our own code only, never to the libraries' headers.
function(quellmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUELLMOOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QUELLMOOR_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's flow analysis reports false positives on std::variant under the sanitizers' instrumentation.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# Silences one warning of one compiler in one file, for a false positive the compiler reports there.
function(quellmoor_silence compiler file warning)
  if(CMAKE_CXX_COMPILER_ID STREQUAL compiler)
    set_property(SOURCE ${file} APPEND PROPERTY COMPILE_OPTIONS -Wno-${warning})
  endif()
endfunction()

# Sources of a folder tree, so that adding a file needs no CMake change.
function(quellmoor_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
