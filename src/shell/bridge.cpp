/*
 * Decodes call bodies and carries each page call from the web view to its module. receive_request
 * runs on the main thread: it checks the invoke key, classifies the caller and asks the gate for a
 * module and command. It then checks the part headers and the announced body before choosing where
 * the body comes from: staged bytes, an empty body or the platform's opener. A part is read and
 * stored in the PartStore on a worker; any other call becomes a worker task that, for a commit,
 * first takes the whole body, then runs the module. Every answer reaches the page through
 * post_to_main_, and the pool is created once, on the first call that gets that far.
 */
#include "src/shell/bridge.hpp"

#include <ostream>

#include "src/shell/asset_table.hpp"
#include "src/shell/bridge_request.hpp"

namespace kadrelle::shell {

namespace {

// Collects the bytes of a JSON array's top-level whole numbers as the parser meets them.
class ArrayBytes {
 public:
  explicit ArrayBytes(Bytes& out) : out_(out) {}
  bool null() { return true; }
  bool boolean(bool) { return true; }
  // Only numbers directly inside the top-level array count. Each keeps its low byte, so 300
  // becomes 44, and negatives, floats, strings and anything nested are skipped.
  bool number_integer(Json::number_integer_t n) {
    if (depth_ == 1 && n >= 0) out_.push_back(static_cast<std::uint8_t>(n & 0xFF));
    return true;
  }
  bool number_unsigned(Json::number_unsigned_t n) {
    if (depth_ == 1) out_.push_back(static_cast<std::uint8_t>(n & 0xFF));
    return true;
  }
  bool number_float(Json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(Json::binary_t&) { return true; }
  // depth_ counts the open arrays and objects, so elements of the top-level array are met at depth
  // 1.
  bool start_object(std::size_t) { return ++depth_, true; }
  bool key(std::string&) { return true; }
  bool end_object() { return --depth_, true; }
  bool start_array(std::size_t) { return ++depth_, true; }
  bool end_array() { return --depth_, true; }
  // Returning false stops the parse, and sax_parse then returns false.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  Bytes& out_;
  std::size_t depth_ = 0;
};

// The type must match exactly or be followed by parameters: "application/json; charset=utf-8"
// matches, "application/jsonl" does not, and a null type never matches.
bool is_type(const std::string* content_type, std::string_view type) {
  if (!content_type || content_type->compare(0, type.size(), type) != 0) return false;
  return content_type->size() == type.size() || (*content_type)[type.size()] == ';';
}

}  // namespace

InvokeBody decode_body(const std::string* content_type, Bytes bytes) {
  // A plain prefix test here, looser than is_type.
  const bool json = content_type && content_type->rfind("application/json", 0) == 0;
  if (!json) return InvokeBody::of_raw(std::move(bytes));
  std::size_t first = 0;
  while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '\t' || bytes[first] == '\n' || bytes[first] == '\r'))
    ++first;
  // An empty or all-whitespace JSON body reads as an empty object.
  if (first == bytes.size()) return InvokeBody::of_json(Json::object());
  // A body that opens with '[' goes through the SAX reader, so a large byte array never becomes a
  // tree of JSON values.
  if (bytes[first] == '[') {
    Bytes out;
    out.reserve(bytes.size() / 2);  // at least two characters per element
    ArrayBytes collect(out);
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &collect)) return InvokeBody::malformed();
    out.shrink_to_fit();
    return InvokeBody::of_json_bytes(std::move(out));
  }
  // Parsed without exceptions: a parse error yields a discarded value.
  Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (value.is_discarded()) return InvokeBody::malformed();
  return InvokeBody::of_json(std::move(value));
}

Bridge::Bridge(std::string invoke_key, Gate gate, PostToMain post_to_main, std::ostream& error_stream,
               PartStore::Limits part_limits, StagedBodies::Limits staged_limits)
    : invoke_key_(std::move(invoke_key)),
      gate_(std::move(gate)),
      post_to_main_(std::move(post_to_main)),
      error_stream_(error_stream),
      parts_(part_limits),
      staged_(staged_limits) {}

Bridge::~Bridge() = default;

void Bridge::add_module(std::shared_ptr<Module> module) {
  // A replacement takes the old module's place in the order.
  for (auto& m : modules_)
    if (m->name() == module->name()) {
      m = std::move(module);
      return;
    }
  modules_.push_back(std::move(module));
}

Module* Bridge::find_module(std::string_view name) const {
  for (const auto& m : modules_)
    if (m->name() == name) return m.get();
  return nullptr;
}

bool Bridge::key_matches(const std::string* key) const {
  // An empty invoke key matches nothing, so a bridge built without one refuses every call.
  if (!key || key->size() != invoke_key_.size() || invoke_key_.empty()) return false;
  unsigned char diff = 0;  // the same time for every wrong key of the right length
  for (std::size_t i = 0; i < key->size(); ++i)
    diff |= static_cast<unsigned char>((*key)[i] ^ invoke_key_[i]);
  return diff == 0;
}

Bridge::Fate Bridge::receive_request(IncomingCall call, BodyOpener open_body, Answer answer) {
  // Checked first: a dropped call gets only a line on the error stream, no answer, and its body is
  // never opened.
  if (!key_matches(call.headers.find(kInvokeKeyHeader))) {
    error_stream_ << "kadrelle: refused a page call without this run's invoke key" << std::endl;
    return Fate::Dropped;
  }
  const auto header = [&](std::string_view name) -> std::optional<std::string_view> {
    if (const std::string* v = call.headers.find(name)) return *v;
    return std::nullopt;
  };
  const context::CallSite site{call.command, call.window_label, call.webview_label,
                               context::classify_caller(call.view_uri, header("Origin"), header("Referer"), kAppOrigin)};
  // Staged bytes named by a call that is refused are let go unread.
  const std::string* staged_token = call.headers.find(kStagedBodyHeader);
  // Each refusal answers at once and frees any staged bytes the call named.
  const auto refuse = [&](std::string text) {
    if (staged_token) staged_.release(call.view_id, *staged_token);
    answer(CommandResult::failure(std::move(text)));
    return Fate::Refused;
  };
  const GateAnswer decision = gate_(site, *this);
  Module* module = decision.admitted ? find_module(decision.module) : nullptr;
  // An admitted call whose module is not registered is refused by name.
  if (!decision.admitted || !module)
    return refuse(decision.admitted ? "plugin " + decision.module + " not found" : decision.refusal);

  auto label = read_part_label(call.headers);
  if (auto* refusal = std::get_if<std::string>(&label)) return refuse(*refusal);
  // A call carries its body either as staged bytes or as parts, never both.
  if (staged_token && !std::holds_alternative<std::monostate>(label))
    return refuse("invalid body: staged bytes and parts in one call");
  if (call.bodies_staged && !std::holds_alternative<std::monostate>(label)) return refuse(std::string(kStagedOnlyRefusal));
  // The body's length and kind, from the headers the page script sends, before it is read: the
  // web view ends the host on some bodies (a Blob) as soon as they are opened.
  const std::optional<std::size_t> announced = announced_length(call.headers);
  const std::string* type = call.headers.find("Content-Type");
  std::optional<std::string> bad_body;
  if (!announced)
    bad_body = "invalid body: its length is not announced";
  else if (*announced > kMaxBodyBytes)
    bad_body = "body too large for the bridge: " + std::to_string(*announced) + " bytes";
  else if (!is_type(type, "application/json") && !is_type(type, "application/octet-stream"))
    bad_body = "invalid body: unexpected content type";
  else if (call.bodies_staged && !staged_token && *announced != 0)
    bad_body = std::string(kStagedOnlyRefusal);
  if (bad_body) {
    // For a part, the whole call fails as well, so its other parts and its commit get the same
    // text.
    if (auto* part = std::get_if<PartLabel>(&label)) parts_.fail_call(*part, call.command, *bad_body);
    return refuse(*bad_body);
  }
  BodySource body;
  if (staged_token) {
    // The request's own body is left unread: the staged bytes, of the announced length, are it.
    auto staged = staged_.take(call.view_id, *staged_token);
    if (!staged) return refuse(staged.error());
    if (staged.value()->size() != *announced) return refuse("invalid body: the staged bytes differ from the announced length");
    if (is_type(type, "application/json")) {
      // Staged JSON is copied and decoded only when the worker reads the body; other staged bytes
      // are handed over as they are.
      body = [bytes = std::move(staged).value(), content_type = *type] {
        return decode_body(&content_type, Bytes(bytes->data(), bytes->data() + bytes->size()));
      };
    } else {
      body = [bytes = std::move(staged).value()] { return InvokeBody::of_staged(bytes); };
    }
  } else if (call.bodies_staged) {
    // No body at all (announced as 0): nothing to open.
    body = [content_type = *type] { return decode_body(&content_type, Bytes{}); };
  } else {
    // The platform's body is opened only now, after every check, with the announced length.
    body = open_body(*announced);
  }

  // The module sees no invoke key, length or staged-token header, and for parts none of the part
  // headers.
  Headers headers = call.headers.without(kInvokeKeyHeader).without(kBodyLengthHeader).without(kStagedBodyHeader);
  std::optional<PartLabel> commit;
  if (auto* part = std::get_if<PartLabel>(&label)) {
    headers = headers.without(kPartCallHeader).without(kPartIndexHeader).without(kPartCountHeader).without(kPartTotalHeader);
    if (!part->commit) {
      // A part: kept on a worker (reading it may wait on the web view), acknowledged with null.
      std::call_once(pool_once_, [this] { pool_ = std::make_unique<WorkerPool>(); });
      pool_->post([this, part = std::move(*part), command = std::move(call.command), body = std::move(body),
                   answer = std::move(answer)]() mutable {
        std::optional<std::string> refusal;
        try {
          // The part is read on the worker. A JSON or malformed body becomes empty bytes, which
          // add refuses as the wrong length, since each part of a valid label holds at least one
          // byte.
          InvokeBody piece = body();
          Bytes bytes = piece.kind == InvokeBody::Kind::Raw ? std::move(piece.raw) : Bytes{};
          refusal = parts_.add(part, command, std::move(bytes));
        } catch (const std::exception& error) {
          refusal = parts_.add(part, command, Bytes{});  // fails the call: nothing runs on a lost part
          // If add refused nothing, the exception's own text is the answer.
          if (!refusal) refusal = error.what();
        }
        // The result is shared, so the function posted to the main loop carries a pointer to it.
        auto result = std::make_shared<CommandResult>(refusal ? CommandResult::failure(std::move(*refusal)) : CommandResult::success());
        post_to_main_([answer = std::move(answer), result] { answer(*result); });
      });
      return Fate::Dispatched;
    }
    commit = std::move(*part);
  }
  std::call_once(pool_once_, [this] { pool_ = std::make_unique<WorkerPool>(); });
  // The answer is shared, so that reply, handed to the module in its CommandCall, can answer later
  // from any copy.
  auto shared_answer = std::make_shared<Answer>(std::move(answer));
  auto task = [this, module, whole_command = std::move(call.command), commit = std::move(commit),
               command = decision.command, headers = std::move(headers), window = std::move(call.window_label),
               webview = std::move(call.webview_label), body = std::move(body),
               answer = std::move(shared_answer)]() mutable {
    // Every answer, given at once or later, is posted to the main loop.
    const auto reply = [post = post_to_main_, answer](CommandResult result) {
      post([answer, result = std::make_shared<CommandResult>(std::move(result))] { (*answer)(*result); });
    };
    if (commit) {
      // The command starts only on the whole body: no part of it is ever written alone.
      auto whole = parts_.take(*commit, whole_command);
      // A missing, failed or incomplete body refuses the commit; take forgets the call either way.
      if (auto* refusal = std::get_if<std::string>(&whole)) return reply(CommandResult::failure(std::move(*refusal)));
      // The whole body is held through a shared_ptr so the copyable BodySource can carry it.
      auto bytes = std::make_shared<Bytes>(std::move(std::get<Bytes>(whole)));
      body = [bytes] { return InvokeBody::of_raw(std::move(*bytes)); };
    }
    CommandCall command_call{std::move(command), InvokeBody{}, std::move(body), std::move(headers),
                             std::move(window), std::move(webview), reply};
    // A command that throws is answered with its text: nothing a page sends may end the host.
    try {
      CommandResult result = module->run(command_call);
      // A result marked later is answered by the module itself through reply.
      if (!result.later) reply(std::move(result));
    } catch (const std::exception& error) {
      reply(CommandResult::failure(argument_error(command_call.command, error.what())));
    }
  };
  pool_->post(std::move(task));
  return Fate::Dispatched;
}

Gate make_authority_gate(std::shared_ptr<const context::SharedCommandAuthority> authority) {
  // Built from the bridge's modules on the first call only and shared by every copy of the
  // returned gate, so modules added after that call are not seen.
  auto registry = std::make_shared<std::optional<context::ModuleRegistry>>();
  return [authority = std::move(authority), registry](const context::CallSite& site, const Bridge& bridge) {
    if (!*registry) {
      registry->emplace();
      for (const auto& m : bridge.modules()) (*registry)->add(std::string(m->name()), m->commands());
    }
    const context::Outcome<context::Dispatch> decision = authority->decide(site, **registry);
    GateAnswer answer;
    // The authority's error text becomes the refusal.
    if (!decision) {
      answer.refusal = decision.error();
      return answer;
    }
    answer.admitted = true;
    answer.module = decision.value().module;
    answer.command = decision.value().command;
    return answer;
  };
}

}  // namespace kadrelle::shell
