// Runs inside the web view's page process. It gives the bridge's page script, in app pages
// only, one function that copies a body's bytes straight out of the page's buffer into a sealed
// memory file and hands that to the host, which answers with the token the call then names.
// Every check of the call itself stays with the host's bridge; this only carries bytes.
// It also cancels every load of any page that would leave the program (the app's content
// policy says the same; this holds where a policy does not reach).
#include <fcntl.h>
#include <gio/gunixfdlist.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "context/origin.hpp"

namespace {

// Taken (and removed from the page's sight) by the bridge script before any page script runs.
constexpr const char* kStageFunction = "__KADRELLE_STAGE__";
constexpr const char* kStageMessage = "kadrelle-stage-body";

WebKitWebExtension* extension = nullptr;
// One more origin the page may load from, when the host's test build names one.
std::string test_module_origin;

// The bridge refuses larger bodies from their announced length; they are not copied first.
constexpr std::size_t kMaxStaged = std::size_t(1) << 30;

void answer(JSCValue* done, const char* token, const char* error) {
  JSCValue* result = jsc_value_function_call(done, G_TYPE_STRING, token, G_TYPE_STRING, error, G_TYPE_NONE);
  if (result) g_object_unref(result);
  jsc_context_clear_exception(jsc_value_get_context(done));
}

// A memory file holding the bytes, sealed so that neither side can change or cut it afterwards.
int sealed_copy(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("kadrelle-body", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return -1;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void on_reply(GObject* source, GAsyncResult* result, gpointer data) {
  auto* done = static_cast<JSCValue*>(data);
  GError* error = nullptr;
  WebKitUserMessage* reply = webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(source), result, &error);
  GVariant* params = reply ? webkit_user_message_get_parameters(reply) : nullptr;
  if (params && g_variant_is_of_type(params, G_VARIANT_TYPE("(bs)"))) {
    gboolean ok = FALSE;
    const char* text = nullptr;
    g_variant_get(params, "(b&s)", &ok, &text);
    ok ? answer(done, text, nullptr) : answer(done, nullptr, text);
  } else {
    answer(done, nullptr, error ? error->message : "no answer");
  }
  if (error) g_error_free(error);
  if (reply) g_object_unref(reply);
  g_object_unref(done);
}

// stage(bytes, done): done(token, null) once the host holds a copy, done(null, why) if not.
void stage(JSCValue* bytes, JSCValue* done, gpointer page_id) {
  if (!jsc_value_is_function(done)) return;
  WebKitWebPage* page = webkit_web_extension_get_page(extension, *static_cast<guint64*>(page_id));
  if (!page) return answer(done, nullptr, "the page is gone");
  // The data pointer may move with any later call into the engine: it is read right away.
  int fd = -1;
  gsize size = 0;
  const void* data = nullptr;
  if (jsc_value_is_typed_array(bytes)) {
    size = jsc_value_typed_array_get_size(bytes);
    data = size ? jsc_value_typed_array_get_data(bytes, nullptr) : nullptr;
  } else if (jsc_value_is_array_buffer(bytes)) {
    data = jsc_value_array_buffer_get_data(bytes, &size);
  }
  if (size > kMaxStaged) {
    const std::string why = "body too large for the bridge: " + std::to_string(size) + " bytes";
    return answer(done, nullptr, why.c_str());
  }
  if (data && size) fd = sealed_copy(static_cast<const std::uint8_t*>(data), size);
  if (fd < 0) return answer(done, nullptr, "no bytes staged");
  GUnixFDList* fds = g_unix_fd_list_new_from_array(&fd, 1);  // owns fd from here
  WebKitUserMessage* message = webkit_user_message_new_with_fd_list(kStageMessage, nullptr, fds);
  g_object_unref(fds);
  webkit_web_page_send_message_to_view(page, message, nullptr, on_reply, g_object_ref(done));
}

void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
  const char* uri = webkit_frame_get_uri(frame);
  if (!uri || !kadrelle::context::is_app_origin(uri)) return;
  JSCContext* js = webkit_frame_get_js_context_for_script_world(frame, world);
  auto* page_id = g_new(guint64, 1);
  *page_id = webkit_web_page_get_id(page);
  JSCValue* function = jsc_value_new_function(js, kStageFunction, G_CALLBACK(stage), page_id, g_free, G_TYPE_NONE, 2,
                                              JSC_TYPE_VALUE, JSC_TYPE_VALUE);
  JSCValue* global = jsc_context_get_global_object(js);
  jsc_value_object_define_property_data(global, kStageFunction, JSC_VALUE_PROPERTY_CONFIGURABLE, function);
  g_object_unref(global);
  g_object_unref(function);
  g_object_unref(js);
}

// Only the app's own files, the bridge and what the page holds already (data:, blob:) may be
// loaded: an image, a style sheet, a font or a fetch to anywhere else never leaves the program.
bool stays_inside(std::string_view uri) {
  using namespace kadrelle::context;
  if (!test_module_origin.empty() && is_of_origin(uri, test_module_origin)) return true;
  return is_app_origin(uri) || is_of_origin(uri, kIpcOrigin) || uri.rfind("data:", 0) == 0 || uri.rfind("blob:", 0) == 0 ||
         uri.rfind("about:", 0) == 0;
}

gboolean on_send_request(WebKitWebPage*, WebKitURIRequest* request, WebKitURIResponse*, gpointer) {
  const char* uri = webkit_uri_request_get_uri(request);
  return uri && stays_inside(uri) ? FALSE : TRUE;  // TRUE cancels the load
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "send-request", G_CALLBACK(on_send_request), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(WebKitWebExtension* self,
                                                                              const GVariant* data) {
  if (data && g_variant_is_of_type(const_cast<GVariant*>(data), G_VARIANT_TYPE_STRING))
    test_module_origin = g_variant_get_string(const_cast<GVariant*>(data), nullptr);
  extension = self;
  g_signal_connect(self, "page-created", G_CALLBACK(on_page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                   nullptr);
}
