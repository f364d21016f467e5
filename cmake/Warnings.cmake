function(zarn_apply_options target)
  target_compile_options(${target} INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  # GCC fuses a * b + c into one rounding where the processor can (ARM64 always, x86-64's
  # baseline never), so the same code gave other textures, font atlas and physics steps on a
  # phone. Kept apart, our arithmetic rounds alike on both.
  target_compile_options(${target} INTERFACE -ffp-contract=off)
  if(ZARN_WERROR)
    target_compile_options(${target} INTERFACE -Werror)
  endif()
  if(ZARN_SANITIZE)
    target_compile_options(${target} INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# Declares one static library of the project: zarn_module(name SOURCES ... DEPS ...)
function(zarn_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_link_libraries(${name} PUBLIC zarn_options ${M_DEPS})
endfunction()
