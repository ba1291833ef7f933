#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace ember {

// An HTTP server on a free loopback port, listening for as long as it lives.
class WebServer {
 public:
  struct Request {
    bool isPut = false;
    std::string path;
    std::string body;
  };
  // Gives the reply's body, or throws for status 400. It runs on several threads at once.
  using Handler = std::function<std::string(const Request&)>;

  // Throws if no port can be had.
  explicit WebServer(Handler handler);
  ~WebServer();

  std::string Url(std::string_view path) const;

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port = 0;
  std::jthread _thread;
};

}  // namespace ember
