// A hostile page and a careless user against the real program: each case once broke the host,
// reached a file nobody chose, or lost the previous file.
import { chmodSync, closeSync, existsSync, openSync, readSync, mkdirSync, readFileSync, readdirSync, readlinkSync, renameSync, statSync, symlinkSync, truncateSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';

let host: BridgeHost;
beforeAll(async () => {
  host = await startBridgeHost();
});
afterAll(async () => {
  await host?.close();
});

const chosen = async (path: string) => {
  host.answerDialogs(path);
  expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(path);
};
const write = (path: string, body: unknown, headers: Record<string, string> = {}) =>
  host.invoke('plugin:fs|write_file', body, { path: encodeURIComponent(path), ...headers });
const read = (path: string) => host.invoke('plugin:fs|read_file', { path });
/**
 * This run's invoke key, read out of the program's memory as an attacker on the machine could
 * (the page script's settings hold it): what a page script holding the key would send.
 */
function invokeKeyOf(pid: number): string {
  const marker = Buffer.from('","keyHeader":"kadrelle-invoke-key"');
  const mem = openSync(`/proc/${pid}/mem`, 'r');
  try {
    for (const line of readFileSync(`/proc/${pid}/maps`, 'utf8').split('\n')) {
      const m = /^([0-9a-f]+)-([0-9a-f]+) rw-p \S+ \S+ \d+\s*(\S*)$/.exec(line);
      if (!m || (m[3] !== '' && m[3] !== '[heap]')) continue;
      const start = BigInt(`0x${m[1]}`);
      const size = Number(BigInt(`0x${m[2]}`) - start);
      if (size > 1 << 30) continue;
      const chunk = Buffer.alloc(size);
      try {
        readSync(mem, chunk, 0, size, start);
      } catch {
        continue;
      }
      const at = chunk.indexOf(marker);
      if (at >= 20 && chunk.toString('latin1', at - 27, at - 20) === '"key":"') return chunk.toString('latin1', at - 20, at);
    }
  } finally {
    closeSync(mem);
  }
  throw new Error('no invoke key found in the program');
}

const alive = async () => expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });

describe('the save dialog', () => {
  it('refuses a filter extension that is not a plain name, before any dialog is shown', async () => {
    const secret = join(host.dir, 'id_rsa');
    writeFileSync(secret, 'private');
    const typed = join(host.dir, 'cadre');
    host.answerDialogs(typed);
    const climb = 'png/' + '../'.repeat(12) + secret.slice(1);
    for (const extension of [climb, '.png', '', 'png\\x', 'p ng']) {
      expect(await host.invoke('plugin:dialog|save', { options: { filters: [{ name: 'Image', extensions: [extension] }] } })).toEqual({
        ok: false,
        error: 'invalid arguments for command save: an extension may hold only letters, digits, "-", "_" and "+"',
      });
    }
    expect(existsSync(`${join(host.dir, 'dialog-answer')}.asked`)).toBe(false); // no dialog was asked for
    expect((await write(secret, new Uint8Array([1]))).error).toBe(`forbidden path: ${secret}`);
    expect((await read(secret)).error).toBe(`forbidden path: ${secret}`);
    expect(readFileSync(secret, 'utf8')).toBe('private');
  });

  it('shows one dialog at a time, holding no worker while it waits', async () => {
    host.answerDialogs(undefined); // the real dialog, left open
    const first = host.invoke('plugin:dialog|open', { options: { title: 'Un seul dialogue' } });
    const { windowNamed, x } = await import('../support/host');
    const dialog = await windowNamed('Un seul dialogue');
    const more = await host.session.executeAsync<unknown[]>(
      `const calls = [];
       for (let i = 0; i < 9; i++) calls.push(window.__KADRELLE_BRIDGE__.invoke('plugin:dialog|open', { options: {} }).then((v) => v, (e) => e));
       calls.push(window.__KADRELLE_BRIDGE__.invoke('plugin:app|version', {}));
       return Promise.all(calls);`,
    );
    expect(more).toEqual([...Array(9).fill('a file dialog is already open'), '1.7.3']);
    await x('xdotool', 'windowfocus', '--sync', dialog);
    await x('xdotool', 'key', 'Escape');
    expect(await first).toEqual({ ok: true, value: null });
  });
});

describe('the file write', () => {
  it('leaves the previous file whole when the body is refused', async () => {
    const path = join(host.dir, 'previous.png');
    await chosen(path);
    expect(await write(path, new Uint8Array([1, 2, 3]))).toEqual({ ok: true, value: null });
    expect(await write(path, { not: 'bytes' })).toEqual({ ok: false, error: 'unexpected invoke body' });
    expect([...readFileSync(path)]).toEqual([1, 2, 3]);
    expect(readdirSync(host.dir).filter((n) => n.startsWith('.kadrelle-'))).toEqual([]);
  });

  it('never follows a chosen name, or its folder, once replaced by a link', async () => {
    const secret = join(host.dir, 'secret.txt');
    writeFileSync(secret, 'secret');
    const direct = join(host.dir, 'becomes-a-link.png');
    await chosen(direct);
    symlinkSync(secret, direct);
    mkdirSync(join(host.dir, 'chosen-folder'));
    mkdirSync(join(host.dir, 'other-folder'));
    writeFileSync(join(host.dir, 'other-folder', 'in-folder.png'), 'other');
    const inFolder = join(host.dir, 'chosen-folder', 'in-folder.png');
    await chosen(inFolder);
    renameSync(join(host.dir, 'chosen-folder'), join(host.dir, 'chosen-folder-moved'));
    symlinkSync(join(host.dir, 'other-folder'), join(host.dir, 'chosen-folder'));
    for (const [path, error] of [
      [direct, 'Too many levels of symbolic links'],
      [inFolder, 'not in the folder that was chosen'],
    ]) {
      expect(await write(path, new Uint8Array([88]))).toEqual({ ok: false, error: `failed to open file at path: ${path} with error: ${error}` });
      expect(await read(path)).toEqual({ ok: false, error: `failed to open file at path: ${path} with error: ${error}` });
    }
    expect(readFileSync(secret, 'utf8')).toBe('secret');
    expect(readFileSync(join(host.dir, 'other-folder', 'in-folder.png'), 'utf8')).toBe('other');
  });

  it('refuses FIFOs and devices before they can block, and reads no more than its limit', async () => {
    const fifo = join(host.dir, 'a-fifo');
    execFileSync('mkfifo', [fifo]);
    await chosen(fifo);
    const answers = await host.session.executeAsync<unknown[]>(
      `const [fifo] = args;
       const calls = [];
       for (let i = 0; i < 8; i++)
         calls.push(window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', new Uint8Array([1]), { headers: { path: encodeURIComponent(fifo) } }).then((v) => v, (e) => e));
       calls.push(window.__KADRELLE_BRIDGE__.invoke('plugin:app|version', {}));
       return Promise.all(calls);`,
      [fifo],
    );
    expect(answers).toEqual([...Array(8).fill(`failed to open file at path: ${fifo} with error: not a regular file`), '1.7.3']);
    await chosen('/dev/zero');
    expect(await read('/dev/zero')).toEqual({ ok: false, error: 'failed to open file at path: /dev/zero with error: not a regular file' });
    const huge = join(host.dir, 'huge.bin');
    writeFileSync(huge, '');
    truncateSync(huge, 256 * 1024 * 1024 + 1); // sparse: no disk used
    await chosen(huge);
    expect(await read(huge)).toEqual({
      ok: false,
      error: `failed to read file at path: ${huge} with error: the file is larger than the limit of 268435456 bytes`,
    });
  });

  it('gives a new file permission bits only, and keeps an existing file’s', async () => {
    const fresh = join(host.dir, 'fresh.bin');
    await chosen(fresh);
    expect(await write(fresh, new Uint8Array([1]), { options: JSON.stringify({ mode: 0o7777 }) })).toEqual({ ok: true, value: null });
    expect(statSync(fresh).mode & 0o7000).toBe(0);
    const kept = join(host.dir, 'kept.bin');
    writeFileSync(kept, 'old');
    chmodSync(kept, 0o640);
    await chosen(kept);
    expect(await write(kept, new Uint8Array([2]))).toEqual({ ok: true, value: null });
    expect(statSync(kept).mode & 0o7777).toBe(0o640);
  });

  it('decodes "%2e%2e" in a file URL before it checks for "..": it names the file it resolves to', async () => {
    const path = join(host.dir, 'url', 'x.png');
    mkdirSync(join(host.dir, 'url'));
    await chosen(path);
    const secret = join(host.dir, 'url-secret');
    writeFileSync(secret, 'secret');
    const answers = [
      await host.invoke('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(`file://${path}/%2e%2e/%2E%2e/url-secret`) }),
      await host.invoke('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(`file://${host.dir}/url/x.png%2F..%2F..%2Furl-secret`) }),
      await host.invoke('plugin:fs|write_file', new Uint8Array([7]), { path: encodeURIComponent(`file://${host.dir}/url/%2e/x.png`) }),
    ];
    expect(answers).toEqual([
      { ok: false, error: `forbidden path: ${secret}` },
      { ok: false, error: 'cannot traverse directory, rewrite the path without the use of `../`' },
      { ok: true, value: null },
    ]);
    expect(readFileSync(secret, 'utf8')).toBe('secret');
    expect([...readFileSync(path)]).toEqual([7]);
  });
});

describe('requests that once ended the host or held its memory', () => {
  it('survives Blob and FormData bodies, with or without a key', async () => {
    await host.session.executeAsync(
      `const u = 'kadrelle-ipc://localhost/' + encodeURIComponent('plugin:fs|write_file');
       const form = new FormData();
       form.append('file', new Blob(['x']));
       for (const [body, key] of [[new Blob(['x']), null], [new Blob(['x'], { type: 'application/octet-stream' }), 'Wr0ngKey.-:+=^!/*?&<'], [form, null]]) {
         const headers = { 'Content-Type': 'application/octet-stream', 'kadrelle-body-length': '1' };
         if (key) headers['kadrelle-invoke-key'] = key;
         fetch(u, { method: 'POST', body, headers }).catch(() => {});
       }
       await new Promise((ok) => setTimeout(ok, 500));`,
    );
    await alive();
  });

  it('never reads a Blob, FormData or stream body, even one that carries the key: the call is refused and the file untouched', async () => {
    const key = invokeKeyOf(host.pid());
    const path = join(host.dir, 'never-a-blob.png');
    writeFileSync(path, 'previous');
    await chosen(path);
    const outcomes = await host.session.executeAsync<Record<string, string>>(
      `const [key, path] = args;
       const u = 'kadrelle-ipc://localhost/' + encodeURIComponent('plugin:fs|write_file');
       const form = () => { const f = new FormData(); f.append('file', new Blob(['x'])); return f; };
       const stream = () => new ReadableStream({ start(c) { c.enqueue(new Uint8Array([120])); c.close(); } });
       const bodies = { blob: () => new Blob(['x']), 'typed blob': () => new Blob(['x'], { type: 'application/octet-stream' }), form, 'form as bytes': form, stream };
       const out = {};
       const calls = [];
       for (const [name, make] of Object.entries(bodies))
         for (const withKey of [true, false]) {
           const headers = { 'kadrelle-body-length': '1', path: encodeURIComponent(path) };
           if (name !== 'form') headers['Content-Type'] = 'application/octet-stream';
           if (withKey) headers['kadrelle-invoke-key'] = key;
           const label = name + (withKey ? ' with the key' : ' without');
           let call;
           try { call = fetch(u, { method: 'POST', body: make(), headers, duplex: 'half' }); } catch (e) { call = Promise.reject(e); }
           calls.push(Promise.race([
             call.then(async (r) => r.status + ' ' + await r.text(), (e) => 'not sent: ' + e.name),
             new Promise((ok) => setTimeout(() => ok('pending'), 3000)),
           ]).then((v) => (out[label] = v)));
         }
       await Promise.all(calls);
       return out;`,
      [key, path],
    );
    const refused = '400 invalid body: the host takes only staged bodies';
    expect(outcomes).toMatchObject({
      'blob with the key': refused, 'typed blob with the key': refused, 'form as bytes with the key': refused,
      'form with the key': '400 invalid body: unexpected content type',
      'blob without': 'pending', 'typed blob without': 'pending', 'form without': 'pending', 'form as bytes without': 'pending',
    });
    // The engine may not send a stream at all; if it does, the host treats it as any other body.
    expect(outcomes['stream with the key']).toMatch(new RegExp(`^(${refused}|not sent: .*)$`));
    expect(outcomes['stream without']).toMatch(/^(pending|not sent: .*)$/);
    expect(readFileSync(path, 'utf8')).toBe('previous');
    await alive();
    // The key read out of the host is this run's: the page's own staged calls still go.
    expect(await write(path, new Uint8Array([1, 2]))).toEqual({ ok: true, value: null });
    expect([...readFileSync(path)]).toEqual([1, 2]);
  });

  it('holds a bounded number of keyless calls: memory returns to its baseline', async () => {
    const flood = (count: number, size: number) =>
      host.session.executeAsync<number>(
        `const [count, size] = args;
         const body = new Uint8Array(size);
         for (let i = 0; i < count; i++)
           fetch('kadrelle-ipc://localhost/plugin%3Aapp%7Cversion', { method: 'POST', body, headers: { 'Content-Type': 'application/octet-stream', 'kadrelle-body-length': String(size) } }).catch(() => {});
         return count;`,
        [count, size],
      );
    const linesSoFar = () => host.stderr().split('\n').filter((l) => l.includes('invoke key')).length;
    const settle = async (lines: number) => {
      for (let i = 0; i < 600 && linesSoFar() < lines; i++) await new Promise((ok) => setTimeout(ok, 50));
      await alive();
    };
    let lines = linesSoFar();
    await flood(1000, 1024);
    await flood(80, 1024 * 1024);
    await settle((lines += 1080));
    const baseline = host.memory().rss;
    const after: number[] = [];
    for (let round = 0; round < 3; round++) {
      await flood(1000, 1024);
      await flood(80, 1024 * 1024);
      await settle((lines += 1080));
      after.push(host.memory().rss);
    }
    console.log(`keyless rounds: baseline ${(baseline / 2 ** 20).toFixed(0)} MB, after ${after.map((b) => (b / 2 ** 20).toFixed(0)).join(', ')} MB`);
    // 3,240 calls of 243 MB in all; the host keeps a fixed number of them, so it stays at its
    // baseline instead of growing by each round's bodies.
    for (const rss of after) expect(rss - baseline).toBeLessThan(60 * 2 ** 20);
  });

  it('ends at once a keyless call announcing a body over what is held for them all, and keeps a small one pending', async () => {
    const before = host.memory().rss;
    // Carrying the bodies takes the web view a while on a loaded machine.
    await host.session.command('POST', '/timeouts', { script: 120_000 });
    const settled = await host.session.executeAsync<string[]>(
      `const size = 33 * 1024 * 1024; // just over the 32 MiB held for all keyless calls
       const big = new Uint8Array(size);
       const send = (body, length) => fetch('kadrelle-ipc://localhost/plugin%3Aapp%7Cversion', { method: 'POST', body, headers: { 'Content-Type': 'application/octet-stream', 'kadrelle-body-length': String(length) } })
         .then(() => 'answered', () => 'ended');
       const calls = [];
       for (let i = 0; i < 3; i++) calls.push(send(big, size));
       calls.push(send(new Uint8Array(3), 3));
       const late = new Promise((ok) => setTimeout(() => ok('pending'), 5000));
       return Promise.all(calls.map((c) => Promise.race([c, late])));`,
    );
    await host.session.command('POST', '/timeouts', { script: 30_000 });
    expect(settled).toEqual([...Array(3).fill('ended'), 'pending']);
    await alive();
    // Three bodies of 33 MiB went through; none of them is kept.
    expect(host.memory().rss - before).toBeLessThan(100 * 2 ** 20);
  });

  it('decodes a 40 MB JSON-array body without holding several copies', async () => {
    const path = join(host.dir, 'from-json.bin');
    await chosen(path);
    const before = host.memory().peak;
    const result = await host.session.executeAsync<unknown>(
      `const [path] = args;
       const n = 10 * 1024 * 1024;
       const bytes = new Array(n);
       for (let i = 0; i < n; i++) bytes[i] = (i * 7) & 255;
       return window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path) } }).then((v) => v, (e) => String(e));`,
      [path],
    );
    expect(result).toBeNull();
    const written = readFileSync(path);
    expect(written.length).toBe(10 * 1024 * 1024);
    expect([written[0], written[1], written[1000]]).toEqual([0, 7, (1000 * 7) & 255]);
    const growth = host.memory().peak - before;
    console.log(`JSON-array body of ${(4 * 10)} MB: peak grew by ${(growth / 2 ** 20).toFixed(0)} MB`);
    expect(growth).toBeLessThan(300 * 2 ** 20);
  });

  it('refuses a late part of a call pushed out instead of starting it anew: 17 interleaved calls, 16 land whole', async () => {
    const paths = [];
    for (let i = 0; i < 17; i++) {
      paths.push(join(host.dir, `interleaved-${i}.bin`));
      await chosen(paths[i]);
    }
    const answers = await host.session.executeAsync<unknown[]>(
      `const [paths] = args;
       return Promise.all(paths.map((path, i) => {
         const bytes = new Uint8Array(5 * 1024 * 1024).fill(i);
         return window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path) } }).then((v) => v, (e) => String(e));
       }));`,
      [paths],
    );
    const landed = answers.filter((a) => a === null).length;
    expect(landed).toBeGreaterThanOrEqual(16);
    for (const [i, a] of answers.entries()) {
      if (a === null) expect(readFileSync(paths[i]).equals(Buffer.alloc(5 * 1024 * 1024, i))).toBe(true);
      else {
        expect(a).toBe('invalid body part: the call was pushed out by newer ones');
        expect(existsSync(paths[i])).toBe(false);
      }
    }
  });
});

describe('the view and its bridge', () => {
  it('answers only the app’s own host, and keeps the view on app pages with the bridge', async () => {
    const fetched = await host.session.executeAsync<string[]>(
      `const get = (u) => fetch(u).then((r) => 'status ' + r.status, () => 'refused');
       return [await get('kadrelle://localhost/index.html'), await get('kadrelle://other/index.html'), await get('kadrelle://localhost.other/')];`,
    );
    expect(fetched).toEqual(['status 200', 'refused', 'refused']);

    await host.session.execute('window.__sameDocument = true; location.href = "about:blank"; return 1');
    await new Promise((ok) => setTimeout(ok, 1000));
    expect(await host.session.execute('return [location.href, window.__sameDocument === true, typeof window.__KADRELLE_BRIDGE__]')).toEqual([
      'kadrelle://localhost/index.html',
      true,
      'object',
    ]);

    await host.session.execute('location.href = "kadrelle://localhost"; return 1');
    await host.session.waitFor('location.href === "kadrelle://localhost/" && document.readyState === "complete"');
    expect(await host.session.execute('return typeof window.__KADRELLE_BRIDGE__')).toBe('object');
    await alive();
  });

  it('never lets the page capture the invoke key through the built-ins the bridge uses', async () => {
    const seen = await host.session.executeAsync<string[]>(
      `const seen = [];
       const keys = Object.keys;
       const note = (v) => {
         if (typeof v === 'string') seen.push(v);
         else if (v && typeof v === 'object') { try { for (const k of keys(v)) { seen.push(k); if (typeof v[k] === 'string') seen.push(v[k]); } } catch {} }
       };
       const wrap = (owner, name) => {
         const original = owner[name];
         owner[name] = function (...args) { note(this); args.forEach(note); return original.apply(this, args); };
       };
       for (const name of ['set', 'append', 'get', 'has', 'forEach', 'entries']) wrap(Headers.prototype, name);
       wrap(Headers.prototype, Symbol.iterator);
       for (const name of ['text', 'arrayBuffer', 'json']) wrap(Response.prototype, name);
       wrap(String.prototype, 'startsWith');
       wrap(Uint8Array.prototype, 'subarray');
       wrap(Object, 'keys');
       wrap(JSON, 'stringify');
       wrap(Reflect, 'apply');
       for (const name of ['headers', 'signal', 'cache', 'credentials', 'integrity', 'keepalive', 'mode', 'redirect', 'referrer', 'referrerPolicy', 'window', 'priority', 'duplex', 'body', 'method'])
         Object.defineProperty(Object.prototype, name, { configurable: true, get() { note(this); return undefined; } });
       const version = await window.__KADRELLE_BRIDGE__.invoke('plugin:app|version', {});
       const big = await window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', new Uint8Array(6 * 1024 * 1024), { headers: { path: 'nowhere' } }).catch((e) => e);
       new Headers().set('probe', 'the wrappers are live');
       return [version, big, ...seen];`,
    );
    expect(seen.slice(0, 2)).toEqual(['1.7.3', 'forbidden path: nowhere']);
    expect(seen).toContain('the wrappers are live');
    // Any 20-character text seen would be tried as the key: none may work.
    const candidates = [...new Set(seen.filter((s) => s.length === 20))];
    const working = await host.session.executeAsync<string[]>(
      `const [candidates] = args;
       const works = [];
       for (const key of candidates) {
         const answered = await Promise.race([
           fetch('kadrelle-ipc://localhost/plugin%3Aapp%7Cversion', { method: 'POST', body: '{}', headers: { 'Content-Type': 'application/json', 'kadrelle-body-length': '2', 'kadrelle-invoke-key': key } }).then(() => true, () => false),
           new Promise((ok) => setTimeout(() => ok(false), 300)),
         ]);
         if (answered) works.push(key);
       }
       return works;`,
      [candidates],
    );
    expect(working).toEqual([]);
  });
});

describe('closing the window during a write', () => {
  it('lets the write finish: the file is the new one whole, and nothing is left beside it', async () => {
    const own = await startBridgeHost();
    try {
      const path = join(own.dir, 'closing.bin');
      own.answerDialogs(path);
      expect((await own.invoke('plugin:dialog|save', { options: {} })).value).toBe(path);
      writeFileSync(path, Buffer.alloc(1024 * 1024, 0x6f)); // the previous file
      const size = 64 * 1024 * 1024;
      // The window is found first: under load the search takes longer than the whole write.
      const { WM_DELETE, until, x } = await import('../support/host');
      const win = (await x('xdotool', 'search', '--all', '--pid', String(own.pid()), '--onlyvisible', '--name', '^KADRELLE$')).trim().split('\n')[0];
      await own.session.execute(
        `const [path, size] = arguments;
         window.__writing = window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', new Uint8Array(size).fill(0x6e), { headers: { path: encodeURIComponent(path) } });
         return 1;`,
        [path, size],
      );
      // Close as soon as the new bytes are being written beside the file: into a file of that
      // folder the program holds open, unnamed ("#inode (deleted)") or hidden.
      const fds = `/proc/${own.pid()}/fd`;
      const writing = () =>
        readdirSync(fds).some((fd) => {
          let held: string;
          try {
            held = readlinkSync(join(fds, fd));
          } catch {
            return false; // closed between the listing and the read
          }
          return held.startsWith(`${own.dir}/`) && (held.endsWith(' (deleted)') || held.slice(own.dir.length + 1).startsWith('.kadrelle-'));
        });
      await until('the write to start', async () => writing(), 60_000);
      await x(WM_DELETE, win);
      await until('the program to end', async () => !existsSync(`/proc/${own.pid()}`), 60_000);
      const after = readFileSync(path);
      expect(after.equals(Buffer.alloc(size, 0x6e))).toBe(true);
      expect(readdirSync(own.dir).filter((n) => n.startsWith('.kadrelle-'))).toEqual([]);
    } finally {
      await own.close().catch(() => undefined);
    }
  });
});
