# Fails unless the executable takes its code from Windows' own DLLs alone, so that a player
# needs nothing beside it; and, of those, only from the known DLLs, which Windows always loads
# from its own folder: whatever the loader brings in before the program's first instruction
# can never be a DLL of the same name in the game folder. The others (the common controls,
# the visual styles) are loaded once the program has barred its folder from the search.
# -DOBJDUMP=... -DEXECUTABLE=...
set(system_dlls ADVAPI32.dll COMDLG32.dll GDI32.dll KERNEL32.dll msvcrt.dll OLE32.dll
                SHELL32.dll USER32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE headers
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "no imports found in ${EXECUTABLE}")
endif()
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll_lower)
    set(known FALSE)
    foreach(system IN LISTS system_dlls)
        string(TOLOWER "${system}" system_lower)
        if(dll_lower STREQUAL system_lower)
            set(known TRUE)
        endif()
    endforeach()
    if(NOT known)
        message(FATAL_ERROR "${EXECUTABLE} imports ${dll}, which is no DLL that Windows "
                            "always loads from its own folder")
    endif()
    list(APPEND found ${dll})
endforeach()
file(SIZE ${EXECUTABLE} size)
message(STATUS "${EXECUTABLE}: ${size} bytes, imports ${found}")
