// An export whose file cannot be written never reports success: the status line stays as it
// was and the export alert names the failure. A full disk is played by a file-size limit on the
// program (RLIMIT_FSIZE): its writes past the limit fail with EFBIG as they would with ENOSPC,
// without a disk of our own to fill. /dev/full itself is a device, refused before it is opened.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const STATUS = '.app .stage-bottom > span:not(.status-dot)';
const EXPORT = '.app .topbar button.export';

let host: BridgeHost | undefined;
afterEach(async () => {
  await host?.close();
  host = undefined;
});

/** Exports the decoration page through its button to `path`; the status before and after, the alerts. */
async function exportTo(h: BridgeHost, path: string) {
  await h.session.waitFor(`document.querySelector(${JSON.stringify(EXPORT)}) !== null`);
  await h.session.execute('window.__alerts = []; window.alert = (m) => window.__alerts.push(String(m)); return 1');
  const before = await h.session.execute<string>(`return document.querySelector(${JSON.stringify(STATUS)}).textContent`);
  h.answerDialogs(path);
  const found = await h.session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: EXPORT });
  await h.session.command('POST', `/element/${found[ELEMENT]}/click`, {});
  await h.session.waitFor(
    `window.__alerts.length > 0 || document.querySelector(${JSON.stringify(STATUS)}).textContent.startsWith('Export')`,
    60_000,
  );
  await new Promise((ok) => setTimeout(ok, 300)); // a late status would show now
  return {
    before,
    after: await h.session.execute<string>(`return document.querySelector(${JSON.stringify(STATUS)}).textContent`),
    alerts: await h.session.execute<string[]>('return window.__alerts'),
    busy: await h.session.execute<boolean>(`return document.querySelector(${JSON.stringify(EXPORT)}).disabled`),
  };
}

describe('an export that cannot be written', () => {
  it('to a disk that fills up: the alert with the write error, the status unchanged, the previous file whole', async () => {
    // The limit goes on the program alone once it runs (its web processes share memory through
    // files, which the limit would break). The program ignores SIGXFSZ: the write itself fails.
    host = await startBridgeHost();
    execFileSync('prlimit', ['--pid', String(host.pid()), '--fsize=65536']);
    const path = join(host.dir, 'page.png');
    writeFileSync(path, 'previous export');
    const out = await exportTo(host, path);
    expect(out.alerts).toEqual([`MESSAGE IMPORTANT : export impossible. failed to write bytes to file at path: ${path} with error: File too large`]);
    expect(out.after).toBe(out.before);
    expect(out.busy).toBe(false);
    expect(readFileSync(path, 'utf8')).toBe('previous export');
    expect(readdirSync(host.dir).filter((n) => n.startsWith('.kadrelle-'))).toEqual([]);
    expect(await host.invoke('plugin:app|version', {})).toEqual({ ok: true, value: '1.7.3' });
  });

  it('to /dev/full under the chosen name: refused before it is opened, with the alert and the status unchanged', async (ctx) => {
    host = await startBridgeHost();
    // The dialog gives a name without an extension the format's one ("/dev/full" becomes
    // "/dev/full.png"), so the device is made again under a name the dialog keeps.
    const device = join(host.dir, 'plein.png');
    try {
      execFileSync('mknod', [device, 'c', '1', '7'], { stdio: 'ignore' });
    } catch {
      ctx.skip(); // only root may make a device
    }
    const out = await exportTo(host, device);
    expect(out.alerts).toEqual([`MESSAGE IMPORTANT : export impossible. failed to open file at path: ${device} with error: not a regular file`]);
    expect(out.after).toBe(out.before);
    expect(out.busy).toBe(false);
  });
});
