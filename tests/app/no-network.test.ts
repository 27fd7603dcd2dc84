// Whatever the page does, nothing leaves the program: every way a page script or a project file
// could reach an address outside the app is tried against a loopback server that must see not
// even a connection, while the app's own files, workers and bridge keep working.
import { createServer, type Server } from 'node:http';
import type { AddressInfo, Socket } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';

let host: BridgeHost;
let server: Server;
let base: string;
const seen: string[] = [];
const sockets: Socket[] = [];

beforeAll(async () => {
  server = createServer((req, res) => {
    seen.push(`${req.method} ${req.url}`);
    res.writeHead(200, { 'access-control-allow-origin': '*', 'content-type': 'text/plain' }).end('reached');
  });
  server.on('connection', (socket) => {
    seen.push('connection');
    sockets.push(socket);
  });
  server.on('upgrade', (req, socket) => {
    seen.push(`upgrade ${req.url}`);
    socket.destroy();
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  host = await startBridgeHost();
});
afterAll(async () => {
  await host?.close();
  sockets.forEach((s) => s.destroy());
  await new Promise<void>((ok) => server?.close(() => ok()));
});

describe('a page that tries to reach the network', () => {
  it('reaches nothing, in the page or in a worker, and its own origin still answers', async () => {
    const outcomes = await host.session.executeAsync<Record<string, string>>(
      `const [base] = args;
       const ws = base.replace('http:', 'ws:');
       const out = {};
       const settle = (name, promise) => promise.then((v) => (out[name] = String(v)), (e) => (out[name] = 'refused: ' + (e && e.name || e)));
       const loaded = (name, element, event = 'load') => settle(name, new Promise((ok, no) => {
         element.addEventListener(event, () => ok('loaded'));
         element.addEventListener('error', () => no('error'));
         setTimeout(() => ok('no answer'), 3000);
       }));
       const waits = [];
       const image = new Image();
       waits.push(loaded('image', image));
       image.src = base + '/pixel.png';
       waits.push(settle('fetch', fetch(base + '/fetch').then((r) => r.text())));
       waits.push(settle('fetch no-cors', fetch(base + '/no-cors', { mode: 'no-cors' }).then((r) => r.type)));
       waits.push(settle('xhr', new Promise((ok, no) => {
         const x = new XMLHttpRequest();
         x.open('GET', base + '/xhr');
         x.onload = () => ok(x.responseText);
         x.onerror = () => no('error');
         x.send();
       })));
       waits.push(settle('beacon', Promise.resolve(navigator.sendBeacon(base + '/beacon', 'x'))));
       waits.push(settle('websocket', new Promise((ok, no) => {
         try {
           const s = new WebSocket(ws + '/socket');
           s.onopen = () => ok('open');
           s.onerror = () => no('error');
         } catch (e) { no(e.name); }
       })));
       waits.push(settle('event source', new Promise((ok, no) => {
         const s = new EventSource(base + '/events');
         s.onopen = () => ok('open');
         s.onerror = () => { s.close(); no('error'); };
       })));
       waits.push(settle('import', import(base + '/module.js')));
       waits.push(settle('font face', new FontFace('Remote', 'url(' + base + '/font-face.woff2)').load()));
       const script = document.createElement('script');
       waits.push(loaded('script', script));
       script.src = base + '/script.js';
       document.head.append(script);
       const sheet = document.createElement('link');
       sheet.rel = 'stylesheet';
       waits.push(loaded('style sheet', sheet));
       sheet.href = base + '/sheet.css';
       document.head.append(sheet);
       for (const rel of ['prefetch', 'preload']) {
         const hint = document.createElement('link');
         hint.rel = rel;
         hint.as = 'image';
         hint.href = base + '/' + rel;
         document.head.append(hint);
       }
       const style = document.createElement('style');
       style.textContent = '@import url(' + base + '/import.css);'
         + '@font-face { font-family: Remote2; src: url(' + base + '/font.woff2); }'
         + '#probe { background-image: url(' + base + '/background.png); font-family: Remote2; cursor: url(' + base + '/cursor.png), auto; }'
         + '#probe::after { content: url(' + base + '/content.png); }';
       document.head.append(style);
       const probe = document.createElement('div');
       probe.id = 'probe';
       probe.textContent = 'Cadre';
       probe.innerHTML += '<svg width="10" height="10"><image href="' + base + '/svg-image.png" width="10" height="10"/></svg>'
         + '<video src="' + base + '/video.mp4" preload="auto"></video><audio src="' + base + '/audio.mp3" preload="auto"></audio>'
         + '<object data="' + base + '/object.png"></object>'
         + '<a id="pinged" href="#none" ping="' + base + '/ping">x</a>';
       document.body.append(probe);
       document.getElementById('pinged').click();
       // A worker, made from the page's own bytes, that tries the same from its side; it must
       // reach its own origin all the same.
       const source = \`onmessage = async ({ data: base }) => {
         const out = {};
         const settle = (name, p) => p.then((v) => (out[name] = String(v)), (e) => (out[name] = 'refused: ' + (e && e.name || e)));
         await settle('worker fetch', fetch(base + '/worker-fetch').then((r) => r.text()));
         await settle('worker own origin', fetch('kadrelle://localhost/index.html').then((r) => r.status));
         await settle('worker import', new Promise((ok, no) => { try { importScripts(base + '/imported.js'); ok('imported'); } catch (e) { no(e.name); } }));
         await settle('worker socket', new Promise((ok, no) => { try { const s = new WebSocket(base.replace('http:', 'ws:')); s.onopen = () => ok('open'); s.onerror = () => no('error'); } catch (e) { no(e.name); } }));
         postMessage(out);
       };\`;
       const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
       waits.push(new Promise((ok) => { worker.onmessage = (e) => { Object.assign(out, e.data); worker.terminate(); ok(); }; worker.postMessage(base); }));
       waits.push(settle('own origin', fetch('/index.html').then((r) => r.status)));
       await Promise.all(waits);
       await new Promise((ok) => setTimeout(ok, 1500));
       probe.remove();
       return out;`,
      [base],
    );
    expect(seen).toEqual([]);
    // Nothing foreign answered; the app's own origin did, from the page and from its worker. (A
    // beacon says only whether it was queued: the server is its judge.)
    for (const [name, outcome] of Object.entries(outcomes)) {
      if (name === 'own origin' || name === 'worker own origin') expect(outcome, name).toBe('200');
      else if (name !== 'beacon') expect(outcome, name).not.toMatch(/reached|^loaded$|^open$|^imported$|^opaque$/);
    }
    expect(Object.keys(outcomes).sort()).toEqual(
      ['beacon', 'event source', 'fetch', 'fetch no-cors', 'font face', 'image', 'import', 'own origin', 'script', 'style sheet', 'websocket', 'worker fetch',
        'worker import', 'worker own origin', 'worker socket', 'xhr'].sort(),
    );
    expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });
  });
});
