/*
 * Serves the fixed pages from a catch-all GET handler on a loopback port chosen at construction,
 * listening on its own thread until destruction. Each request is logged with its arrival time
 * under the mutex, so the test thread can read copies while the server runs.
 */
#include "page_server.h"

#include <httplib.h>

namespace qv::gtktest {

PageServer::PageServer(std::map<std::string, Page> pages)
    : pages_(std::move(pages)), server_(std::make_unique<httplib::Server>()) {
  // The handler runs on the server's thread, so requests_ and arrivals_ are touched only under
  // mutex_.
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::string asked = request.path;
    std::string query;
    for (const auto& [name, value] : request.params) {
      // Parameters are joined again in request.params order, e.g. "/a?x=1&y=2".
      query += (query.empty() ? "" : "&") + name + "=" + value;
    }
    if (!query.empty()) asked += "?" + query;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(asked);
      arrivals_.push_back(std::chrono::steady_clock::now());
    }
    // The lookup uses the path without its query, so "/form.qvp?x=1" still finds "/form.qvp".
    const auto page = pages_.find(request.path);
    if (page == pages_.end()) {
      response.status = 404;
      response.set_content("<html><body>Not here</body></html>", "text/html");
      return;
    }
    response.status = page->second.status;
    response.set_content(page->second.body, "text/html");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  // If binding fails, no thread starts and port() is not positive.
  if (port_ > 0) thread_ = std::thread([this] { server_->listen_after_bind(); });
}

PageServer::~PageServer() {
  // stop() makes listen_after_bind return, so the join below can finish.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> PageServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::chrono::steady_clock::time_point> PageServer::arrivals() const {
  std::lock_guard lock(mutex_);
  return arrivals_;
}

}  // namespace qv::gtktest
