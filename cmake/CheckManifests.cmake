# Fails unless each of PROGRAMS (a list of .exe paths) carries an application manifest that
# declares Windows 10/11, the common controls v6 and per-monitor DPI awareness v2, and no
# long-path awareness (the programs' buffers are not all made for long paths). The manifest is
# stored as plain text in the resources, so its lines are read straight from the file. Run with
# cmake -P.
set(required
  "supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\""
  "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
  ">PerMonitorV2")
foreach(program IN LISTS PROGRAMS)
  file(STRINGS ${program} lines REGEX "supportedOS|Common-Controls|dpiAwareness|longPathAware")
  string(JOIN "\n" manifest ${lines})
  foreach(text IN LISTS required)
    string(FIND "${manifest}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${program}: its manifest lacks ${text}")
    endif()
  endforeach()
  string(FIND "${manifest}" "longPathAware" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "${program}: declares long paths, which its buffers do not hold")
  endif()
endforeach()
