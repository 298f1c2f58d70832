/*
 * Turns command-line arguments, given without the program name, into Options using getopt_long. It
 * returns either the options or an error message for the first problem found. It also holds the
 * usage text and a test for whether a bind address is local loopback.
 */
#include "tools/console-demo/options.h"

#include <arpa/inet.h>
#include <getopt.h>

#include <cstring>

#include "platform/base/text.h"

namespace qv::console {
namespace {

std::optional<int> parsePort(std::string_view text) {
  const std::optional<int> port = wholeNumber<int>(text);
  // Accepts 0 to 65535 inclusive, so 0 passes and "65536" or "-1" give nullopt.
  if (!port || *port < 0 || *port > 65535) return std::nullopt;
  return port;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string_view>& args) {
  // getopt_long wants the C form: a program name and mutable strings.
  std::vector<std::string> texts{"qv-console-demo"};
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers stay valid because texts is not resized after this loop.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  // argc counts the program name but not the closing null pointer.
  const int argc = static_cast<int>(texts.size());

  static constexpr option kOptions[] = {
      {"port", required_argument, nullptr, 'p'}, {"bind", required_argument, nullptr, 'b'},
      {"log", required_argument, nullptr, 'l'},  {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},    {nullptr, 0, nullptr, 0}};
  Options options;
  optind = 0;  // glibc: start afresh
  opterr = 0;  // the errors are reported by the caller
  // "+" stops at the first non-option instead of permuting the arguments. The leading ":" makes a
  // missing value come back as ':' rather than '?'. Only -h exists as a short option; the other
  // letters come from the long options alone.
  for (int c; (c = getopt_long(argc, argv.data(), "+:h", kOptions, nullptr)) != -1;) {
    // given holds the last argument getopt_long consumed. It is quoted in the missing-value and
    // unknown-option messages.
    const std::string given = argv[optind - 1];
    const std::string value = optarg ? optarg : "";
    switch (c) {
      case 'p':
        if (const auto port = parsePort(value)) {
          options.port = *port;
        } else {
          return {std::nullopt, "not a port number: " + value};
        }
        break;
      case 'b':
        // "--bind=" supplies an empty value and is rejected here.
        if (value.empty()) return {std::nullopt, "--bind needs an address"};
        options.bindAddress = value;
        break;
      case 'l':
        if (value.empty()) return {std::nullopt, "--log needs a file name"};
        options.logFile = value;
        break;
      case 'h':
        options.help = true;
        break;
      case 'V':
        options.version = true;
        break;
      case ':':
        return {std::nullopt, given + " needs a value"};
      default:
        return {std::nullopt, "unknown option: " + given};
    }
  }
  // Because of "+", parsing stops at the first operand, and any operand left over is an error. For
  // example, "--port 80 extra" gives "unexpected argument: extra".
  if (optind < argc) return {std::nullopt, "unexpected argument: " + texts[optind]};
  // An empty message means success.
  return {options, {}};
}

std::string_view usageText() {
  return "usage: qv-console-demo [--port N] [--bind ADDR] [--log FILE]\n"
         "       qv-console-demo --help | --version\n"
         "A stand-in for a Quorvel monitoring server's web console, for trying qvbrowser.\n"
         "  --port N     port to listen on (default 8080; 0 picks a free one)\n"
         "  --bind ADDR  address to listen on (default 127.0.0.1)\n"
         "  --log FILE   append the request log to FILE instead of stderr\n"
         "  -h, --help   show this help and exit\n"
         "  --version    show the version and exit\n"
         "stdin commands: fail [STATUS] | recover | stop\n"
         "signals: SIGUSR1 fail with 500, SIGUSR2 recover, SIGINT/SIGTERM stop\n"
         "See qv-console-demo(1).\n";
}

bool isLoopbackAddress(std::string_view address) {
  if (address == "localhost") return true;
  const std::string text(address);
  in_addr v4{};
  // ntohl puts the address in host order, so shifting right by 24 leaves the first octet.
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
    if (std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0) return true;
    // An IPv4-mapped loopback address (::ffff:127.x.y.z).
    static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(v6.s6_addr, kMapped, sizeof kMapped) == 0 && v6.s6_addr[12] == 127;
  }
  return false;
}

}  // namespace qv::console
