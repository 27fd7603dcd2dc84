// Starting and observing the real program under Xvfb: its test build through WebKitWebDriver,
// or the shipped program directly, each with a data folder of its own.
import { execFile, spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { WebDriverSession } from './webdriver';
import { BUILD_DIR } from './paths';

export const HOST_BINARY = `${BUILD_DIR}/kadrelle`;
export const AUTOMATION_BINARY = `${BUILD_DIR}/kadrelle_automation`;
export const WM_DELETE = `${BUILD_DIR}/test_wm_delete`;
export const DRAG_SOURCE = `${BUILD_DIR}/test_drag_source`;
export const PAGE_CLOSER = `${BUILD_DIR}/test_page_closer.so`;
export const APP_BROWSER_NAME = 'kadrelle';

const run = promisify(execFile);

/** Fresh per-user folders, so that a test starts with no stored page data. */
const made: string[] = [];
process.on('exit', () => made.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

export function freshUserDirs(): NodeJS.ProcessEnv {
  const root = mkdtempSync(join(tmpdir(), 'kadrelle-user-'));
  made.push(root);
  return { XDG_DATA_HOME: join(root, 'data'), XDG_CACHE_HOME: join(root, 'cache'), XDG_CONFIG_HOME: join(root, 'config') };
}

export function startHost(env: NodeJS.ProcessEnv, args: string[] = []): Promise<WebDriverSession> {
  return WebDriverSession.start({ binary: AUTOMATION_BINARY, args, browserName: APP_BROWSER_NAME, env });
}

export async function until<T>(what: string, probe: () => Promise<T | undefined | false>, timeoutMs = 20_000): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const v = await probe().catch(() => undefined);
    if (v) return v;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

export async function x(cmd: string, ...args: string[]): Promise<string> {
  return (await run(cmd, args)).stdout;
}

/** The id of the visible top-level window whose title is exactly `title`. */
export function windowNamed(title: string, timeoutMs?: number): Promise<string> {
  return until(
    `a window "${title}"`,
    async () => (await x('xdotool', 'search', '--onlyvisible', '--name', `^${title}$`)).trim().split('\n')[0],
    timeoutMs,
  );
}

export async function windowSize(id: string): Promise<{ width: number; height: number }> {
  const info = await x('xwininfo', '-id', id);
  return { width: Number(/Width: (\d+)/.exec(info)![1]), height: Number(/Height: (\d+)/.exec(info)![1]) };
}

/** The colour of one pixel of a window, as "#RRGGBB". */
export async function pixel(id: string, px: number, py: number): Promise<string> {
  const out = await x('import', '-window', id, '-crop', `1x1+${px}+${py}`, '-depth', '8', 'txt:-');
  return /#[0-9A-F]{6}/i.exec(out)![0].toUpperCase();
}

/** The page shell is there once the real table serves it (the stand-in table answers 500). */
export async function pageServed(session: WebDriverSession): Promise<boolean> {
  await session.waitFor('document.readyState === "complete"');
  return session.execute<boolean>('return !document.body.innerText.startsWith("asset not found")');
}

export interface Exited {
  code: number | null;
  stderr: string;
}

export function spawnHost(binary: string, args: string[], env: NodeJS.ProcessEnv): { child: ChildProcess; exited: Promise<Exited> } {
  const child = spawn(binary, args, { env: { GSETTINGS_BACKEND: 'memory', ...process.env, ...env }, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr!.on('data', (d) => (stderr += d));
  const exited = new Promise<Exited>((ok) => child.on('exit', (code) => ok({ code, stderr })));
  return { child, exited };
}
