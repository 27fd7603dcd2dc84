// Large bodies in the real program: handed over by the page process's extension as sealed
// memory, named by a one-use token, and written only after every check of the bridge.
import { existsSync, readFileSync, readdirSync, readlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';

const UNKNOWN = 'invalid body: the staged bytes are unknown, used or expired';

let host: BridgeHost;
beforeAll(async () => {
  host = await startBridgeHost();
});
afterAll(async () => {
  await host?.close();
});

/** The program's page processes. */
function pageProcesses(parent: number): number[] {
  const found: number[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const [, rest] = /^\d+ \(.*\) (.*)$/s.exec(readFileSync(`/proc/${entry}/stat`, 'utf8'))!;
      if (Number(rest.split(' ')[1]) === parent && readlinkSync(`/proc/${entry}/exe`).endsWith('/WebKitWebProcess')) found.push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  return found;
}

describe('a large body', () => {
  it('of 60 MB lands byte for byte through the extension loaded from beside the program', async () => {
    const chosen = join(host.dir, 'large.bin');
    host.answerDialogs(chosen);
    expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(chosen);
    const size = 60 * 1024 * 1024 + 7; // not a whole number of pages
    const answer = await host.session.executeAsync<unknown>(
      `const [path, size] = args;
       const bytes = new Uint8Array(size);
       let seed = 11;
       for (let i = 0; i < size; i += 4) { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; bytes[i] = seed >>> 24; bytes[i + 1] = seed >>> 16; bytes[i + 3] = i >>> 20; }
       return window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path) } })
         .then((v) => ({ ok: true, v }), (e) => ({ ok: false, e: String(e) }));`,
      [chosen, size],
    );
    expect(answer).toEqual({ ok: true, v: null });
    const expected = Buffer.alloc(size);
    let seed = 11;
    for (let i = 0; i < size; i += 4) {
      seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
      expected[i] = seed >>> 24;
      if (i + 1 < size) expected[i + 1] = (seed >>> 16) & 0xff;
      if (i + 3 < size) expected[i + 3] = (i >>> 20) & 0xff;
    }
    expect(Buffer.compare(readFileSync(chosen), expected)).toBe(0);

    const processes = pageProcesses(host.pid());
    expect(processes.length).toBeGreaterThan(0);
    const maps = processes.map((pid) => readFileSync(`/proc/${pid}/maps`, 'utf8')).join('');
    expect(maps).toContain('/kadrelle-web-extensions/libkadrelle_page_bytes.so');
  });

  it('named by a token the host never gave is refused, and nothing is written', async () => {
    const fresh = join(host.dir, 'never.bin');
    const kept = join(host.dir, 'kept.bin');
    writeFileSync(kept, 'before');
    for (const path of [fresh, kept]) {
      host.answerDialogs(path);
      expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(path);
      for (const token of ['0123456789abcdef0123456789abcdef', '', 'x'.repeat(5000)]) {
        // An empty body, which the page script stages nothing for: the host sees the made-up token.
        const answer = await host.invoke('plugin:fs|write_file', new Uint8Array(0), {
          path: encodeURIComponent(path),
          'kadrelle-staged-body': token,
        });
        expect(answer).toEqual({ ok: false, error: UNKNOWN });
      }
    }
    expect(existsSync(fresh)).toBe(false);
    expect(readFileSync(kept, 'utf8')).toBe('before');
    expect(readdirSync(host.dir).filter((f) => f.startsWith('.kadrelle-'))).toEqual([]);
  });

  it('is staged by a function no page script reaches, and frames outside the app origin have none', async () => {
    const seen = await host.session.executeAsync<unknown[]>(
      `const frame = document.createElement('iframe');
       frame.src = 'about:blank';
       document.body.appendChild(frame);
       await new Promise((r) => (frame.contentDocument && frame.contentDocument.readyState === 'complete' ? r() : frame.addEventListener('load', r)));
       const names = (w) => Object.getOwnPropertyNames(w).filter((n) => n.startsWith('__KADRELLE'));
       const result = [names(window), names(frame.contentWindow)];
       frame.remove();
       return result;`,
    );
    expect(seen).toEqual([['__KADRELLE_HOST__', '__KADRELLE_BRIDGE__'], []]);
  });
});
