// The real program under WebDriver with its error stream kept in a file and its file dialogs
// answered by the test (the test build reads the answer from KADRELLE_TEST_DIALOG_ANSWER).
import { mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { WebDriverSession } from './webdriver';
import { APP_BROWSER_NAME, AUTOMATION_BINARY, freshUserDirs } from './host';

export interface BridgeHost {
  session: WebDriverSession;
  /** A folder of this run's own for chosen files. */
  dir: string;
  /** The program's error stream so far. */
  stderr(): string;
  /** The next dialogs answer with this path; null answers "cancel"; undefined shows the real dialog. */
  answerDialogs(path: string | null | undefined): void;
  /** What the last scripted dialog was asked to show. */
  lastDialog(): { kind: string; title: string | null; fileName: string | null; folder: string | null; defaultExtension: string; filters: { name: string; pattern: string }[] };
  /** The program's process id. */
  pid(): number;
  /** The program's resident memory and its peak so far, in bytes (from /proc). */
  memory(): { rss: number; peak: number };
  /** Calls the page's bridge; resolves with {ok, value} or {ok: false, error}. */
  invoke(cmd: string, args?: unknown, headers?: Record<string, string>): Promise<{ ok: boolean; value?: unknown; error?: string }>;
  close(): Promise<void>;
}

/**
 * For a test that takes the engine's screenshots: they can hang once the page is drawn without
 * compositing (the program's choice on machines without a GPU), so such a host keeps it.
 */
export const SCREENSHOT_ENV: NodeJS.ProcessEnv = { WEBKIT_DISABLE_COMPOSITING_MODE: '0' };

/**
 * `moduleOrigin`: the one loopback server of the test's own the page may import modules from.
 * `env` adds to the program's environment (the engine's own switches, for the soak).
 */
export async function startBridgeHost(moduleOrigin?: string, env: NodeJS.ProcessEnv = {}): Promise<BridgeHost> {
  const dir = mkdtempSync(join(tmpdir(), 'kadrelle-bridge-'));
  const log = join(dir, 'stderr.log');
  const answer = join(dir, 'dialog-answer');
  const session = await WebDriverSession.start({
    binary: '/bin/sh',
    // The driver appends its own arguments; they reach the program through "$@".
    args: ['-c', `exec "$0" "$@" 2>>"${log}"`, AUTOMATION_BINARY],
    browserName: APP_BROWSER_NAME,
    env: {
      ...env,
      ...freshUserDirs(),
      KADRELLE_TEST_DIALOG_ANSWER: answer,
      ...(moduleOrigin ? { KADRELLE_TEST_MODULE_ORIGIN: moduleOrigin } : {}),
    },
  });
  await session.waitFor('document.readyState === "complete" && window.__KADRELLE_BRIDGE__ !== undefined');
  const pid = programOf(session.driverPid!);
  return {
    session,
    dir,
    pid: () => pid,
    memory() {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      const kb = (field: string) => Number(new RegExp(`${field}:\\s+(\\d+) kB`).exec(status)![1]) * 1024;
      return { rss: kb('VmRSS'), peak: kb('VmHWM') };
    },
    stderr: () => (existsSync(log) ? readFileSync(log, 'utf8') : ''),
    answerDialogs(path) {
      rmSync(answer, { force: true });
      if (path !== undefined) writeFileSync(answer, path ?? '');
    },
    lastDialog: () => JSON.parse(readFileSync(`${answer}.asked`, 'utf8')),
    invoke(cmd, args, headers) {
      return session.executeAsync(
        `const [cmd, input, headers, raw] = args;
         const body = raw !== null ? Uint8Array.from(atob(raw), (c) => c.charCodeAt(0)) : input;
         try {
           return { ok: true, value: await window.__KADRELLE_BRIDGE__.invoke(cmd, body, { headers }) };
         } catch (e) {
           return { ok: false, error: typeof e === 'string' ? e : String(e) };
         }`,
        [cmd, args instanceof Uint8Array ? null : args ?? null, headers ?? {}, args instanceof Uint8Array ? Buffer.from(args).toString('base64') : null],
      );
    },
    async close() {
      await session.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** The driver's child that is our program (the shell in front of it execs it). */
function programOf(driverPid: number): number {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const [, rest] = /^\d+ \(.*\) (.*)$/s.exec(stat)!;
      // Its thread name is "main", so it is told by its program file.
      if (Number(rest.split(' ')[1]) === driverPid && readlinkSync(`/proc/${entry}/exe`) === AUTOMATION_BINARY) return Number(entry);
    } catch {
      // gone meanwhile
    }
  }
  throw new Error('the program is not running under the driver');
}
