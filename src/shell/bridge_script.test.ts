// The bridge's page script alone, in a context of its own: the bytes the host embeds, called as
// the host calls them, with a fetch that records what the script sends.
import { readFileSync } from 'node:fs';
import { createContext, runInContext } from 'node:vm';
import { afterEach, describe, expect, it } from 'vitest';

const source = readFileSync(new URL('./bridge_script.js', import.meta.url), 'utf8');

const MiB = 1024 * 1024;
const settings = {
  key: 'K3y/+=.-:?&<',
  keyHeader: 'x-key',
  lengthHeader: 'x-length',
  base: 'ipc://host/',
  partHeaders: ['x-call', 'x-index', 'x-count', 'x-total'],
  commitIndex: 'done',
  partsUpTo: 72 * MiB,
  bodyLimit: 80 * MiB,
  stageName: '__STAGE__',
  stagedHeader: 'x-staged',
};

interface Sent {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: Uint8Array;
}
type Answer = (sent: Sent) => Response | Promise<Response>;
interface Bridge {
  invoke(cmd: unknown, args?: unknown, options?: unknown): Promise<unknown>;
}

const ok = () => new Response('', { status: 200 });

/** The page process's function that stages bytes: gets them and the callback for the token. */
type Stage = (bytes: unknown, done: (token: string | null, error: string | null) => void) => void;

/** A fresh global with the script run in it; `answer` plays the host, `stage` the page process. */
function install(answer: Answer = ok, stage?: Stage) {
  const sent: Sent[] = [];
  let inFlight = 0;
  const stats = { mostInFlight: 0 };
  const fetch = async (url: string, init: { method: string; headers: Record<string, string>; body: Uint8Array }) => {
    const request = { url, method: init.method, headers: { ...init.headers }, body: init.body };
    sent.push(request);
    stats.mostInFlight = Math.max(stats.mostInFlight, ++inFlight);
    try {
      return await answer(request);
    } finally {
      inFlight--;
    }
  };
  const context = createContext({ fetch, Response, Headers, TextEncoder, Blob, crypto });
  runInContext('globalThis.window = globalThis;', context);
  if (stage) runInContext(`(stage) => Object.defineProperty(window, '${settings.stageName}', { value: stage, configurable: true })`, context)(stage);
  runInContext(`(${source})(${JSON.stringify(settings)});\n`, context);
  const page = (code: string) => runInContext(code, context);
  const bridge = page('window.__KADRELLE_BRIDGE__') as Bridge;
  return { sent, stats, page, bridge, context };
}

// Bytes that differ from one part to the next, made quickly: a 4 KiB block, then doublings.
const pattern = (length: number) => {
  const bytes = new Uint8Array(length);
  for (let i = 0; i < Math.min(length, 4096); i++) bytes[i] = (i * 7) & 255;
  for (let filled = 4096; filled < length; filled *= 2) bytes.copyWithin(filled, 0, Math.min(filled, length - filled));
  for (let at = 0; at < length; at += 1 << 20) bytes[at] = (at >> 20) & 255; // marks each MiB
  return bytes;
};
// Bodies of tens of MiB take a while on a loaded machine.
const LARGE = 60_000;
const joined = (pieces: Uint8Array[]) => Buffer.concat(pieces.map((p) => Buffer.from(p.buffer, p.byteOffset, p.byteLength)));

describe('the call', () => {
  it('sends every body as bytes of an announced length, with headers the page cannot override', async () => {
    const { sent, bridge } = install();
    const buffer = pattern(40).buffer;
    const cases: [string, unknown, number[] | string, string][] = [
      ['JSON', { options: { defaultPath: 'a.png' } }, '{"options":{"defaultPath":"a.png"}}', 'application/json'],
      ['no arguments', undefined, '{}', 'application/json'],
      ['a typed array inside a larger buffer', new Uint8Array(buffer, 5, 3), [35, 42, 49], 'application/octet-stream'],
      ['a data view', new DataView(buffer, 1, 2), [7, 14], 'application/octet-stream'],
      ['an array buffer', buffer.slice(0, 2), [0, 7], 'application/octet-stream'],
      ['a blob', new Blob([new Uint8Array([9, 8, 7])]), [9, 8, 7], 'application/octet-stream'],
    ];
    for (const [name, args, bytes, type] of cases) {
      sent.length = 0;
      await bridge.invoke('plugin:fs|write_file', args, { headers: { path: '%2Ftmp%2Fa', n: 3, 'x-key': 'page', 'x-length': '1', 'Content-Type': 'text/plain' } });
      expect(sent, name).toHaveLength(1);
      const [request] = sent;
      const body = typeof bytes === 'string' ? [...new TextEncoder().encode(bytes)] : bytes;
      expect([...request.body], name).toEqual(body);
      expect(request.url).toBe('ipc://host/plugin%3Afs%7Cwrite_file');
      expect(request.method).toBe('POST');
      expect(request.headers, name).toEqual({
        path: '%2Ftmp%2Fa',
        n: '3',
        'Content-Type': type,
        'x-length': String(body.length),
        'x-key': settings.key,
      });
    }
  });

  it('reads the answer by its content type and rejects with the host’s text', async () => {
    const cases: [string, Answer, unknown][] = [
      ['bytes', () => new Response(new Uint8Array([1, 2]), { headers: { 'Content-Type': 'application/octet-stream' } }), [1, 2]],
      ['JSON', () => new Response('{"a":[1]}', { headers: { 'Content-Type': 'application/json' } }), { a: [1] }],
      ['nothing', () => new Response(''), null],
      ['a refusal', () => new Response('Command x not found', { status: 403 }), { rejected: 'Command x not found' }],
      ['a failed fetch', () => Promise.reject(new TypeError('Load failed')), { rejected: 'Load failed' }],
    ];
    for (const [name, answer, expected] of cases) {
      const { bridge } = install(answer);
      const got = await bridge.invoke('x', {}).then(
        (v) => (v instanceof ArrayBuffer ? [...new Uint8Array(v)] : v),
        (e: unknown) => ({ rejected: e }),
      );
      expect(got, name).toEqual(expected);
    }
  });
});

describe('a large raw body', { timeout: LARGE }, () => {
  it('goes whole up to 4 MiB, in parts above, whole again above the host’s part limit, and not at all above the body limit', async () => {
    const cases: [number, number | 'refused'][] = [
      [4 * MiB, 1],
      [4 * MiB + 1, 4], // three parts of at most 2 MiB and the commit
      [16 * MiB + 1, 10],
      [72 * MiB, 37],
      [72 * MiB + 1, 1],
      [80 * MiB + 1, 'refused'],
    ];
    for (const [size, requests] of cases) {
      const { sent, bridge } = install();
      const result = await bridge.invoke('plugin:fs|write_file', new Uint8Array(size)).then(
        () => sent.length,
        (e: unknown) => (expect(e).toBe(`body too large for the bridge: ${size} bytes`), 'refused'),
      );
      expect(result, `${size} bytes`).toBe(requests);
    }
  });

  it('is refused above the body limit from a Blob’s size, before the Blob is read', async () => {
    // The script takes the Blob's reader when it is installed: count its calls from then on.
    const reader = Blob.prototype.arrayBuffer;
    let reads = 0;
    Blob.prototype.arrayBuffer = function (this: Blob) {
      reads++;
      return reader.call(this);
    };
    try {
      const { sent, bridge } = install();
      await expect(bridge.invoke('plugin:fs|write_file', new Blob([new Uint8Array(80 * MiB + 1)]))).rejects.toBe(
        `body too large for the bridge: ${80 * MiB + 1} bytes`,
      );
      expect(sent).toEqual([]);
      expect(reads).toBe(0);
      await bridge.invoke('plugin:fs|write_file', new Blob([new Uint8Array(3)]));
      expect(reads).toBe(1);
    } finally {
      Blob.prototype.arrayBuffer = reader;
    }
  });

  it('never goes in parts as JSON', async () => {
    const { sent, bridge } = install();
    await bridge.invoke('x', { text: 'a'.repeat(6 * MiB) });
    expect(sent).toHaveLength(1);
  });

  it('is cut into equal parts of one call, at most four under way, then committed', async () => {
    const { sent, stats, bridge } = install(async () => (await new Promise((r) => setTimeout(r, 1)), ok()));
    const total = 16 * MiB + 3; // nine parts
    const bytes = pattern(total);
    await bridge.invoke('plugin:fs|write_file', bytes, { headers: { path: 'p' } });

    const parts = sent.slice(0, -1);
    const commit = sent[sent.length - 1];
    const id = parts[0].headers['x-call'];
    expect(id).toMatch(/^[0-9a-f]{32}$/);
    const size = Math.ceil(total / 9);
    expect(parts.map((p) => [p.headers['x-call'], p.headers['x-count'], p.headers['x-total'], p.headers.path])).toEqual(
      Array(9).fill([id, '9', String(total), 'p']),
    );
    expect(parts.map((p) => p.headers['x-index'])).toEqual(['0', '1', '2', '3', '4', '5', '6', '7', '8']);
    expect(parts.map((p) => p.headers['x-length'])).toEqual([...Array(8).fill(String(size)), String(total - 8 * size)]);
    expect(parts.every((p) => p.headers['Content-Type'] === 'application/octet-stream' && p.headers['x-key'] === settings.key)).toBe(true);
    expect(joined(parts.map((p) => p.body)).equals(Buffer.from(bytes.buffer))).toBe(true);
    expect(stats.mostInFlight).toBe(4);

    expect(commit.headers).toMatchObject({ 'x-call': id, 'x-index': 'done', 'x-count': '9', 'x-total': String(total), 'x-length': '0' });
    expect(commit.body.byteLength).toBe(0);

    // Each call has an id of its own.
    await bridge.invoke('plugin:fs|write_file', new Uint8Array(5 * MiB));
    expect(sent[sent.length - 1].headers['x-call']).not.toBe(id);
  });

  it('stops at the first refused part and sends no commit', async () => {
    const { sent, bridge } = install(async (request) => {
      if (request.headers['x-index'] === '0') return new Response('disk full', { status: 500 });
      await new Promise((r) => setTimeout(r, 20));
      return ok();
    });
    await expect(bridge.invoke('plugin:fs|write_file', new Uint8Array(70 * MiB))).rejects.toBe('disk full');
    await new Promise((r) => setTimeout(r, 40)); // the lanes under way finish
    expect(sent.map((s) => s.headers['x-index'])).toEqual(['0', '1', '2', '3']);
  });
});

describe('a body the page process stages', () => {
  /** Stages by copying the bytes and answering later, as the page process does. */
  const staging = (answerWith: (n: number) => [string | null, string | null] = (n) => [`token-${n}`, null]) => {
    const staged: Uint8Array[] = [];
    const stage: Stage = (bytes, done) => {
      const view = bytes as Uint8Array;
      staged.push(new Uint8Array(view.buffer, view.byteOffset, view.byteLength).slice());
      const [token, error] = answerWith(staged.length);
      setTimeout(() => done(token, error), 1);
    };
    return { staged, stage };
  };

  it('carries every body, JSON and small ones too: each call goes with an empty body naming its token', async () => {
    const { staged, stage } = staging();
    const { sent, bridge } = install(ok, stage);
    const buffer = pattern(6 * MiB + 10).buffer;
    const cases: [string, unknown, Uint8Array, string][] = [
      ['6 MiB inside a larger buffer', new Uint8Array(buffer, 10, 6 * MiB), new Uint8Array(buffer, 10, 6 * MiB), 'application/octet-stream'],
      ['three bytes', new Uint8Array([1, 2, 3]), new Uint8Array([1, 2, 3]), 'application/octet-stream'],
      ['JSON', { options: {} }, new TextEncoder().encode('{"options":{}}'), 'application/json'],
      ['no arguments', undefined, new TextEncoder().encode('{}'), 'application/json'],
    ];
    for (const [name, args, bytes, type] of cases) {
      sent.length = 0;
      await bridge.invoke('plugin:fs|write_file', args, { headers: { path: 'p' } });
      expect(Buffer.from(staged[staged.length - 1]).equals(Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength)), name).toBe(true);
      expect(sent, name).toHaveLength(1);
      expect(sent[0].headers, name).toEqual({
        'x-staged': `token-${staged.length}`, 'x-length': String(bytes.byteLength), 'x-key': settings.key, 'Content-Type': type, path: 'p',
      });
      expect(sent[0].body.byteLength, name).toBe(0);
    }
    // An empty body has nothing to stage.
    await bridge.invoke('plugin:fs|write_file', new Uint8Array(0));
    expect(staged).toHaveLength(cases.length);
    expect(sent[sent.length - 1].headers).not.toHaveProperty('x-staged');
  });

  it('fails the call with the reason when staging fails, never sending the body the ordinary way, and passes on the host’s refusal', async () => {
    const refusing = staging(() => [null, 'too many staged bodies']);
    const throwing: Stage = () => {
      throw new Error('gone');
    };
    for (const [stage, reason] of [[refusing.stage, 'too many staged bodies'], [throwing, 'no bytes staged']] as const) {
      const { sent, bridge } = install(ok, stage);
      for (const args of [pattern(5 * MiB), { a: 1 }]) await expect(bridge.invoke('plugin:fs|write_file', args)).rejects.toBe(reason);
      expect(sent).toEqual([]);
    }
    const { stage } = staging();
    const { sent, bridge } = install(() => new Response('invalid body: the staged bytes are unknown, used or expired', { status: 400 }), stage);
    await expect(bridge.invoke('plugin:fs|write_file', new Uint8Array(2 * MiB))).rejects.toBe('invalid body: the staged bytes are unknown, used or expired');
    expect(sent).toHaveLength(1);
  });

  it('is out of the page’s reach: the function is taken before any page script runs', async () => {
    const { staged, stage } = staging();
    const { sent, page, bridge } = install(ok, stage);
    expect(page(`'${settings.stageName}' in window`)).toBe(false);
    // A function the page puts in its place is never called.
    page(`window.${settings.stageName} = () => { window.pageStaged = true; };`);
    await bridge.invoke('plugin:fs|write_file', new Uint8Array(2 * MiB));
    expect(page('window.pageStaged')).toBeUndefined();
    expect(staged).toHaveLength(1);
    expect(sent[0].headers['x-staged']).toBe('token-1');
  });
});

describe('against the page', () => {
  const headersGet = Headers.prototype.get;
  afterEach(() => {
    Headers.prototype.get = headersGet;
  });

  it('keeps the flag and the bridge fixed', () => {
    const { page, bridge } = install();
    // After each attempt: the flag, whether the bridge is the same object, and its invoke.
    const seen = page(`
      'use strict';
      const bridge = window.__KADRELLE_BRIDGE__, invoke = bridge.invoke;
      const attempts = [
        () => { window.__KADRELLE_HOST__ = false; },
        () => { delete window.__KADRELLE_HOST__; },
        () => Object.defineProperty(window, '__KADRELLE_HOST__', { value: false }),
        () => { window.__KADRELLE_BRIDGE__ = {}; },
        () => { delete window.__KADRELLE_BRIDGE__; },
        () => Object.defineProperty(window, '__KADRELLE_BRIDGE__', { value: {} }),
        () => { window.__KADRELLE_BRIDGE__.invoke = () => 'page'; },
        () => { delete window.__KADRELLE_BRIDGE__.invoke; },
        () => { window.__KADRELLE_BRIDGE__.other = 1; },
      ];
      attempts.map((attempt) => {
        try { attempt(); } catch {}
        return [window.__KADRELLE_HOST__, window.__KADRELLE_BRIDGE__ === bridge, bridge.invoke === invoke, 'other' in bridge];
      });`);
    expect(seen).toEqual(Array(9).fill([true, true, true, false]));
    expect(page('window.__KADRELLE_BRIDGE__')).toBe(bridge);
    expect(Object.keys(bridge)).toEqual(['invoke']);
    expect(page(`Object.keys(window).filter((k) => k.startsWith('__KADRELLE'))`)).toEqual([]);
  });

  it('calls the fetch and Headers it found, never what the page puts in their place', async () => {
    const { sent, page, bridge } = install(() => new Response(new Uint8Array([5]), { headers: { 'Content-Type': 'application/octet-stream' } }));
    const seen: string[] = [];
    page(`window.fetch = () => { throw new Error('page fetch'); };`);
    (page('window') as { seen: string[] }).seen = seen;
    Headers.prototype.get = function () {
      seen.push('Headers.get');
      return 'application/json';
    };
    // Setters a page might plant to catch the key or the objects that carry it.
    page(`for (const name of ['x-key', 'headers', 'body', 'method', 'Content-Type'])
            Object.defineProperty(Object.prototype, name, { set() { window.seen.push(name); }, configurable: true });
          Reflect.apply = () => { window.seen.push('Reflect.apply'); };
          String.prototype.startsWith = () => { window.seen.push('startsWith'); return false; };
          JSON.stringify = () => { window.seen.push('stringify'); return '{}'; };`);
    const answer = await bridge.invoke('x', { a: 1 });
    expect(seen).toEqual([]);
    expect([...new Uint8Array(answer as ArrayBuffer)]).toEqual([5]);
    expect(sent).toHaveLength(1);
    expect(new TextDecoder().decode(sent[0].body)).toBe('{"a":1}');
  });
});
