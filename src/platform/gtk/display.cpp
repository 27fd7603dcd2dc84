#include <gtk/gtk.h>

namespace kadrelle::platform::gtk {

// GTK needs a display before anything else; without one the program cannot start.
bool open_display(int* argc, char*** argv) { return gtk_init_check(argc, argv); }

}  // namespace kadrelle::platform::gtk
