/*
 * Runs the program's single window on GTK 3 and WebKitGTK: a web view in a toplevel window, loaded
 * from the app origin through a custom URI scheme. make_gtk_runtime opens the display and builds a
 * GtkRuntime. Its do_create_window checks the engine's helper programs, then sets up the window, a
 * web context with persistent storage, the app scheme, the optional bridge scheme and body-staging
 * extension, the page scripts and the view's signal handlers. do_run then runs gtk_main until
 * do_quit, which is also called with 0 when the window is destroyed. Free functions keep
 * navigation on app pages and turn drags from other programs into drag-drop events.
 */
#include "src/platform/gtk/gtk_runtime.hpp"

#include <dlfcn.h>
#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "context/origin.hpp"
#include "src/platform/gtk/bridge_scheme.hpp"
#include "src/platform/gtk/compat.hpp"
#include "src/platform/gtk/file_dialogs.hpp"
#include "src/platform/gtk/loop_post.hpp"
#include "src/platform/gtk/scheme_response.hpp"
#include "src/platform/gtk/web_process_watch.hpp"
#include "src/platform/handler_guard.hpp"

namespace kadrelle::platform::gtk {
namespace {

// Folder name used under the user's data and cache directories.
constexpr const char* kProgramFolder = "kadrelle";
constexpr const char* kAutomationName = "kadrelle";
constexpr const char* kRuntimeDownload = "https://webkitgtk.org/";
// The web process extension that hands large bodies over as memory files, in this folder beside
// the program's own file, and the message it sends.
constexpr const char* kWebExtensionFolder = "kadrelle-web-extensions";
// Used both to recognise the extension's message and to name the reply sent back.
constexpr const char* kStageMessage = "kadrelle-stage-body";
// With it there, every bridge body goes through it and no request body is ever opened.
constexpr const char* kWebExtensionModule = "libkadrelle_page_bytes.so";

using platform::guarded;
using platform::Guarded;

// Answers every request of the app origin through the handler it was given, on the main thread; a
// request to any other host of the scheme is not the app's and gets an error.
void answer_app_scheme(WebKitURISchemeRequest* request, gpointer serve) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const auto* answer = static_cast<const AppRequestHandler*>(serve);
  // A null address, an address outside the app origin or an empty handler all end in a not-found
  // error, so every request is finished one way or the other.
  if (!uri || !context::is_app_origin(uri) || !*answer) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not an address of the app");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  finish_request(request, (*answer)(uri));
}

// Keeps the view on pages of the app origin, which have the bridge: foreign pages and
// about:blank are neither shown nor opened in a window, and the bare origin is shown as the
// origin's "/" (the same page, with the bridge) in the main frame only. A navigation does not
// say which frame it is for; its response does, so the bare origin is decided there: a frame of
// the page asking for it is refused, instead of the whole window being loaded anew.
gboolean decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  // New-window requests are always refused, whatever their address.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  const bool navigation = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION;
  // Other decision types keep WebKit's default handling.
  if (!navigation && type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitURIRequest* request =
      navigation ? webkit_navigation_action_get_request(
                       webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)))
                 : webkit_response_policy_decision_get_request(WEBKIT_RESPONSE_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(request);
  const std::string_view text = uri ? uri : "";
  // The bare origin has no path for the bridge's page pattern to match: it is shown as its "/".
  const std::optional<std::string> page = context::app_page_for(text);
  // app_page_for returns the address itself for a page of the app, its "/" form for the bare
  // origin, and nothing for any other address; a page of the app passes at both stages.
  if (page && *page == text) return FALSE;
  if (navigation) {
    if (page) return FALSE;  // the bare origin: decided at its response
    // Navigation to an address outside the app is dropped here and never reaches a response.
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (!page) return FALSE;  // decided at its navigation
  webkit_policy_decision_ignore(decision);
  // Only when the main frame asks for the bare origin does the view load its "/" form; a subframe
  // asking for it is only refused.
  if (webkit_response_policy_decision_is_main_frame_main_resource(WEBKIT_RESPONSE_POLICY_DECISION(decision)))
    webkit_web_view_load_uri(view, page->c_str());
  return TRUE;
}

// Drags from outside the view (files from another program) are the window's: the page never
// sees them. Drags that start inside the page keep their usual handling.
bool from_outside(GtkWidget* view, GdkDragContext* dc) { return gtk_drag_get_source_widget(dc) != view; }

// Shared by the four drag handlers of one view: the first motion of a drag context emits Entered
// and later ones emit Over, and a leave resets `current` so a returning drag is Entered again.
struct DropTarget {
  std::function<void(const DragDropEvent&)> sink;
  GdkDragContext* current = nullptr;  // the drag seen last, to tell "entered" from "over"

  void emit(DragDropEvent::Kind kind, double x, double y, std::vector<std::string> paths = {}) {
    if (sink) sink(DragDropEvent{kind, std::move(paths), x, y});
  }
};

gboolean on_drag_motion(GtkWidget* view, GdkDragContext* dc, gint x, gint y, guint time, gpointer data) {
  if (!from_outside(view, dc)) return FALSE;
  // Stopping the emission keeps the view's own drag handling from running for outside drags.
  g_signal_stop_emission_by_name(view, "drag-motion");
  auto* target = static_cast<DropTarget*>(data);
  target->emit(target->current == dc ? DragDropEvent::Kind::Over : DragDropEvent::Kind::Entered, x, y);
  target->current = dc;
  // A copy is offered, so the drag is shown as accepted.
  gdk_drag_status(dc, GDK_ACTION_COPY, time);
  return TRUE;
}

// Set on a drag context by on_drag_drop, so the deferred leave check can tell that the drag ended
// in a drop.
constexpr const char* kDroppedMark = "kadrelle-dropped";

void on_drag_leave(GtkWidget* view, GdkDragContext* dc, guint, gpointer data) {
  if (!from_outside(view, dc)) return;
  g_signal_stop_emission_by_name(view, "drag-leave");
  auto* target = static_cast<DropTarget*>(data);
  target->current = nullptr;
  // GTK also sends a leave right before a drop: decide once the drop had its chance.
  struct Pending {
    DropTarget* target;
    GdkDragContext* dc;
  };
  // The context gets a reference so it is still alive when the idle callback reads the mark; that
  // callback releases it.
  auto* pending = new Pending{target, GDK_DRAG_CONTEXT(g_object_ref(dc))};
  // The idle callback runs after the drop signal that follows the leave, if there is one: a leave
  // followed by a drop emits no Left, while a plain leave does.
  g_idle_add(+[](gpointer p) -> gboolean {
    std::unique_ptr<Pending> left(static_cast<Pending*>(p));
    guarded([&] {
      if (!g_object_get_data(G_OBJECT(left->dc), kDroppedMark)) left->target->emit(DragDropEvent::Kind::Left, 0, 0);
    });
    g_object_unref(left->dc);
    return G_SOURCE_REMOVE;
  }, pending);
}

gboolean on_drag_drop(GtkWidget* view, GdkDragContext* dc, gint, gint, guint time, gpointer) {
  if (!from_outside(view, dc)) return FALSE;
  g_signal_stop_emission_by_name(view, "drag-drop");
  g_object_set_data(G_OBJECT(dc), kDroppedMark, GINT_TO_POINTER(1));
  // Asks for the paths as a uri-list; they arrive in on_drag_data_received.
  gtk_drag_get_data(view, dc, gdk_atom_intern_static_string("text/uri-list"), time);
  return TRUE;
}

void on_drag_data_received(GtkWidget* view, GdkDragContext* dc, gint x, gint y, GtkSelectionData* data, guint,
                           guint time, gpointer user) {
  if (!from_outside(view, dc)) return;
  g_signal_stop_emission_by_name(view, "drag-data-received");
  // The paths become the window's "dropped" event; no file is opened or read.
  std::vector<std::string> paths;
  gchar** uris = gtk_selection_data_get_uris(data);
  // URIs that are not local files are skipped (g_filename_from_uri fails on them), so Dropped may
  // carry fewer paths than were dragged, or none.
  for (gchar** uri = uris; uri && *uri; ++uri) {
    if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
      paths.emplace_back(path);
      g_free(path);
    }
  }
  g_strfreev(uris);
  static_cast<DropTarget*>(user)->emit(DragDropEvent::Kind::Dropped, x, y, std::move(paths));
  // The drop is reported as successful without deleting the source, which matches the copy action
  // offered.
  gtk_drag_finish(dc, TRUE, FALSE, time);
}

// Blocking error dialog naming the major.minor version of the WebKitGTK library loaded at run
// time.
void show_runtime_missing_dialog() {
  const std::string version =
      std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version());
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                                             "Could not find the WebKitGTK Runtime.");
  gtk_window_set_title(GTK_WINDOW(dialog), "Error");
  // The values are escaped into the markup, and the result is passed through "%s", so nothing in
  // it is read as a format.
  gchar* text = g_markup_printf_escaped(
      "Make sure WebKitGTK %s for GTK 3 (the package libwebkit2gtk-4.1-0) and its helper programs are "
      "installed, or download it from <a href=\"%s\">%s</a>.\n\n"
      "You may have it installed on another user account, but it is not available for this one.",
      version.c_str(), kRuntimeDownload, kRuntimeDownload);
  gtk_message_dialog_format_secondary_markup(GTK_MESSAGE_DIALOG(dialog), "%s", text);
  g_free(text);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

class GtkRuntime final : public Runtime {
 public:
  explicit GtkRuntime(GtkOptions options) : options_(std::move(options)) {}
  // Every handler with this runtime or its drop target as user data is disconnected, so none can
  // reach a destroyed runtime. The automation sessions and the context hold references of ours,
  // which are dropped here; the window and view are not destroyed here.
  ~GtkRuntime() override {
    if (view_) {
      g_signal_handlers_disconnect_by_data(view_, this);
      g_signal_handlers_disconnect_by_data(view_, &drop_target_);
    }
    if (window_) g_signal_handlers_disconnect_by_data(window_, this);
    for (GObject* session : sessions_) {
      g_signal_handlers_disconnect_by_data(session, this);
      g_object_unref(session);
    }
    if (context_) {
      g_signal_handlers_disconnect_by_data(context_, this);
      g_object_unref(context_);
    }
  }

 protected:
  std::optional<WindowError> do_create_window(const WindowRequest& request) override {
    const context::WindowSettings& s = *request.settings;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), s.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), static_cast<gint>(s.width), static_cast<gint>(s.height));
    gtk_window_set_resizable(GTK_WINDOW(window), s.resizable);
    gtk_window_set_decorated(GTK_WINDOW(window), s.decorations);
    gtk_window_set_deletable(GTK_WINDOW(window), s.closable);
    gtk_window_set_keep_above(GTK_WINDOW(window), s.alwaysOnTop);
    gtk_window_set_keep_below(GTK_WINDOW(window), s.alwaysOnBottom);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), s.skipTaskbar);
    gtk_window_set_accept_focus(GTK_WINDOW(window), s.focusable);
    // Hints are set only when a bound is given; a missing half of a pair falls back to 0 for a
    // minimum or G_MAXSHORT for a maximum. With only maxWidth 800, the maximum is 800 by
    // G_MAXSHORT.
    if (s.minWidth || s.minHeight || s.maxWidth || s.maxHeight) {
      GdkGeometry hints{};
      int mask = 0;
      if (s.minWidth || s.minHeight) {
        hints.min_width = static_cast<gint>(s.minWidth.value_or(0));
        hints.min_height = static_cast<gint>(s.minHeight.value_or(0));
        mask |= GDK_HINT_MIN_SIZE;
      }
      if (s.maxWidth || s.maxHeight) {
        hints.max_width = static_cast<gint>(s.maxWidth.value_or(G_MAXSHORT));
        hints.max_height = static_cast<gint>(s.maxHeight.value_or(G_MAXSHORT));
        mask |= GDK_HINT_MAX_SIZE;
      }
      gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &hints, static_cast<GdkWindowHints>(mask));
    }
    if (request.icon && request.icon->rgba) {
      // Wraps the caller's RGBA pixels (8 bits per channel with alpha, rows of width*4 bytes) with
      // no destroy function, so the pixbuf never frees them.
      GdkPixbuf* icon = gdk_pixbuf_new_from_data(request.icon->rgba, GDK_COLORSPACE_RGB, TRUE, 8, request.icon->width,
                                                 request.icon->height, request.icon->width * 4, nullptr, nullptr);
      gtk_window_set_icon(GTK_WINDOW(window), icon);
      g_object_unref(icon);
    }
    if (s.center) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);

    // The check comes before any member or signal refers to the window, so the failure path only
    // has to destroy it and show the dialog.
    if (!runtime_installed()) {
      gtk_widget_destroy(window);
      show_runtime_missing_dialog();
      return WindowError{kRuntimeMissingError};
    }

    window_ = window;
    // Destruction of the window, whether by the user or by the page's close under automation, ends
    // the run through window_closed.
    g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                       guarded([&] { static_cast<GtkRuntime*>(self)->window_closed(); });
                     }),
                     this);

    // The context must be built first: make_web_context sets bodies_staged_, which the bridge
    // scheme reads just below.
    context_ = make_web_context(static_cast<bool>(request.on_stage_body));
    if (request.on_bridge_request) {
      install_bridge_scheme(
          context_, request.on_bridge_request,
          [this, label = s.label](WebKitWebView* view) { return GTK_WIDGET(view) == view_ ? label : std::string(); },
          bodies_staged_);
    }
    WebKitUserContentManager* scripts = webkit_user_content_manager_new();
    // Page scripts are injected at document start into every frame, but only at addresses that
    // match the app pages pattern.
    const std::string pages(context::kAppPagesPattern);
    const char* allow[] = {pages.c_str(), nullptr};
    for (const auto& source : request.page_scripts) {
      WebKitUserScript* script =
          webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
      webkit_user_content_manager_add_script(scripts, script);
      webkit_user_script_unref(script);
    }
    view_ = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "user-content-manager", scripts,
                                    "is-controlled-by-automation", options_.automation ? TRUE : FALSE, nullptr));
    g_object_unref(scripts);
    if (s.backgroundColor) {
      // Channels of 0 to 255 are scaled to GdkRGBA's 0 to 1, so 128 becomes about 0.502.
      const GdkRGBA color{s.backgroundColor->r / 255.0, s.backgroundColor->g / 255.0, s.backgroundColor->b / 255.0,
                          s.backgroundColor->a / 255.0};
      webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view_), &color);
      // The window shows it too: it paints before its view does, in the theme's colour otherwise.
      gchar* rgba = gdk_rgba_to_string(&color);
      gchar* css = g_strdup_printf("window { background-color: %s; }", rgba);
      g_free(rgba);
      GtkCssProvider* provider = gtk_css_provider_new();
      gtk_css_provider_load_from_data(provider, css, -1, nullptr);
      gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                     GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
      g_object_unref(provider);
      g_free(css);
    }
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view_));
    webkit_settings_set_enable_javascript(settings, !s.javascriptDisabled);
    // Developer tools stay off unless the settings turn them on.
    webkit_settings_set_enable_developer_extras(settings, s.devtools.value_or(false));
    if (s.userAgent) webkit_settings_set_user_agent(settings, s.userAgent->c_str());

    g_signal_connect(view_, "decide-policy", G_CALLBACK(Guarded<decide_policy>::call), this);
    watch_web_process(WEBKIT_WEB_VIEW(view_), GTK_WINDOW(window));
    if (request.on_stage_body) {
      on_stage_body_ = request.on_stage_body;
      on_view_gone_ = request.on_view_gone;
      // The page id identifies this view both to the staging handler and to on_view_gone.
      view_id_ = webkit_web_view_get_page_id(WEBKIT_WEB_VIEW(view_));
      g_signal_connect(view_, "user-message-received", G_CALLBACK(Guarded<on_user_message>::call), this);
      // Bytes staged by a web process that ended are never asked for.
      g_signal_connect(view_, "web-process-terminated", G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason,
                                                                       gpointer self) {
                         guarded([&] { static_cast<GtkRuntime*>(self)->view_gone(); });
                       }),
                       this);
    }
    // The page's window.close() closes the window only under WebDriver, which ends its sessions
    // that way; in the program the window closes only as the user closes it.
    if (page_may_close(options_)) {
      g_signal_connect(view_, "close", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                         auto* rt = static_cast<GtkRuntime*>(self);
                         if (rt->window_) gtk_widget_destroy(rt->window_);
                       }),
                       this);
    }
    if (s.dragDropEnabled) {
      drop_target_.sink = request.on_drag_drop;
      g_signal_connect(view_, "drag-motion", G_CALLBACK(Guarded<on_drag_motion>::call), &drop_target_);
      g_signal_connect(view_, "drag-leave", G_CALLBACK(Guarded<on_drag_leave>::call), &drop_target_);
      g_signal_connect(view_, "drag-drop", G_CALLBACK(Guarded<on_drag_drop>::call), &drop_target_);
      g_signal_connect(view_, "drag-data-received", G_CALLBACK(Guarded<on_drag_data_received>::call), &drop_target_);
    }
    gtk_container_add(GTK_CONTAINER(window), view_);

    // The start page is the settings' url under the app origin: a url of index.html loads the
    // origin's /index.html.
    const std::string page = std::string(context::kAppOrigin) + "/" + s.url;
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), page.c_str());
    if (s.maximized) gtk_window_maximize(GTK_WINDOW(window));
    if (s.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
    if (s.visible) gtk_widget_show_all(window);
    if (s.focus) gtk_widget_grab_focus(view_);
    return std::nullopt;
  }

  // on_ready runs as a high-priority idle once the loop is running, so it may call do_quit and
  // stop the loop. If a quit was asked for before do_run, gtk_main is never entered and on_ready
  // never runs.
  int do_run(std::function<void()> on_ready) override {
    on_ready_ = std::move(on_ready);
    g_idle_add_full(G_PRIORITY_HIGH, +[](gpointer self) -> gboolean {
      auto* rt = static_cast<GtkRuntime*>(self);
      // Moved out so on_ready_ is empty afterwards and cannot run twice.
      auto ready = std::move(rt->on_ready_);
      guarded(ready);
      return G_SOURCE_REMOVE;
    }, this, nullptr);
    if (!quit_requested_) gtk_main();
    return exit_code_;
  }

  void do_quit(int code) override {
    if (quit_requested_) return;  // the first end wins: a failure is not turned into a close
    exit_code_ = code;
    quit_requested_ = true;
    // Outside gtk_main, the flag alone keeps do_run from entering the loop.
    if (gtk_main_level() > 0) gtk_main_quit();
  }

  std::shared_ptr<platform::NativeDialogs> do_native_dialogs() override {
    FileDialogHooks hooks;
    hooks.post_to_main = [this](std::function<void()> task) { do_post(std::move(task)); };
    // The label is ignored: the parent is this runtime's one window, or none once it has closed.
    hooks.parent_of = [this](const std::string&) { return window_ ? GTK_WINDOW(window_) : nullptr; };
    hooks.scripted_answers = options_.automation;
    return make_gtk_file_dialogs(std::move(hooks));
  }

  void do_post(std::function<void()> task) override { post_to_loop(nullptr, std::move(task)); }

 private:
  // Both helper programs must be executable in the helper folder, which is the options' override
  // or else the folder found from the loaded library; one missing is enough to report the runtime
  // as missing.
  bool runtime_installed() const {
    const std::string dir = options_.helper_dir.value_or(webkit_helper_dir());
    for (const char* helper : {"WebKitWebProcess", "WebKitNetworkProcess"}) {
      if (access((dir + "/" + helper).c_str(), X_OK) != 0) return false;
    }
    return true;
  }

  // Local storage lives in a fixed folder of the program's own, kept between runs.
  WebKitWebContext* make_web_context(bool with_extension) {
    // Storage and cache go under the user's XDG data and cache directories, in the program's own
    // folder.
    gchar* data = g_build_filename(g_get_user_data_dir(), kProgramFolder, nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), kProgramFolder, nullptr);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new("base-data-directory", data,
                                                                       "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    if (with_extension) {
      // Only from beside the program itself: never from a folder the environment names.
      if (gchar* self = g_file_read_link("/proc/self/exe", nullptr)) {
        gchar* folder = g_path_get_dirname(self);
        gchar* extensions = g_build_filename(folder, kWebExtensionFolder, nullptr);
        webkit_web_context_set_web_extensions_directory(context, extensions);
        if (options_.test_module_origin)
          webkit_web_context_set_web_extensions_initialization_user_data(
              context, g_variant_new_string(options_.test_module_origin->c_str()));
        gchar* module = g_build_filename(extensions, kWebExtensionModule, nullptr);
        // True only when the module is a regular file in that folder; if /proc/self/exe cannot be
        // read, it stays false.
        bodies_staged_ = g_file_test(module, G_FILE_TEST_IS_REGULAR);
        g_free(module);
        g_free(extensions);
        g_free(folder);
        g_free(self);
      }
    }
    // The scheme handler gets a pointer to options_.serve_app, a member that lives as long as this
    // runtime.
    webkit_web_context_register_uri_scheme(context, std::string(kadrelle::context::kAppScheme).c_str(), Guarded<answer_app_scheme>::call,
                                           &options_.serve_app, nullptr);
    if (options_.automation) {
      webkit_web_context_set_automation_allowed(context, TRUE);
      g_signal_connect(context, "automation-started",
                       G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                         guarded([&] {
                         WebKitApplicationInfo* info = webkit_application_info_new();
                         webkit_application_info_set_name(info, kAutomationName);
                         webkit_application_info_set_version(info, 1, 7, 3);
                         webkit_automation_session_set_application_info(session, info);
                         webkit_application_info_unref(info);
                         // Each session gets a reference and is kept, so the destructor can
                         // disconnect its handler and release it.
                         static_cast<GtkRuntime*>(self)->sessions_.push_back(G_OBJECT(g_object_ref(session)));
                         g_signal_connect(session, "create-web-view",
                                          G_CALLBACK(+[](WebKitAutomationSession*, gpointer rt) -> WebKitWebView* {
                                            // Every view a session asks for is this runtime's
                                            // single view; no new view is made.
                                            return WEBKIT_WEB_VIEW(static_cast<GtkRuntime*>(rt)->view_);
                                          }),
                                          self);
                         });
                       }),
                       this);
    }
    return context;
  }

  // A message from the view's web process extension: a memory file of bytes for a coming call.
  static gboolean on_user_message(WebKitWebView* view, WebKitUserMessage* message, gpointer self) {
    const char* name = webkit_user_message_get_name(message);
    // Any other message name returns FALSE, so other handlers may take it.
    if (!name || std::string_view(name) != kStageMessage) return FALSE;
    auto* rt = static_cast<GtkRuntime*>(self);
    StageAnswer answer{false, "no bytes"};
    guarded([&] {
      GUnixFDList* fds = webkit_user_message_get_fd_list(message);
      // Exactly one descriptor is expected; with none or several, the reply is the default failure
      // "no bytes".
      const int fd = fds && g_unix_fd_list_get_length(fds) == 1 ? g_unix_fd_list_get(fds, 0, nullptr) : -1;
      const char* uri = webkit_web_view_get_uri(view);
      // If the handler fails inside guarded, the default answer also stays, so the extension still
      // gets a reply.
      if (fd >= 0) answer = rt->on_stage_body_(webkit_web_view_get_page_id(view), uri ? uri : "", fd);
    });
    // The reply carries a boolean success flag and a text, as "(bs)".
    webkit_user_message_send_reply(
        message, webkit_user_message_new(kStageMessage, g_variant_new("(bs)", answer.ok ? TRUE : FALSE, answer.text.c_str())));
    return TRUE;
  }

  void view_gone() {
    // Does nothing when there is no staging handler or the view id is still 0, which happens when
    // staging was never set up.
    if (on_view_gone_ && view_id_) on_view_gone_(view_id_);
  }

  void window_closed() {
    // The view is reported gone before the pointers are cleared; the cleared pointers make the
    // close handler and parent_of see no window.
    view_gone();
    window_ = nullptr;
    view_ = nullptr;
    do_quit(0);  // the last window is gone: the loop ends with 0
  }

  GtkOptions options_;
  DropTarget drop_target_;
  std::function<void()> on_ready_;
  WebKitWebContext* context_ = nullptr;
  std::vector<GObject*> sessions_;  // automation sessions, each holding a handler of ours
  GtkWidget* window_ = nullptr;
  GtkWidget* view_ = nullptr;
  StageHandler on_stage_body_;
  ViewGone on_view_gone_;
  // 0 means no id was recorded, because staging was not set up.
  std::uint64_t view_id_ = 0;
  bool bodies_staged_ = false;  // the page-process extension is there to stage every body
  int exit_code_ = 0;
  bool quit_requested_ = false;
};

}  // namespace

std::string webkit_helper_dir() {
  Dl_info info{};
  // The WebKit library is located from the address of one of its functions, and the helper folder
  // sits beside it: a library in /usr/lib gives /usr/lib/webkit2gtk-4.1.
  if (dladdr(reinterpret_cast<void*>(&webkit_web_view_new), &info) && info.dli_fname) {
    gchar* lib_dir = g_path_get_dirname(info.dli_fname);
    std::string dir = std::string(lib_dir) + "/" + compat::kHelperFolder;
    g_free(lib_dir);
    return dir;
  }
  // Used when the library cannot be located at run time.
  return compat::kConfiguredHelperDir;
}

context::Outcome<std::unique_ptr<Runtime>> make_gtk_runtime(const GtkOptions& options) {
  // Set before GTK starts, so guarded handlers report through it from the first signal.
  platform::set_handler_failure(options.on_failure);
  // gtk_init_check returns false when no graphical display can be opened.
  if (!gtk_init_check(nullptr, nullptr))
    return context::fail("cannot open a graphical display (is DISPLAY or WAYLAND_DISPLAY set?)");
  return std::unique_ptr<Runtime>(std::make_unique<GtkRuntime>(options));
}

}  // namespace kadrelle::platform::gtk
