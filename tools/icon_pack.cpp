// Build-time tool: packs the rendered PNG sizes of the application icon into icon.ico and
// writes the smallest one's pixels as the default window icon's C++ source.
//   icon_pack OUT.ico OUT.cpp IN-16.png IN-32.png ...   (sizes ascending; the first is 16 px)
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the PNG's raw bytes, which go into the .ico unchanged; gdk_pixbuf_new_from_file has
// already opened the same path.
std::vector<unsigned char> read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian: 0x0120 is written as 0x20 and then 0x01.
void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
// Low half first, so all four bytes come out little-endian.
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// Returns 1 so that main can end with `return fail(...)`.
int fail(const std::string& text) {
  std::fprintf(stderr, "icon_pack: %s\n", text.c_str());
  return 1;
}

}  // namespace

// Arguments are OUT.ico, OUT.cpp, then the PNGs, so each argument from index 3 on is one image and
// one directory entry.
int main(int argc, char** argv) {
  if (argc < 4) return fail("usage: icon_pack OUT.ico OUT.cpp PNG...");
  const int count = argc - 3;

  struct Image {
    std::vector<unsigned char> png;
    int size;
  };
  std::vector<Image> images;
  for (int i = 3; i < argc; ++i) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(argv[i], &error);
    if (!pixbuf) return fail(std::string(argv[i]) + ": " + error->message);
    const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    // An ICO entry holds the width in one byte, so 256 is the largest size (written as 0 below).
    if (w != h || w > 256) return fail(std::string(argv[i]) + ": not a square of at most 256 pixels");
    images.push_back({read_file(argv[i]), w});

    if (i == 3) {
      if (w != 16) return fail("the first image must be the 16-pixel one");
      // Adding alpha with FALSE sets every alpha byte to 255, so the opacity check below passes.
      if (!gdk_pixbuf_get_has_alpha(pixbuf)) {  // an opaque PNG may be stored without alpha
        GdkPixbuf* rgba = gdk_pixbuf_add_alpha(pixbuf, FALSE, 0, 0, 0);
        g_object_unref(pixbuf);
        pixbuf = rgba;
      }
      const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
      const int stride = gdk_pixbuf_get_rowstride(pixbuf);
      std::string src =
          "// Generated from icons/icon.svg by tools/icon_pack.cpp: the 16-pixel image, RGBA.\n"
          "#include \"context/icon.hpp\"\n\nnamespace kadrelle::context {\n\n"
          "const std::uint8_t kWindowIconRgba[kWindowIconBytes] = {\n";
      // 16 rows of 64 RGBA bytes; each row starts at y * stride because the rowstride may be
      // longer than 64.
      for (int y = 0; y < 16; ++y) {
        src += "   ";
        for (int x = 0; x < 16 * 4; ++x) {
          const unsigned v = pixels[y * stride + x];
          // Every fourth byte is alpha; any value below 255 stops the tool.
          if (x % 4 == 3 && v != 255) return fail("the 16-pixel image has a pixel that is not opaque");
          src += " " + std::to_string(v) + ",";
        }
        src += "\n";
      }
      src += "};\n\n}  // namespace kadrelle::context\n";
      std::ofstream(argv[2], std::ios::binary) << src;
    }
    g_object_unref(pixbuf);
  }

  // ICONDIR, then one ICONDIRENTRY per image, then the PNG streams.
  std::string ico;
  // Reserved 0, type 1 (icon), then the image count.
  put16(ico, 0);
  put16(ico, 1);
  put16(ico, static_cast<unsigned>(count));
  // The first PNG follows the 6-byte header and one 16-byte entry per image: with three images it
  // starts at 6 + 48 = 54.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
  for (const auto& image : images) {
    ico += static_cast<char>(image.size == 256 ? 0 : image.size);
    ico += static_cast<char>(image.size == 256 ? 0 : image.size);
    ico += '\0';  // no palette
    // Reserved byte.
    ico += '\0';
    put16(ico, 1);   // colour planes
    put16(ico, 32);  // bits per pixel
    // Byte length and start of this image's PNG; the offset advances so the streams appended below
    // match the entries in order.
    put32(ico, static_cast<std::uint32_t>(image.png.size()));
    put32(ico, offset);
    offset += static_cast<std::uint32_t>(image.png.size());
  }
  for (const auto& image : images) ico.append(image.png.begin(), image.png.end());
  std::ofstream(argv[1], std::ios::binary) << ico;
  return 0;
}
