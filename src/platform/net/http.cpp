/*
 * Runs HTTP requests side by side on curl's multi interface, without threads of its own. Starting
 * a request gives the caller a view of a shared state and leaves the transfer with the backend.
 * Each frame then moves all transfers on and copies the outcome of finished ones into their
 * states. Nothing completes between frames, except while `Flush` runs the same step in a loop.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/net/address.h"
#include "platform/net/net_clock.h"

namespace ember {
namespace {

constexpr int kFlushPollMilliseconds = 10;

// Makes a deleter type out of a C clean-up function, so that curl's handles free themselves on
// every way out.
template <auto Free>
struct Freeing {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

long Milliseconds(float seconds) { return std::lround(seconds * 1000); }

}  // namespace

// One request under way.
struct Http::Transfer {
  // Curl's write callback. Returning less than it was given aborts the transfer with
  // `CURLE_WRITE_ERROR`, which `Finish` reports as too large a reply. A reply of exactly the limit
  // still fits.
  static size_t Append(char* data, size_t, size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + size > transfer.largestReply) return 0;
    transfer.body.append(data, size);
    return size;
  }

  // The body is handed over only on success, so a failed call shows an error and an empty body.
  // Status 204 passes, as 204 / 100 is 2; 304 does not.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      state->error = "The reply is too large";
    } else if (result != CURLE_OK) {
      state->error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      state->error = fmt::format("HTTP status {}", status);
    } else {
      state->body = std::move(body);
    }
    state->done = true;
  }

  // Shared with the caller's `HttpCall`, so either may go first.
  std::shared_ptr<HttpCall::State> state;
  size_t largestReply = 0;
  bool uploads = false;
  Bytes body;
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

struct Http::Backend {
  Backend() {
    // Without the empty "Expect", a larger upload would first wait for the server's consent.
    uploadHeaders.reset(curl_slist_append(nullptr, "Expect:"));
    curl_slist_append(uploadHeaders.get(), "Content-Type: application/octet-stream");
  }

  ~Backend() {
    // Curl wants easy handles out of the multi handle before they are cleaned up. The members then
    // go in reverse order: transfers, multi handle, and last the headers that uploads point to.
    for (const auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi.get(), easy);
  }

  Owned<curl_slist, curl_slist_free_all> uploadHeaders;
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

// Takes the pointer by value, so the coroutine keeps the state alive even if the `HttpCall` is
// gone.
Routine HttpCall::WaitFor(std::shared_ptr<const State> state) {
  while (!state->done) co_await NextFrame{};
}

Http::Http(const HttpLimits& limits) : _limits(limits) {}

Http::~Http() = default;

HttpCall Http::Get(const std::string& url) { return Start(url, nullptr); }

HttpCall Http::Put(const std::string& url, ByteView body) { return Start(url, &body); }

// A null `upload` means GET. An empty body is still a PUT.
HttpCall Http::Start(const std::string& url, const ByteView* upload) {
  HttpCall call;
  if (url.empty()) {
    *call._state = {.done = true, .error = "No server address is set"};
    return call;
  }
  // Made on first use: a game without servers never pays for starting the library.
  if (!_backend) _backend = std::make_unique<Backend>();

  auto transfer = std::make_unique<Transfer>(call._state, _limits.largestReply, upload != nullptr);
  CURL* easy = transfer->easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps curl from using signals for its time-outs, which would not suit a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(_limits.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(_limits.totalSeconds));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // An empty proxy overrides any set in the environment; a proxy elsewhere would take "localhost"
  // for itself.
  if (!IsRemoteUrl(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  if (upload) {
    // The post fields below would make this a POST; only the verb is replaced.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _backend->uploadHeaders.get());
    // Must come before the copy: without a size, curl would measure the body as a C string and cut
    // it at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, upload->empty() ? "" : upload->data());
  }
  if (curl_multi_add_handle(_backend->multi.get(), easy) == CURLM_OK) {
    // From here the map owns the transfer, and `BeginFrame` finds it there by its handle.
    _backend->transfers.emplace(easy, std::move(transfer));
    // Connecting now saves the request a frame.
    int running = 0;
    curl_multi_perform(_backend->multi.get(), &running);
  } else {
    // The call is then already done and failed when the caller gets it.
    transfer->Finish(CURLE_FAILED_INIT);
  }
  return call;
}

// Only uploads keep the loop going, though downloads move along with them. What is unfinished at
// the deadline stays under way.
void Http::Flush(float seconds) {
  if (!_backend) return;
  const double deadline = NetNow() + seconds;
  const auto uploads = [](const auto& entry) { return entry.second->uploads; };
  while (std::ranges::any_of(_backend->transfers, uploads) && NetNow() < deadline) {
    curl_multi_poll(_backend->multi.get(), nullptr, 0, kFlushPollMilliseconds, nullptr);
    BeginFrame();
  }
}

void Http::BeginFrame() {
  if (!_backend || _backend->transfers.empty()) return;
  CURLM* multi = _backend->multi.get();
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* news = curl_multi_info_read(multi, &count)) {
    if (news->msg != CURLMSG_DONE) continue;
    CURL* easy = news->easy_handle;
    // The message is no longer valid once its handle is removed, so the result is read first.
    // Erasing comes last, as it frees the handle.
    _backend->transfers.at(easy)->Finish(news->data.result);
    curl_multi_remove_handle(multi, easy);
    _backend->transfers.erase(easy);
  }
}

// Text that does not parse counts as not remote. Names are not looked up: any but "localhost" is
// taken for another machine.
bool IsRemoteUrl(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const Owned<char, curl_free> owned(text);
  std::string_view host = text;
  // An IPv6 host comes in brackets: "[::1]" becomes "::1".
  if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
  const auto address = NetAddress::Parse(host, 0);
  return address ? !address->IsLoopback() : host != "localhost";
}

std::optional<std::string> UrlFault(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  const CURLUcode result = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  if (result != CURLUE_OK) return curl_url_strerror(result);
  // The parser lets a third slash stand in for the host, which then reads the path as one.
  const size_t host = url.find("://") + 3;
  if (url.find_first_of("/?#", host) == host) return curl_url_strerror(CURLUE_NO_HOST);
  return std::nullopt;
}

}  // namespace ember
