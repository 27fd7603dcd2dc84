// What the dialog plugin asks of the system's dialog, and what it does with the answer.
#include <filesystem>

#include <gtest/gtest.h>

#include "src/plugins/dialog_plugin.hpp"
#include "src/shell/plugin.hpp"

using kadrelle::plugins::FileAccessScope;
using kadrelle::shell::CommandCall;
using kadrelle::shell::FileDialogSpec;
using kadrelle::shell::InvokeBody;
using kadrelle::shell::Json;

namespace {

CommandCall save_call(const Json& args) {
  CommandCall call;
  call.command = "save";
  call.window_label = "main";
  call.body = InvokeBody::of_json(args);
  return call;
}

FileDialogSpec spec_of(const Json& args) {
  auto read = kadrelle::plugins::read_dialog_options(save_call(args), FileDialogSpec::Kind::Save);
  EXPECT_TRUE(std::holds_alternative<FileDialogSpec>(read)) << std::get<std::string>(read);
  return std::get<FileDialogSpec>(read);
}

class ScriptedDialogs final : public kadrelle::shell::NativeDialogs {
 public:
  explicit ScriptedDialogs(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> run(const FileDialogSpec& spec) override {
    asked.push_back(spec);
    return answer_;
  }
  std::vector<FileDialogSpec> asked;

 private:
  std::optional<std::string> answer_;
};

}  // namespace

TEST(SaveDialog, BuildsTheFilterListAndTheDefaultExtension) {
  const FileDialogSpec spec = spec_of(Json::parse(R"({"options": {
      "title": "Enregistrer", "defaultPath": "cadre-2026-12-16.png",
      "filters": [{"name": "Image", "extensions": ["png", "PNG"]}, {"name": "Document PDF", "extensions": ["pdf"]}]}})"));
  EXPECT_EQ(spec.title, "Enregistrer");
  ASSERT_EQ(spec.filters.size(), 2u);
  EXPECT_EQ(spec.filters[0].name, "Image");
  EXPECT_EQ(spec.filters[0].pattern, "*.png;*.PNG");
  EXPECT_EQ(spec.filters[1].pattern, "*.pdf");
  EXPECT_EQ(spec.default_extension, "png");
  EXPECT_EQ(spec.file_name, "cadre-2026-12-16.png");  // a bare name fills the name field
  EXPECT_FALSE(spec.folder);
  EXPECT_EQ(spec.window_label, "main");

  const FileDialogSpec plain = spec_of(Json::parse(R"({"options": {}})"));
  ASSERT_EQ(plain.filters.size(), 1u);
  EXPECT_EQ(plain.filters[0].name, "All Files");
  EXPECT_EQ(plain.filters[0].pattern, "*.*");
  EXPECT_EQ(plain.default_extension, "");
  EXPECT_FALSE(plain.title);
}

TEST(SaveDialog, SplitsTheDefaultPath) {
  const std::string tmp = std::filesystem::temp_directory_path().string();
  struct Case {
    std::string default_path;
    std::optional<std::string> folder, name;
  } cases[] = {
      {tmp, tmp, std::nullopt},                                  // an existing folder opens there
      {tmp + "/export.pdf", tmp, "export.pdf"},
      {"C:\\nowhere\\export.pdf", std::nullopt, "export.pdf"},  // separators normalised
      {"photo.jpg", std::nullopt, "photo.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.default_path);
    const FileDialogSpec spec = spec_of({{"options", {{"defaultPath", c.default_path}}}});
    EXPECT_EQ(spec.folder, c.folder);
    EXPECT_EQ(spec.file_name, c.name);
  }
}

TEST(SaveDialog, MalformedOptionsGetTheArgumentError) {
  const char* cases[] = {
      R"({})", R"({"options": null})", R"({"options": "x"})", R"({"options": {"title": 3}})",
      R"({"options": {"filters": {}}})", R"({"options": {"filters": [{"name": "x"}]}})",
      R"({"options": {"filters": [{"name": "x", "extensions": [1]}]}})",
      R"({"options": {"canCreateDirectories": "yes"}})", R"([])",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    FileAccessScope scope;
    ScriptedDialogs dialogs("/tmp/never-shown.png");
    const auto r = kadrelle::plugins::run_file_dialog(save_call(Json::parse(text)), FileDialogSpec::Kind::Save,
                                                      &dialogs, scope);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("invalid arguments for command save: ", 0), 0u) << r.error;
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(scope.size(), 0u);
  }
  auto malformed = save_call(nullptr);
  malformed.body = InvokeBody::malformed();
  FileAccessScope scope;
  EXPECT_FALSE(kadrelle::plugins::run_file_dialog(malformed, FileDialogSpec::Kind::Save, nullptr, scope).ok);
}

TEST(SaveDialog, CancelAddsNothingAndAChoiceIsAllowedAsReturned) {
  const Json args = Json::parse(R"({"options": {"defaultPath": "a.png", "filters": [{"name": "Image", "extensions": ["png"]}]}})");
  {
    FileAccessScope scope;
    ScriptedDialogs cancel(std::nullopt);
    const auto r = kadrelle::plugins::run_file_dialog(save_call(args), FileDialogSpec::Kind::Save, &cancel, scope);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.value.is_null());
    EXPECT_EQ(scope.size(), 0u);
  }
  struct Case {
    std::string typed, answered;
  } cases[] = {
      {"/tmp/kadrelle-choice/photo", "/tmp/kadrelle-choice/photo.png"},  // no extension typed
      {"/tmp/kadrelle-choice/photo.jpg", "/tmp/kadrelle-choice/photo.jpg"},
      {"/tmp/kadrelle-choice/.hidden", "/tmp/kadrelle-choice/.hidden.png"},
  };
  for (const Case& c : cases) {
    FileAccessScope scope;
    ScriptedDialogs choose(c.typed);
    const auto r = kadrelle::plugins::run_file_dialog(save_call(args), FileDialogSpec::Kind::Save, &choose, scope);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, c.answered);
    EXPECT_TRUE(scope.allows(c.answered));
    EXPECT_FALSE(std::filesystem::exists(c.answered));  // the file itself is not touched
  }
}

TEST(DialogPlugin, IsRegisteredWithItsTwoCommands) {
  auto dialog = kadrelle::shell::make_dialog_plugin();
  auto fs = kadrelle::shell::make_fs_plugin();
  EXPECT_EQ(dialog->name(), "dialog");
  EXPECT_EQ(fs->name(), "fs");
  EXPECT_EQ(dialog->commands(), (std::set<std::string, std::less<>>{"open", "save"}));
  EXPECT_EQ(fs->commands(), (std::set<std::string, std::less<>>{"read_file", "write_file"}));
  // The dialog's choice is what fs may write: both share one scope.
  auto scope = std::make_shared<FileAccessScope>();
  auto dialogs = std::make_shared<ScriptedDialogs>("/tmp/kadrelle-shared-scope.bin");
  dialog->initialise({scope, dialogs});
  fs->initialise({scope, dialogs});
  CommandCall save = save_call(Json::parse(R"({"options": {}})"));
  ASSERT_TRUE(dialog->run(save).ok);
  CommandCall write;
  write.command = "write_file";
  write.headers.add("path", "/tmp/kadrelle-shared-scope.bin");
  write.body = InvokeBody::of_raw({1, 2, 3});
  const auto r = fs->run(write);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(std::filesystem::file_size("/tmp/kadrelle-shared-scope.bin"), 3u);
  std::filesystem::remove("/tmp/kadrelle-shared-scope.bin");
}
