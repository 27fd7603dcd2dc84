import { existsSync, readFileSync, statSync } from 'node:fs';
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

describe('the bridge in the real host', () => {
  it('gives app pages an unchangeable flag and bridge', async () => {
    const seen = await host.session.execute<unknown[]>(
      `const before = window.__KADRELLE_BRIDGE__;
       try { window.__KADRELLE_HOST__ = false; } catch {}
       try { delete window.__KADRELLE_HOST__; } catch {}
       try { window.__KADRELLE_BRIDGE__ = {}; } catch {}
       return [window.__KADRELLE_HOST__, window.__KADRELLE_BRIDGE__ === before, typeof before.invoke,
               Object.getOwnPropertyDescriptor(window, '__KADRELLE_HOST__').configurable];`,
    );
    expect(seen).toEqual([true, true, 'function', false]);
  });

  it('answers admitted calls and refuses the others with their texts', async () => {
    const cases: [string, unknown][] = [
      ['plugin:app|version', { ok: true, value: '1.7.3' }],
      ['plugin:app|name', { ok: true, value: 'KADRELLE' }],
      ['plugin:app|identifier', { ok: true, value: 'com.zelmoran.lumivetimage' }],
      ['plugin:dialog|message', { ok: false, error: 'Command plugin:dialog|message not allowed by ACL' }],
      ['plugin:window|close', { ok: false, error: 'Command plugin:window|close not allowed by ACL' }],
      ['plugin:FS|write_file', { ok: false, error: 'Command plugin:FS|write_file not allowed by ACL' }],
      ['plugin:tray|new', { ok: false, error: 'plugin tray not found' }],
      ['plugin:window|title', { ok: false, error: 'Command title not found' }],
      ['do_something', { ok: false, error: 'Command do_something not found' }],
      ['plugin:dialog|save', { ok: false, error: 'invalid arguments for command save: `options` is missing' }],
      ['plugin:fs|write_file', { ok: false, error: 'missing file path' }],
    ];
    for (const [cmd, answer] of cases) expect(await host.invoke(cmd, {}), cmd).toEqual(answer);
  });
});

describe('a call without this run’s invoke key', () => {
  it('stays pending, runs nothing and leaves one line that shows neither key', async () => {
    const wrongKey = 'Wr0ngKey.-:+=^!/*?&<';
    const before = host.stderr();
    const settled = await host.session.executeAsync<string>(
      `const [key] = args;
       const call = fetch('kadrelle-ipc://localhost/' + encodeURIComponent('plugin:app|version'), {
         method: 'POST', body: '{}', headers: { 'Content-Type': 'application/json', 'kadrelle-invoke-key': key } });
       const none = fetch('kadrelle-ipc://localhost/plugin%3Aapp%7Cname', { method: 'POST', body: '{}' });
       const late = new Promise((ok) => setTimeout(() => ok('pending'), 1500));
       const first = await Promise.race([call.then(() => 'answered', () => 'rejected'), late]);
       const second = await Promise.race([none.then(() => 'answered', () => 'rejected'), late]);
       return first + ' ' + second;`,
      [wrongKey],
    );
    expect(settled).toBe('pending pending');
    const lines = host.stderr().slice(before.length).split('\n').filter(Boolean);
    expect(lines).toEqual([
      "kadrelle: refused a page call without this run's invoke key",
      "kadrelle: refused a page call without this run's invoke key",
    ]);
    expect(lines.join('\n')).not.toContain(wrongKey);
    // The bridge goes on answering calls that carry the key.
    expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });
  });
});

describe('saving through the dialog and the file write', () => {
  it('writes exactly the bytes to the file the dialog returned, and nowhere else', async () => {
    const typed = join(host.dir, 'cadre sans extension');
    host.answerDialogs(typed);
    const saved = await host.invoke('plugin:dialog|save', {
      options: { defaultPath: 'cadre-20261216.png', filters: [{ name: 'Image', extensions: ['png'] }] },
    });
    expect(saved).toEqual({ ok: true, value: `${typed}.png` });
    expect(host.lastDialog()).toMatchObject({
      kind: 'save', title: 'Enregistrer sous', fileName: 'cadre-20261216.png', folder: null, defaultExtension: 'png',
      filters: [{ name: 'Image', pattern: '*.png' }],
    });
    expect(existsSync(`${typed}.png`)).toBe(false); // the dialog itself writes nothing

    const bytes = new Uint8Array(3 * 1024 * 1024 + 7);
    for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 7919 + (i >> 11)) & 0xff;
    const headers = { path: encodeURIComponent(`${typed}.png`), options: 'undefined' };
    expect(await host.invoke('plugin:fs|write_file', bytes, headers)).toEqual({ ok: true, value: null });
    expect(Buffer.compare(readFileSync(`${typed}.png`), Buffer.from(bytes))).toBe(0);

    // A second write replaces the first; an empty body empties the file.
    expect(await host.invoke('plugin:fs|write_file', new Uint8Array([1, 2, 3]), headers)).toEqual({ ok: true, value: null });
    expect([...readFileSync(`${typed}.png`)]).toEqual([1, 2, 3]);
    expect(await host.invoke('plugin:fs|write_file', new Uint8Array(0), headers)).toEqual({ ok: true, value: null });
    expect(statSync(`${typed}.png`).size).toBe(0);

    const elsewhere = join(host.dir, 'not-chosen.png');
    expect(await host.invoke('plugin:fs|write_file', bytes, { path: encodeURIComponent(elsewhere) })).toEqual({
      ok: false, error: `forbidden path: ${elsewhere}`,
    });
    expect(existsSync(elsewhere)).toBe(false);
  });

  it('a 20 MB body lands byte for byte; one to a file never chosen writes nothing', async () => {
    const chosen = join(host.dir, 'parts.bin');
    const elsewhere = join(host.dir, 'parts-not-chosen.bin');
    host.answerDialogs(chosen);
    expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(chosen);
    const size = 20 * 1024 * 1024 + 13; // parts of unequal length
    const pattern = (i: number) => (i * 2654435761 + (i >>> 13)) & 0xff;
    const answers = await host.session.executeAsync<unknown[]>(
      `const [chosen, elsewhere, size, pattern] = args;
       const at = new Function('i', 'return (' + pattern + ')(i)');
       const bytes = new Uint8Array(size);
       for (let i = 0; i < size; i++) bytes[i] = at(i);
       const call = (path) => window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path) } })
         .then((v) => ({ ok: true, v }), (e) => ({ ok: false, e: String(e) }));
       return [await call(chosen), await call(elsewhere)];`,
      [chosen, elsewhere, size, pattern.toString()],
    );
    expect(answers).toEqual([{ ok: true, v: null }, { ok: false, e: `forbidden path: ${elsewhere}` }]);
    const written = readFileSync(chosen);
    expect(written.length).toBe(size);
    const expected = Buffer.alloc(size);
    for (let i = 0; i < size; i++) expected[i] = pattern(i);
    expect(Buffer.compare(written, expected)).toBe(0);
    expect(existsSync(elsewhere)).toBe(false);
  });

  it('a cancelled dialog answers null and makes nothing writable', async () => {
    const wouldBe = join(host.dir, 'annulé.jpg');
    host.answerDialogs(null);
    expect(await host.invoke('plugin:dialog|save', { options: { defaultPath: 'annulé.jpg' } })).toEqual({ ok: true, value: null });
    expect(host.lastDialog().filters).toEqual([{ name: 'All Files', pattern: '*.*' }]);
    expect(await host.invoke('plugin:fs|write_file', new Uint8Array([9]), { path: encodeURIComponent(wouldBe) })).toEqual({
      ok: false, error: `forbidden path: ${wouldBe}`,
    });
    expect(existsSync(wouldBe)).toBe(false);
  });

  it('a Blob argument is sent as its bytes, and a chosen file reads back', async () => {
    const chosen = join(host.dir, 'blob.bin');
    host.answerDialogs(chosen);
    expect((await host.invoke('plugin:dialog|open', { options: {} })).value).toBe(chosen);
    expect(host.lastDialog().title).toBe('Ouvrir');
    const result = await host.session.executeAsync<unknown>(
      `const [path] = args;
       const blob = new Blob([new Uint8Array([0, 255, 128, 10])], { type: 'image/png' });
       await window.__KADRELLE_BRIDGE__.invoke('plugin:fs|write_file', blob, { headers: { path: encodeURIComponent(path) } });
       const back = await window.__KADRELLE_BRIDGE__.invoke('plugin:fs|read_file', { path });
       return [...new Uint8Array(back)];`,
      [chosen],
    );
    expect(result).toEqual([0, 255, 128, 10]);
    expect([...readFileSync(chosen)]).toEqual([0, 255, 128, 10]);
  });
});

describe('bad input', () => {
  it('is answered by the rules and writes nothing outside the chosen file', async () => {
    const chosen = join(host.dir, 'big.bin');
    host.answerDialogs(chosen);
    expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(chosen);
    const huge = 'x'.repeat(1024 * 1024);
    const answers = await host.session.executeAsync<unknown[]>(
      `const [chosen, huge] = args;
       const call = (cmd, body, headers) => window.__KADRELLE_BRIDGE__.invoke(cmd, body, { headers })
         .then((v) => ({ ok: true, v }), (e) => ({ ok: false, e: String(e).slice(0, 200) }));
       const big = new Uint8Array(200 * 1024 * 1024);
       big[0] = 1; big[big.length - 1] = 2;
       return [
         await call('plugin:fs|write_file', new Uint8Array([1]), { path: '%E9t%C3' }),
         await call('plugin:fs|write_file', new Uint8Array([1]), { path: '%zz%' }),
         await call('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(chosen), options: huge }),
         await call('plugin:fs|write_file', new Uint8Array([1]), { path: huge }),
         await call('plugin:fs|write_file', { not: 'bytes' }, { path: encodeURIComponent(chosen) }),
         await call('plugin:dialog|save', { options: { filters: 'png' } }),
         await call('plugin:nothing|at_all', {}),
         await call('plugin:fs|write_file', big, { path: encodeURIComponent(chosen) }),
       ];`,
      [chosen, huge],
    );
    expect(answers[0]).toEqual({ ok: false, e: 'path is not a valid UTF-8' });
    expect(answers[1]).toEqual({ ok: false, e: 'forbidden path: %zz%' });
    expect(answers[2]).toEqual({ ok: true, v: null }); // options not JSON of the settings: the defaults
    expect(answers[3]).toMatchObject({ ok: false, e: expect.stringMatching(/^forbidden path: x{100}/) });
    expect(answers[4]).toEqual({ ok: false, e: 'unexpected invoke body' });
    expect(answers[5]).toEqual({ ok: false, e: 'invalid arguments for command save: `options.filters` must be a list' });
    expect(answers[6]).toEqual({ ok: false, e: 'Command plugin:nothing|at_all not allowed by ACL' });
    expect(answers[7]).toEqual({ ok: true, v: null });
    const written = readFileSync(chosen);
    expect(written.length).toBe(200 * 1024 * 1024);
    expect([written[0], written[written.length - 1]]).toEqual([1, 2]);
    expect(existsSync(join(process.cwd(), '%zz%'))).toBe(false);
  });
});

describe('FileAccessScope', () => {
  it('ends with the run: a file chosen in an earlier run is not writable in the next one', async () => {
    const chosen = join(host.dir, 'earlier-run.png');
    host.answerDialogs(chosen);
    expect((await host.invoke('plugin:dialog|save', { options: {} })).value).toBe(chosen);
    const next = await startBridgeHost();
    try {
      expect(await next.invoke('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(chosen) })).toEqual({
        ok: false, error: `forbidden path: ${chosen}`,
      });
      expect(existsSync(chosen)).toBe(false);
    } finally {
      await next.close();
    }
  });
});
