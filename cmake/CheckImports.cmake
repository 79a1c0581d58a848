# Fails unless each of PROGRAMS (a list of .exe paths) imports at load time only libraries that
# Windows takes from the system folder whatever the program's folder holds: the KnownDLLs, and the
# common controls, which the manifest binds side by side. Any other library must be delay-loaded
# (cmake/WindowsPrograms.cmake). Run with cmake -P; OBJDUMP names objdump.
cmake_policy(SET CMP0057 NEW)
set(allowed advapi32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll comctl32.dll)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${OBJDUMP} -p ${program}
    OUTPUT_VARIABLE header RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${program} failed: ${error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" names "${header}")
  set(imports "")
  foreach(name IN LISTS names)
    string(REPLACE "DLL Name: " "" library "${name}")
    string(STRIP "${library}" library)
    string(TOLOWER "${library}" library)
    list(APPEND imports ${library})
    if(NOT library IN_LIST allowed)
      message(SEND_ERROR "${program} imports ${library} at load time: it would be looked for "
                         "beside the program first; delay-load it")
    endif()
  endforeach()
  if(NOT imports)
    message(SEND_ERROR "${program}: no imports found (not a program objdump can read?)")
  endif()
  message(STATUS "${program}: ${imports}")
endforeach()
