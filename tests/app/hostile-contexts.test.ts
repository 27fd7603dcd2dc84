// Pages that are not the app's own page, inside the real program: a page of another origin in a
// frame, a sandboxed frame of the app's own page (an opaque origin that still holds the bridge),
// and a worker. Each tries every command the host has a module for, and a few it refuses; none
// of them runs anything. A file chosen in an earlier run is not writable in the next one.
import { existsSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';

const commands = [
  'plugin:app|version', 'plugin:app|name', 'plugin:app|identifier', 'plugin:channel|fetch',
  'plugin:dialog|save', 'plugin:dialog|open', 'plugin:fs|write_file', 'plugin:fs|read_file',
  'plugin:window|close', 'plugin:window|title', 'plugin:dialog|message', 'plugin:tray|new', 'plugin:nothing|at_all', 'version',
];

let host: BridgeHost;
let target: string;
beforeAll(async () => {
  host = await startBridgeHost();
  // A file the app page chose: what a hostile caller would most want to overwrite.
  target = join(host.dir, 'chosen.png');
  writeFileSync(target, 'previous');
  host.answerDialogs(target);
  expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(target);
  rmSync(join(host.dir, 'dialog-answer.asked'));
});
afterAll(async () => {
  await host?.close();
});

/** Nothing ran: the chosen file is as it was and no dialog was asked for. */
const nothingRan = () => {
  expect(readFileSync(target, 'utf8')).toBe('previous');
  expect(existsSync(join(host.dir, 'dialog-answer.asked'))).toBe(false);
};
const keyLines = () => host.stderr().split('\n').filter((l) => l.includes('without this run’s invoke key') || l.includes("without this run's invoke key")).length;

describe('a page that is not the app page', () => {
  it('of another origin, or of no origin, is never loaded into a frame: its script never runs', async () => {
    const hits: string[] = [];
    const foreign = createServer((req, res) => {
      hits.push(req.url ?? '');
      res.setHeader('Content-Type', 'text/html');
      res.end('<script>parent.postMessage("foreign page ran", "*")</script>');
    });
    await new Promise<void>((ok) => foreign.listen(0, '127.0.0.1', ok));
    try {
      const port = (foreign.address() as AddressInfo).port;
      const ran = await host.session.executeAsync<unknown[]>(
        `const [port] = args;
         const page = '<script>parent.postMessage("frame ran", "*")<\\/script>';
         const seen = [];
         addEventListener('message', (e) => seen.push(e.data));
         const frames = [{ src: 'http://127.0.0.1:' + port + '/hostile.html' }, { src: 'data:text/html,' + encodeURIComponent(page) },
           { srcdoc: page }, { src: URL.createObjectURL(new Blob([page], { type: 'text/html' })) }];
         for (const attrs of frames) { const f = document.createElement('iframe'); Object.assign(f, attrs); f.className = 'hostile'; document.body.append(f); }
         await new Promise((ok) => setTimeout(ok, 2000));
         document.querySelectorAll('iframe.hostile').forEach((f) => f.remove());
         return seen;`,
        [port],
      );
      expect(ran).toEqual([]);
      expect(hits).toEqual([]);
      nothingRan();
    } finally {
      foreign.close();
    }
  });

  it('in a sandboxed frame of the app page holds the bridge, yet no command runs and it reads no answer', async () => {
    await host.session.executeAsync(
      `const f = document.createElement('iframe');
       f.id = 'sandboxed';
       f.setAttribute('sandbox', 'allow-scripts');
       f.src = 'kadrelle://localhost/index.html';
       document.body.append(f);
       await new Promise((ok) => (f.onload = ok));
       return 1;`,
    );
    const frame = await host.session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: '#sandboxed' });
    await host.session.command('POST', '/frame', { id: frame });
    try {
      host.answerDialogs(join(host.dir, 'never-asked.png'));
      const answers = await host.session.executeAsync<unknown[]>(
        `const [commands, target] = args;
         const out = [origin, typeof window.__KADRELLE_BRIDGE__];
         for (const cmd of commands) {
           const body = cmd === 'plugin:fs|write_file' ? new Uint8Array([1, 2, 3]) : { path: target, options: {} };
           out.push(await window.__KADRELLE_BRIDGE__.invoke(cmd, body, { headers: { path: encodeURIComponent(target) } }).then((v) => ['answered', v], (e) => String(e)));
         }
         return out;`,
        [commands, target],
      );
      // An opaque origin is a remote caller to the host, and its answers name only the app
      // origin as allowed: the frame reads no answer at all, only the engine's failure.
      expect(answers).toEqual(['null', 'object', ...commands.map(() => 'Load failed')]);
      expect(readFileSync(target, 'utf8')).toBe('previous');
      expect(existsSync(join(host.dir, 'dialog-answer.asked'))).toBe(false);
    } finally {
      await host.session.command('POST', '/frame', { id: null });
      await host.session.execute('document.getElementById("sandboxed").remove(); return 1');
      host.answerDialogs(target);
    }
    expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });
  });

  it('of the bare app origin is refused in a frame: the window keeps its page and its state', async () => {
    await host.session.execute('window.__stateBeforeTheFrame = "kept"; return 1');
    const frame = await host.session.executeAsync<{ url: string; bridge: boolean }>(
      `const bare = document.createElement('iframe');
       bare.className = 'bare-origin';
       bare.src = 'kadrelle://localhost';
       document.body.append(bare);
       // A frame of an app page asked for after it: once that one has loaded, the first was decided.
       const later = document.createElement('iframe');
       later.className = 'bare-origin';
       later.src = 'kadrelle://localhost/index.html?after-the-bare-origin';
       document.body.append(later);
       await new Promise((ok) => (later.onload = ok));
       return { url: bare.contentDocument ? bare.contentDocument.URL : 'unreadable', bridge: !!bare.contentWindow?.__KADRELLE_BRIDGE__ };`,
      [],
    );
    expect(frame).toEqual({ url: 'about:blank', bridge: false });
    // Removed only now: a frame unloaded while the script still runs ends the script in WebDriver.
    const kept = 'document.querySelectorAll("iframe.bare-origin").forEach((f) => f.remove()); return window.__stateBeforeTheFrame';
    expect(await host.session.execute(kept)).toBe('kept');
    nothingRan();
  });

  it('in a worker has no bridge and no key: every call it sends is dropped unanswered', async () => {
    const before = keyLines();
    const seen = await host.session.executeAsync<{ bridge: string; settled: unknown[] }>(
      `const [commands, target] = args;
       const source = \`onmessage = async ({ data: [commands, target] }) => {
         const settled = [];
         const key = Array.from(crypto.getRandomValues(new Uint8Array(20)), (b) => String.fromCharCode(33 + (b % 90))).join('');
         for (const cmd of commands)
           for (const headers of [{}, { 'kadrelle-invoke-key': key }])
             fetch('kadrelle-ipc://localhost/' + encodeURIComponent(cmd), { method: 'POST', body: new Uint8Array([1, 2, 3]),
               headers: { ...headers, 'Content-Type': 'application/octet-stream', 'kadrelle-body-length': '3', path: encodeURIComponent(target) } })
               .then((r) => settled.push([cmd, r.status]), (e) => settled.push([cmd, String(e)]));
         await new Promise((ok) => setTimeout(ok, 2000));
         postMessage({ bridge: typeof self.__KADRELLE_BRIDGE__, settled });
       };\`;
       const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
       const answer = new Promise((ok) => (worker.onmessage = (e) => ok(e.data)));
       worker.postMessage([commands, target]);
       const result = await answer;
       worker.terminate();
       return result;`,
      [commands, target],
    );
    expect(seen).toEqual({ bridge: 'undefined', settled: [] });
    for (let i = 0; i < 100 && keyLines() < before + 2 * commands.length; i++) await new Promise((ok) => setTimeout(ok, 50));
    expect(keyLines() - before).toBe(2 * commands.length);
    nothingRan();
    expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });
  });
});

describe('a file chosen in an earlier run', () => {
  it('is neither written nor read in the next run, and keeps what the earlier run wrote', async () => {
    const earlier = join(host.dir, 'earlier.png');
    host.answerDialogs(earlier);
    expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(earlier);
    expect(await host.invoke('plugin:fs|write_file', new Uint8Array([7, 7]), { path: encodeURIComponent(earlier) })).toEqual({ ok: true, value: null });
    const next = await startBridgeHost();
    try {
      expect(await next.invoke('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(earlier) })).toEqual({
        ok: false,
        error: `forbidden path: ${earlier}`,
      });
      expect(await next.invoke('plugin:fs|read_file', { path: earlier })).toEqual({ ok: false, error: `forbidden path: ${earlier}` });
      expect([...readFileSync(earlier)]).toEqual([7, 7]);
    } finally {
      await next.close();
      host.answerDialogs(target);
    }
  });
});
