# zarn_runner(VAR target): a command that starts one of this build's programs, for test
# scripts and tests that start it themselves. Natively it is the program; in a cross build it
# is a small script beside the build's assets that runs it through the toolchain's emulator,
# so scripts still start it as one word.
function(zarn_runner out target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${out} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  set(wrapper ${CMAKE_BINARY_DIR}/run/${target})
  file(GENERATE OUTPUT ${wrapper}
    CONTENT "#!/bin/sh\nexec ${emulator} \"$<TARGET_FILE:${target}>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                     WORLD_EXECUTE)
  set(${out} ${wrapper} PARENT_SCOPE)
endfunction()
