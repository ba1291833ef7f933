/*
 * Wraps one datagram socket of the system, with SystemAddress translating between its address
 * structures and NetAddress. The constructor opens and binds the socket and reads back the address
 * it got; if a step fails, the handle stays at -1, Send does nothing and Receive gives nothing. An
 * owner can sleep in WaitForAny and then call Receive until it comes back empty. The object owns
 * the handle and closes it on destruction.
 */
#include "platform/net/udp_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <utility>
#include <vector>

namespace ember {
namespace {

// More than any packet of ours, so that one cut short here fails its checks.
constexpr size_t kLargestDatagram = 2048;

// An address in the form that the system takes and gives.
struct SystemAddress {
  SystemAddress() = default;

  explicit SystemAddress(const NetAddress& address) {
    if (address.family == NetAddress::Family::V4) {
      sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(address.port)};
      std::memcpy(&v4.sin_addr, address.octets.data(), sizeof v4.sin_addr);
      // `size` becomes the length of this family's structure, which bind and sendto are given in
      // place of the whole storage's.
      std::memcpy(&storage, &v4, size = sizeof v4);
    } else {
      sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(address.port)};
      std::memcpy(&v6.sin6_addr, address.octets.data(), sizeof v6.sin6_addr);
      std::memcpy(&storage, &v6, size = sizeof v6);
    }
  }

  NetAddress Portable() const {
    if (storage.ss_family == AF_INET) {
      sockaddr_in v4;
      std::memcpy(&v4, &storage, sizeof v4);
      NetAddress address{.port = ntohs(v4.sin_port)};
      std::memcpy(address.octets.data(), &v4.sin_addr, sizeof v4.sin_addr);
      return address;
    }
    sockaddr_in6 v6;
    std::memcpy(&v6, &storage, sizeof v6);
    NetAddress address{.family = NetAddress::Family::V6, .port = ntohs(v6.sin6_port)};
    std::memcpy(address.octets.data(), &v6.sin6_addr, sizeof v6.sin6_addr);
    return address;
  }

  sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&storage); }

  sockaddr_storage storage{};
  // In a default-built address this is the room offered to recvfrom, which overwrites it with the
  // length of the sender's address.
  socklen_t size = sizeof storage;
};

}  // namespace

UdpSocket::UdpSocket(const NetAddress& local) : _local(local) {
  SystemAddress address(local);
  _handle = socket(address.storage.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (!IsOpen()) return;
  // Asking for the name after binding replaces a requested port 0 with the port that the system
  // chose.
  if (bind(_handle, address.Raw(), address.size) == 0 &&
      getsockname(_handle, address.Raw(), &address.size) == 0) {
    _local = address.Portable();
  } else {
    // The handle goes back to -1, so that the destructor does not close it a second time.
    close(std::exchange(_handle, -1));
  }
}

UdpSocket::~UdpSocket() {
  if (IsOpen()) close(_handle);
}

void UdpSocket::Send(const NetAddress& to, ByteView bytes) const {
  SystemAddress address(to);
  // A datagram that cannot leave is one more lost datagram.
  if (IsOpen()) sendto(_handle, bytes.data(), bytes.size(), 0, address.Raw(), address.size);
}

std::optional<Datagram> UdpSocket::Receive() const {
  if (!IsOpen()) return std::nullopt;
  std::array<char, kLargestDatagram> buffer;
  SystemAddress from;
  const ssize_t size = recvfrom(_handle, buffer.data(), buffer.size(), 0, from.Raw(), &from.size);
  // Nothing waiting and a real error look alike to the caller. A size of 0 is a valid empty
  // datagram and is passed on.
  if (size < 0) return std::nullopt;
  return Datagram{from.Portable(), Bytes(buffer.data(), static_cast<size_t>(size))};
}

void UdpSocket::WaitForAny(std::span<const UdpSocket* const> sockets, int milliseconds) {
  std::vector<pollfd> watched;
  // An unopened socket may be in the list, for poll skips negative handles.
  for (const UdpSocket* socket : sockets) watched.push_back({socket->_handle, POLLIN, 0});
  // The result is dropped: a signal can also end the wait early, so a return does not promise a
  // datagram. A negative time waits without limit.
  poll(watched.data(), watched.size(), milliseconds);
}

}  // namespace ember
