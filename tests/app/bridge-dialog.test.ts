// The real GTK save dialog, answered by keyboard through xdotool.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { until, windowNamed, x } from '../support/host';

let host: BridgeHost;
beforeAll(async () => {
  host = await startBridgeHost();
  host.answerDialogs(undefined); // the user answers
});
afterAll(async () => {
  await host?.close();
});

async function typeInto(window: string, ...keys: string[][]) {
  await x('xdotool', 'windowfocus', '--sync', window);
  for (const k of keys) await x('xdotool', ...k);
}

describe('the system save dialog', () => {
  it('returns the typed path, which then takes the bytes', async () => {
    // A default path in an existing folder opens the dialog there; only the name is typed, so
    // the name field's folder completion plays no part (xdotool types ASCII reliably, not accents).
    const target = join(host.dir, 'choisi-a-la-main.pdf');
    const saved = host.invoke('plugin:dialog|save', {
      options: {
        title: 'Enregistrer l’export',
        defaultPath: join(host.dir, 'export.pdf'),
        filters: [{ name: 'Document PDF', extensions: ['pdf'] }],
      },
    });
    const dialog = await windowNamed('Enregistrer l’export');
    await typeInto(dialog, ['key', '--clearmodifiers', 'ctrl+a'], ['type', '--delay', '5', 'choisi-a-la-main.pdf'], ['key', 'Return']);
    expect(await saved).toEqual({ ok: true, value: target });
    expect(existsSync(target)).toBe(false);
    const bytes = new Uint8Array([37, 80, 68, 70, 45, 49, 46, 55, 10]);
    expect(await host.invoke('plugin:fs|write_file', bytes, { path: encodeURIComponent(target) })).toEqual({ ok: true, value: null });
    expect([...readFileSync(target)]).toEqual([...bytes]);
  });

  it('Escape cancels: null, and the path stays unwritable', async () => {
    const saved = host.invoke('plugin:dialog|save', { options: { title: 'Annuler ceci', defaultPath: 'jamais.png' } });
    const dialog = await windowNamed('Annuler ceci');
    await typeInto(dialog, ['key', 'Escape']);
    expect(await saved).toEqual({ ok: true, value: null });
    const never = join(host.dir, 'jamais.png');
    expect((await host.invoke('plugin:fs|write_file', new Uint8Array([1]), { path: encodeURIComponent(never) })).error).toBe(
      `forbidden path: ${never}`,
    );
  });

  it('without a title of its own, the save dialog is titled as a save dialog', async () => {
    const saved = host.invoke('plugin:dialog|save', { options: { defaultPath: 'sans-titre.png' } });
    const dialog = await windowNamed('Enregistrer sous');
    await typeInto(dialog, ['key', 'Escape']);
    expect(await saved).toEqual({ ok: true, value: null });
  });

  it('a typed bare name whose completed name exists asks before replacing it', async () => {
    const existing = join(host.dir, 'photo.png');
    writeFileSync(existing, 'the previous photo');
    const options = {
      title: 'Remplacer la photo',
      defaultPath: join(host.dir, 'export.png'),
      filters: [{ name: 'Image', extensions: ['png'] }],
    };
    const visible = async (title: string) =>
      (await x('xdotool', 'search', '--onlyvisible', '--name', `^${title}$`).catch(() => '')).trim().split('\n').filter(Boolean);
    // The question replaces the save dialog under the same title: wait for a window that is new.
    const next = (title: string, before: string) =>
      until(`a new window "${title}"`, async () => (await visible(title)).find((id) => id !== before));

    // "photo" is typed, "photo.png" exists: GTK did not see it, so the question comes from the host.
    let saved = host.invoke('plugin:dialog|save', { options });
    let dialog = await windowNamed('Remplacer la photo');
    await typeInto(dialog, ['key', '--clearmodifiers', 'ctrl+a'], ['type', '--delay', '5', 'photo'], ['key', 'Return']);
    let question = await next('Remplacer la photo', dialog);
    await typeInto(question, ['key', 'Escape']);
    // Not replacing goes back to the save dialog; cancelling that leaves everything as it was.
    dialog = await next('Remplacer la photo', question);
    await typeInto(dialog, ['key', 'Escape']);
    expect(await saved).toEqual({ ok: true, value: null });
    expect(readFileSync(existing, 'utf8')).toBe('the previous photo');

    saved = host.invoke('plugin:dialog|save', { options });
    dialog = await windowNamed('Remplacer la photo');
    await typeInto(dialog, ['key', '--clearmodifiers', 'ctrl+a'], ['type', '--delay', '5', 'photo'], ['key', 'Return']);
    question = await next('Remplacer la photo', dialog);
    await typeInto(question, ['key', '--clearmodifiers', 'alt+r']);
    expect(await saved).toEqual({ ok: true, value: existing });
  });
});
