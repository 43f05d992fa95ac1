# How the launcher entry names the program for the bin/ directories it may be installed in:
# by name in the system's own, by its whole path elsewhere, quoted and escaped as desktop
# entries want where the path holds reserved characters.
#
# usage: cmake -DSOURCE=<source dir> -P launcher-command.cmake
include(${SOURCE}/data/LauncherCommand.cmake)

set(failures 0)
# expect(<bin directory> <TryExec=> <Exec=>)
function(expect bindir try_exec exec)
  zelmo_launcher_command("${bindir}" got_try_exec got_exec)
  if(got_try_exec STREQUAL try_exec AND got_exec STREQUAL exec)
    message("PASS: ${bindir}: TryExec=${got_try_exec} Exec=${got_exec}")
  else()
    message("FAIL: ${bindir}: TryExec=${got_try_exec} (want ${try_exec}), Exec=${got_exec} (want ${exec})")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

expect("/usr/bin" "zelmo" "zelmo")
expect("/usr/local/bin/" "zelmo" "zelmo")
expect("/bin" "zelmo" "zelmo")
expect("//usr//bin" "zelmo" "zelmo")
expect("/home/user/.local/bin" "/home/user/.local/bin/zelmo" "/home/user/.local/bin/zelmo")
expect("/opt/zelmo/bin" "/opt/zelmo/bin/zelmo" "/opt/zelmo/bin/zelmo")
expect("/usr/games" "/usr/games/zelmo" "/usr/games/zelmo")
expect("/opt/my alarm/bin" "/opt/my alarm/bin/zelmo" "\"/opt/my alarm/bin/zelmo\"")
expect("/opt/100%/bin" "/opt/100%/bin/zelmo" "/opt/100%%/bin/zelmo")
expect("/opt/a$b\"c`d/bin" "/opt/a$b\"c`d/bin/zelmo" "\"/opt/a\\\\$b\\\\\"c\\\\`d/bin/zelmo\"")
expect("/opt/a\\b/bin" "/opt/a\\\\b/bin/zelmo" "\"/opt/a\\\\\\\\b/bin/zelmo\"")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} launcher commands wrong")
endif()
