/*
 * Checks the two entry points of the content-type lookup. content_type_for maps a path plus the
 * file's leading bytes to a MIME type. sniff_content_type looks only at the bytes and returns an
 * empty string when it recognises nothing. The first test's table pins the precedence: a ".svg"
 * extension first, then a byte signature, then the extension, and text/html when nothing matches.
 * The second test exercises the signature table on its own, with empty paths.
 */
#include "src/shell/content_type.hpp"

#include <gtest/gtest.h>

#include <string>

using kadrelle::shell::content_type_for;
using kadrelle::shell::sniff_content_type;
using namespace std::string_literals;

namespace {

// One table row. The signature test ignores path and leaves it empty; an empty type there means
// "not recognised".
struct Case {
  std::string path;
  std::string bytes;
  std::string type;
};

// The s suffix makes these std::string literals, so embedded zero bytes stay in the value; a plain
// C string would end at the first \0.
const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
const std::string kWebp = "RIFF\x24\0\0\0WEBPVP8 "s;
const std::string kJpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s;
// No suffix is needed here because the text holds no zero byte.
const std::string kHtml = "<!doctype html>\n<html lang=\"fr\">";

// Rows are grouped by the rule that decides them. For example, "assets/missing.png" with HTML
// bytes gives text/html because the signature outranks ".png", while the same path with empty
// bytes falls through to the text/html default.
TEST(ContentType, RulesInTheirOrder) {
  const Case cases[] = {
      // ".svg" decides before the bytes are looked at
      {"assets/frames/ornement-coins-or.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"},
      {"assets/missing.svg", kHtml, "image/svg+xml"},
      {"assets/x.svg", kPng, "image/svg+xml"},
      // then the signature, whatever the extension says
      {"assets/roses.png", kPng, "image/png"},
      {"assets/frames/coeurs-06.webp.tmp", kWebp, "image/webp"},
      {"assets/lavande.jpg", kJpeg, "image/jpeg"},
      {"assets/missing.png", kHtml, "text/html"},
      {"decoration", kHtml, "text/html"},
      {"a.js", "<a href=\"x\">", "text/html"},
      // a byte-order mark says only "text": the extension decides
      {"a.js", "\xEF\xBB\xBF<html>", "text/javascript"},
      // then the extension
      {"assets/index-C-cDhDdx.js", "const a = 1;", "text/javascript"},
      {"m.mjs", "export {}", "text/javascript"},
      {"assets/index-RYNYNR-h.css", ":root{--x:1}", "text/css"},
      {"a.less", "", "text/css"},
      {"a.sass", "", "text/css"},
      {"a.styl", "", "text/css"},
      {"a.csv", "1,2", "text/csv"},
      {"a.html", "plain words", "text/html"},
      {"favicon.ico", "", "image/vnd.microsoft.icon"},
      {"a.json", "{}", "application/json"},
      {"a.jsonld", "{}", "application/ld+json"},
      {"clip.mp4", "", "video/mp4"},
      {"data.bin", "\x01\x02", "application/octet-stream"},
      {"doc.rtf", "", "application/rtf"},
      {"notes.txt", "hello", "text/plain"},
      // extensions are compared as written
      {"STYLE.CSS", "", "text/html"},
      {"LOGO.SVG", "<?xml version=\"1.0\"?><svg/>", "text/xml"},
      // anything else, no extension included
      {"assets/frames/sport-01.webp.tmp", "", "text/html"},
      {"assets/missing.png", "", "text/html"},
      {"decoration", "", "text/html"},
      {"archive.tar.gz", "", "text/html"},
      {"a.b/c", "", "text/html"},
      {"trailing.", "", "text/html"},
  };
  // EXPECT rather than ASSERT, so every row is checked in one run; the streamed path names the
  // failing row.
  for (const auto& c : cases) EXPECT_EQ(content_type_for(c.path, c.bytes), c.type) << c.path;
}

// Leading whitespace before a tag is accepted and tag names match without regard to case. An
// unknown tag, a shebang for any other interpreter, or a bare "RIFF" with no subtype gives an
// empty result.
TEST(ContentType, SignatureTable) {
  const Case cases[] = {
      {"", kPng, "image/png"},
      {"", kJpeg, "image/jpeg"},
      {"", "GIF89a\x01\0"s, "image/gif"},
      {"", kWebp, "image/webp"},
      {"", "\0\0\0\x1C" "ftypavif"s, "image/avif"},
      {"", "II*\0\x08\0\0\0"s, "image/tiff"},
      {"", "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0"s, "image/bmp"},
      {"", "\0\0\1\0\1\0\x10\x10"s, "image/vnd.microsoft.icon"},
      {"", "\0\0\0\x18" "ftypisom"s, "video/mp4"},
      {"", "\0\0\0\x18" "ftypM4A "s, "audio/mp4"},
      {"", "\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\x82\x84webm"s, "video/webm"},
      {"", "RIFF\x24\0\0\0WAVEfmt "s, "audio/wav"},
      {"", "RIFF\x24\0\0\0AVI LIST"s, "video/x-msvideo"},
      {"", "ID3\x04\0", "audio/mpeg"},
      {"", "OggS\0\x02", "audio/ogg"},
      {"", "fLaC\0\0\0\x22"s, "audio/flac"},
      {"", "PK\3\4\x14\0"s, "application/zip"},
      {"", "\x1F\x8B\x08\0"s, "application/gzip"},
      {"", "\xFD" "7zXZ\0\0"s, "application/x-xz"},
      {"", "\0asm\1\0\0\0"s, "application/wasm"},
      {"", "%PDF-1.7\n", "application/pdf"},
      {"", "{\\rtf1\\ansi", "application/rtf"},
      {"", "wOF2\0\1\0\0"s, "font/woff2"},
      {"", "wOFF\0\1\0\0"s, "font/woff"},
      {"", "\0\1\0\0\0\x0F\0\x80"s, "font/ttf"},
      {"", "OTTO\0\x0B", "font/otf"},
      {"", "  \n<!DOCTYPE HTML>", "text/html"},
      {"", "<HTML>", "text/html"},
      {"", "<p>caf\xE9</p>", "text/html"},
      {"", "<!-- note -->", "text/html"},
      {"", "<?xml version=\"1.0\"?>", "text/xml"},
      {"", "#!/bin/sh\necho hi\n", "text/x-shellscript"},
      {"", "#! /usr/bin/env bash\n", "text/x-shellscript"},
      {"", "\xEF\xBB\xBFhello", "text/plain"},
      // not recognised: left to the extension
      {"", "#!/usr/bin/env node\nconsole.log(1)", ""},
      {"", "<pre>", ""},
      {"", "<abbr>", ""},
      {"", "BMW is a car maker", ""},
      {"", "RIFF", ""},
      {"", "", ""},
      {"", "const x = 1;", ""},
  };
  // An empty result is what lets content_type_for fall through to its extension rules, as the
  // first test's rows show.
  for (const auto& c : cases) EXPECT_EQ(sniff_content_type(c.bytes), c.type) << c.bytes;
}

}  // namespace
