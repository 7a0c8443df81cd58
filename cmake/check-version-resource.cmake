# Reads the version record back from the executable with windres and checks every value in it.
# -DWINDRES=... -DOBJECT=... -DPRODUCT=... -DEXECUTABLE=... -DVERSION=... -DCAPTION=... -DFONT=...
# -DCOPYRIGHT=...
execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${OBJECT}
                OUTPUT_VARIABLE decompiled RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "windres could not read ${OBJECT}")
endif()
foreach(expected
        "VALUE \"ProductName\", \"${PRODUCT}\""
        "VALUE \"InternalName\", \"${EXECUTABLE}\""
        "VALUE \"OriginalFilename\", \"${EXECUTABLE}.exe\""
        "VALUE \"FileVersion\", \"${VERSION}\""
        "VALUE \"ProductVersion\", \"${VERSION}\""
        "VALUE \"FileDescription\", \"${CAPTION}\""
        "VALUE \"LegalCopyright\", \"${COPYRIGHT}, under the MIT licence (LICENSE.txt). Carries ${FONT}, a cut-down Dancing Script"
        "THIRD-PARTY-NOTICES.txt")
    string(FIND "${decompiled}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "missing from the version resource: ${expected}\n${decompiled}")
    endif()
endforeach()
message(STATUS "version resource: ${PRODUCT} ${VERSION}, ${EXECUTABLE}.exe")
