# Writes the lines of a text file, but its comments and blank lines, as an array of C++ string
# literals: cmake -DIN=FILE -DOUT=FILE.cpp -DNAME=identifier -DHEADER=header.h -P embed_lines.cmake
file(STRINGS "${IN}" lines)
set(body "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[A-Za-z0-9_. ]+$")
    message(FATAL_ERROR "${IN}: a line with other characters than letters, digits, _ . and blanks")
  endif()
  string(APPEND body "    \"${line}\",\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE "${OUT}" "// Made from ${IN} by embed_lines.cmake.\n#include \"${HEADER}\"\n\n"
     "const char* const ${NAME}[] = {\n${body}};\n"
     "const std::size_t ${NAME}_size = ${count};\n")
