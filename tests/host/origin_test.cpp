// The one rule for "is this address of the app?", with the forms a foreign page could use to
// pass for the app, and the callers that must agree with it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "context/capability.hpp"
#include "context/origin.hpp"

namespace {

using namespace kadrelle::context;

TEST(Origin, OnlyTheExactOriginFollowedByTheEndASlashAQueryOrAFragment) {
  struct Case {
    const char* url;
    bool app;
  };
  const Case cases[] = {
      {"kadrelle://localhost", true},
      {"kadrelle://localhost/", true},
      {"kadrelle://localhost/index.html", true},
      {"kadrelle://localhost?x=1", true},
      {"kadrelle://localhost#top", true},
      {"kadrelle://localhost.evil", false},
      {"kadrelle://localhost.evil/index.html", false},
      {"kadrelle://localhost@evil/", false},
      {"kadrelle://user@localhost/", false},
      {"kadrelle://user:pass@localhost/", false},
      {"kadrelle://localhost:81/", false},
      {"kadrelle://localhost:/", false},
      {"KADRELLE://localhost/", false},
      {"kadrelle://LOCALHOST/", false},
      {"kadrelle://%6Cocalhost/", false},
      {"kadrelle://localhost%2F/", false},
      {"kadrelle://localhost%2Fevil", false},
      {"kadrelle://localhost\\evil", false},
      {"kadrelle://localhos", false},
      {"kadrelle:/localhost/", false},
      {"kadrelle-ipc://localhost/", false},
      {"https://evil.example/?kadrelle://localhost/", false},
      {" kadrelle://localhost/", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_app_origin(c.url), c.app) << c.url;
    // The authority's check of a page is the same rule.
    EXPECT_EQ(classify_origin(c.url, kAppOrigin).remote, !c.app) << c.url;
  }
  EXPECT_FALSE(is_of_origin("kadrelle://localhost/", ""));
  EXPECT_TRUE(is_of_origin("kadrelle-ipc://localhost/plugin%3Aapp%7Cversion", kIpcOrigin));
}

TEST(Origin, TheViewShowsAppPagesAndTheBareOriginAsItsSlash) {
  struct Case {
    const char* url;
    std::optional<std::string> page;
  };
  const Case cases[] = {
      {"kadrelle://localhost/index.html", "kadrelle://localhost/index.html"},
      {"kadrelle://localhost/", "kadrelle://localhost/"},
      {"kadrelle://localhost", "kadrelle://localhost/"},
      {"kadrelle://localhost?a=b", "kadrelle://localhost/?a=b"},
      {"kadrelle://localhost#top", "kadrelle://localhost/#top"},
      {"kadrelle://localhost.evil/", std::nullopt},
      {"kadrelle://localhost:81/", std::nullopt},
      {"about:blank", std::nullopt},
      {"https://example.com/", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(app_page_for(c.url), c.page) << c.url;
}

}  // namespace
