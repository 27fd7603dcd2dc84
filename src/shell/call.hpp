#pragma once
// One page call as the shell's modules see it, and what they answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/platform/bytes.hpp"
#include "src/platform/sealed_bytes.hpp"

namespace kadrelle::shell {

using Json = nlohmann::json;
using platform::Bytes;

// Request headers in arrival order; names compare without regard to ASCII case.
class Headers {
 public:
  void add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }
  const std::string* find(std::string_view name) const;
  Headers without(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& items() const { return items_; }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

// The call's arguments: a JSON value, or raw bytes, or JSON text that did not parse (or a body
// that did not arrive as announced). A JSON array is read straight into its bytes (JsonBytes,
// in `raw`): one byte per whole number of 0 or more, its lowest 8 bits; other elements skipped.
// A raw body the page staged beside its call is read in place from `staged` instead of `raw`.
struct InvokeBody {
  enum class Kind { Json, Raw, JsonBytes, Malformed };
  Kind kind = Kind::Json;
  Json json = Json::object();
  Bytes raw;
  std::shared_ptr<const platform::SealedBytes> staged;

  // The bytes of a Raw or JsonBytes body.
  const std::uint8_t* bytes() const { return staged ? staged->data() : raw.data(); }
  std::size_t size() const { return staged ? staged->size() : raw.size(); }

  static InvokeBody of_json(Json value) { return {Kind::Json, std::move(value), {}, nullptr}; }
  static InvokeBody of_raw(Bytes bytes) { return {Kind::Raw, Json(), std::move(bytes), nullptr}; }
  static InvokeBody of_staged(std::shared_ptr<const platform::SealedBytes> bytes) {
    return {Kind::Raw, Json(), {}, std::move(bytes)};
  }
  static InvokeBody of_json_bytes(Bytes bytes) { return {Kind::JsonBytes, Json(), std::move(bytes), nullptr}; }
  static InvokeBody malformed() { return {Kind::Malformed, Json(), {}, nullptr}; }
};

struct CommandResult;

struct CommandCall {
  std::string command;  // the name after "|"
  // Read from the request only when the command takes it (take_body), on the worker.
  mutable InvokeBody body;
  mutable std::function<InvokeBody()> body_source;
  Headers headers;
  std::string window_label;
  std::string webview_label;
  // Set by the bridge: a command that waits on the user answers through this (once, from any
  // thread) and returns CommandResult::answered_later(), so that no worker waits with it.
  std::function<void(CommandResult)> answer_later;
};

// The call's body, read from the request the first time it is asked for.
const InvokeBody& take_body(const CommandCall& call);

// Success with a JSON value (null for nothing) or raw bytes, or failure with a text.
struct CommandResult {
  bool ok = true;
  Json value;                  // ok and !bytes
  std::optional<Bytes> bytes;  // ok: a raw answer
  std::string error;           // !ok
  bool later = false;          // the answer comes through CommandCall::answer_later

  static CommandResult success(Json v = nullptr) { return {true, std::move(v), std::nullopt, {}, false}; }
  static CommandResult success_bytes(Bytes b) { return {true, Json(), std::move(b), {}, false}; }
  static CommandResult failure(std::string text) { return {false, Json(), std::nullopt, std::move(text), false}; }
  static CommandResult answered_later() { return {true, Json(), std::nullopt, {}, true}; }
};

// The shell's answer to arguments it cannot read.
std::string argument_error(std::string_view command, std::string_view detail);

}  // namespace kadrelle::shell
