#include "src/platform/gtk/web_process_watch.hpp"

#include "src/platform/gtk/reload_budget.hpp"
#include "src/platform/handler_guard.hpp"

namespace kadrelle::platform::gtk {

namespace {

// Three reloads a minute: a crash now and then is mended, a page that cannot stay up is not.
constexpr int kReloadsPerWindow = 3;
constexpr auto kReloadWindow = std::chrono::minutes(1);
constexpr int kReloadResponse = 1;

struct Watch {
  WebKitWebView* view;
  GtkWindow* window;
  ReloadBudget budget{kReloadsPerWindow, kReloadWindow};
  GtkWidget* notice = nullptr;  // the one notice shown, replaced by a newer one
};

void reload(Watch& watch) {
  // The page's own address, never one the dead page had navigated to (the view keeps app pages only).
  webkit_web_view_reload(watch.view);
}

void show_notice(Watch& watch, bool reloaded) {
  if (watch.notice) gtk_widget_destroy(watch.notice);
  GtkWidget* dialog = gtk_message_dialog_new(watch.window, GTK_DIALOG_DESTROY_WITH_PARENT,
                                             reloaded ? GTK_MESSAGE_WARNING : GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s",
                                             reloaded ? kPageReloadedText : kPageStoppedText);
  gtk_window_set_title(GTK_WINDOW(dialog), "KADRELLE");
  if (!reloaded) gtk_dialog_add_button(GTK_DIALOG(dialog), kReloadButton, kReloadResponse);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "OK", GTK_RESPONSE_OK);
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                     auto* w = static_cast<Watch*>(data);
                     // Asked by the user, the reload is not one of the automatic ones.
                     if (response == kReloadResponse) reload(*w);
                     gtk_widget_destroy(GTK_WIDGET(d));
                   }),
                   &watch);
  g_signal_connect(dialog, "destroy", G_CALLBACK(+[](GtkWidget* d, gpointer data) {
                     auto* w = static_cast<Watch*>(data);
                     if (w->notice == d) w->notice = nullptr;
                   }),
                   &watch);
  watch.notice = dialog;
  // Not modal to the loop: the page reloads behind it.
  gtk_widget_show_all(dialog);
}

void on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  // Ended by the program itself (the window closing): nothing to mend.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  auto& watch = *static_cast<Watch*>(data);
  const bool reloading = watch.budget.take(ReloadBudget::Clock::now());
  // One line on the error stream, for whoever keeps it (a report to the makers, the soak).
  g_printerr("web process ended (%s); %s\n", reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "over its memory limit",
             reloading ? "the page is reloaded" : "too many in a minute, not reloaded");
  if (reloading) reload(watch);
  show_notice(watch, reloading);
}

}  // namespace

void watch_web_process(WebKitWebView* view, GtkWindow* window) {
  auto* watch = new Watch{view, window};
  g_signal_connect_data(view, "web-process-terminated", G_CALLBACK(platform::Guarded<on_terminated>::call), watch,
                        +[](gpointer data, GClosure*) {
                          auto* w = static_cast<Watch*>(data);
                          if (w->notice) g_signal_handlers_disconnect_by_data(w->notice, w);
                          delete w;
                        },
                        GConnectFlags(0));
}

}  // namespace kadrelle::platform::gtk
