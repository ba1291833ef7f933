#pragma once

#include <optional>
#include <span>

#include "platform/net/address.h"
#include "platform/net/bytes.h"

namespace ember {

struct Datagram {
  NetAddress peer;
  Bytes bytes;
};

// A UDP socket that never blocks. One that could not be opened is deaf and dumb.
class UdpSocket {
 public:
  // Port 0 takes any free port.
  explicit UdpSocket(const NetAddress& local);
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  bool IsOpen() const { return _handle >= 0; }
  const NetAddress& Local() const { return _local; }

  void Send(const NetAddress& to, ByteView bytes) const;
  std::optional<Datagram> Receive() const;

  // Returns when one of the sockets has a datagram, or after `milliseconds`.
  static void WaitForAny(std::span<const UdpSocket* const> sockets, int milliseconds);

 private:
  NetAddress _local;
  int _handle;
};

}  // namespace ember
