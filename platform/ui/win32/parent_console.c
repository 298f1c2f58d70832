/* The wizard and the browser are GUI programs on Windows, so that a
   double-click opens no console window. Their one-line messages on standard
   error and a scripted run's output must still reach whoever started them:
   handles a parent redirected to a file or pipe are inherited and used as
   they are; a stream with no handle is reopened on the parent's console,
   when there is one. Linked into those two programs only; it runs before
   main. */
#include <windows.h>

#include <io.h>
#include <stdio.h>

static int hasHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != NULL && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

__attribute__((constructor)) static void reachParentConsole(void) {
  const int needOutput = !hasHandle(STD_OUTPUT_HANDLE);
  const int needErrors = !hasHandle(STD_ERROR_HANDLE);
  if (!needOutput && !needErrors) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  /* Binary, as every stream of the programs is (binary_mode.c). */
  if (needOutput && freopen("CONOUT$", "wb", stdout)) {
    SetStdHandle(STD_OUTPUT_HANDLE, (HANDLE)_get_osfhandle(_fileno(stdout)));
  }
  if (needErrors && freopen("CONOUT$", "wb", stderr)) {
    setvbuf(stderr, NULL, _IONBF, 0);
    SetStdHandle(STD_ERROR_HANDLE, (HANDLE)_get_osfhandle(_fileno(stderr)));
  }
}
