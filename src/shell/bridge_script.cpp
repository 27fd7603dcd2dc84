#include "src/shell/bridge.hpp"

namespace kadrelle::shell {

// Runs at document start in every frame of the app origin, before the page's own scripts, so
// the references it keeps (fetch, Headers) cannot be swapped by the page to see the key.
std::string bridge_init_script(std::string_view invoke_key) {
  const std::string key = Json(std::string(invoke_key)).dump();
  const std::string header = Json(std::string(kInvokeKeyHeader)).dump();
  const std::string base = Json(std::string(kIpcOrigin) + "/").dump();
  const std::string length_header = Json(std::string(kBodyLengthHeader)).dump();
  return R"JS((() => {
  'use strict';
  const key = )JS" + key + R"JS(;
  const keyHeader = )JS" + header + R"JS(;
  const lengthHeader = )JS" + length_header + R"JS(;
  const base = )JS" + base + R"JS(;
  const fetchNative = window.fetch.bind(window);
  const HeadersNative = window.Headers;
  const encode = encodeURIComponent;
  const isView = ArrayBuffer.isView;
  const BlobNative = window.Blob;

  async function body(args) {
    // A Blob body crashes the web view's host side: send its bytes instead.
    if (BlobNative && args instanceof BlobNative) return [await args.arrayBuffer(), 'application/octet-stream'];
    if (args instanceof ArrayBuffer) return [args, 'application/octet-stream'];
    if (isView(args)) return [args, 'application/octet-stream'];
    return [JSON.stringify(args === undefined ? {} : args), 'application/json'];
  }

  async function call(cmd, args, options) {
    const [payload, type] = await body(args);
    const headers = new HeadersNative();
    const extra = options && options.headers;
    if (extra) for (const name of Object.keys(extra)) headers.set(name, String(extra[name]));
    headers.set('Content-Type', type);
    if (typeof payload !== 'string') headers.set(lengthHeader, String(payload.byteLength));
    headers.set(keyHeader, key);
    let response;
    try {
      response = await fetchNative(base + encode(String(cmd)), { method: 'POST', body: payload, headers });
    } catch (e) {
      throw String(e && e.message || e);
    }
    if (!response.ok) throw await response.text();
    const kind = response.headers.get('Content-Type') || '';
    if (kind.startsWith('application/octet-stream')) return await response.arrayBuffer();
    const text = await response.text();
    return text === '' ? null : JSON.parse(text);
  }

  function invoke(cmd, args, options) {
    return call(cmd, args, options);
  }

  const fixed = { writable: false, configurable: false, enumerable: false };
  Object.defineProperty(window, '__KADRELLE_HOST__', { value: true, ...fixed });
  Object.defineProperty(window, '__KADRELLE_BRIDGE__', { value: Object.freeze({ invoke }), ...fixed });
})();
)JS";
}

}  // namespace kadrelle::shell
