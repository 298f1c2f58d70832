// Runs a command several times and reports its best and median wall-clock
// and CPU (user + system) times in microseconds and its largest peak
// resident set, so that the benchmark scripts compare programs started the
// same way with a finer clock than GNU time's hundredths.
//   qv-bench-time RUNS [-o OUTPUT] [-r REMOVED] -- COMMAND [ARG...]
// With -o the command's standard output goes to OUTPUT (truncated each run),
// as a shell redirection would, without a shell's own start-up in the figure.
// With -r the file REMOVED is removed before each run (a target the command
// would otherwise find from the run before), outside the timed part.
// Prints one line: best_wall_us median_wall_us best_cpu_us median_cpu_us max_rss_kib
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
  long long wallUs = 0;
  long long cpuUs = 0;
  long maxRssKib = 0;
};

long long microseconds(const timeval& t) {
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
}

// One run; false when the command could not be started or did not exit 0.
bool runOnce(char** command, const char* output, const char* removed, Sample& sample) {
  if (removed != nullptr) ::unlink(removed);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (output != nullptr) {
      const int fd = ::open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) ::_exit(126);
    }
    ::execvp(command[0], command);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return false;
  const auto end = std::chrono::steady_clock::now();
  sample.wallUs = std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
  sample.cpuUs = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
  sample.maxRssKib = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long long median(std::vector<long long> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: qv-bench-time RUNS [-o OUTPUT] [-r REMOVED] -- COMMAND [ARG...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  int at = 2;
  const char* output = nullptr;
  const char* removed = nullptr;
  while (at + 1 < argc && argv[at][0] == '-' && argv[at][1] != '-') {
    if (std::strcmp(argv[at], "-o") == 0) {
      output = argv[at + 1];
    } else if (std::strcmp(argv[at], "-r") == 0) {
      removed = argv[at + 1];
    } else {
      std::fprintf(stderr, "qv-bench-time: unknown option %s\n", argv[at]);
      return 2;
    }
    at += 2;
  }
  if (at >= argc || std::strcmp(argv[at], "--") != 0 || at + 1 >= argc) {
    std::fprintf(stderr, "qv-bench-time: expected -- COMMAND\n");
    return 2;
  }
  char** command = argv + at + 1;
  std::vector<long long> walls;
  std::vector<long long> cpus;
  long maxRss = 0;
  for (int i = 0; i < runs; ++i) {
    Sample sample;
    if (!runOnce(command, output, removed, sample)) {
      std::fprintf(stderr, "qv-bench-time: %s failed\n", command[0]);
      return 1;
    }
    walls.push_back(sample.wallUs);
    cpus.push_back(sample.cpuUs);
    maxRss = std::max(maxRss, sample.maxRssKib);
  }
  std::printf("%lld %lld %lld %lld %ld\n", *std::min_element(walls.begin(), walls.end()),
              median(walls), *std::min_element(cpus.begin(), cpus.end()), median(cpus), maxRss);
  return 0;
}
