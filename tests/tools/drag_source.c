/* Test tool: a small window that offers one file as text/uri-list when dragged, like a
 * file manager does, placed at X,Y. Prints "ready", then "end" or "failed" when the drag is over.
 *   drag_source FILE-URI X Y */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

static const char* uri;

static void get_data(GtkWidget* w, GdkDragContext* dc, GtkSelectionData* data, guint info, guint time, gpointer u) {
  (void)w; (void)dc; (void)info; (void)time; (void)u;
  gchar* uris[] = {(gchar*)uri, NULL};
  gtk_selection_data_set_uris(data, uris);
}

static gboolean failed(GtkWidget* w, GdkDragContext* dc, GtkDragResult result, gpointer u) {
  (void)w; (void)dc; (void)u;
  printf("failed %d\n", (int)result);
  fflush(stdout);
  return FALSE;
}

static void end(GtkWidget* w, GdkDragContext* dc, gpointer u) {
  (void)w; (void)dc; (void)u;
  printf("end\n");
  fflush(stdout);
}

static gboolean mapped(GtkWidget* w, GdkEvent* e, gpointer u) {
  (void)w; (void)e; (void)u;
  printf("ready\n");
  fflush(stdout);
  return FALSE;
}

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  uri = argv[1];
  gtk_init(NULL, NULL);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 120, 120);
  gtk_window_move(GTK_WINDOW(window), atoi(argv[2]), atoi(argv[3]));
  GtkWidget* box = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_drag_source_set(box, GDK_BUTTON1_MASK, NULL, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(box);
  g_signal_connect(box, "drag-data-get", G_CALLBACK(get_data), NULL);
  g_signal_connect(box, "drag-failed", G_CALLBACK(failed), NULL);
  g_signal_connect(box, "drag-end", G_CALLBACK(end), NULL);
  g_signal_connect(window, "map-event", G_CALLBACK(mapped), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
