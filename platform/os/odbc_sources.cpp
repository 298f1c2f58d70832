#include "platform/os/odbc_sources.h"

#ifdef _WIN32
#include <windows.h>  // the ODBC headers of Windows build on its types
#endif
#include <sql.h>
#include <sqlext.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/os/shared_library.h"

namespace qv::os {
namespace {

// The buffers the data source enumeration fills; the description is fetched
// only because the call wants somewhere to put it.
constexpr std::size_t kNameBuffer = 100;
constexpr std::size_t kDescriptionBuffer = 260;

// The driver manager is opened when a listing first needs it: every start of
// the wizard would otherwise load it and the library it brings, for a page
// most runs never show. dlopen hands back the library already loaded on
// every later call.
#ifdef _WIN32
constexpr const char* kDriverManager = "odbc32.dll";
#else
constexpr const char* kDriverManager = "libodbc.so.2";
#endif

struct DriverManager {
  decltype(&SQLAllocHandle) allocHandle = nullptr;
  decltype(&SQLFreeHandle) freeHandle = nullptr;
  decltype(&SQLSetEnvAttr) setEnvAttr = nullptr;
  decltype(&SQLDataSources) dataSources = nullptr;

  // False when the library or one of its functions is missing.
  bool load() {
    std::string error;
    void* library = loadLibrary(kDriverManager, error);
    if (library == nullptr) return false;
    return take(library, "SQLAllocHandle", allocHandle) &&
           take(library, "SQLFreeHandle", freeHandle) &&
           take(library, "SQLSetEnvAttr", setEnvAttr) &&
           take(library, "SQLDataSources", dataSources);
  }

 private:
  template <typename Fn>
  static bool take(void* library, const char* name, Fn& fn) {
    std::string error;
    fn = reinterpret_cast<Fn>(findSymbol(library, name, error));
    return fn != nullptr;
  }
};

class EnvironmentHandle {
 public:
  explicit EnvironmentHandle(const DriverManager& odbc) : odbc_(odbc) {
    if (!SQL_SUCCEEDED(odbc_.allocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle_))) {
      handle_ = SQL_NULL_HENV;
    }
  }
  ~EnvironmentHandle() {
    if (handle_ != SQL_NULL_HENV) odbc_.freeHandle(SQL_HANDLE_ENV, handle_);
  }
  EnvironmentHandle(const EnvironmentHandle&) = delete;
  EnvironmentHandle& operator=(const EnvironmentHandle&) = delete;

  bool valid() const { return handle_ != SQL_NULL_HENV; }
  SQLHENV get() const { return handle_; }

 private:
  const DriverManager& odbc_;
  SQLHENV handle_ = SQL_NULL_HENV;
};

// One fetch; the name buffer is cleared first, so a call that delivers
// nothing (end of the data, an error) leaves an empty name.
SQLRETURN fetch(const DriverManager& odbc, SQLHENV env, SQLUSMALLINT direction,
                std::array<SQLCHAR, kNameBuffer>& name) {
  std::array<SQLCHAR, kDescriptionBuffer> description{};
  SQLSMALLINT nameLength = 0;
  SQLSMALLINT descriptionLength = 0;
  name.fill(0);
  return odbc.dataSources(env, direction, name.data(), static_cast<SQLSMALLINT>(name.size()),
                          &nameLength, description.data(),
                          static_cast<SQLSMALLINT>(description.size()), &descriptionLength);
}

std::string nameText(const std::array<SQLCHAR, kNameBuffer>& name) {
  std::string text;
  for (std::size_t i = 0; i + 1 < name.size() && name[i] != 0; ++i) {
    text += static_cast<char>(name[i]);
  }
  return text;
}

}  // namespace

OdbcSourceList DriverManagerSources::listDataSources() {
  // Without the driver manager there is no environment to allocate.
  DriverManager odbc;
  if (!odbc.load()) return {OdbcStatus::CannotAllocate, {}};
  EnvironmentHandle env(odbc);
  if (!env.valid()) return {OdbcStatus::CannotAllocate, {}};
  // unixODBC refuses the enumeration on an environment that has not declared
  // the ODBC version it speaks.
  odbc.setEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION,
                  reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(SQL_OV_ODBC3)), 0);

  std::array<SQLCHAR, kNameBuffer> name{};
  const SQLRETURN first = fetch(odbc, env.get(), SQL_FETCH_FIRST, name);
  if (first == SQL_ERROR || first == SQL_INVALID_HANDLE) return {OdbcStatus::FetchError, {}};

  OdbcSourceList list;
  for (std::string text = nameText(name); !text.empty(); text = nameText(name)) {
    list.names.push_back(std::move(text));
    fetch(odbc, env.get(), SQL_FETCH_NEXT, name);
  }
  return list;
}

}  // namespace qv::os
