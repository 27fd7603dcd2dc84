// The web process ended under the real program (as an engine crash ends it): the window stays,
// the user is told, the page comes back with its theme; a page that keeps ending is not
// reloaded for ever. WebDriver loses the page with its process, so what follows the end is
// seen as a person sees it: on the screen, and in the program's processes.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { until } from '../support/host';
import { webProcess } from '../support/long-session';

let host: BridgeHost | undefined;
const shots = mkdtempSync(join(tmpdir(), 'kadrelle-shots-'));
afterEach(async () => {
  if (host) {
    // The driver may wait for ever on a page it lost: the program is ended first.
    try {
      process.kill(host.pid(), 'SIGKILL');
    } catch {
      // already gone
    }
    await Promise.race([host.close(), new Promise((ok) => setTimeout(ok, 5000))]);
  }
  host = undefined;
});

/** Visible top-level windows titled "KADRELLE": the main window and each notice. */
function windowsTitled(): number {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^KADRELLE$'], { encoding: 'utf8' }).trim().split('\n').length;
  } catch {
    return 0; // xdotool ends with 1 when it finds none
  }
}

/** The window's left column (the workspace's library), where no notice ever comes. */
let shotCount = 0;
function leftColumn(): string {
  const file = join(shots, `shot-${shotCount++}.png`);
  execFileSync('import', ['-window', 'root', '-crop', '240x500+0+150', '+repage', file]);
  return file;
}

/** The share of pixels that differ by more than a little between two shots. */
function differing(a: string, b: string): number {
  let out = '';
  try {
    execFileSync('compare', ['-metric', 'AE', '-fuzz', '8%', a, b, 'null:'], { encoding: 'utf8', stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    out = String((error as { stderr?: string }).stderr ?? '');
  }
  return (Number.parseFloat(out) || 0) / (240 * 500);
}

const readStat = (pid: number) => {
  try {
    return readFileSync(`/proc/${pid}/stat`, 'utf8');
  } catch {
    return '';
  }
};
const ended = (pid: number) => !/^\d+ \(.*\) [^Z]/s.test(readStat(pid));

const pageUp = 'document.readyState === "complete" && window.__KADRELLE_BRIDGE__ !== undefined && document.querySelector(".app canvas.artboard") !== null';

async function killWebProcess(h: BridgeHost): Promise<number> {
  const pid = await until('the web process', async () => webProcess(h));
  // SIGKILL: the engine's own handlers take a SIGSEGV sent from outside for one of theirs.
  process.kill(pid, 'SIGKILL');
  await until('the web process to end', async () => ended(pid));
  return pid;
}

/** Whether the process runs the engine's image decoder: the page it shows draws its pictures. */
function decodingImages(pid: number | undefined): boolean {
  if (pid === undefined) return false;
  try {
    return readdirSync(`/proc/${pid}/task`).some((t) => readFileSync(`/proc/${pid}/task/${t}/comm`, 'utf8').startsWith('ImageDecoder'));
  } catch {
    return false;
  }
}

const endings = (h: BridgeHost) => h.stderr().match(/^web process ended.*$/gm) ?? [];

describe('the web process ends under the program', () => {
  it('keeps the window, tells the user once, and reloads the page with its theme', async () => {
    host = await startBridgeHost();
    const s = host.session;
    await s.waitFor(pageUp);
    await s.execute('document.querySelector(\'button[title="Mode clair ou sombre"]\').click(); return 1');
    await s.waitFor('document.documentElement.dataset.theme === "dark"');
    await new Promise((ok) => setTimeout(ok, 1500));
    const fresh = leftColumn();
    // Away from the state a fresh page starts in: the wedding workspace.
    await s.execute('document.querySelectorAll(".app .topbar button.identity-entry")[1].click(); return 1');
    await s.waitFor('document.querySelector(".wedding-header").offsetParent !== null');
    await new Promise((ok) => setTimeout(ok, 1500));
    expect(differing(leftColumn(), fresh)).toBeGreaterThan(0.2);
    const windows = windowsTitled();

    const first = await killWebProcess(host);
    await until('the line on the error stream', async () => endings(host!).length === 1, 30_000);
    expect(endings(host)).toEqual(['web process ended (crashed); the page is reloaded']);
    // The page comes back as a fresh start shows it: the decoration workspace, the dark theme.
    await until('the page back', async () => differing(leftColumn(), fresh) < 0.03, 60_000);
    const second = webProcess(host);
    expect(second).toBeDefined();
    expect(second).not.toBe(first);
    expect(ended(host.pid())).toBe(false);
    await until('the notice', async () => windowsTitled() === windows + 1);

    // A second end replaces the notice: one is shown at a time.
    await killWebProcess(host);
    await until('the second line', async () => endings(host!).length === 2, 30_000);
    await until('a new web process', async () => webProcess(host!) !== undefined && webProcess(host!) !== second, 30_000);
    await new Promise((ok) => setTimeout(ok, 2000));
    expect(windowsTitled()).toBe(windows + 1);
    expect(ended(host.pid())).toBe(false);
  }, 240_000);

  it('reloads three times in a minute, then says so and leaves the page stopped', async () => {
    host = await startBridgeHost();
    await host.session.waitFor(pageUp);
    for (let i = 1; i <= 3; i++) {
      const gone = await killWebProcess(host);
      // Back once the new process decodes the page's pictures: a process ended while it starts
      // is not reported by the engine.
      await until('the reload', async () => endings(host!).length === i && webProcess(host!) !== gone && decodingImages(webProcess(host!)), 60_000);
    }
    await killWebProcess(host);
    await until('the fourth line', async () => endings(host!).length === 4, 30_000);
    expect(endings(host).at(-1)).toBe('web process ended (crashed); too many in a minute, not reloaded');
    // No web process comes back, and the program stays up.
    await new Promise((ok) => setTimeout(ok, 3000));
    expect(webProcess(host)).toBeUndefined();
    expect(ended(host.pid())).toBe(false);
  }, 240_000);
});

process.on('exit', () => rmSync(shots, { recursive: true, force: true }));
