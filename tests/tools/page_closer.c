/* Test tool: a GTK module that the program loads from GTK_MODULES. Once the program's web view
 * shows its page, it runs window.close() in the page, as a page script would, and writes
 * "closing" to the file named by KADRELLE_TEST_CLOSER_MARK; when the view's "close" signal has
 * been emitted (after the program's own handlers, if any), it writes "close emitted". A test can
 * then see what the shipped program, which WebDriver cannot drive, does with the page's request. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <webkit2/webkit2.h>

static void mark(const char* text) {
  const char* path = getenv("KADRELLE_TEST_CLOSER_MARK");
  FILE* f = path ? fopen(path, "w") : NULL;
  if (!f) return;
  fputs(text, f);
  fclose(f);
}

static WebKitWebView* find_view(GtkWidget* widget) {
  if (WEBKIT_IS_WEB_VIEW(widget)) return WEBKIT_WEB_VIEW(widget);
  if (!GTK_IS_CONTAINER(widget)) return NULL;
  WebKitWebView* found = NULL;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next) found = find_view(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

static void close_emitted(WebKitWebView* view, gpointer data) {
  (void)view;
  (void)data;
  mark("close emitted");
}

static void evaluated(GObject* view, GAsyncResult* result, gpointer data) {
  (void)data;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, NULL);
  if (value) g_object_unref(value);
}

static gboolean look(gpointer data) {
  (void)data;
  GList* windows = gtk_window_list_toplevels();
  WebKitWebView* view = NULL;
  for (GList* w = windows; w && !view; w = w->next) view = find_view(GTK_WIDGET(w->data));
  g_list_free(windows);
  const char* uri = view ? webkit_web_view_get_uri(view) : NULL;
  if (!view || webkit_web_view_is_loading(view) || !uri || strncmp(uri, "kadrelle://", 11) != 0) return G_SOURCE_CONTINUE;
  g_signal_connect_after(view, "close", G_CALLBACK(close_emitted), NULL);
  mark("closing");
  webkit_web_view_evaluate_javascript(view, "window.close(); 1", -1, NULL, NULL, NULL, evaluated, NULL);
  return G_SOURCE_REMOVE;
}

G_MODULE_EXPORT void gtk_module_init(gint* argc, gchar*** argv) {
  (void)argc;
  (void)argv;
  g_timeout_add(100, look, NULL);
}
