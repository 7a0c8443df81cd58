# Writes a C++ file that holds each text as an array of its bytes, so that every front-end
# shows exactly the bytes of the file, whatever its encoding or line endings.
# -DOUTPUT=file.cpp -DTEXTS=name=path;name=path;...
set(code "// Made by cmake/embed-texts.cmake from resources/texts; not to be edited.\n")
string(APPEND code "#include \"texts.h\"\n\nnamespace description::texts {\n")
foreach(entry IN LISTS TEXTS)
    string(REGEX MATCH "^([A-Za-z]+)=(.*)$" matched "${entry}")
    set(name "${CMAKE_MATCH_1}")
    file(READ "${CMAKE_MATCH_2}" bytes HEX)
    string(LENGTH "${bytes}" hexLength)
    math(EXPR length "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND code "\nnamespace {\nconstexpr char ${name}Bytes[] = {${bytes}};\n}\n\n"
                       "std::string_view ${name}()\n{\n    return {${name}Bytes, ${length}};\n}\n")
endforeach()
string(APPEND code "\n} // namespace description::texts\n")
file(WRITE "${OUTPUT}.new" "${code}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
