# Writes velmorax.desktop for the folder the program is installed into. Run at install time,
# when the final prefix is known: -DPREFIX=... -DTEMPLATE=... -DOUTPUT=...

# Quotes a path for the Exec key: string escapes first, then the Exec quoting rules.
function(desktop_exec_quote path out)
    string(REPLACE "\\" "\\\\" quoted "${path}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\`" quoted "${quoted}")
    string(REPLACE "$" "\\$" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    # The file's own string escaping doubles every backslash once more.
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

# Escapes a plain string value (Path, Icon).
function(desktop_string path out)
    string(REPLACE "\\" "\\\\" escaped "${path}")
    set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

desktop_exec_quote("${PREFIX}/velmorax-start" DESKTOP_EXEC)
desktop_string("${PREFIX}" DESKTOP_PATH)
desktop_string("${PREFIX}/share/icons/hicolor/scalable/apps/velmorax.svg" DESKTOP_ICON)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
