# zelmo_launcher_command(<bin directory> <try-exec variable> <exec variable>): how the
# launcher entry names the program installed in that directory. In /usr/bin, /usr/local/bin
# or /bin it is "zelmo" for both keys; elsewhere the whole path, which for Exec= is quoted as
# the desktop entry's rules want when it holds a blank or another reserved character.
function(zelmo_launcher_command bindir try_exec_var exec_var)
  string(REGEX REPLACE "/+$" "" bindir "${bindir}")
  string(REGEX REPLACE "//+" "/" bindir "${bindir}")
  if(bindir STREQUAL "/usr/bin" OR bindir STREQUAL "/usr/local/bin" OR bindir STREQUAL "/bin")
    set(${try_exec_var} zelmo PARENT_SCOPE)
    set(${exec_var} zelmo PARENT_SCOPE)
    return()
  endif()
  set(program "${bindir}/zelmo")
  set(command "${program}")
  if(NOT program MATCHES "^[A-Za-z0-9/._+,@:=%-]+$")
    # Inside the quotes a backslash, quote, grave accent and dollar sign are escaped with a
    # backslash; the key's value then doubles every backslash, as any string value's does.
    string(REPLACE "\\" "\\\\" command "${command}")
    string(REPLACE "\"" "\\\"" command "${command}")
    string(REPLACE "`" "\\`" command "${command}")
    string(REPLACE "$" "\\$" command "${command}")
    set(command "\"${command}\"")
    string(REPLACE "\\" "\\\\" command "${command}")
  endif()
  # A percent sign would start a field code.
  string(REPLACE "%" "%%" command "${command}")
  # Try-exec is a plain string value: only its backslashes are escaped.
  string(REPLACE "\\" "\\\\" program "${program}")
  set(${try_exec_var} "${program}" PARENT_SCOPE)
  set(${exec_var} "${command}" PARENT_SCOPE)
endfunction()
