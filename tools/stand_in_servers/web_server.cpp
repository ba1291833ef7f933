#include "stand_in_servers/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

// The packaged library is built without the thread sanitizer, which therefore misses the guards of
// its statics and reports their first use as a race. Our own handlers are still checked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this very name.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so"; }

namespace ember {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr size_t kLargestRequest = 1 << 20;
constexpr size_t kThreads = 16;

}  // namespace

WebServer::WebServer(Handler handler) : _server(std::make_unique<httplib::Server>()) {
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
    try {
      response.body = handler({request.method == "PUT", request.path, request.body});
    } catch (const std::exception& error) {
      response.status = 400;
      response.body = error.what();
    }
  };
  _server->Get("/.*", serve).Put("/.*", serve).set_payload_max_length(kLargestRequest);
  // A connection that is kept open holds a thread, and would hold up stopping too.
  _server->set_keep_alive_max_count(1).set_tcp_nodelay(true);
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // The library's default lets two servers share a port.
  _server->set_socket_options([](socket_t) {});
  _port = _server->bind_to_any_port(kHost);
  if (_port < 0) throw std::runtime_error("cannot open a port for HTTP");
  _thread = std::jthread([this] { _server->listen_after_bind(); });
  // Stopping does nothing to a server that has yet to start.
  while (!_server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() { _server->stop(); }

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kHost, _port, path);
}

}  // namespace ember
