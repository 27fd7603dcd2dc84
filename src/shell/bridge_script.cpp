#include "src/shell/bridge.hpp"

#include <string>

namespace kadrelle::shell {

// Runs at document start in every frame of the app origin, before the page's own scripts, so
// the references it keeps (fetch, Headers) cannot be swapped by the page to see the key.
std::string bridge_init_script(std::string_view invoke_key) {
  const std::string key = Json(std::string(invoke_key)).dump();
  const std::string header = Json(std::string(kInvokeKeyHeader)).dump();
  const std::string base = Json(std::string(kIpcOrigin) + "/").dump();
  const std::string length_header = Json(std::string(kBodyLengthHeader)).dump();
  const std::string part_headers = Json::array({std::string(kPartCallHeader), std::string(kPartIndexHeader),
                                                std::string(kPartCountHeader), std::string(kPartTotalHeader)})
                                       .dump();
  const std::string commit = Json(std::string(kPartCommit)).dump();
  const std::string part_limit = std::to_string(PartStore::Limits{}.max_bytes);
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

  // The web view carries one big body far more slowly than a few smaller ones sent at once, so a
  // large raw body goes as parts the host puts together before the command runs on it.
  const partHeaders = )JS" + part_headers + R"JS(;
  const commitIndex = )JS" + commit + R"JS(;
  const partsFrom = 4 * 1024 * 1024;
  const partsUpTo = )JS" + part_limit + R"JS(;
  const partSize = 8 * 1024 * 1024;
  const lanes = 8;
  const cryptoNative = window.crypto;
  const randomValues = cryptoNative.getRandomValues.bind(cryptoNative);
  const PromiseNative = window.Promise;
  const allNative = PromiseNative.all.bind(PromiseNative);
  const Uint8Native = window.Uint8Array;

  function callId() {
    const bytes = randomValues(new Uint8Native(16));
    let id = '';
    for (let i = 0; i < bytes.length; i++) id += (bytes[i] < 16 ? '0' : '') + bytes[i].toString(16);
    return id;
  }

  async function post(cmd, payload, type, options, part) {
    const headers = new HeadersNative();
    const extra = options && options.headers;
    if (extra) for (const name of Object.keys(extra)) headers.set(name, String(extra[name]));
    headers.set('Content-Type', type);
    if (typeof payload !== 'string') headers.set(lengthHeader, String(payload.byteLength));
    if (part) for (let i = 0; i < partHeaders.length; i++) headers.set(partHeaders[i], String(part[i]));
    headers.set(keyHeader, key);
    let response;
    try {
      response = await fetchNative(base + encode(String(cmd)), { method: 'POST', body: payload, headers });
    } catch (e) {
      throw String(e && e.message || e);
    }
    if (!response.ok) throw await response.text();
    return response;
  }

  async function inParts(cmd, payload, options) {
    const all = payload instanceof ArrayBuffer ? new Uint8Native(payload)
      : new Uint8Native(payload.buffer, payload.byteOffset, payload.byteLength);
    const total = all.byteLength;
    const count = Math.max(2, Math.ceil(total / partSize));
    const size = Math.ceil(total / count);
    const id = callId();
    let next = 0;
    let failed = false;
    async function lane() {
      while (!failed && next < count) {
        const index = next++;
        const piece = all.subarray(index * size, Math.min(total, (index + 1) * size));
        try {
          await post(cmd, piece, 'application/octet-stream', options, [id, index, count, total]);
        } catch (e) {
          failed = true;
          throw e;
        }
      }
    }
    const running = [];
    for (let i = 0; i < Math.min(lanes, count); i++) running.push(lane());
    await allNative(running);
    return post(cmd, '', 'application/octet-stream', options, [id, commitIndex, count, total]);
  }

  async function call(cmd, args, options) {
    const [payload, type] = await body(args);
    const large = typeof payload !== 'string' && payload.byteLength > partsFrom && payload.byteLength <= partsUpTo;
    const response = large ? await inParts(cmd, payload, options) : await post(cmd, payload, type, options, null);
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
