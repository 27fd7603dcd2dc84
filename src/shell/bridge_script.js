// @ts-check
// The page script that gives app pages the host-presence flag and the bridge function. The host
// embeds this file as it stands and runs it as "(" + file + ")(" + settings + ");" at document
// start in every frame of the app origin, before the page's own scripts, so the references it
// keeps cannot be swapped by the page to see the key. The file must stay one function expression.

/**
 * What the host fills in at every start (JSON).
 * @typedef {object} BridgeSettings
 * @property {string} key          the per-start invoke key
 * @property {string} keyHeader    the header that carries it
 * @property {string} lengthHeader the header that announces the body's byte length
 * @property {string} base         the IPC origin followed by "/"
 * @property {string[]} partHeaders the headers of a part: call id, index, count, total
 * @property {string} commitIndex  the index that asks the host to run the parts it has
 * @property {number} partsUpTo    the largest body sent in parts
 * @property {number} bodyLimit    the largest body sent at all
 * @property {string} stageName    where the host's page process puts its function that stages bytes
 * @property {string} stagedHeader the header naming a call's staged bytes
 */

/** @param {BridgeSettings} settings */
(settings) => {
  'use strict';
  const { key, keyHeader, lengthHeader, base, partHeaders, commitIndex, partsUpTo, bodyLimit, stageName, stagedHeader } = settings;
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
  /** The getter of an accessor every engine has. @param {object} proto @param {string} name @returns {Function} */
  const getter = (proto, name) => /** @type {Function} */ (/** @type {PropertyDescriptor} */ (describe(proto, name)).get);
  const typedProto = getPrototype(Uint8Native.prototype);
  const typedBuffer = getter(typedProto, 'buffer');
  const typedOffset = getter(typedProto, 'byteOffset');
  const typedLength = getter(typedProto, 'byteLength');
  const subarray = Uint8Native.prototype.subarray;
  const viewBuffer = getter(DataView.prototype, 'buffer');
  const viewOffset = getter(DataView.prototype, 'byteOffset');
  const viewLength = getter(DataView.prototype, 'byteLength');
  const bufferLength = getter(ArrayBuffer.prototype, 'byteLength');
  const BlobNative = window.Blob;
  const blobSize = BlobNative && getter(BlobNative.prototype, 'size');
  const blobBytes = BlobNative && BlobNative.prototype.arrayBuffer;
  const encoder = new TextEncoder();
  const encodeText = TextEncoder.prototype.encode;
  const responseOk = getter(Response.prototype, 'ok');
  const responseHeaders = getter(Response.prototype, 'headers');
  const responseText = Response.prototype.text;
  const responseBytes = Response.prototype.arrayBuffer;
  const headerOf = Headers.prototype.get;
  const startsWith = StringNative.prototype.startsWith;
  const PromiseNative = window.Promise;
  const allNative = PromiseNative.all.bind(PromiseNative);
  const cryptoNative = window.crypto;
  const randomValues = cryptoNative.getRandomValues.bind(cryptoNative);
  // The page process's function that hands a body's bytes to the host as they are, without the
  // copies a request body goes through. Where it is, it carries every body, small ones too: the
  // host then never opens a request's own body. Taken away before any page script can see it; an
  // engine without it sends every body the ordinary way.
  const staging = describe(window, stageName);
  /** @type {Function | null} */
  const stageNative = staging && typeof staging.value === 'function' ? staging.value : null;
  if (staging) Reflect.deleteProperty(window, stageName);

  /** @param {Function | undefined} get @param {unknown} value */
  const is = (get, value) => {
    if (!get || value === null || typeof value !== 'object') return false;
    try { apply(get, value, []); return true; } catch { return false; }
  };
  /** @param {ArrayBufferLike} buffer @param {number} [offset] @param {number} [length] @returns {Uint8Array} */
  const bytesOf = (buffer, offset, length) => new Uint8Native(buffer, offset, length);

  // Every body goes as bytes of a length the host is told; a Blob crashes the web view's host
  // side when it is sent as such, so its bytes are read here first.
  /** @param {any} args @returns {Promise<{ payload: Uint8Array, type: string }>} */
  async function body(args) {
    if (is(blobSize, args)) {
      // Refused from its size before it is read into memory.
      const size = apply(blobSize, args, []);
      if (size > bodyLimit) throw 'body too large for the bridge: ' + size + ' bytes';
      return { payload: bytesOf(await apply(blobBytes, args, [])), type: 'application/octet-stream' };
    }
    if (is(bufferLength, args)) return { payload: bytesOf(args), type: 'application/octet-stream' };
    if (isView(args)) {
      if (is(typedLength, args))
        return { payload: bytesOf(apply(typedBuffer, args, []), apply(typedOffset, args, []), apply(typedLength, args, [])), type: 'application/octet-stream' };
      return { payload: bytesOf(apply(viewBuffer, args, []), apply(viewOffset, args, []), apply(viewLength, args, [])), type: 'application/octet-stream' };
    }
    return { payload: apply(encodeText, encoder, [stringify(args === undefined ? {} : args)]), type: 'application/json' };
  }
  /** @param {Uint8Array} bytes @returns {number} */
  const lengthOf = (bytes) => apply(typedLength, bytes, []);

  // The web view carries one big body far more slowly than a few smaller ones sent at once, so a
  // large raw body goes as parts the host puts together before the command runs on it. Each part
  // is copied several times on its way (into the request, the message to the host, the host's
  // stream): parts of 2 MiB, four at a time, keep those copies in the caches and measured about
  // twice as fast as 8 MiB parts eight at a time. (The web view's script message channel is no
  // way round it: it carries a typed array element by element, a 1 MB body in seconds.)
  const partsFrom = 4 * 1024 * 1024;
  const partSize = 2 * 1024 * 1024;
  const lanes = 4;
  const hex = '0123456789abcdef';
  const empty = new Uint8Native(0);

  function callId() {
    const bytes = randomValues(new Uint8Native(16));
    let id = '';
    for (let i = 0; i < 16; i++) id += hex[bytes[i] >> 4] + hex[bytes[i] & 15];
    return id;
  }

  /**
   * The token the host names the staged bytes by; rejects with why they could not be staged.
   * @param {Uint8Array} payload @returns {Promise<string>}
   */
  function stage(payload) {
    return new PromiseNative((resolve, reject) => {
      try {
        apply(/** @type {Function} */ (stageNative), undefined, [payload, (/** @type {unknown} */ token, /** @type {unknown} */ why) =>
          typeof token === 'string' && token !== '' ? resolve(token) : reject(typeof why === 'string' && why !== '' ? why : 'no bytes staged')]);
      } catch {
        reject('no bytes staged');
      }
    });
  }

  /**
   * @param {unknown} cmd @param {Uint8Array} payload @param {string} type
   * @param {{ headers?: Record<string, unknown> } | undefined} options
   * @param {unknown[] | null} part
   * @param {{ token: string, length: number } | null} [staged] bytes the host holds already: the body stays empty
   * @returns {Promise<Response>}
   */
  async function post(cmd, payload, type, options, part, staged) {
    // Plain records without a prototype: fetch reads them without calling any page code.
    const headers = create(null);
    const extra = options && options.headers;
    if (extra) {
      const names = keysOf(extra);
      for (let i = 0; i < names.length; i++) headers[names[i]] = StringNative(extra[names[i]]);
    }
    headers['Content-Type'] = type;
    headers[lengthHeader] = StringNative(staged ? staged.length : lengthOf(payload));
    if (part) for (let i = 0; i < partHeaders.length; i++) headers[partHeaders[i]] = StringNative(part[i]);
    if (staged) headers[stagedHeader] = staged.token;
    headers[keyHeader] = key;
    const init = create(null);
    init.method = 'POST';
    init.body = staged ? empty : payload;
    init.headers = headers;
    let response;
    try {
      response = await fetchNative(base + encode(StringNative(cmd)), init);
    } catch (e) {
      const error = /** @type {any} */ (e);
      throw StringNative(error && error.message || error);
    }
    if (!apply(responseOk, response, [])) throw await apply(responseText, response, []);
    return response;
  }

  /**
   * @param {unknown} cmd @param {Uint8Array} all
   * @param {{ headers?: Record<string, unknown> } | undefined} options
   */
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
    /** @type {Promise<void>[]} */
    const running = [];
    for (let i = 0; i < min(lanes, count); i++) running[i] = lane();
    await allNative(running);
    return post(cmd, empty, 'application/octet-stream', options, [id, commitIndex, count, total]);
  }

  /**
   * @param {unknown} cmd @param {unknown} args
   * @param {{ headers?: Record<string, unknown> } | undefined} options
   */
  async function call(cmd, args, options) {
    const { payload, type } = await body(args);
    const length = lengthOf(payload);
    if (length > bodyLimit) throw 'body too large for the bridge: ' + length + ' bytes';
    const raw = type !== 'application/json';
    // Where bodies are staged, bytes the host refuses to keep (too many at once, say) fail the
    // call with its reason: the host takes no other body then.
    const token = stageNative && length > 0 ? await stage(payload) : null;
    const large = !stageNative && raw && length > partsFrom && length <= partsUpTo;
    const response = token ? await post(cmd, empty, type, options, null, { token, length })
      : large ? await inParts(cmd, payload, options) : await post(cmd, payload, type, options, null);
    const kind = apply(headerOf, apply(responseHeaders, response, []), ['Content-Type']) || '';
    if (apply(startsWith, kind, ['application/octet-stream'])) return await apply(responseBytes, response, []);
    const text = await apply(responseText, response, []);
    return text === '' ? null : parse(text);
  }

  /**
   * @param {unknown} cmd @param {unknown} [args]
   * @param {{ headers?: Record<string, unknown> }} [options]
   */
  function invoke(cmd, args, options) {
    return call(cmd, args, options);
  }

  const fixed = { writable: false, configurable: false, enumerable: false };
  Object.defineProperty(window, '__KADRELLE_HOST__', { value: true, ...fixed });
  Object.defineProperty(window, '__KADRELLE_BRIDGE__', { value: Object.freeze({ invoke }), ...fixed });
}
