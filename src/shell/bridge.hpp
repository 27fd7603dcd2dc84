#pragma once
// The bridge: every page call passes, in this order, the invoke key, the caller, the command
// authority, then goes to its module as a task on the worker pool; the answer comes back
// through the main loop.
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "context/capability.hpp"
#include "context/origin.hpp"
#include "src/shell/body_parts.hpp"
#include "src/shell/call.hpp"
#include "src/shell/module.hpp"
#include "src/shell/staged_bodies.hpp"
#include "src/shell/worker_pool.hpp"

namespace kadrelle::shell {

using context::kIpcOrigin;
using context::kIpcScheme;
inline constexpr std::string_view kInvokeKeyHeader = "kadrelle-invoke-key";
// The byte length of the body, sent by the page script with every call: the host reads no more
// than that, and refuses a call whose body it does not announce or that is too large.
inline constexpr std::string_view kBodyLengthHeader = "kadrelle-body-length";
inline constexpr std::size_t kMaxBodyBytes = std::size_t(1) << 30;

// The authority's answer to one call (a context::CallSite): the module and command to run, or the
// refusal's text.
struct GateAnswer {
  bool admitted = false;
  std::string module;
  std::string command;
  std::string refusal;
};
class Bridge;
using Gate = std::function<GateAnswer(const context::CallSite&, const Bridge&)>;

// A call as it arrives from the web view (on the main thread).
struct IncomingCall {
  std::string command;  // the key, URI-decoded
  Headers headers;      // every request header, the invoke key's among them
  std::string view_uri;
  std::string window_label;
  std::string webview_label;
  std::uint64_t view_id = 0;  // the calling view, 0 for none of ours: the owner of staged bytes
  // The calling view's page process stages every body: the request's own body is never opened
  // (the web view ends the host on some bodies, a Blob among them, as soon as they are read), so
  // a call whose body is not staged, or comes in parts, is refused.
  bool bodies_staged = false;
};

inline constexpr std::string_view kStagedOnlyRefusal = "invalid body: the host takes only staged bodies";

// The JSON or raw body from its content type; JSON that does not parse is Malformed. A JSON
// array is read straight into its bytes (JsonBytes), never held as a JSON value.
InvokeBody decode_body(const std::string* content_type, Bytes bytes);

class Bridge {
 public:
  using BodySource = std::function<InvokeBody()>;                  // runs on a worker
  // Runs on the main thread, only for a call that passed every check: the source of a body of
  // the announced length.
  using BodyOpener = std::function<BodySource(std::size_t announced)>;
  using Answer = std::function<void(const CommandResult&)>;        // runs on the main loop
  using PostToMain = std::function<void(std::function<void()>)>;

  Bridge(std::string invoke_key, Gate gate, PostToMain post_to_main, std::ostream& error_stream,
         PartStore::Limits part_limits = {}, StagedBodies::Limits staged_limits = {});
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Registration order is kept; a module of a name already registered replaces it.
  void add_module(std::shared_ptr<Module> module);
  const std::vector<std::shared_ptr<Module>>& modules() const { return modules_; }
  Module* find_module(std::string_view name) const;

  enum class Fate { Dropped, Refused, Dispatched };
  // On the main thread. A dropped call is never answered. A call sent in parts passes every
  // check on every part; its parts are only kept, and its commit runs the command on the whole.
  // Nothing touches the body of a call that is dropped or refused.
  Fate receive_request(IncomingCall call, BodyOpener open_body, Answer answer);
  Fate receive(IncomingCall call, BodySource body, Answer answer) {
    return receive_request(std::move(call), [body = std::move(body)](std::size_t) { return body; }, std::move(answer));
  }

  bool workers_started() const { return pool_ && pool_->started(); }

  // Bytes a view hands over for one of its next calls (any thread): the token its call names
  // them by, or why they are not kept (the page then sends them as an ordinary body).
  context::Outcome<std::string> stage_body(std::uint64_t view, StagedBodies::Staged bytes) {
    return staged_.stage(view, std::move(bytes));
  }
  void view_gone(std::uint64_t view) { staged_.view_gone(view); }

 private:
  bool key_matches(const std::string* key) const;

  std::string invoke_key_;
  Gate gate_;
  PostToMain post_to_main_;
  std::ostream& error_stream_;
  std::vector<std::shared_ptr<Module>> modules_;
  std::once_flag pool_once_;
  std::unique_ptr<WorkerPool> pool_;
  PartStore parts_;
  StagedBodies staged_;
};

// The command authority's decision as the bridge's gate; the registry of modules is taken from
// the bridge on the first call (modules are all added before the loop runs).
Gate make_authority_gate(std::shared_ptr<const context::SharedCommandAuthority> authority);

// The page script that gives app pages the host-presence flag and the bridge function.
std::string bridge_init_script(std::string_view invoke_key);

}  // namespace kadrelle::shell
