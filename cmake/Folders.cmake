# Warnings apply to our own code only, never to the libraries' headers.
function(quellmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(QUELLMOOR_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's flow analysis reports false positives on std::variant under the sanitizers' instrumentation.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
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
