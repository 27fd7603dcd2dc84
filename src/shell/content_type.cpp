/*
 * Guesses a content type for a page file from its bytes and its path. sniff_content_type checks
 * for a byte-order mark, then walks an ordered table of signature tests and returns the first
 * match. content_type_from_extension maps the path's suffix through a small table and falls back
 * to text/html. content_type_for combines the two: a path ending in .svg wins outright, and a
 * sniffed plain-text result gives way to the extension. All tests read only the given bytes and
 * keep no state.
 */
#include "src/shell/content_type.hpp"

#include "src/shell/text_decode.hpp"

#include <array>
#include <cstddef>

namespace kadrelle::shell {
namespace {

using namespace std::string_view_literals;

// The length check comes first because string_view::compare throws when the offset is past the
// end. A buffer too short simply does not match; tar's test at offset 257 needs at least 262
// bytes.
bool at(std::string_view b, std::size_t offset, std::string_view magic) {
  return b.size() >= offset + magic.size() && b.compare(offset, magic.size(), magic) == 0;
}

// Folds ASCII only; bytes outside A to Z are left unchanged and must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Same bounds rule as at, with ASCII case folded, so "<!DOCTYPE HTML" matches the lower-case tag.
bool at_ignoring_case(std::string_view b, std::size_t offset, std::string_view magic) {
  return b.size() >= offset + magic.size() && equals_ignoring_case(b.substr(offset, magic.size()), magic);
}

// RIFF containers carry their form type at offset 8.
bool riff(std::string_view b, std::string_view form) { return at(b, 0, "RIFF") && at(b, 8, form); }

// ISO base media files open with a "ftyp" box whose major brand is at offset 8.
bool ftyp_brand(std::string_view b, std::initializer_list<std::string_view> brands) {
  // The four bytes before "ftyp" are not checked. Each brand is compared as four exact bytes, so
  // "M4V " must include its trailing space.
  if (!at(b, 4, "ftyp")) return false;
  for (auto brand : brands)
    if (at(b, 8, brand)) return true;
  return false;
}

// Matroska and WebM share the EBML header; the doctype names which one it is.
bool ebml_doctype(std::string_view b, std::string_view doctype) {
  // The doctype is searched as plain text anywhere in the first 64 bytes, or fewer if the buffer
  // is shorter, without parsing the header's elements. webm is tried before matroska in the table.
  if (!at(b, 0, "\x1A\x45\xDF\xA3"sv)) return false;
  return b.substr(0, 64).find(doctype) != std::string_view::npos;
}

bool mp3_frame(std::string_view b) {
  // mp3_frame and adts_frame need the same first byte, but their accepted second bytes do not
  // overlap, so table order does not decide between audio/mpeg and audio/aac.
  if (b.size() < 2 || static_cast<unsigned char>(b[0]) != 0xFF) return false;
  const auto second = static_cast<unsigned char>(b[1]);
  return second == 0xFB || second == 0xF3 || second == 0xF2;
}

bool adts_frame(std::string_view b) {
  if (b.size() < 2 || static_cast<unsigned char>(b[0]) != 0xFF) return false;
  const auto second = static_cast<unsigned char>(b[1]);
  return second == 0xF1 || second == 0xF9;
}

// "BM", then the file size and two reserved 16-bit fields that are zero.
bool bmp(std::string_view b) { return at(b, 0, "BM") && at(b, 6, "\0\0\0\0"sv) && b.size() >= 26; }

// Besides the four-byte opening, the bytes at offsets 4 and 5 must not both be zero, which needs
// at least 6 bytes.
bool ico(std::string_view b) { return at(b, 0, "\0\0\1\0"sv) && b.size() >= 6 && (b[4] != 0 || b[5] != 0); }

// Counts leading space, tab, LF, CR and FF. It returns the full size when the buffer is all blank,
// and then every later at test fails.
std::size_t skip_blank(std::string_view b) {
  std::size_t i = 0;
  while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\n' || b[i] == '\r' || b[i] == '\f')) ++i;
  return i;
}

// HTML by its opening markup: a known tag (or a comment) after leading white space, the tag
// name followed by a space or ">".
bool html(std::string_view b) {
  static constexpr std::array<std::string_view, 16> kTags = {
      "<!doctype html", "<html", "<head", "<script", "<iframe", "<h1", "<div", "<font",
      "<table", "<a", "<style", "<title", "<b", "<body", "<br", "<p"};
  // Tags are tried in table order, and a mismatch on the following byte moves on to the next tag.
  // So "<body>" first meets "<b" (next byte "o") and then matches "<body". A tag that ends exactly
  // at the buffer's end never matches, because the following byte must exist.
  const std::size_t i = skip_blank(b);
  for (auto tag : kTags) {
    if (!at_ignoring_case(b, i, tag)) continue;
    const std::size_t end = i + tag.size();
    if (end < b.size() && (b[end] == ' ' || b[end] == '>')) return true;
  }
  // A comment needs only its opening; nothing after it is checked.
  return at(b, i, "<!--");
}

// Only an "<?xml" declaration after leading blanks counts; a file that starts directly with an
// element is not recognised here.
bool xml(std::string_view b) { return at(b, skip_blank(b), "<?xml"); }

// "#!" naming a shell, directly or through env: "#!/bin/sh", "#!/usr/bin/env bash", ...
// Other interpreters ("#!/usr/bin/env node") are left to the extension.
bool shell_script(std::string_view b) {
  if (!at(b, 0, "#!")) return false;
  // Takes the first line without the "#!". Once "#!" has matched, the newline cannot sit before
  // index 2, so the subtraction never wraps. With no newline, the whole rest of the buffer is
  // taken.
  std::string_view line = b.substr(2, b.find('\n') == std::string_view::npos ? b.size() : b.find('\n') - 2);
  // Returns the next word, ended by a space, tab or CR, and removes it from line; gives an empty
  // view when only blanks remain.
  auto word = [&line]() {
    std::size_t s = line.find_first_not_of(" \t");
    if (s == std::string_view::npos) return std::string_view{};
    std::size_t e = line.find_first_of(" \t\r", s);
    std::string_view w = line.substr(s, e == std::string_view::npos ? std::string_view::npos : e - s);
    line = e == std::string_view::npos ? std::string_view{} : line.substr(e);
    return w;
  };
  // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so a bare name is kept
  // whole: "/usr/bin/env" gives "env", and "bash" stays "bash".
  auto base = [](std::string_view p) { return p.substr(p.rfind('/') + 1); };
  std::string_view program = base(word());
  // After env, the next word names the program, so "#!/usr/bin/env bash" yields "bash" and
  // "#!/bin/sh" yields "sh".
  if (program == "env") program = base(word());
  static constexpr std::array<std::string_view, 7> kShells = {"sh", "bash", "dash", "zsh", "ksh", "csh", "tcsh"};
  for (auto s : kShells)
    if (program == s) return true;
  return false;
}

// One row of the signature table: a type, and the test whose first true result selects it.
struct Signature {
  std::string_view type;
  bool (*matches)(std::string_view);
};

// In this order: images, media, archives, documents, fonts, text markup.
constexpr Signature kSignatures[] = {
    // images
    {"image/jpeg", [](std::string_view b) { return at(b, 0, "\xFF\xD8\xFF"sv); }},
    {"image/png", [](std::string_view b) { return at(b, 0, "\x89PNG\r\n\x1A\n"sv); }},
    {"image/gif", [](std::string_view b) { return at(b, 0, "GIF87a") || at(b, 0, "GIF89a"); }},
    {"image/webp", [](std::string_view b) { return riff(b, "WEBP"); }},
    {"image/avif", [](std::string_view b) { return ftyp_brand(b, {"avif", "avis"}); }},
    {"image/heif", [](std::string_view b) { return ftyp_brand(b, {"heic", "heix", "hevc", "hevx", "mif1", "msf1"}); }},
    {"image/jxl", [](std::string_view b) { return at(b, 0, "\xFF\x0A"sv) || at(b, 0, "\0\0\0\x0CJXL \r\n\x87\n"sv); }},
    {"image/jp2", [](std::string_view b) { return at(b, 0, "\0\0\0\x0CjP  \r\n\x87\n"sv); }},
    {"image/tiff", [](std::string_view b) { return at(b, 0, "II*\0"sv) || at(b, 0, "MM\0*"sv); }},
    {"image/bmp", bmp},
    {"image/vnd.microsoft.icon", ico},
    {"image/vnd.adobe.photoshop", [](std::string_view b) { return at(b, 0, "8BPS\0\1"sv); }},
    // media
    {"video/mp4", [](std::string_view b) { return ftyp_brand(b, {"isom", "iso2", "iso5", "iso6", "mp41", "mp42", "avc1", "dash", "M4V ", "MSNV"}); }},
    {"video/quicktime", [](std::string_view b) { return ftyp_brand(b, {"qt  "}); }},
    {"video/3gpp", [](std::string_view b) { return ftyp_brand(b, {"3gp4", "3gp5", "3gp6", "3ge6", "3gg6"}); }},
    {"audio/mp4", [](std::string_view b) { return ftyp_brand(b, {"M4A ", "M4B "}); }},
    {"video/webm", [](std::string_view b) { return ebml_doctype(b, "webm"); }},
    {"video/x-matroska", [](std::string_view b) { return ebml_doctype(b, "matroska"); }},
    {"video/x-msvideo", [](std::string_view b) { return riff(b, "AVI "); }},
    {"video/mpeg", [](std::string_view b) { return at(b, 0, "\0\0\1\xBA"sv) || at(b, 0, "\0\0\1\xB3"sv); }},
    {"video/x-flv", [](std::string_view b) { return at(b, 0, "FLV\1"sv); }},
    {"audio/wav", [](std::string_view b) { return riff(b, "WAVE"); }},
    {"audio/aiff", [](std::string_view b) { return at(b, 0, "FORM") && (at(b, 8, "AIFF") || at(b, 8, "AIFC")); }},
    {"audio/mpeg", [](std::string_view b) { return at(b, 0, "ID3") || mp3_frame(b); }},
    {"audio/aac", adts_frame},
    {"audio/ogg", [](std::string_view b) { return at(b, 0, "OggS"); }},
    {"audio/flac", [](std::string_view b) { return at(b, 0, "fLaC"); }},
    {"audio/midi", [](std::string_view b) { return at(b, 0, "MThd"); }},
    {"audio/amr", [](std::string_view b) { return at(b, 0, "#!AMR"); }},
    // archives and other binary containers
    {"application/zip", [](std::string_view b) { return at(b, 0, "PK\3\4") || at(b, 0, "PK\5\6") || at(b, 0, "PK\7\x08"sv); }},
    {"application/gzip", [](std::string_view b) { return at(b, 0, "\x1F\x8B\x08"sv); }},
    {"application/x-bzip2", [](std::string_view b) { return at(b, 0, "BZh"); }},
    {"application/x-xz", [](std::string_view b) { return at(b, 0, "\xFD" "7zXZ\0"sv); }},
    {"application/x-7z-compressed", [](std::string_view b) { return at(b, 0, "7z\xBC\xAF\x27\x1C"sv); }},
    {"application/vnd.rar", [](std::string_view b) { return at(b, 0, "Rar!\x1A\x07"sv); }},
    {"application/zstd", [](std::string_view b) { return at(b, 0, "\x28\xB5\x2F\xFD"sv); }},
    {"application/x-lz4", [](std::string_view b) { return at(b, 0, "\x04\x22\x4D\x18"sv); }},
    {"application/x-tar", [](std::string_view b) { return at(b, 257, "ustar"); }},
    {"application/x-compress", [](std::string_view b) { return at(b, 0, "\x1F\x9D"sv) || at(b, 0, "\x1F\xA0"sv); }},
    {"application/vnd.ms-cab-compressed", [](std::string_view b) { return at(b, 0, "MSCF\0\0\0\0"sv); }},
    {"application/x-rpm", [](std::string_view b) { return at(b, 0, "\xED\xAB\xEE\xDB"sv); }},
    {"application/vnd.sqlite3", [](std::string_view b) { return at(b, 0, "SQLite format 3\0"sv); }},
    {"application/wasm", [](std::string_view b) { return at(b, 0, "\0asm"sv); }},
    {"application/x-executable", [](std::string_view b) { return at(b, 0, "\x7F" "ELF"sv); }},
    // documents
    {"application/pdf", [](std::string_view b) { return at(b, 0, "%PDF-"); }},
    {"application/rtf", [](std::string_view b) { return at(b, 0, "{\\rtf"); }},
    {"application/postscript", [](std::string_view b) { return at(b, 0, "%!PS"); }},
    {"application/x-ole-storage", [](std::string_view b) { return at(b, 0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv); }},
    // fonts
    {"font/woff", [](std::string_view b) { return at(b, 0, "wOFF"); }},
    {"font/woff2", [](std::string_view b) { return at(b, 0, "wOF2"); }},
    {"font/ttf", [](std::string_view b) { return at(b, 0, "\0\1\0\0\0"sv); }},
    {"font/otf", [](std::string_view b) { return at(b, 0, "OTTO"); }},
    {"font/collection", [](std::string_view b) { return at(b, 0, "ttcf"); }},
    // text by its markup
    {"text/html", html},
    {"text/xml", xml},
    {"text/x-shellscript", shell_script},
};

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

// Extensions are compared exactly and are case-sensitive, so "JS" finds nothing and falls back to
// text/html.
constexpr ExtensionType kExtensions[] = {
    {"css", "text/css"},          {"less", "text/css"},
    {"sass", "text/css"},         {"styl", "text/css"},
    {"csv", "text/csv"},          {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},    {"mjs", "text/javascript"},
    {"json", "application/json"}, {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},         {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},   {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

}  // namespace

// The mark is checked before any signature, so a file that opens with one is text/plain even if
// markup follows. The empty view for no match is what content_type_for treats as unknown.
std::string_view sniff_content_type(std::string_view bytes) {
  // A byte-order mark says "text" and nothing about which kind.
  if (at(bytes, 0, "\xEF\xBB\xBF"sv) || at(bytes, 0, "\xFE\xFF"sv) || at(bytes, 0, "\xFF\xFE"sv)) return "text/plain";
  // The first match in table order wins. RIFF files are told apart only by their form type and
  // ftyp files by which brand list holds their major brand; a brand in none of the lists matches
  // no ftyp type.
  for (const auto& s : kSignatures)
    if (s.matches(bytes)) return s.type;
  return {};
}

std::string_view content_type_from_extension(std::string_view path) {
  // Uses the last dot anywhere in the path, even one in a directory name: "assets.v2/readme" gives
  // "v2/readme", which is not in the table, so the result is text/html. A trailing dot gives an
  // empty extension, which is also text/html.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  const std::string_view extension = path.substr(dot + 1);
  for (const auto& e : kExtensions)
    if (extension == e.extension) return e.type;
  return "text/html";
}

std::string_view content_type_for(std::string_view path, std::string_view bytes) {
  // Checked before sniffing because an SVG file opening with "<?xml" or "<!--" would otherwise
  // sniff as text/xml or text/html.
  if (ends_with(path, ".svg")) return "image/svg+xml";
  const std::string_view sniffed = sniff_content_type(bytes);
  // A byte-order mark gives way to the extension: "app.css" that starts with one is text/css, and
  // a path with no known extension is text/html.
  if (!sniffed.empty() && sniffed != "text/plain") return sniffed;
  return content_type_from_extension(path);
}

}  // namespace kadrelle::shell
