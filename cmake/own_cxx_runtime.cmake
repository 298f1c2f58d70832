# The programs link their own copy of the C++ run time. A scripted run lasts
# about a millisecond, and the dynamic loader's binding of the shared
# libstdc++'s symbols was more than half of it. The desktop and terminal
# modules (and WebKit) still load the shared libstdc++ beside the program's
# copy, which holds because:
# - the unwinder stays shared (libgcc_s), so an exception or exception_ptr
#   passes between the two copies, and catch clauses match types by name;
# - strings, containers and functions have one layout in both;
# - nothing that lives on a copy's global state (streams, locales, regular
#   expressions) passes between them: the programs' and the platform's own
#   code uses none (scripts/check-runtime-state), and what a module uses
#   inside itself (the terminal web view's HTTP client) stays with its copy.
# Sanitizer builds and other compilers keep the shared run time; Windows
# programs link everything statically anyway.
#
# WITH_UNWINDER links libgcc's unwinder in as well, for a program that loads
# no C++ module at all and so needs nothing but the C library.
function(qv_link_own_cxx_runtime target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WITH_UNWINDER" "" "")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32 AND NOT QV_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++)
    if(arg_WITH_UNWINDER)
      target_link_options(${target} PRIVATE -static-libgcc)
    endif()
  endif()
endfunction()
