#include <gtk/gtk.h>
#include <cstdio>

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "KADRELLE needs a graphical display (none found: is DISPLAY set?)\n");
    return 1;
  }
  return 0;
}
