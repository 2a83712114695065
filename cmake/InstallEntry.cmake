# Run by `cmake --install`: the menu entry names the program by its full path under this install's prefix, so that it
# starts whether or not the prefix's bin folder is on PATH. A path that the entry could not quote plainly, or a prefix
# that is not absolute, leaves the program to PATH.
set(program "${CMAKE_INSTALL_PREFIX}/${SOFTBALL_BINDIR}/softball")
file(READ "${SOFTBALL_ENTRY}" entry)
if(IS_ABSOLUTE "${program}" AND NOT program MATCHES "[\"`$%\\\\]")
  string(REPLACE "Exec=softball" "Exec=\"${program}\"" entry "${entry}")
endif()
file(WRITE "${SOFTBALL_INSTALLED_ENTRY}" "${entry}")
