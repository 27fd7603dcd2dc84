#pragma once
// The application context: everything but the plugins that the shell needs to build the
// application. Built once per start on a thread of its own and handed back whole.
#include <optional>
#include <stdexcept>
#include <string>

#include "context/asset_handle.hpp"
#include "context/capability.hpp"
#include "context/config.hpp"
#include "context/icon.hpp"
#include "context/package.hpp"

namespace kadrelle::context {

// Two authorities admit and deny the same command keys.
bool same_admissions(const CommandAuthority& a, const CommandAuthority& b);

struct ApplicationContext {
  ApplicationConfig config;
  PackageDescription packageDescription;
  std::optional<WindowIcon> defaultWindowIcon;
  CommandAuthority commandAuthority;  // from the manifests and the resolved capability
  AssetTableHandle assetTable;

  bool operator==(const ApplicationContext& o) const {
    return config == o.config && packageDescription == o.packageDescription &&
           defaultWindowIcon == o.defaultWindowIcon && same_admissions(commandAuthority, o.commandAuthority) &&
           assetTable == o.assetTable;
  }
};

// A failed check inside the construction. It ends the context-creation thread, whose runner
// writes the report; it never reaches the main thread.
class ContextBuildFailure : public std::runtime_error {
 public:
  ContextBuildFailure(const char* file, int line, const std::string& message)
      : std::runtime_error(message), file_(file), line_(line) {}
  const char* file() const { return file_; }
  int line() const { return line_; }

 private:
  const char* file_;
  int line_;
};

#define KADRELLE_CONTEXT_FAIL(message) throw ::kadrelle::context::ContextBuildFailure(__FILE__, __LINE__, (message))

// No error result: a failed check throws ContextBuildFailure.
ApplicationContext build_generated_context(const AssetTableDescriptor& assets);

ApplicationConfig build_application_config();

}  // namespace kadrelle::context
