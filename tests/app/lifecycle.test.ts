import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { describe, expect, it } from 'vitest';
import {
  AUTOMATION_BINARY,
  HOST_BINARY,
  PAGE_CLOSER,
  WM_DELETE,
  type Exited,
  freshUserDirs,
  pageServed,
  spawnHost,
  startHost,
  until,
  windowNamed,
  x,
} from '../support/host';

describe('starting and ending the program', () => {
  it('ends with exit code 0 when the window is asked to close, whatever its arguments', async () => {
    const { exited } = spawnHost(HOST_BINARY, ['--help', '--devtools', 'http://127.0.0.1:9/'], freshUserDirs());
    const win = await windowNamed('KADRELLE');
    await x(WM_DELETE, win);
    const end = await exited;
    expect(end.code).toBe(0);
    expect(end.stderr).toBe('');
  });

  it('keeps its window when the page calls window.close(): only the user closes it', async () => {
    // The shipped program, which WebDriver cannot drive: a GTK module of the test runs the call.
    const mark = join(mkdtempSync(join(tmpdir(), 'kadrelle-closer-')), 'mark');
    const { exited } = spawnHost(HOST_BINARY, [], { ...freshUserDirs(), GTK_MODULES: PAGE_CLOSER, KADRELLE_TEST_CLOSER_MARK: mark });
    let ended: Exited | undefined;
    void exited.then((e) => (ended = e));
    const emitted = () => existsSync(mark) && readFileSync(mark, 'utf8') === 'close emitted';
    await until('the view to pass on the page’s request', async () => ended !== undefined || emitted(), 60_000);
    expect(ended).toBeUndefined();
    const win = await windowNamed('KADRELLE');
    await x(WM_DELETE, win);
    expect((await exited).code).toBe(0);
    rmSync(dirname(mark), { recursive: true, force: true });
  });

  it('shows the runtime-missing dialog first and ends with 101 once it is closed', async () => {
    const { child, exited } = spawnHost(AUTOMATION_BINARY, [], {
      ...freshUserDirs(),
      KADRELLE_TEST_WEBKIT_HELPER_DIR: '/nonexistent/webkit2gtk-4.1',
    });
    const dialog = await windowNamed('Error');
    expect(child.exitCode).toBeNull(); // still waiting for the user
    expect(await x('xprop', '-id', dialog, 'WM_TRANSIENT_FOR')).toMatch(/not found/); // no owner window
    expect(await x('xdotool', 'search', '--onlyvisible', '--name', '^KADRELLE$').catch(() => '')).toBe('');
    await x('xdotool', 'windowfocus', '--sync', dialog);
    await x('xdotool', 'key', '--window', dialog, 'Return');
    const end = await exited;
    expect(end.code).toBe(101);
    expect(end.stderr).toMatch(
      /^thread 'main' failed at src\/shell\/application\.cpp:\d+: Failed to setup app: runtime error: Could not find the webview runtime, make sure it is installed\n$/,
    );
  });

  it('ends with its failure report and 101 when a handler of the loop fails, never through an abort', async () => {
    // The test build makes its answer to the page's own address fail inside the app scheme's handler.
    const { exited } = spawnHost(AUTOMATION_BINARY, [], { ...freshUserDirs(), KADRELLE_TEST_HANDLER_FAULT: '/index.html' });
    const end = await exited;
    expect(end.code).toBe(101);
    expect(end.stderr).toMatch(
      /^thread 'main' failed at src\/platform\/[\w/]+\.[ch]pp:\d+: injected fault while answering kadrelle:\/\/localhost\/index\.html\n$/,
    );
  });

  it('says in one line that it needs a display, and ends non-zero', async () => {
    const { exited } = spawnHost(HOST_BINARY, [], { DISPLAY: '', WAYLAND_DISPLAY: '' });
    const end = await exited;
    expect(end.code).not.toBe(0);
    expect(end.stderr).toMatch(/^[^\n]*display[^\n]*\n$/);
  });

  it('keeps the theme across a restart, in its own data folder', async (ctx) => {
    const dirs = freshUserDirs();
    let session = await startHost(dirs);
    try {
      if (!(await pageServed(session))) ctx.skip();
      await session.waitFor('document.documentElement.dataset.theme === "light"');
      await session.execute('document.querySelector(\'button[title="Mode clair ou sombre"]\').click(); return 1');
      await session.waitFor('document.documentElement.dataset.theme === "dark"');
      expect(await session.execute('return localStorage.getItem("decoration-theme")')).toBe('dark');
      // WebKit writes local storage behind (SQLite, UTF-16 values); wait until "dark" is on disk
      // in the program's own folder before ending the program.
      const folder = join(dirs.XDG_DATA_HOME!, 'kadrelle', 'localstorage');
      const dark = Buffer.from('dark', 'utf16le');
      await until('the stored theme', async () =>
        ['', '-wal'].some((suffix) => {
          const file = join(folder, `kadrelle_localhost_0.localstorage${suffix}`);
          return existsSync(file) && readFileSync(file).includes(dark);
        }),
      );
    } finally {
      await session.close();
    }
    session = await startHost(dirs);
    try {
      await pageServed(session);
      await session.waitFor('document.documentElement.dataset.theme !== undefined');
      expect(await session.execute('return document.documentElement.dataset.theme')).toBe('dark');
    } finally {
      await session.close();
    }
  });
});
