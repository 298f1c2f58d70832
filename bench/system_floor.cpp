// The system's part of the engine's run with none of the engine's own work:
// what no implementation of the engine can do without, for timing beside it.
//   qv-system-floor TEMPLATE TARGET SCRIPT_BYTES RECORD_BYTES
// Like the engine it reads TEMPLATE twice in blocks of 64 KiB (compile, then
// generate: memory follows the records, not the file), takes RECORD_BYTES of
// fresh memory for the records and writes every page of it, and during the
// second reading writes SCRIPT_BYTES (the size of the engine's script) to a
// file beside TARGET, flushes it to the disk and renames it over TARGET.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

bool readTwiceWriting(const char* templatePath, int out, long long scriptBytes) {
  const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
  for (int pass = 0; pass < 2; ++pass) {
    const int in = ::open(templatePath, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    ssize_t got = 0;
    while ((got = ::read(in, block.get(), kBlock)) > 0) {
      if (pass == 0 || scriptBytes == 0) continue;
      const auto wanted = static_cast<std::size_t>(std::min<long long>(got, scriptBytes));
      if (::write(out, block.get(), wanted) != static_cast<ssize_t>(wanted)) got = -1;
      scriptBytes -= static_cast<long long>(wanted);
      if (got < 0) break;
    }
    ::close(in);
    if (got < 0) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: qv-system-floor TEMPLATE TARGET SCRIPT_BYTES RECORD_BYTES\n");
    return 2;
  }
  const std::string target = argv[2];
  const std::string beside = target + ".floor";
  const long long scriptBytes = std::atoll(argv[3]);
  const auto recordBytes = static_cast<std::size_t>(std::atoll(argv[4]));

  // Every page written, as the records fill them.
  const auto records = std::make_unique_for_overwrite<char[]>(recordBytes);
  for (std::size_t at = 0; at < recordBytes; at += 64) records[at] = static_cast<char>(at);
  // Kept: the compiler must not drop stores that nothing reads.
  asm volatile("" : : "r"(records.get()) : "memory");

  const int out = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return 1;
  const bool ok = readTwiceWriting(argv[1], out, scriptBytes) && ::fsync(out) == 0;
  if (::close(out) != 0 || !ok) return 1;
  return ::rename(beside.c_str(), target.c_str()) == 0 ? 0 : 1;
}
