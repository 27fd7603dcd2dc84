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
