# Run by `cmake --install`: writes the desktop entry with the installed program's own path, so
# the application menu starts it wherever the prefix put it, and installs the entry.
# Expects SKM_DESKTOP_TEMPLATE and SKM_DESKTOP_ENTRY (where to write it before installing it).

set(program "${CMAKE_INSTALL_PREFIX}/bin/skelmarch")
# Exec takes the path quoted; inside the quotes a backslash, quote, backquote or dollar sign
# stands behind a backslash, and the entry's own string rules double every backslash again.
string(REPLACE "\\" "\\\\\\\\" SKM_EXEC "${program}")
string(REGEX REPLACE "([\"`$])" "\\\\\\1" SKM_EXEC "${SKM_EXEC}")
string(REPLACE "%" "%%" SKM_EXEC "${SKM_EXEC}")
set(SKM_EXEC "\"${SKM_EXEC}\"")
configure_file("${SKM_DESKTOP_TEMPLATE}" "${SKM_DESKTOP_ENTRY}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${SKM_DESKTOP_ENTRY}")
