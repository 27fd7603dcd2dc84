// The real program under WebDriver with its error stream kept in a file and its file dialogs
// answered by the test (the test build reads the answer from KADRELLE_TEST_DIALOG_ANSWER).
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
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
  /** Calls the page's bridge; resolves with {ok, value} or {ok: false, error}. */
  invoke(cmd: string, args?: unknown, headers?: Record<string, string>): Promise<{ ok: boolean; value?: unknown; error?: string }>;
  close(): Promise<void>;
}

export async function startBridgeHost(): Promise<BridgeHost> {
  const dir = mkdtempSync(join(tmpdir(), 'kadrelle-bridge-'));
  const log = join(dir, 'stderr.log');
  const answer = join(dir, 'dialog-answer');
  const session = await WebDriverSession.start({
    binary: '/bin/sh',
    // The driver appends its own arguments; they reach the program through "$@".
    args: ['-c', `exec "$0" "$@" 2>>"${log}"`, AUTOMATION_BINARY],
    browserName: APP_BROWSER_NAME,
    env: { ...freshUserDirs(), KADRELLE_TEST_DIALOG_ANSWER: answer },
  });
  await session.waitFor('document.readyState === "complete" && window.__KADRELLE_BRIDGE__ !== undefined');
  return {
    session,
    dir,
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
