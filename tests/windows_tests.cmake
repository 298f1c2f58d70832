# The tests of the Windows build. Everything is built as on Linux except
# what the two lists name, each with the reason it cannot run on Windows;
# tests/win32/ holds the tests of the Windows services themselves and is
# built only there.
set(qv_windows_skipped_folders
  gtk       # X, GTK and fork: the desktop backend is a Linux module
  tty       # curses in tmux: the terminal backend is a Linux module
  install   # the Linux installation layout, desktop files, man pages
  tools     # the stand-in console (cpp-httplib) is a Linux program
)
set(qv_windows_skipped_tests
  # The programs as processes through a POSIX shell (sh -c, 2>/dev/null,
  # WEXITSTATUS); scripts/test-windows runs the .exe files under Wine with
  # the same scripts instead.
  browser_process_test
  cli_save_answers_process_test
  cli_standard_output_process_test
  scenario_wizard_process_test
  scenario_hostile_process_test   # also mount namespaces (unshare), FIFOs
  scenario_standard_options_test
  # FIFOs, /dev/full, /dev/zero, /proc and symbolic links: the POSIX file
  # services; tests/win32 tests the Windows ones.
  os_text_file_test
  os_paths_test
  scenario_reliability_runs_test
  # posix_spawn, PATH and the Linux counterparts of Windows programs.
  os_program_start_test
  # GIO and Samba: the Linux launcher and server enumeration.
  os_desktop_launcher_test
  net_smb_enumeration_test
  # Loads the GTK module; the Windows build has no backend modules.
  ui_backend_module_test
)
# One CTest test per program, run once under Wine: a start of Wine for
# every test case would take far too long.
function(qv_add_windows_test name label)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS ${label})
endfunction()
