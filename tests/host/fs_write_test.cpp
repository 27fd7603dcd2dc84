// The file write's steps, each with its answer, against real files in a temporary folder.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "src/plugins/chosen_file.hpp"
#include "src/plugins/file_access_scope.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/plugins/paths.hpp"

namespace fs = std::filesystem;
using kadrelle::plugins::FileAccessScope;
using kadrelle::shell::Bytes;
using kadrelle::shell::CommandCall;
using kadrelle::shell::CommandResult;
using kadrelle::shell::InvokeBody;
using kadrelle::shell::Json;

namespace {

class TempDir {
 public:
  TempDir() {
    std::string templ = (fs::temp_directory_path() / "kadrelle-fs-XXXXXX").string();  // TMPDIR honoured
    path_ = mkdtemp(templ.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

std::string content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

CommandCall write_call(std::optional<std::string> path, InvokeBody body, std::optional<std::string> options = {}) {
  CommandCall call;
  call.command = "write_file";
  call.body = std::move(body);
  if (path) call.headers.add("path", *path);
  if (options) call.headers.add("options", *options);
  return call;
}

InvokeBody raw(const std::string& text) { return InvokeBody::of_raw(Bytes(text.begin(), text.end())); }

void expect_failure(const CommandResult& r, const std::string& text) {
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, text);
}

}  // namespace

TEST(FsWrite, RefusesBeforeTouchingTheDisk) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("chosen.png");
  scope.allow(chosen);
  const std::string never = dir.file("never.png");
  struct Case {
    std::optional<std::string> header;
    std::string answer;
  } cases[] = {
      {std::nullopt, "missing file path"},
      {"%FF%FE", "path is not a valid UTF-8"},
      {"%C0%AF", "path is not a valid UTF-8"},  // an overlong "/"
      {dir.file("a/../chosen.png"), "cannot traverse directory, rewrite the path without the use of `../`"},
      {"..", "cannot traverse directory, rewrite the path without the use of `../`"},
      {"%2E%2E/etc/passwd", "cannot traverse directory, rewrite the path without the use of `../`"},
      {"https://example.com/chosen.png", "URL is not a valid path"},
      {"file://otherhost" + chosen, "URL is not a valid path"},
      {never, "forbidden path: " + never},
      {"chosen.png", "forbidden path: chosen.png"},
      {dir.file("%zz"), "forbidden path: " + dir.file("%zz")},       // not an escape: kept as it is
      {chosen + "%00.txt", "forbidden path: " + chosen + std::string(1, '\0') + ".txt"},
      {std::string(1 << 20, 'a'), "forbidden path: " + std::string(1 << 20, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header ? c.header->substr(0, 80) : "(no header)");
    expect_failure(kadrelle::plugins::write_file(write_call(c.header, raw("x")), scope), c.answer);
  }
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_FALSE(fs::exists(never));
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(chosen).parent_path()), fs::directory_iterator()), 0);
}

TEST(FsWrite, WritesTheChosenFileWithTheDefaults) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("photo d’été.png");
  scope.allow(chosen);
  const std::string encoded = "%2Ftmp" + chosen.substr(4);  // the page sends URI-component encoding

  CommandResult r = kadrelle::plugins::write_file(write_call(encoded, raw("first content")), scope);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.is_null());
  EXPECT_EQ(content(chosen), "first content");

  // A second write replaces the first; "undefined" options (not JSON) mean the defaults.
  r = kadrelle::plugins::write_file(write_call(chosen, raw("2nd"), "undefined"), scope);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(content(chosen), "2nd");

  // An empty body empties the file.
  r = kadrelle::plugins::write_file(write_call("file://" + chosen, raw("")), scope);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(content(chosen), "");
}

// Large bodies go past the page cache in whole blocks and the rest through it: every length
// around the block and the switch-over must come out byte for byte, whatever the buffer's
// alignment (a body read into a plain buffer is not aligned).
TEST(FsWrite, LargeBodiesArriveWholeWhateverTheirLengthAndAlignment) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("large.png");
  scope.allow(chosen);
  Bytes backing(std::size_t(2) << 20);  // a large buffer: page-aligned, as a body read by the bridge is
  for (std::size_t i = 0; i < backing.size(); ++i) backing[i] = static_cast<std::uint8_t>(i * 131 + (i >> 12));
  for (const std::size_t size : {std::size_t(1) << 20, (std::size_t(1) << 20) - 1, (std::size_t(1) << 20) + 4095}) {
    for (const std::size_t skew : {0, 1}) {
      SCOPED_TRACE(std::to_string(size) + " bytes, skew " + std::to_string(skew));
      const std::string expected(reinterpret_cast<const char*>(backing.data()) + skew, size);
      ASSERT_TRUE(kadrelle::plugins::write_chosen_file(chosen, scope, backing.data() + skew, size, {}).ok());
      EXPECT_TRUE(content(chosen) == expected);
    }
  }
}

TEST(FsWrite, OptionsHeaderChoosesAppendAndCreate) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("log.txt");
  scope.allow(chosen);
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, raw("ab")), scope).ok);
  struct Case {
    std::string options;
    std::string after;
  } cases[] = {
      {R"({"append":true})", "abcd"},
      {R"({"append":true,"create":"yes"})", "cd"},  // not of the right shape: the defaults
      {"{\"append\":true}\xC3\xA9", "cd"},          // not visible ASCII: the defaults
      {"null", "cd"},
      {R"({})", "cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, raw("ab")), scope).ok);
    const CommandResult r = kadrelle::plugins::write_file(write_call(chosen, raw("cd"), c.options), scope);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(content(chosen), c.after);
  }
  const std::string fresh = dir.file("fresh.txt");
  scope.allow(fresh);
  expect_failure(kadrelle::plugins::write_file(write_call(fresh, raw("x"), R"({"create":false})"), scope),
                 "failed to open file at path: " + fresh + " with error: No such file or directory");
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(fresh, raw("x"), R"({"createNew":true})"), scope).ok);
  expect_failure(kadrelle::plugins::write_file(write_call(fresh, raw("y"), R"({"createNew":true})"), scope),
                 "failed to open file at path: " + fresh + " with error: File exists");
  EXPECT_EQ(content(fresh), "x");
}

TEST(FsWrite, JsonArrayBodiesGiveOneBytePerWholeNumber) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("bytes.bin");
  scope.allow(chosen);
  const Json body = Json::parse(R"([65, -1, 256, 255, 1.5, "7", null, 66, 4294967362])");
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, InvokeBody::of_json(body)), scope).ok);
  EXPECT_EQ(content(chosen), std::string("A\x00\xff" "BB", 5));

  // The bytes read straight from the JSON text give the same.
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, InvokeBody::of_json_bytes({1, 2})), scope).ok);
  EXPECT_EQ(content(chosen), "\x01\x02");

  // Any other body is refused before the file is touched: it stays as it was.
  for (const InvokeBody& other : {InvokeBody::of_json(Json::object()), InvokeBody::of_json("text"), InvokeBody::malformed()}) {
    expect_failure(kadrelle::plugins::write_file(write_call(chosen, other), scope), "unexpected invoke body");
    EXPECT_EQ(content(chosen), "\x01\x02");
  }
}

TEST(FsWrite, ReportsTheSystemsOpenAndWriteErrors) {
  TempDir dir;
  FileAccessScope scope;
  const std::string folder = dir.file("a-folder");
  fs::create_directory(folder);
  scope.allow(folder);
  expect_failure(kadrelle::plugins::write_file(write_call(folder, raw("x")), scope),
                 "failed to open file at path: " + folder + " with error: Is a directory");

  if (geteuid() != 0) {  // root writes through permission bits
    const std::string locked = dir.file("locked.txt");
    std::ofstream(locked) << "keep";
    fs::permissions(locked, fs::perms::owner_read);
    scope.allow(locked);
    expect_failure(kadrelle::plugins::write_file(write_call(locked, raw("x")), scope),
                   "failed to open file at path: " + locked + " with error: Permission denied");
    EXPECT_EQ(content(locked), "keep");
  }

  // A device or a FIFO could block or never end: refused before anything opens it.
  scope.allow("/dev/full");
  expect_failure(kadrelle::plugins::write_file(write_call("/dev/full", raw("bytes")), scope),
                 "failed to open file at path: /dev/full with error: not a regular file");
}

namespace {
void on_alarm(int) {}
}  // namespace

// A writer blocked on a slow reader is interrupted by signals over and over; every byte must
// still arrive, in order.
TEST(FsWrite, RetriesWritesTheSystemInterrupted) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);

  Bytes payload(4 << 20);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 131 + (i >> 12));
  std::string received;
  // The signals are for the writer: the reader thread starts with SIGALRM blocked.
  sigset_t alarm_only, previous;
  sigemptyset(&alarm_only);
  sigaddset(&alarm_only, SIGALRM);
  pthread_sigmask(SIG_BLOCK, &alarm_only, &previous);
  std::thread reader([&] {
    char buf[4096];
    for (;;) {
      const ssize_t n = read(pipe_ends[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      received.append(buf, static_cast<std::size_t>(n));
      usleep(50);
    }
    close(pipe_ends[0]);
  });

  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  struct sigaction action{}, old{};
  action.sa_handler = on_alarm;  // no SA_RESTART: a blocked write returns EINTR
  sigaction(SIGALRM, &action, &old);
  itimerval every{{0, 500}, {0, 500}}, off{};
  setitimer(ITIMER_REAL, &every, nullptr);
  const int error = kadrelle::plugins::write_all(pipe_ends[1], payload.data(), payload.size());
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &old, nullptr);
  close(pipe_ends[1]);
  reader.join();

  ASSERT_EQ(error, 0);
  ASSERT_EQ(received.size(), payload.size());
  EXPECT_TRUE(std::equal(payload.begin(), payload.end(), reinterpret_cast<const std::uint8_t*>(received.data())));
}

namespace {
std::vector<std::string> leftovers(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(kadrelle::plugins::kTemporaryPrefix, 0) == 0)
      names.push_back(entry.path().filename().string());
  return names;
}
}  // namespace

// The new bytes go beside the file and replace it only once all of them are on disk: a write
// that fails part way leaves the previous file whole and no temporary file behind.
TEST(FsWrite, AFailedWriteLeavesThePreviousFileWhole) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("export.pdf");
  const std::string previous(300000, 'p');
  std::ofstream(chosen, std::ios::binary) << previous;
  scope.allow(chosen);
  struct Case {
    const char* name;
    rlim_t file_size_limit;  // the disk fills up after this many bytes of a file
    InvokeBody body;
    std::string answer;
  } cases[] = {
      {"a refused body", RLIM_INFINITY, InvokeBody::of_json(Json::object()), "unexpected invoke body"},
      {"a full disk", 1 << 16, InvokeBody::of_raw(Bytes(1 << 20, 'n')),
       "failed to write bytes to file at path: " + chosen + " with error: File too large"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    rlimit limited = before;
    limited.rlim_cur = c.file_size_limit;
    setrlimit(RLIMIT_FSIZE, &limited);
    const CommandResult r = kadrelle::plugins::write_file(write_call(chosen, std::move(c.body)), scope);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, old_handler);
    expect_failure(r, c.answer);
    EXPECT_EQ(content(chosen), previous);
    EXPECT_EQ(leftovers(fs::path(chosen).parent_path()), std::vector<std::string>{});
  }
  // The path stays allowed: the next write replaces the file whole.
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, raw("new")), scope).ok);
  EXPECT_EQ(content(chosen), "new");
  EXPECT_EQ(leftovers(fs::path(chosen).parent_path()), std::vector<std::string>{});
}

TEST(FsWrite, KeepsAFilesPermissionsAndGivesANewOneOnlyPermissionBits) {
  TempDir dir;
  FileAccessScope scope;
  const mode_t mask = umask(022);
  struct Case {
    const char* name;
    std::optional<mode_t> existing;
    std::optional<std::string> options;
    mode_t after;
  } cases[] = {
      {"kept", 0640, std::nullopt, 0640},
      {"kept, whatever the mode option", 0604, R"({"mode": 511})", 0604},
      {"new, the default", std::nullopt, std::nullopt, 0644},
      {"new, setuid setgid and sticky dropped", std::nullopt, R"({"mode": 4095})", 0755},
      {"new, a narrow mode", std::nullopt, R"({"mode": 384})", 0600},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string chosen = dir.file("f" + std::to_string(n++));
    if (c.existing) {
      std::ofstream(chosen) << "old";
      ASSERT_EQ(chmod(chosen.c_str(), *c.existing), 0);
    }
    scope.allow(chosen);
    ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, raw("x"), c.options), scope).ok);
    struct stat st{};
    ASSERT_EQ(stat(chosen.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    EXPECT_EQ(content(chosen), "x");
  }
  umask(mask);
}

// The chosen name replaced by a link (or its folder by a link to another folder), or a file
// that is not a regular one: refused for writing and reading alike, nothing followed.
TEST(FsWrite, RefusesLinksSpecialFilesAndSwappedFolders) {
  TempDir dir;
  const std::string secret = dir.file("secret");
  std::ofstream(secret) << "secret";
  fs::create_directory(dir.file("sub"));
  fs::create_directory(dir.file("elsewhere"));
  std::ofstream(dir.file("elsewhere/kept.png")) << "elsewhere";
  struct Case {
    const char* name;
    std::string chosen;
    std::function<void()> then;
    std::string error;
  } cases[] = {
      {"the file replaced by a link", dir.file("linked.png"), [&] { fs::create_symlink(secret, dir.file("linked.png")); },
       "Too many levels of symbolic links"},
      {"the folder replaced by a link", dir.file("sub/kept.png"),
       [&] {
         fs::rename(dir.file("sub"), dir.file("sub-before"));
         fs::create_directory_symlink(dir.file("elsewhere"), dir.file("sub"));
       },
       "not in the folder that was chosen"},
      {"a FIFO", dir.file("pipe"), [&] { ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0); }, "not a regular file"},
      {"a device", "/dev/zero", [] {}, "not a regular file"},
      {"a folder", dir.file("folder"), [&] { fs::create_directory(dir.file("folder")); }, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileAccessScope scope;
    scope.allow(c.chosen);
    c.then();
    expect_failure(kadrelle::plugins::write_file(write_call(c.chosen, raw("x")), scope),
                   "failed to open file at path: " + c.chosen + " with error: " + c.error);
    CommandCall read;
    read.command = "read_file";
    read.body = InvokeBody::of_json({{"path", c.chosen}});
    expect_failure(kadrelle::plugins::read_file(read, scope),
                   "failed to open file at path: " + c.chosen + " with error: " + c.error);
  }
  EXPECT_EQ(content(secret), "secret");
  EXPECT_EQ(content(dir.file("elsewhere/kept.png")), "elsewhere");
}

TEST(FsRead, ReadsOnlyChosenFiles) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("in.bin");
  const std::string other = dir.file("other.bin");
  std::ofstream(chosen, std::ios::binary) << std::string("\x00\x01\xff", 3);
  std::ofstream(other) << "secret";
  scope.allow(chosen);
  CommandCall call;
  call.command = "read_file";
  call.body = InvokeBody::of_json({{"path", chosen}});
  CommandResult r = kadrelle::plugins::read_file(call, scope);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_TRUE(r.bytes);
  EXPECT_EQ(*r.bytes, (Bytes{0, 1, 255}));

  call.body = InvokeBody::of_json({{"path", other}});
  expect_failure(kadrelle::plugins::read_file(call, scope), "forbidden path: " + other);
  call.body = InvokeBody::of_json({{"path", 7}});
  r = kadrelle::plugins::read_file(call, scope);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("invalid arguments"), std::string::npos);

  // No more than the stated limit is read or answered.
  auto read = kadrelle::plugins::read_chosen_file(chosen, scope, 2);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().description, "the file is larger than the limit of 2 bytes");
  read = kadrelle::plugins::read_chosen_file(chosen, scope, 3);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().size(), 3u);
}

// A file URL's segments are decoded before ".." is looked for: "%2e%2e" is resolved like "..",
// and a ".." that only an encoded "/" makes is refused.
TEST(FsWrite, FileUrlsAreDecodedBeforeTheTraversalCheck) {
  struct Case {
    std::string text, path, error;
  } cases[] = {
      {"file:///tmp/a/%2e%2e/%2E%2e/etc/passwd", "/etc/passwd", ""},
      {"file:///tmp/a/.%2e/b.png", "/tmp/b.png", ""},
      {"file:///tmp/a/%2e/b.png", "/tmp/a/b.png", ""},
      {"file:///tmp/a%2F..%2Fb.png", "", "cannot traverse directory, rewrite the path without the use of `../`"},
      {"file:///tmp/%2e%2e%2Fetc", "", "cannot traverse directory, rewrite the path without the use of `../`"},
      {"/tmp/a/../b", "", "cannot traverse directory, rewrite the path without the use of `../`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = kadrelle::plugins::read_page_path(c.text);
    EXPECT_EQ(got.ok() ? got.value() : std::string(), c.path);
    EXPECT_EQ(got.ok() ? std::string() : got.error(), c.error);
  }
}

TEST(FileAccessScope, HoldsTheReturnedAndTheCanonicalForm) {
  TempDir dir;
  const std::string real = dir.file("real");
  fs::create_directory(real);
  const std::string link = dir.file("link");
  fs::create_directory_symlink(real, link);
  FileAccessScope scope;
  EXPECT_FALSE(scope.allows(link + "/out.png"));
  scope.allow(link + "/out.png");  // the file does not exist yet
  EXPECT_TRUE(scope.allows(link + "/out.png"));
  EXPECT_TRUE(scope.allows(real + "/out.png"));
  EXPECT_TRUE(scope.allows(real + "/./out.png"));
  EXPECT_FALSE(scope.allows(real + "/out.jpg"));
  EXPECT_FALSE(scope.allows(real));
  EXPECT_FALSE(scope.allows(""));
  EXPECT_FALSE(scope.allows(real + "/out.png" + std::string(1, '\0')));
}

TEST(FileAccessScope, TakesAndChecksPathsFromManyThreads) {
  FileAccessScope scope;
  std::vector<std::thread> threads;
  std::atomic<int> seen{0};
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        const std::string p = "/nowhere/" + std::to_string(t) + "-" + std::to_string(i);
        scope.allow(p);
        if (scope.allows(p)) ++seen;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(seen.load(), 1600);
}

// The body is taken after the file is open: a refused write never reads what the page sent.
TEST(FsWrite, TakesTheBodyOnlyOnceTheFileIsOpen) {
  TempDir dir;
  FileAccessScope scope;
  const std::string chosen = dir.file("late.bin");
  scope.allow(chosen);
  for (const auto& [path, reads] : std::vector<std::pair<std::string, bool>>{
           {dir.file("other.bin"), false}, {dir.file("x/../late.bin"), false}, {chosen, true}}) {
    SCOPED_TRACE(path);
    bool read = false;
    CommandCall call = write_call(path, InvokeBody{});
    call.body_source = [&] {
      read = true;
      return InvokeBody::of_raw({4, 2});
    };
    kadrelle::plugins::write_file(call, scope);
    EXPECT_EQ(read, reads);
  }
  EXPECT_EQ(content(chosen), "\x04\x02");
}

namespace {

// Runs `body` in a child process as the user "nobody" and returns what it wrote on its pipe, or
// nothing when the child could not become that user.
std::optional<std::string> as_nobody(const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::string said = "could not become nobody";
    if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0) said = "ran:" + body();
    (void)!write(pipe_ends[1], said.data(), said.size());
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (said.rfind("ran:", 0) != 0) return std::nullopt;
  return said.substr(4);
}

}  // namespace

// A file the user may write but not replace is written where it is, once the body is whole, and
// keeps its owner and group: the replacement through a file beside it is refused there, or
// would give the file the user's own. Root may do everything, so the writes run as "nobody".
TEST(FsWrite, WritesInPlaceAFileTheUserMayWriteButNotReplace) {
  if (geteuid() != 0) GTEST_SKIP() << "making another user's files needs root (the write then runs as nobody)";
  TempDir dir;
  const fs::path base = fs::path(dir.file("x")).parent_path();
  ASSERT_EQ(chmod(base.c_str(), 0755), 0);
  struct Case {
    const char* name;
    mode_t folder_mode;
    uid_t folder_owner;
    uid_t file_owner;
    gid_t file_group;
  } cases[] = {
      {"a writable file in a folder where the user cannot create files", 0555, 0, 0, 0},
      {"another user's file in a sticky folder", 01777, 0, 0, 0},
      {"the user's own file of a group the user is not in", 0755, 65534, 65534, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = base / ("f" + std::to_string(&c - cases));
    fs::create_directory(folder);
    const std::string file = (folder / "carte.pdf").string();
    std::ofstream(file) << "previous bytes";
    ASSERT_EQ(chown(file.c_str(), c.file_owner, c.file_group), 0);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chown(folder.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    const auto said = as_nobody([&] {
      FileAccessScope scope;
      scope.allow(file);
      const CommandResult r = kadrelle::plugins::write_file(write_call(file, raw("new")), scope);
      return r.ok ? std::string("ok") : r.error;
    });
    if (!said) GTEST_SKIP() << "the test could not run a process as nobody";
    EXPECT_EQ(*said, "ok");
    EXPECT_EQ(content(file), "new");
    struct stat st{};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.file_owner);
    EXPECT_EQ(st.st_gid, c.file_group);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(leftovers(folder.string()), std::vector<std::string>{});
  }
}

// Killed half way (here by the file-size signal, as a power cut or kill -9 would), a write
// leaves no hidden file beside the chosen one, and the previous file whole.
TEST(FsWrite, AWriteKilledHalfWayLeavesNothingBehind) {
  TempDir dir;
  const std::string chosen = dir.file("export.png");
  std::ofstream(chosen) << "previous";
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{1 << 20, 1 << 20};
    setrlimit(RLIMIT_FSIZE, &limit);
    FileAccessScope scope;
    scope.allow(chosen);
    (void)kadrelle::plugins::write_file(write_call(chosen, InvokeBody::of_raw(Bytes(8 << 20, 'n'))), scope);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed half way";
  EXPECT_EQ(content(chosen), "previous");
  EXPECT_EQ(leftovers(fs::path(chosen).parent_path()), std::vector<std::string>{});
}

// Where the file system has no unnamed files, a killed write leaves its hidden file: the next
// write in that folder removes those that are ours and stale, and nothing else.
TEST(FsWrite, RemovesItsOwnStaleHiddenFilesAtTheNextWrite) {
  TempDir dir;
  const fs::path folder = fs::path(dir.file("x")).parent_path();
  const auto make = [&](const std::string& name, bool old) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << "left";
    if (old) {
      const timespec two_minutes_ago[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
      utimensat(AT_FDCWD, path.c_str(), two_minutes_ago, 0);
    }
    return path;
  };
  make(".kadrelle-0123456789az", true);                      // ours, stale: removed
  const std::string running = make(".kadrelle-runningwrite", true);  // locked by a running write
  make(".kadrelle-abcdefghijkl", false);                     // changed just now
  make(".kadrelle-ABCDEFGHIJKL", true);                      // not a name of ours
  make(".kadrelle-notes.txt", true);
  fs::create_directory(folder / ".kadrelle-a0b1c2d3e4f5");   // not a file
  const int lock = open(running.c_str(), O_RDONLY);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);

  FileAccessScope scope;
  const std::string chosen = (folder / "chosen.png").string();
  scope.allow(chosen);
  ASSERT_TRUE(kadrelle::plugins::write_file(write_call(chosen, raw("x")), scope).ok);
  close(lock);
  std::vector<std::string> kept = leftovers(folder.string());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{".kadrelle-ABCDEFGHIJKL", ".kadrelle-a0b1c2d3e4f5", ".kadrelle-abcdefghijkl",
                                             ".kadrelle-notes.txt", ".kadrelle-runningwrite"}));
  EXPECT_EQ(content(chosen), "x");
}
