#include "src/shell/bridge.hpp"

#include <string>

namespace kadrelle::shell {

// Runs at document start in every frame of the app origin, before the page's own scripts, so
// the references it keeps cannot be swapped by the page to see the key.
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
  const std::string body_limit = std::to_string(kMaxBodyBytes);
  return R"JS((() => {
  'use strict';
  const key = )JS" + key + R"JS(;
  const keyHeader = )JS" + header + R"JS(;
  const lengthHeader = )JS" + length_header + R"JS(;
  const base = )JS" + base + R"JS(;
  // Every built-in used after this point is taken now, before any page script runs: nothing a
  // page later puts on a prototype (Headers.prototype.set, Object.prototype getters, Response
  // methods ...) is ever called with the key or with the objects that carry it.
  const apply = Reflect.apply;
  const create = Object.create;
  const keysOf = Object.keys;
  const describe = Object.getOwnPropertyDescriptor;
  const getPrototype = Object.getPrototypeOf;
  const StringNative = String;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const ceil = Math.ceil, max = Math.max, min = Math.min;
  const fetchNative = window.fetch.bind(window);
  const encode = encodeURIComponent;
  const isView = ArrayBuffer.isView;
  const Uint8Native = window.Uint8Array;
  const typedProto = getPrototype(Uint8Native.prototype);
  const typedBuffer = describe(typedProto, 'buffer').get;
  const typedOffset = describe(typedProto, 'byteOffset').get;
  const typedLength = describe(typedProto, 'byteLength').get;
  const subarray = Uint8Native.prototype.subarray;
  const viewBuffer = describe(DataView.prototype, 'buffer').get;
  const viewOffset = describe(DataView.prototype, 'byteOffset').get;
  const viewLength = describe(DataView.prototype, 'byteLength').get;
  const bufferLength = describe(ArrayBuffer.prototype, 'byteLength').get;
  const BlobNative = window.Blob;
  const blobSize = BlobNative && describe(BlobNative.prototype, 'size').get;
  const blobBytes = BlobNative && BlobNative.prototype.arrayBuffer;
  const encoder = new TextEncoder();
  const encodeText = TextEncoder.prototype.encode;
  const responseOk = describe(Response.prototype, 'ok').get;
  const responseHeaders = describe(Response.prototype, 'headers').get;
  const responseText = Response.prototype.text;
  const responseBytes = Response.prototype.arrayBuffer;
  const headerOf = Headers.prototype.get;
  const startsWith = StringNative.prototype.startsWith;
  const PromiseNative = window.Promise;
  const allNative = PromiseNative.all.bind(PromiseNative);
  const cryptoNative = window.crypto;
  const randomValues = cryptoNative.getRandomValues.bind(cryptoNative);

  const is = (getter, value) => {
    if (!getter || value === null || typeof value !== 'object') return false;
    try { apply(getter, value, []); return true; } catch { return false; }
  };
  const bytesOf = (buffer, offset, length) => new Uint8Native(buffer, offset, length);

  // Every body goes as bytes of a length the host is told; a Blob crashes the web view's host
  // side when it is sent as such, so its bytes are read here first.
  async function body(args) {
    if (is(blobSize, args)) return { payload: bytesOf(await apply(blobBytes, args, [])), type: 'application/octet-stream' };
    if (is(bufferLength, args)) return { payload: bytesOf(args), type: 'application/octet-stream' };
    if (isView(args)) {
      if (is(typedLength, args))
        return { payload: bytesOf(apply(typedBuffer, args, []), apply(typedOffset, args, []), apply(typedLength, args, [])), type: 'application/octet-stream' };
      return { payload: bytesOf(apply(viewBuffer, args, []), apply(viewOffset, args, []), apply(viewLength, args, [])), type: 'application/octet-stream' };
    }
    return { payload: apply(encodeText, encoder, [stringify(args === undefined ? {} : args)]), type: 'application/json' };
  }
  const lengthOf = (bytes) => apply(typedLength, bytes, []);

  // The web view carries one big body far more slowly than a few smaller ones sent at once, so a
  // large raw body goes as parts the host puts together before the command runs on it.
  const partHeaders = )JS" + part_headers + R"JS(;
  const commitIndex = )JS" + commit + R"JS(;
  const partsFrom = 4 * 1024 * 1024;
  const partsUpTo = )JS" + part_limit + R"JS(;
  const bodyLimit = )JS" + body_limit + R"JS(;
  const partSize = 8 * 1024 * 1024;
  const lanes = 8;
  const hex = '0123456789abcdef';
  const empty = new Uint8Native(0);

  function callId() {
    const bytes = randomValues(new Uint8Native(16));
    let id = '';
    for (let i = 0; i < 16; i++) id += hex[bytes[i] >> 4] + hex[bytes[i] & 15];
    return id;
  }

  async function post(cmd, payload, type, options, part) {
    // Plain records without a prototype: fetch reads them without calling any page code.
    const headers = create(null);
    const extra = options && options.headers;
    if (extra) {
      const names = keysOf(extra);
      for (let i = 0; i < names.length; i++) headers[names[i]] = StringNative(extra[names[i]]);
    }
    headers['Content-Type'] = type;
    headers[lengthHeader] = StringNative(lengthOf(payload));
    if (part) for (let i = 0; i < partHeaders.length; i++) headers[partHeaders[i]] = StringNative(part[i]);
    headers[keyHeader] = key;
    const init = create(null);
    init.method = 'POST';
    init.body = payload;
    init.headers = headers;
    let response;
    try {
      response = await fetchNative(base + encode(StringNative(cmd)), init);
    } catch (e) {
      throw StringNative(e && e.message || e);
    }
    if (!apply(responseOk, response, [])) throw await apply(responseText, response, []);
    return response;
  }

  async function inParts(cmd, all, options) {
    const total = lengthOf(all);
    const count = max(2, ceil(total / partSize));
    const size = ceil(total / count);
    const id = callId();
    let next = 0;
    let failed = false;
    async function lane() {
      while (!failed && next < count) {
        const index = next++;
        const piece = apply(subarray, all, [index * size, min(total, (index + 1) * size)]);
        try {
          await post(cmd, piece, 'application/octet-stream', options, [id, index, count, total]);
        } catch (e) {
          failed = true;
          throw e;
        }
      }
    }
    const running = [];
    for (let i = 0; i < min(lanes, count); i++) running[i] = lane();
    await allNative(running);
    return post(cmd, empty, 'application/octet-stream', options, [id, commitIndex, count, total]);
  }

  async function call(cmd, args, options) {
    const { payload, type } = await body(args);
    const length = lengthOf(payload);
    if (length > bodyLimit) throw 'body too large for the bridge: ' + length + ' bytes';
    const large = type !== 'application/json' && length > partsFrom && length <= partsUpTo;
    const response = large ? await inParts(cmd, payload, options) : await post(cmd, payload, type, options, null);
    const kind = apply(headerOf, apply(responseHeaders, response, []), ['Content-Type']) || '';
    if (apply(startsWith, kind, ['application/octet-stream'])) return await apply(responseBytes, response, []);
    const text = await apply(responseText, response, []);
    return text === '' ? null : parse(text);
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
