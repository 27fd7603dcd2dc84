#include "src/shell/bridge.hpp"

#include <ostream>

#include "src/shell/asset_table.hpp"

namespace kadrelle::shell {

InvokeBody decode_body(const std::string* content_type, Bytes bytes) {
  const bool json = content_type && content_type->rfind("application/json", 0) == 0;
  if (!json) return InvokeBody::of_raw(std::move(bytes));
  if (bytes.empty()) return InvokeBody::of_json(Json::object());
  Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (value.is_discarded()) return InvokeBody::malformed();
  return InvokeBody::of_json(std::move(value));
}

Bridge::Bridge(std::string invoke_key, Gate gate, PostToMain post_to_main, std::ostream& error_stream,
               PartStore::Limits part_limits)
    : invoke_key_(std::move(invoke_key)),
      gate_(std::move(gate)),
      post_to_main_(std::move(post_to_main)),
      error_stream_(error_stream),
      parts_(part_limits) {}

Bridge::~Bridge() = default;

void Bridge::add_module(std::shared_ptr<Module> module) {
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
  if (!key || key->size() != invoke_key_.size() || invoke_key_.empty()) return false;
  unsigned char diff = 0;  // the same time for every wrong key of the right length
  for (std::size_t i = 0; i < key->size(); ++i)
    diff |= static_cast<unsigned char>((*key)[i] ^ invoke_key_[i]);
  return diff == 0;
}

Bridge::Fate Bridge::receive(IncomingCall call, BodySource body, Answer answer) {
  if (!key_matches(call.headers.find(kInvokeKeyHeader))) {
    error_stream_ << "kadrelle: refused a page call without this run's invoke key" << std::endl;
    return Fate::Dropped;
  }
  const auto header = [&](std::string_view name) -> std::optional<std::string_view> {
    if (const std::string* v = call.headers.find(name)) return *v;
    return std::nullopt;
  };
  const Caller caller = context::classify_caller(call.view_uri, header("Origin"), header("Referer"), kAppOrigin);
  const GateAnswer decision = gate_(CallSite{call.command, call.window_label, call.webview_label, &caller}, *this);
  Module* module = decision.admitted ? find_module(decision.module) : nullptr;
  if (!decision.admitted || !module) {
    answer(CommandResult::failure(decision.admitted ? "plugin " + decision.module + " not found" : decision.refusal));
    return Fate::Refused;
  }

  auto label = read_part_label(call.headers);
  if (auto* refusal = std::get_if<std::string>(&label)) {
    answer(CommandResult::failure(*refusal));
    return Fate::Refused;
  }
  Headers headers = call.headers.without(kInvokeKeyHeader);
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
          InvokeBody piece = body();
          Bytes bytes = piece.kind == InvokeBody::Kind::Raw ? std::move(piece.raw) : Bytes{};
          refusal = parts_.add(part, command, std::move(bytes));
        } catch (const std::exception& error) {
          refusal = parts_.add(part, command, Bytes{});  // fails the call: nothing runs on a lost part
          if (!refusal) refusal = error.what();
        }
        auto result = std::make_shared<CommandResult>(refusal ? CommandResult::failure(std::move(*refusal)) : CommandResult::success());
        post_to_main_([answer = std::move(answer), result] { answer(*result); });
      });
      return Fate::Dispatched;
    }
    commit = std::move(*part);
  }
  std::call_once(pool_once_, [this] { pool_ = std::make_unique<WorkerPool>(); });
  auto task = [this, module, whole_command = std::move(call.command), commit = std::move(commit),
               command = decision.command, headers = std::move(headers), window = std::move(call.window_label),
               webview = std::move(call.webview_label), body = std::move(body),
               answer = std::move(answer)]() mutable {
    const auto reply = [&](CommandResult result) {
      post_to_main_([answer = std::move(answer), result = std::make_shared<CommandResult>(std::move(result))] {
        answer(*result);
      });
    };
    if (commit) {
      // The command starts only on the whole body: no part of it is ever written alone.
      auto whole = parts_.take(*commit, whole_command);
      if (auto* refusal = std::get_if<std::string>(&whole)) return reply(CommandResult::failure(std::move(*refusal)));
      auto bytes = std::make_shared<Bytes>(std::move(std::get<Bytes>(whole)));
      body = [bytes] { return InvokeBody::of_raw(std::move(*bytes)); };
    }
    CommandCall command_call{std::move(command), InvokeBody{}, std::move(body), std::move(headers),
                             std::move(window), std::move(webview)};
    // A command that throws is answered with its text: nothing a page sends may end the host.
    try {
      reply(module->run(command_call));
    } catch (const std::exception& error) {
      reply(CommandResult::failure(argument_error(command_call.command, error.what())));
    }
  };
  pool_->post(std::move(task));
  return Fate::Dispatched;
}

Gate make_authority_gate(std::shared_ptr<const context::SharedCommandAuthority> authority) {
  auto registry = std::make_shared<std::optional<context::ModuleRegistry>>();
  return [authority = std::move(authority), registry](const CallSite& site, const Bridge& bridge) {
    if (!*registry) {
      registry->emplace();
      for (const auto& m : bridge.modules()) (*registry)->add(std::string(m->name()), m->commands());
    }
    const context::CallSite call{site.command, site.window_label, site.webview_label, *site.caller};
    const context::Outcome<context::Dispatch> decision = authority->decide(call, **registry);
    GateAnswer answer;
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
