// asset-embedder DIST_DIR OUT_DIR CACHE_DIR
//
// Turns every file under DIST_DIR into one row of the program's asset table: key "/" + its
// relative path, value one Brotli stream. Writes into OUT_DIR
//   embedded_assets.bin  the streams, one after another
//   embedded_assets.S    `.incbin` of that blob into read-only data
//   embedded_assets.cpp  the key index (rows, hash slots) and the script hashes, as constants
// Each output is rewritten only when its content changes, so an unchanged folder relinks
// nothing. Compressed streams are kept in CACHE_DIR under the content hash of their file, so
// only new or changed files are compressed again.
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "src/shell/asset_table_data.hpp"
#include "src/shell/brotli.hpp"
#include "src/shell/content_type.hpp"
#include "src/shell/script_hash.hpp"

namespace fs = std::filesystem;
using kadrelle::shell::AssetIndexRow;

namespace {

struct Failure {
  std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) fail("cannot open " + path.string());
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in || in.peek() != std::char_traits<char>::eof()) fail("cannot read " + path.string());
  return bytes;
}

bool file_holds(const fs::path& path, const std::string& content) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != content.size()) return false;
  return read_file(path) == content;
}

// Written beside the target, then renamed over it, so a reader never sees half a file.
void write_atomically(const fs::path& path, const std::string& content) {
  const fs::path tmp = path.string() + ".tmp." + std::to_string(getpid()) + "." +
                       std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) fail("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

bool write_if_changed(const fs::path& path, const std::string& content) {
  if (file_holds(path, content)) return false;
  write_atomically(path, content);
  return true;
}

std::string sha256_hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) fail("SHA-256 failed");
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < size; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 15]);
  }
  return out;
}

// Formats whose bytes are compressed already: a fast setting loses next to nothing there.
bool already_compressed(std::string_view type) {
  static const std::set<std::string_view> kTypes = {
      "image/jpeg", "image/png", "image/gif", "image/webp", "image/avif", "image/heif", "image/jxl",
      "image/jp2", "video/mp4", "video/quicktime", "video/3gpp", "audio/mp4", "video/webm",
      "video/x-matroska", "video/mpeg", "video/x-flv", "audio/mpeg", "audio/aac", "audio/ogg",
      "audio/flac", "application/zip", "application/gzip", "application/x-bzip2", "application/x-xz",
      "application/x-7z-compressed", "application/vnd.rar", "application/zstd", "application/x-lz4",
      "font/woff", "font/woff2"};
  return kTypes.count(type) != 0;
}

struct Asset {
  std::string key;
  fs::path file;
  std::uint64_t plain_size = 0;
  std::string cache_name;   // content hash and quality: the stream's name in the cache
  std::uint64_t stream_size = 0;
  std::string script_hash;  // for ".js" files
};

std::string compress(const std::string& bytes, int quality) {
  auto out = kadrelle::shell::brotli_compress(bytes, quality);
  if (!out) fail("Brotli compression failed");
  return std::move(*out);
}

bool decodes_to(const std::string& brotli, const std::string& bytes) {
  return kadrelle::shell::brotli_decompress(brotli, bytes.size()) == bytes;
}

std::vector<Asset> collect(const fs::path& dist) {
  std::error_code ec;
  if (!fs::is_directory(dist, ec)) fail("no such folder: " + dist.string());
  std::vector<Asset> assets;
  for (auto it = fs::recursive_directory_iterator(dist); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    Asset a;
    a.file = it->path();
    a.key = "/" + fs::relative(it->path(), dist).generic_string();
    assets.push_back(std::move(a));
  }
  std::sort(assets.begin(), assets.end(), [](const Asset& x, const Asset& y) { return x.key < y.key; });
  return assets;
}

// Each file is read and hashed on one of a few threads; only new or changed contents are
// compressed, the others are already in the cache under their hash.
void fill_streams(std::vector<Asset>& assets, const fs::path& cache) {
  std::atomic<std::size_t> next{0};
  std::mutex error_lock;
  std::string error;
  auto work = [&]() {
    try {
      for (std::size_t i; (i = next++) < assets.size();) {
        Asset& a = assets[i];
        const std::string bytes = read_file(a.file);
        const int quality = already_compressed(kadrelle::shell::sniff_content_type(bytes)) ? 4 : 11;
        a.plain_size = bytes.size();
        a.cache_name = sha256_hex(bytes) + "-q" + std::to_string(quality) + ".br";
        if (a.key.size() >= 3 && a.key.compare(a.key.size() - 3, 3, ".js") == 0)
          a.script_hash = kadrelle::shell::script_hash_source(bytes);
        const fs::path cached = cache / a.cache_name;
        std::error_code ec;
        if (fs::is_regular_file(cached, ec)) {
          a.stream_size = fs::file_size(cached);
          continue;
        }
        const std::string brotli = compress(bytes, quality);
        if (!decodes_to(brotli, bytes)) fail("Brotli round trip failed for " + a.key);
        write_atomically(cached, brotli);
        a.stream_size = brotli.size();
      }
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> lock(error_lock);
      error = e.what();
    } catch (const Failure& f) {
      std::lock_guard<std::mutex> lock(error_lock);
      error = f.message;
    }
  };
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  if (!error.empty()) fail(error);
}

// A C++ string literal for arbitrary bytes (octal escapes never swallow the next character).
std::string literal(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\' || c == '?' || c < 0x20 || c >= 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out + "\"";
}

std::string assembler_text(const fs::path& blob, const std::string& contents_hash) {
  std::string path;
  for (char c : fs::absolute(blob).string()) {
    if (c == '"' || c == '\\') path.push_back('\\');
    path.push_back(c);
  }
  std::ostringstream s;
  s << "/* Generated by asset-embedder. Contents " << contents_hash << " */\n"
    << "  .section .rodata.kadrelle_assets,\"a\",@progbits\n"
    << "  .balign 64\n"
    << "  .globl kadrelle_asset_blob\n"
    << "  .hidden kadrelle_asset_blob\n"
    << "  .type kadrelle_asset_blob, @object\n"
    << "kadrelle_asset_blob:\n"
    << "  .incbin \"" << path << "\"\n"
    << "  .byte 0\n"
    << "  .size kadrelle_asset_blob, . - kadrelle_asset_blob\n"
    << "  .section .note.GNU-stack,\"\",@progbits\n";
  return s.str();
}

std::string index_text(const std::vector<Asset>& assets, const std::vector<AssetIndexRow>& rows,
                       const std::vector<std::uint32_t>& slots) {
  std::ostringstream s;
  s << "// Generated by asset-embedder from the page build and artwork. Do not edit.\n"
    << "#include <iterator>\n\n#include \"src/shell/asset_table.hpp\"\n\n"
    << "extern \"C\" const char kadrelle_asset_blob[];\n\n"
    << "namespace kadrelle::shell {\nnamespace {\n\n";
  if (!rows.empty()) {
    s << "constexpr AssetIndexRow kRows[" << rows.size() << "] = {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      char numbers[160];
      std::snprintf(numbers, sizeof numbers, "0x%016" PRIx64 "ull, %" PRIu64 "ull, %" PRIu64 "ull, %" PRIu64 "ull",
                    rows[i].hash, rows[i].offset, rows[i].size, rows[i].plain_size);
      s << "    {std::string_view(" << literal(assets[i].key) << ", " << assets[i].key.size() << "), " << numbers
        << "},\n";
    }
    s << "};\n\n";
    s << "constexpr std::uint32_t kSlots[" << slots.size() << "] = {";
    for (std::size_t i = 0; i < slots.size(); ++i) s << (i % 16 == 0 ? "\n    " : " ") << slots[i] << ",";
    s << "\n};\n\n";
    // The index was hashed by the embedder: the lookup code must hash keys the same way.
    char check[64];
    std::snprintf(check, sizeof check, "0x%016" PRIx64 "ull", rows[0].hash);
    s << "static_assert(asset_key_hash(" << literal(assets[0].key) << ") == " << check
      << ", \"the embedder and the lookup hash keys differently\");\n\n";
  }
  std::vector<const Asset*> scripts;
  for (const auto& a : assets)
    if (!a.script_hash.empty()) scripts.push_back(&a);
  if (!scripts.empty()) {
    s << "constexpr std::string_view kScriptHashes[" << scripts.size() << "] = {\n";
    for (const Asset* a : scripts) s << "    " << literal(a->script_hash) << ",  // " << a->key << "\n";
    s << "};\n\n";
  }
  s << "}  // namespace\n\n"
    << "const AssetTable& embedded_asset_table() {\n"
    << "  static const AssetTable table(AssetTableData{kadrelle_asset_blob, "
    << (rows.empty() ? "nullptr, 0, nullptr, 0" : "kRows, std::size(kRows), kSlots, std::size(kSlots)") << ", "
    << (scripts.empty() ? "nullptr, 0" : "kScriptHashes, std::size(kScriptHashes)") << "});\n"
    << "  return table;\n}\n\n}  // namespace kadrelle::shell\n";
  return s.str();
}

int run(const fs::path& dist, const fs::path& out_dir, const fs::path& cache) {
  fs::create_directories(out_dir);
  fs::create_directories(cache);

  std::vector<Asset> assets = collect(dist);
  fill_streams(assets, cache);

  std::vector<AssetIndexRow> rows;
  std::uint64_t blob_size = 0;
  std::string manifest;
  for (const Asset& a : assets) {
    rows.push_back({a.key, kadrelle::shell::asset_key_hash(a.key), blob_size, a.stream_size, a.plain_size});
    blob_size += a.stream_size;
    manifest += a.key + '\0' + a.cache_name + '\n';
  }
  const std::vector<std::uint32_t> slots = kadrelle::shell::build_asset_slots(rows.data(), rows.size());

  // The assembler file names the blob's contents (keys and stream hashes in order): when that
  // text is unchanged and the blob has its size, the blob is current and is not even read.
  const fs::path blob_path = out_dir / "embedded_assets.bin";
  const fs::path assembler_path = out_dir / "embedded_assets.S";
  const std::string assembler = assembler_text(blob_path, sha256_hex(manifest));
  std::error_code ec;
  const bool blob_current = file_holds(assembler_path, assembler) && fs::is_regular_file(blob_path, ec) &&
                            fs::file_size(blob_path, ec) == blob_size;
  int changed = 0;
  if (!blob_current) {
    std::string blob;
    blob.reserve(blob_size);
    for (const Asset& a : assets) blob += read_file(cache / a.cache_name);
    if (blob.size() != blob_size) fail("the stream cache changed while the blob was made");
    write_atomically(blob_path, blob);
    ++changed;
  }
  changed += write_if_changed(assembler_path, assembler);
  changed += write_if_changed(out_dir / "embedded_assets.cpp", index_text(assets, rows, slots));

  // The cache keeps what this folder needs and nothing more.
  std::set<std::string> used;
  for (const auto& a : assets) used.insert(a.cache_name);
  for (const auto& entry : fs::directory_iterator(cache))
    if (used.count(entry.path().filename().string()) == 0) fs::remove(entry.path());

  std::cout << "asset-embedder: " << assets.size() << " files, " << blob_size << " compressed bytes"
            << (changed ? "" : ", unchanged") << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: asset-embedder DIST_DIR OUT_DIR CACHE_DIR\n";
    return 2;
  }
  try {
    return run(argv[1], argv[2], argv[3]);
  } catch (const Failure& f) {
    std::cerr << "asset-embedder: " << f.message << "\n";
  } catch (const std::exception& e) {
    std::cerr << "asset-embedder: " << e.what() << "\n";
  }
  return 1;
}
