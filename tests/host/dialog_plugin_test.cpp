// What the dialog plugin asks of the system's dialog, and what it does with the answer.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "src/plugins/dialog_plugin.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/plugin.hpp"

using kadrelle::plugins::FileAccessScope;
using kadrelle::shell::CommandCall;
using kadrelle::platform::FileDialogSpec;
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
  EXPECT_TRUE(read.ok()) << read.error();
  return read.value();
}

// Answers at once, or holds the dialog open until answer() when made with `hold`.
class ScriptedDialogs final : public kadrelle::platform::NativeDialogs {
 public:
  explicit ScriptedDialogs(std::optional<std::string> answer, bool hold = false)
      : answer_(std::move(answer)), hold_(hold) {}
  void show(const FileDialogSpec& spec, Done done) override {
    asked.push_back(spec);
    if (hold_) held_ = std::move(done);
    else done(answer_);
  }
  void answer(std::optional<std::string> chosen) {
    auto done = std::move(held_);
    done(std::move(chosen));
  }
  std::vector<FileDialogSpec> asked;

 private:
  std::optional<std::string> answer_;
  bool hold_;
  Done held_;
};

// Runs the command as the bridge does; the answer, once it came.
struct DialogRun {
  kadrelle::plugins::DialogGate gate;
  std::optional<kadrelle::shell::CommandResult> answer;
  void operator()(CommandCall call, kadrelle::platform::NativeDialogs* dialogs, FileAccessScope& scope,
                  FileDialogSpec::Kind kind = FileDialogSpec::Kind::Save) {
    answer.reset();
    call.answer_later = [this](kadrelle::shell::CommandResult r) { answer = std::move(r); };
    auto r = kadrelle::plugins::run_file_dialog(call, kind, dialogs, scope, gate);
    if (!r.later) answer = std::move(r);
  }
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

// A relative suggestion starts from the user's own folder, never from the folder the program was
// started in (it could be any, such as /etc/cron.d); a bare name is only the name.
TEST(SaveDialog, TakesARelativeSuggestionFromTheUsersFolder) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("kadrelle-dialog-" + std::to_string(getpid()));
  const fs::path home = root / "home" / "ana";
  const fs::path working = root / "working";
  fs::create_directories(home / "photos");
  fs::create_directories(working / "photos");
  fs::create_directories(working / "cron.d");
  const std::string before_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const fs::path before_dir = fs::current_path();
  setenv("HOME", home.c_str(), 1);
  fs::current_path(working);
  struct Case {
    std::string default_path;
    std::optional<std::string> folder, name;
  } cases[] = {
      {"photos/cadre.png", (home / "photos").string(), "cadre.png"},
      {"./photos/../photos/cadre.png", (home / "photos").string(), "cadre.png"},
      {"photos", std::nullopt, "photos"},  // a bare name, though a folder of that name exists
      {".", home.string(), std::nullopt},
      {"..", (root / "home").string(), std::nullopt},
      {"../ana/photos/", (home / "photos").string(), std::nullopt},
      {"cron.d/kadrelle", std::nullopt, "kadrelle"},  // only the working folder has it
      {"..\\ana\\photos\\x.png", (home / "photos").string(), "x.png"},  // separators normalised
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.default_path);
    const FileDialogSpec spec = spec_of({{"options", {{"defaultPath", c.default_path}}}});
    EXPECT_EQ(spec.folder, c.folder);
    EXPECT_EQ(spec.file_name, c.name);
  }
  fs::current_path(before_dir);
  if (before_home.empty()) unsetenv("HOME");
  else setenv("HOME", before_home.c_str(), 1);
  fs::remove_all(root);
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
    DialogRun run;
    run(save_call(Json::parse(text)), &dialogs, scope);
    ASSERT_TRUE(run.answer);
    EXPECT_FALSE(run.answer->ok);
    EXPECT_EQ(run.answer->error.rfind("invalid arguments for command save: ", 0), 0u) << run.answer->error;
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(scope.size(), 0u);
  }
  auto malformed = save_call(nullptr);
  malformed.body = InvokeBody::malformed();
  FileAccessScope scope;
  DialogRun run;
  run(malformed, nullptr, scope);
  EXPECT_FALSE(run.answer->ok);
}

// The default extension is added to a typed name, so it may never carry a path: with
// "png/../../x" a typed "cadre" would name a file anywhere.
TEST(SaveDialog, ExtensionsArePlainNames) {
  const std::string ok[] = {"png", "PDF", "c++", "tar_gz", "x-y", "7z"};
  for (const std::string& ext : ok) {
    SCOPED_TRACE(ext);
    EXPECT_EQ(spec_of({{"options", {{"filters", {{{"name", "T"}, {"extensions", {ext}}}}}}}}).default_extension, ext);
  }
  const std::string bad[] = {"", ".png", "png/", "png/../../../../etc/passwd", "..", "a.b", "p\\ng", "p ng", "*",
                             std::string("png\0", 4), "\xC3\xA9", std::string(33, 'a')};
  for (const std::string& ext : bad) {
    SCOPED_TRACE(ext);
    FileAccessScope scope;
    ScriptedDialogs dialogs("/tmp/kadrelle-never/cadre");
    DialogRun run;
    // In any filter, not only the first one whose extension becomes the default.
    run(save_call({{"options", {{"filters", {{{"name", "A"}, {"extensions", {"png"}}}, {{"name", "B"}, {"extensions", {"jpg", ext}}}}}}}}),
        &dialogs, scope);
    ASSERT_TRUE(run.answer);
    EXPECT_EQ(run.answer->error,
              "invalid arguments for command save: an extension may hold only letters, digits, \"-\", \"_\" and \"+\"");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(scope.size(), 0u);
  }
}

// The scope holds the file the dialog returned, never what a link there points to.
TEST(SaveDialog, TheScopeHoldsExactlyTheReturnedFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("kadrelle-scope-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "real");
  fs::create_directory_symlink(dir / "real", dir / "via-link");
  std::ofstream(dir / "secret") << "secret";
  fs::create_symlink(dir / "secret", dir / "real" / "cadre.png");
  const Json args = Json::parse(R"({"options": {"filters": [{"name": "Image", "extensions": ["png"]}]}})");
  FileAccessScope scope;
  ScriptedDialogs dialogs((dir / "via-link" / "cadre").string());
  DialogRun run;
  run(save_call(args), &dialogs, scope);
  ASSERT_TRUE(run.answer && run.answer->ok);
  EXPECT_EQ(run.answer->value, (dir / "via-link" / "cadre.png").string());
  EXPECT_TRUE(scope.allows((dir / "via-link" / "cadre.png").string()));
  EXPECT_TRUE(scope.allows((dir / "real" / "cadre.png").string()));  // its folder's canonical form
  EXPECT_FALSE(scope.allows((dir / "secret").string()));             // the link's target is not chosen
  EXPECT_FALSE(scope.allows((dir / "via-link" / "cadre").string()));  // nor the name as typed
  fs::remove_all(dir);
}

// A dialog holds no worker and only one is shown at a time; a second call is refused at once.
TEST(SaveDialog, OneDialogAtATime) {
  FileAccessScope scope;
  ScriptedDialogs dialogs(std::nullopt, /*hold=*/true);
  DialogRun first;
  first(save_call(Json::parse(R"({"options": {}})")), &dialogs, scope);
  EXPECT_FALSE(first.answer);  // still open: the command returned without waiting
  // The plugin has one gate for save and open alike.
  CommandCall again = save_call(Json::parse(R"({"options": {}})"));
  std::optional<kadrelle::shell::CommandResult> refused;
  again.answer_later = [&](kadrelle::shell::CommandResult r) { refused = std::move(r); };
  const auto r = kadrelle::plugins::run_file_dialog(again, FileDialogSpec::Kind::Open, &dialogs, scope, first.gate);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, kadrelle::plugins::kDialogAlreadyOpen);
  EXPECT_EQ(dialogs.asked.size(), 1u);
  dialogs.answer("/tmp/kadrelle-one-at-a-time/a.bin");
  ASSERT_TRUE(first.answer);
  EXPECT_EQ(first.answer->value, "/tmp/kadrelle-one-at-a-time/a.bin");
  // Once it closed, the next one is shown.
  const auto next = kadrelle::plugins::run_file_dialog(again, FileDialogSpec::Kind::Open, &dialogs, scope, first.gate);
  EXPECT_TRUE(next.later);
  EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST(SaveDialog, CancelAddsNothingAndAChoiceIsAllowedAsReturned) {
  const Json args = Json::parse(R"({"options": {"defaultPath": "a.png", "filters": [{"name": "Image", "extensions": ["png"]}]}})");
  {
    FileAccessScope scope;
    ScriptedDialogs cancel(std::nullopt);
    DialogRun run;
    run(save_call(args), &cancel, scope);
    ASSERT_TRUE(run.answer && run.answer->ok);
    EXPECT_TRUE(run.answer->value.is_null());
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
    DialogRun run;
    run(save_call(args), &choose, scope);
    ASSERT_TRUE(run.answer && run.answer->ok) << run.answer->error;
    EXPECT_EQ(run.answer->value, c.answered);
    EXPECT_TRUE(scope.allows(c.answered));
    EXPECT_FALSE(std::filesystem::exists(c.answered));  // the file itself is not touched
  }
}

TEST(DialogPlugin, IsRegisteredWithItsTwoCommands) {
  // The dialog's choice is what fs may write: both share one scope.
  auto scope = std::make_shared<FileAccessScope>();
  auto dialog = kadrelle::plugins::make_dialog_plugin(scope);
  auto fs = kadrelle::plugins::make_fs_plugin(scope);
  EXPECT_EQ(dialog->name(), "dialog");
  EXPECT_EQ(fs->name(), "fs");
  EXPECT_EQ(dialog->commands(), (std::set<std::string, std::less<>>{"open", "save"}));
  EXPECT_EQ(fs->commands(), (std::set<std::string, std::less<>>{"read_file", "write_file"}));
  const std::string chosen = (std::filesystem::temp_directory_path() / "kadrelle-shared-scope.bin").string();
  auto dialogs = std::make_shared<ScriptedDialogs>(chosen);
  dialog->initialise({dialogs});
  fs->initialise({dialogs});
  CommandCall save = save_call(Json::parse(R"({"options": {}})"));
  std::optional<kadrelle::shell::CommandResult> saved;
  save.answer_later = [&](kadrelle::shell::CommandResult r) { saved = std::move(r); };
  ASSERT_TRUE(dialog->run(save).later);
  ASSERT_TRUE(saved && saved->ok);
  CommandCall write;
  write.command = "write_file";
  write.headers.add("path", chosen);
  write.body = InvokeBody::of_raw({1, 2, 3});
  const auto r = fs->run(write);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(std::filesystem::file_size(chosen), 3u);
  std::filesystem::remove(chosen);
}
