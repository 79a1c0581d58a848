# What every Windows program of the project is built with, and the resources they share.
if(NOT WIN32)
  return()
endif()

# Hardening pinned rather than left to the linker's defaults: relocatable at a random high
# address, data never executable, aware of terminal servers (otherwise a program on a Remote
# Desktop host sees a private per-user copy of the Windows folder, where no script lies), and a
# stack guard in every function with a buffer.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong
  LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va LINKER:--tsaware)
# A release carries no symbols: they are most of an unstripped program's size.
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)

add_subdirectory(${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources)

# Libraries outside the system's KnownDLLs are looked for beside the program first when they are
# imported at load time, before any code of ours could restrict the search: one planted beside a
# program in a download folder would run with its rights. Such libraries are imported through
# delay-load libraries instead (qv_delay_mpr, qv_delay_version), so that they load at their first
# call, after the program's first step, SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32),
# and so from the system folder only. cmake/CheckImports.cmake holds every program to that.
find_program(QV_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool dlltool REQUIRED)
foreach(library IN ITEMS mpr version)
  set(definition ${PROJECT_SOURCE_DIR}/cmake/delayload/${library}.def)
  set(archive ${PROJECT_BINARY_DIR}/delayload/lib${library}_delay.a)
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/delayload
    COMMAND ${QV_DLLTOOL} --input-def ${definition} --output-delaylib ${archive}
    DEPENDS ${definition}
    VERBATIM)
  add_custom_target(qv_delay_${library}_archive DEPENDS ${archive})
  add_library(qv_delay_${library} INTERFACE)
  add_dependencies(qv_delay_${library} qv_delay_${library}_archive)
  target_link_libraries(qv_delay_${library} INTERFACE ${archive})
endforeach()
