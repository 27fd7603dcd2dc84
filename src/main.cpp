#include <cstdio>

namespace kadrelle::platform::gtk {
bool open_display(int* argc, char*** argv);
}

int main(int argc, char** argv) {
  if (!kadrelle::platform::gtk::open_display(&argc, &argv)) {
    std::fprintf(stderr, "KADRELLE needs a graphical display (none found: is DISPLAY set?)\n");
    return 1;
  }
  return 0;
}
