#include "src/shell/bridge.hpp"

#include <string>

namespace kadrelle::shell {

// The bytes of bridge_script.js, embedded at build time.
std::string_view bridge_script_source();

// The script is one function expression; the host calls it with the values of this start, so
// the key stands only in the call's argument, inside the closure the page never reaches.
std::string bridge_init_script(std::string_view invoke_key) {
  const Json settings = {
      {"key", std::string(invoke_key)},
      {"keyHeader", std::string(kInvokeKeyHeader)},
      {"lengthHeader", std::string(kBodyLengthHeader)},
      {"base", std::string(kIpcOrigin) + "/"},
      {"partHeaders", Json::array({std::string(kPartCallHeader), std::string(kPartIndexHeader),
                                   std::string(kPartCountHeader), std::string(kPartTotalHeader)})},
      {"commitIndex", std::string(kPartCommit)},
      {"partsUpTo", PartStore::Limits{}.max_bytes},
      {"bodyLimit", kMaxBodyBytes},
      {"stageName", std::string(kStageFunctionName)},
      {"stagedHeader", std::string(kStagedBodyHeader)},
  };
  return "(" + std::string(bridge_script_source()) + ")(" + settings.dump() + ");\n";
}

}  // namespace kadrelle::shell
