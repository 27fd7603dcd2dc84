#pragma once
// Tasks handed to the main loop from any thread. A task always waits for the loop's own thread:
// it never runs on the thread that posts it, not even once the loop has returned and the main
// thread waits for the last writes, when g_main_context_invoke would run it on the caller
// (nothing but the main thread may call GTK or WebKit). Tasks posted then are dropped at the
// process's end, neither run nor destroyed: destroying one may release WebKit objects too.
// GLib only, so that the host's unit tests can run it.
#include <glib.h>

#include <functional>

#include "src/platform/handler_guard.hpp"

namespace kadrelle::platform::gtk {

inline void post_to_loop(GMainContext* context, std::function<void()> task) {
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      +[](gpointer data) -> gboolean {
        platform::guarded(*static_cast<std::function<void()>*>(data));
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)), +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, context);
  g_source_unref(source);
}

}  // namespace kadrelle::platform::gtk
