// The built-in configuration and the context record.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>
#include <vector>

#include "context/context.hpp"

namespace {

using namespace kadrelle::context;

TEST(Config, WindowMainHasItsValues) {
  const ApplicationConfig config = build_application_config();
  ASSERT_EQ(config.windows.size(), 1u);
  const WindowSettings& w = config.windows[0];
  // Pinning the field count means any change to WindowSettings breaks this test until the count is
  // updated.
  EXPECT_EQ(kWindowSettingsFieldCount, 61);
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "KADRELLE");
  EXPECT_EQ(w.width, 1440);
  EXPECT_EQ(w.height, 900);
  EXPECT_EQ(w.minWidth, 1060);
  EXPECT_EQ(w.minHeight, 680);
  EXPECT_EQ(w.maxWidth, std::nullopt);
  EXPECT_EQ(w.maxHeight, std::nullopt);
  EXPECT_EQ(w.backgroundColor, (Color{0xF7, 0xF4, 0xF0, 0xFF}));
  // The switches the window and its web view act on.
  const std::pair<const char*, bool> switches[] = {
      {"create", w.create},         {"dragDropEnabled", w.dragDropEnabled}, {"visible", w.visible},
      {"focus", w.focus},           {"resizable", w.resizable},             {"maximizable", w.maximizable},
      {"closable", w.closable},     {"decorations", w.decorations},         {"center", !w.center},
      {"fullscreen", !w.fullscreen}, {"maximized", !w.maximized},           {"transparent", !w.transparent},
      {"useHttpsScheme", !w.useHttpsScheme}, {"incognito", !w.incognito},   {"javascriptDisabled", !w.javascriptDisabled},
  };
  // Each pair holds the expression expected to be true; negated entries are switches expected off.
  // One loop checks both kinds and names the failing switch.
  for (const auto& [name, ok] : switches) EXPECT_TRUE(ok) << name;
  // The || reports only that some optional field is set, not which one.
  EXPECT_FALSE(w.dataDirectory || w.userAgent || w.proxyUrl || w.additionalBrowserArgs || w.parent || w.x || w.y);
}

TEST(Config, IdentitySecurityBuildBundleAndPlugins) {
  const ApplicationConfig config = build_application_config();
  EXPECT_EQ(config.productName, "KADRELLE");
  EXPECT_EQ(config.version, "1.7.3");
  EXPECT_EQ(config.identifier, "com.zelmoran.lumivetimage");
  EXPECT_FALSE(config.security.csp || config.security.devCsp);
  EXPECT_TRUE(config.security.headers.empty());
  EXPECT_FALSE(config.security.freezePrototype || config.security.assetProtocolEnabled);
  EXPECT_EQ(config.security.pattern, BridgePattern::Direct);
  EXPECT_TRUE(config.security.capabilities.empty());
  EXPECT_EQ(config.build.devUrl.scheme, "http");
  EXPECT_EQ(config.build.devUrl.host, "localhost");
  EXPECT_EQ(config.build.devUrl.port, 1420);
  EXPECT_EQ(config.build.devUrl.path, "/");
  EXPECT_EQ(config.build.frontendDist, "../dist");
  EXPECT_EQ(config.bundle.icons, (std::vector<std::string>{"icons/icon.png", "icons/icon.ico"}));
  // Only FixedRuntime is ruled out; any other install mode passes.
  EXPECT_NE(config.bundle.webviewInstallMode, WebviewInstallMode::FixedRuntime);
  EXPECT_TRUE(config.plugins.empty());
}

TEST(Context, TwoBuildsAreEqualAndDescribeThePackage) {
  const AssetTableDescriptor assets{};
  const ApplicationContext a = build_generated_context(assets), b = build_generated_context(assets);
  // Two builds from the same descriptor must compare equal, so building keeps no per-call state
  // that affects equality.
  EXPECT_EQ(a, b);
  const PackageDescription& p = a.packageDescription;
  EXPECT_EQ(p.name, "KADRELLE");
  // std::get throws if parsing failed, and gtest reports the throw as a failure of this test.
  EXPECT_EQ(p.version, std::get<Version>(parse_version("1.7.3")));
  EXPECT_EQ(p.version.text(), "1.7.3");
  EXPECT_EQ(p.version.major, 1u);
  EXPECT_EQ(p.version.minor, 7u);
  EXPECT_EQ(p.version.patch, 3u);
  EXPECT_TRUE(p.version.pre.empty() && p.version.build.empty());
  EXPECT_EQ(p.authors, "Zelmoran");
  // The literal is split after the escapes because "d" is a hex digit and would otherwise be read
  // into the \x89 escape.
  EXPECT_EQ(p.description, "\xC3\x89" "diteur d'images hors ligne Zelmoran");
  EXPECT_EQ(p.packageName, "lumivet_image_zelmoran");
}

TEST(Context, AssetHandleCopiesTheDescriptorAndCallsItsOperations) {
  // Both are static so the capture-free lambda can reach them without capturing anything.
  static const int table = 0;
  static std::string asked;
  AssetOperations ops{};
  ops.get = [](const void* t, std::string_view key) -> std::optional<std::string> {
    asked = std::string(key);
    // The bytes come back only when the handle passes the exact pointer it was given, which the
    // test checks after clearing the descriptor.
    return t == &table ? std::optional<std::string>("bytes") : std::nullopt;
  };
  AssetTableDescriptor descriptor{&table, ops};
  const ApplicationContext c = build_generated_context(descriptor);
  // Clearing the caller's descriptor after building proves the context stored the pointer value
  // rather than a reference to this variable.
  descriptor.table = nullptr;  // the handle holds its own copy
  EXPECT_EQ(c.assetTable.table(), &table);
  EXPECT_EQ(c.assetTable.get("/index.html"), "bytes");
  EXPECT_EQ(asked, "/index.html");
  EXPECT_TRUE(c.assetTable.script_hashes("/index.html").empty());  // no operation given: nothing
}

// The 16-pixel PNG of the program's icon file, decoded independently.
std::vector<unsigned char> smallest_icon_rgba() {
  std::ifstream in(KADRELLE_ICON_ICO, std::ios::binary);
  const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Little-endian readers; at() throws on a file too short for the offset instead of reading past
  // the end.
  auto u16 = [&](std::size_t at) { return ico.at(at) | ico.at(at + 1) << 8; };
  auto u32 = [&](std::size_t at) { return static_cast<std::size_t>(u16(at) | u16(at + 2) << 16); };
  EXPECT_EQ(u16(2), 1);  // an icon
  EXPECT_EQ(u16(4), 6);  // six images
  std::vector<int> sizes;
  // Each ICO directory entry is 16 bytes after a 6-byte header, and a stored width of 0 stands for
  // 256.
  for (int i = 0; i < 6; ++i) sizes.push_back(ico.at(6 + 16 * i) == 0 ? 256 : ico.at(6 + 16 * i));
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128, 256}));
  // The sizes check showed that entry 0 is the 16-pixel image. Its data size sits 8 bytes into the
  // entry and its data offset 12 bytes in, so these read u32(14) and u32(18).
  const std::size_t size = u32(6 + 8), offset = u32(6 + 12);
  // The image data is decoded with gdk-pixbuf's PNG loader, independently of the program's
  // embedded pixel table.
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  gdk_pixbuf_loader_write(loader, ico.data() + offset, size, nullptr);
  gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  std::vector<unsigned char> rgba;
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* px = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x)
      for (int k = 0; k < 4; ++k) rgba.push_back(k < channels ? px[y * stride + x * channels + k] : 255);
  // The pixbuf belongs to the loader, so only the loader is released.
  g_object_unref(loader);
  return rgba;
}

TEST(Context, DefaultWindowIconIsTheSmallestIconImageAndOpaque) {
  const ApplicationContext c = build_generated_context({});
  ASSERT_TRUE(c.defaultWindowIcon);
  EXPECT_EQ(c.defaultWindowIcon->width, 16);
  EXPECT_EQ(c.defaultWindowIcon->height, 16);
  // This compares pointers, not contents: the icon must point at the table itself.
  EXPECT_EQ(c.defaultWindowIcon->rgba, kWindowIconRgba);  // referred to, not copied
  const std::vector<unsigned char> expected = smallest_icon_rgba();
  ASSERT_EQ(expected.size(), 1024u);
  EXPECT_EQ(std::memcmp(expected.data(), c.defaultWindowIcon->rgba, 1024), 0);
  // Alpha is every fourth byte starting at index 3; i / 4 gives the pixel, so i = 7 is pixel 1.
  for (std::size_t i = 3; i < 1024; i += 4) ASSERT_EQ(kWindowIconRgba[i], 255) << "pixel " << i / 4;
}

TEST(Parsers, VersionsAndUrls) {
  struct VersionCase {
    const char* text;
    bool ok;
  };
  // Exactly three numeric parts are required. Leading zeros are refused in the core and in numeric
  // pre-release parts ("-01"), as is an empty pre-release ("1.7.3-").
  for (const auto& c : std::vector<VersionCase>{{"1.7.3", true}, {"1.7.3-rc.1+b5", true}, {"01.7.3", false},
                                                {"1.7", false}, {"1.7.3.0", false}, {"1.7.3-", false},
                                                {"1.7.x", false}, {"", false}, {"1.7.3-01", false}})
    EXPECT_EQ(std::holds_alternative<Version>(parse_version(c.text)), c.ok) << c.text;
  const auto v = [](const char* t) { return std::get<Version>(parse_version(t)); };
  // A pre-release sorts below its release, numeric identifiers compare as numbers (2 < 10), and
  // build metadata is ignored by equality but kept in text().
  EXPECT_TRUE(v("1.7.3-alpha") < v("1.7.3"));
  EXPECT_TRUE(v("1.7.3-alpha.2") < v("1.7.3-alpha.10"));
  EXPECT_EQ(v("1.7.3+build"), v("1.7.3"));
  EXPECT_EQ(v("1.7.3-rc.1+b5").text(), "1.7.3-rc.1+b5");

  // Refused in turn: no scheme, a scheme-relative form, an empty host, a space in the host, a port
  // above 65535, and a scheme starting with a digit.
  for (const char* bad : {"localhost:1420", "//localhost/", "http://", "http://a b/", "http://h:99999/", "1http://x/"})
    EXPECT_TRUE(std::holds_alternative<UrlError>(parse_url(bad))) << bad;
  const Url u = std::get<Url>(parse_url("HTTP://LocalHost:1420?q#f"));
  // Parsing lowercases the scheme and host, adds "/" when the path is absent, and keeps the query
  // and fragment.
  EXPECT_EQ(u.text(), "http://localhost:1420/?q#f");
}

}  // namespace

namespace {

TEST(Context, AuthorityAdmitsTheNinetyEightCommandKeys) {
  const ApplicationContext c = build_generated_context({});
  std::vector<std::string_view> keys;
  for (const auto& entry : c.commandAuthority.allowedCommands) keys.push_back(entry.first);
  EXPECT_EQ(keys.size(), 98u);
  // Keys are collected in the map's iteration order, so both the count and the order must match
  // the admitted list.
  EXPECT_EQ(keys, admitted_command_keys());
}

}  // namespace
