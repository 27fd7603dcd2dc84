import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { saveBytes } from './saveBytes';
import { isDesktopHost, writeFileBytes } from './hostBridge';

interface Call {
  cmd: string;
  args: unknown;
  options: unknown;
}

/** A stand-in for the host's bridge: answers the dialog with `chosen`, records every call. */
function fakeHost(chosen: string | null, refuse: Record<string, string> = {}) {
  const calls: Call[] = [];
  vi.stubGlobal('__KADRELLE_HOST__', true);
  vi.stubGlobal('__KADRELLE_BRIDGE__', {
    invoke(cmd: string, args: unknown, options: unknown) {
      calls.push({ cmd, args, options });
      if (cmd in refuse) return Promise.reject(refuse[cmd]);
      return Promise.resolve(cmd === 'plugin:dialog|save' ? chosen : null);
    },
  });
  return calls;
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

const bytes = Uint8Array.of(1, 2, 3);

describe('saveBytes inside the host', () => {
  it.each([
    ['lumivet-image-2026-02-28.jpg', 'image/jpeg', 'Image', 'jpg'],
    ['lumivet-image-2026-02-28.png', 'image/png', 'Image', 'png'],
    ['photo.v2.webp', 'image/webp', 'Image', 'webp'],
    ['faire-part-mariage-2026-02-28.pdf', 'application/pdf', 'Document PDF', 'pdf'],
    ['projet.json', 'application/json', 'Projet Zelmoran', 'json'],
    ['sans-extension.', 'image/png', 'Image', 'png'],
    ['pas-de-point', 'image/png', 'Image', 'png'],
  ])('%s (%s) offers one filter "%s" with "%s"', async (name, type, filter, ext) => {
    const calls = fakeHost(null);
    await saveBytes(bytes, name, type);
    expect(calls[0]).toEqual({
      cmd: 'plugin:dialog|save',
      args: { options: { defaultPath: name, filters: [{ name: filter, extensions: [ext] }] } },
      options: undefined,
    });
  });

  it('writes the bytes to the chosen path and answers true', async () => {
    const calls = fakeHost('/home/rado/Images/été #1.png');
    expect(await saveBytes(bytes, 'a.png', 'image/png')).toBe(true);
    expect(calls.map((c) => c.cmd)).toEqual(['plugin:dialog|save', 'plugin:fs|write_file']);
    expect(calls[1].args).toBe(bytes);
    expect(calls[1].options).toEqual({
      headers: { path: '%2Fhome%2Frado%2FImages%2F%C3%A9t%C3%A9%20%231.png', options: 'undefined' },
    });
  });

  it('writes nothing and answers false when the dialog is cancelled', async () => {
    const calls = fakeHost(null);
    expect(await saveBytes(bytes, 'a.png', 'image/png')).toBe(false);
    expect(calls.map((c) => c.cmd)).toEqual(['plugin:dialog|save']);
  });

  it.each([
    ['plugin:dialog|save', 'Command plugin:dialog|save not allowed by ACL'],
    ['plugin:fs|write_file', 'failed to write bytes to file at path: /tmp/x.png with error: No space left on device'],
  ])('rejects with the host’s text when %s fails', async (cmd, text) => {
    fakeHost('/tmp/x.png', { [cmd]: text });
    await expect(saveBytes(bytes, 'x.png', 'image/png')).rejects.toBe(text);
  });

  it('reads the host flag at every call', () => {
    expect(isDesktopHost()).toBe(false);
    vi.stubGlobal('__KADRELLE_HOST__', 1);
    expect(isDesktopHost()).toBe(true);
    vi.stubGlobal('__KADRELLE_HOST__', false);
    expect(isDesktopHost()).toBe(false);
  });
});

describe('writeFileBytes path header', () => {
  it.each([
    ['/tmp/plain-name_1.png', '%2Ftmp%2Fplain-name_1.png'],
    ["/tmp/keep-_.!~*'().png", "%2Ftmp%2Fkeep-_.!~*'().png"],
    ['/tmp/a b+c&d=e?f#g%h.png', '%2Ftmp%2Fa%20b%2Bc%26d%3De%3Ff%23g%25h.png'],
    ['C:\\Users\\Ny\\Écran.png', 'C%3A%5CUsers%5CNy%5C%C3%89cran.png'],
    ['/tmp/10×15 — fête’s ❀.jpg', '%2Ftmp%2F10%C3%9715%20%E2%80%94%20f%C3%AAte%E2%80%99s%20%E2%9D%80.jpg'],
  ])('%s', async (path, header) => {
    const calls = fakeHost(null);
    await writeFileBytes(path, bytes);
    expect((calls[0].options as { headers: { path: string } }).headers.path).toBe(header);
  });
});

describe('saveBytes in a plain browser', () => {
  let clicked: { href: string; download: string }[];
  let revoked: string[];

  beforeEach(() => {
    clicked = [];
    revoked = [];
    vi.useFakeTimers();
    vi.stubGlobal('document', {
      createElement: () => {
        const link = { href: '', download: '', click: () => clicked.push({ href: link.href, download: link.download }) };
        return link;
      },
    });
    vi.spyOn(URL, 'createObjectURL').mockImplementation(() => 'blob:kadrelle/1');
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((url) => void revoked.push(url));
  });

  afterEach(() => vi.restoreAllMocks());

  it('offers a download under the file name and releases the link after 1000 ms', async () => {
    expect(await saveBytes(bytes, 'faire-part-mariage-2026-02-28.pdf', 'application/pdf')).toBe(true);
    expect(clicked).toEqual([{ href: 'blob:kadrelle/1', download: 'faire-part-mariage-2026-02-28.pdf' }]);
    const blob = vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob;
    expect([blob.type, blob.size]).toEqual(['application/pdf', 3]);
    vi.advanceTimersByTime(999);
    expect(revoked).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(revoked).toEqual(['blob:kadrelle/1']);
  });
});
