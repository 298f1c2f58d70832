/* Binary is the default mode of the C run time's files and standard streams
   in the Windows programs, as it is on POSIX: the programs write exactly the
   bytes they mean (text files do their own CR LF translation), so that a
   transcript or a script sent to standard output is not translated a second
   time. Linked into every executable of the Windows build; it runs before
   main. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) static void useBinaryMode(void) {
  *__p__fmode() = _O_BINARY;
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
