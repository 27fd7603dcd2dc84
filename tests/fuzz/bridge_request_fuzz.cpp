// A page request as the bridge reads it: the command from the request's URI, the headers (the
// invoke key, the announced length, the content type, the labels of a call sent in parts, the
// token of staged bytes), the body. A call without this run's key is never answered and its body
// never opened; any other is answered exactly once; a body is opened only for an admitted call
// whose length is announced and allowed, and the command sees it only when it arrived as announced.
// Where the page process stages every body (the URI's first byte odd, here), no body is ever
// opened: only a call announcing none runs, and on an empty body.
//
// Input: the request URI, a newline, header lines "name: value", an empty line, the body.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "src/shell/asset_table.hpp"
#include "src/shell/bridge.hpp"
#include "src/shell/bridge_request.hpp"

using namespace kadrelle::shell;

namespace {

constexpr const char* kKey = "rA)3x=Vk&C9<pZ1^w{Lq";

class Probe final : public Module {
 public:
  std::string_view name() const override { return "probe"; }
  std::set<std::string, std::less<>> commands() const override { return {"run"}; }
  CommandResult run(CommandCall& call) override {
    const InvokeBody& body = take_body(call);
    if (call.headers.find(kInvokeKeyHeader) || call.headers.find(kBodyLengthHeader)) std::abort();
    return CommandResult::success(static_cast<int>(body.kind));
  }
};

struct Host {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::function<void()>> posted;
  std::ostringstream errors;
  std::string gate_saw;
  Bridge bridge{kKey,
                [this](const kadrelle::context::CallSite& site, const Bridge&) {
                  gate_saw = std::string(site.command);
                  GateAnswer a;
                  if (!site.origin.remote && site.command == "plugin:probe|run") {
                    a.admitted = true;
                    a.module = "probe";
                    a.command = "run";
                  } else {
                    a.refusal = "Command " + gate_saw + " not allowed by ACL";
                  }
                  return a;
                },
                [this](std::function<void()> f) {
                  std::lock_guard lock(mutex);
                  posted.push_back(std::move(f));
                  ready.notify_all();
                },
                errors,
                PartLimits{std::size_t(1) << 20, 8, 64, std::chrono::seconds(60), std::chrono::seconds(5), 256}};
  Host() { bridge.add_module(std::make_shared<Probe>()); }

  // Runs what the workers posted until `done`, or aborts after ten seconds.
  template <class Done>
  void run_until(Done done) {
    while (!done()) {
      std::function<void()> f;
      {
        std::unique_lock lock(mutex);
        if (!ready.wait_for(lock, std::chrono::seconds(10), [this] { return !posted.empty(); })) std::abort();
        f = std::move(posted.front());
        posted.pop_front();
      }
      f();
    }
  }
};

bool digits_only(const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Host* host = new Host;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto line = [&input]() {
    const auto end = input.find('\n');
    const std::string_view head = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return head;
  };

  IncomingCall call;
  call.command = command_of(line());
  while (!input.empty()) {
    const std::string_view header = line();
    if (header.empty()) break;
    const auto colon = header.find(':');
    std::string_view value = colon == std::string_view::npos ? std::string_view() : header.substr(colon + 1);
    if (!value.empty() && value[0] == ' ') value.remove_prefix(1);
    call.headers.add(std::string(header.substr(0, colon)), std::string(value));
  }
  const std::string body(input);
  call.view_uri = std::string(kAppOrigin) + "/index.html";
  call.window_label = call.webview_label = "main";
  const bool staged_only = size > 0 && (data[0] & 1);
  call.bodies_staged = staged_only;

  const std::string* key = call.headers.find(kInvokeKeyHeader);
  const bool keyed = key && *key == kKey;
  const std::string* length_header = call.headers.find(kBodyLengthHeader);
  const std::optional<std::string> length = length_header ? std::optional<std::string>(*length_header) : std::nullopt;
  const std::string command = call.command;
  const std::string* type_header = call.headers.find("Content-Type");
  const std::string type = type_header ? *type_header : "";
  const bool in_parts = call.headers.find(kPartCallHeader) || call.headers.find(kPartIndexHeader) ||
                        call.headers.find(kPartCountHeader) || call.headers.find(kPartTotalHeader);

  int opened = 0, answered = 0;
  std::size_t opened_with = 0;
  CommandResult answer;
  host->gate_saw.clear();
  const auto fate = host->bridge.receive_request(
      std::move(call),
      [&](std::size_t announced) -> Bridge::BodySource {
        ++opened;
        opened_with = announced;
        // As the scheme handler reads it: exactly the announced length, or a malformed body.
        return [&body, &type, announced]() {
          if (body.size() != announced) return InvokeBody::malformed();
          return decode_body(&type, Bytes(body.begin(), body.end()));
        };
      },
      [&](const CommandResult& r) {
        ++answered;
        answer = r;
      });

  switch (fate) {
    case Bridge::Fate::Dropped:
      if (keyed || opened || answered || !host->gate_saw.empty()) std::abort();
      return 0;
    case Bridge::Fate::Refused:
      if (!keyed || opened || answered != 1 || answer.ok || answer.error.empty()) std::abort();
      break;
    case Bridge::Fate::Dispatched:
      if (staged_only) {
        // No staged bytes can name this call (nothing staged them): it announced none.
        if (!keyed || opened || in_parts || !length || std::stoull(*length) != 0) std::abort();
        host->run_until([&] { return answered > 0; });
        if (answered != 1 || !answer.ok || answer.value != static_cast<int>(decode_body(&type, Bytes{}).kind)) std::abort();
        break;
      }
      if (!keyed || opened != 1 || host->gate_saw != "plugin:probe|run") std::abort();
      // Only a length of digits the bridge accepts opens a body, and exactly that much of it.
      if (!length || length->empty() || length->size() > 15 || !digits_only(*length) ||
          std::stoull(*length) != opened_with || opened_with > kMaxBodyBytes)
        std::abort();
      host->run_until([&] { return answered > 0; });
      if (answered != 1) std::abort();
      if (!in_parts) {
        // An ordinary call reaches the command with its body read as its content type says.
        const auto kind = body.size() != opened_with ? InvokeBody::Kind::Malformed
                                                     : decode_body(&type, Bytes(body.begin(), body.end())).kind;
        if (!answer.ok || answer.value != static_cast<int>(kind)) std::abort();
      }
      break;
  }
  if (host->gate_saw != command) std::abort();
  return 0;
}
