/* The wizard and the browser are GUI programs on Windows, so that a
   double-click opens no console window. Their one-line messages on standard
   error and a scripted run's output must still reach whoever started them:
   handles a parent redirected to a file or pipe are inherited and used as
   they are; a stream with no handle is put on the console of the parent
   that started the program from one. Linked into those two programs only;
   it runs before main. */
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdint.h>
#include <stdio.h>

static int hasHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != NULL && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

/* The stream's descriptor made a binary one (as every stream of the
   programs is, binary_mode.c) on the console's output. */
static void putOnConsole(FILE* stream, DWORD which) {
  const int target = _fileno(stream);
  if (target < 0) {
    /* A stream that the run time left without a descriptor is reopened by
       name instead. */
    if (freopen("CONOUT$", "wb", stream)) {
      SetStdHandle(which, (HANDLE)_get_osfhandle(_fileno(stream)));
    }
    return;
  }
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
  if (console == INVALID_HANDLE_VALUE) return;
  const int descriptor = _open_osfhandle((intptr_t)console, _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(console);
    return;
  }
  if (descriptor != target) {
    const int moved = _dup2(descriptor, target);
    _close(descriptor);
    if (moved != 0) return;
  }
  clearerr(stream);
  SetStdHandle(which, (HANDLE)_get_osfhandle(target));
}

__attribute__((constructor)) static void reachParentConsole(void) {
  const int needOutput = !hasHandle(STD_OUTPUT_HANDLE);
  const int needErrors = !hasHandle(STD_ERROR_HANDLE);
  if (!needOutput && !needErrors) return;
  /* Refused with ERROR_ACCESS_DENIED when the program has its console
     already (Wine gives a program started from a console that one, without
     its handles). */
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
  if (needOutput) putOnConsole(stdout, STD_OUTPUT_HANDLE);
  if (needErrors) putOnConsole(stderr, STD_ERROR_HANDLE);
}
