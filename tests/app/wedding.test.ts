// The wedding workspace in the real program: a Malagasy card with a border, a background photo and
// a name typed key by key, exported as a PDF through the system save dialog, saved as a project,
// and opened again after a new start.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { SCREENSHOT_ENV, startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { windowNamed, x, until } from '../support/host';
import { BUILD_DIR } from '../support/paths';

const RESULTS = join(BUILD_DIR, 'test-results');
const hosts: BridgeHost[] = [];
afterAll(async () => {
  for (const h of hosts) await h.close();
});

async function start(): Promise<BridgeHost> {
  const host = await startBridgeHost(undefined, SCREENSHOT_ENV);
  hosts.push(host);
  await host.session.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent === '❀ Faire-part mariage').click(); return 1`);
  await host.session.waitFor(`document.querySelector('.wedding-app').offsetParent !== null`);
  return host;
}

/** Clicks after the script has returned, so a dialog the click opens does not hold the script. */
function clickLater(host: BridgeHost, selector: string, text?: string) {
  return host.session.execute(
    `const [sel, text] = arguments;
     const el = [...document.querySelectorAll(sel)].find((e) => text === null || e.textContent.trim() === text);
     if (!el) return false;
     setTimeout(() => el.click(), 100);
     return true;`,
    [selector, text ?? null],
  );
}

async function elementId(host: BridgeHost, css: string): Promise<string> {
  const found = await host.session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
  return Object.values(found)[0];
}

/** Hands a file to one of the hidden pickers as a choice of the user would. */
function choose(host: BridgeHost, target: string, name: string, type: string, base64: string) {
  return host.session.execute(
    `const [target, name, type, data] = arguments;
     const input = document.querySelector('input[type="file"][data-target="' + target + '"]');
     const t = new DataTransfer();
     t.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name, { type }));
     input.files = t.files;
     input.dispatchEvent(new Event('change', { bubbles: true }));
     return 1;`,
    [target, name, type, base64],
  );
}

const status = (host: BridgeHost) => `document.querySelector('.wedding-stage-footer > span').textContent`;
const lineValue = (n: number) => `document.querySelector('input[aria-label="Ligne ${n}"]').value`;

/** The window's page as the web view draws it, kept as a test artefact. */
async function screenshot(host: BridgeHost, name: string) {
  mkdirSync(RESULTS, { recursive: true });
  writeFileSync(join(RESULTS, name), Buffer.from(await host.session.command<string>('GET', '/screenshot'), 'base64'));
}

describe('a wedding card in the real program', () => {
  it('is composed, exported as an A5 PDF through the save dialog, saved, and opened again after a new start', async () => {
    const host = await start();
    const s = host.session;

    // The Malagasy template, after the question is answered OK.
    expect(await clickLater(host, '.wedding-template-buttons button', 'Modely malagasy')).toBe(true);
    const question = await until('the template question', () => s.command<string>('GET', '/alert/text'));
    expect(question).toBe('MESSAGE IMPORTANT : remplacer les textes actuels par le modèle malgache ?');
    await s.command('POST', '/alert/accept', {});
    await s.waitFor(`${lineValue(1)} === 'FANASANA AMIN’NY FANAMBADIANA'`);

    // A name typed into the fourth line, key by key.
    const field = await elementId(host, 'input[aria-label="Ligne 4"]');
    // End and backspaces, then the name: a clear that the page does not hear of could be undone by
    // the next render of the controlled field.
    const placeholder = await s.execute<string>(`return ${lineValue(4)}`);
    await s.command('POST', `/element/${field}/value`, { text: `\uE010${'\uE003'.repeat(placeholder.length)}Hery & Lova` });
    expect(await s.execute(`return ${lineValue(4)}`)).toBe('Hery & Lova');

    // A border and a background photo.
    await clickLater(host, '.wedding-tabs button', 'Bordures');
    await s.waitFor(`document.querySelector('.wedding-border-grid') !== null`);
    await clickLater(host, '.wedding-border-grid button', 'Raphia et jasmin');
    await s.waitFor(`document.querySelector('.wedding-border-grid button.active')?.textContent === 'Raphia et jasmin'`);
    const photo = await s.execute<string>(
      `const c = document.createElement('canvas'); c.width = 300; c.height = 200;
       const g = c.getContext('2d'); const grad = g.createLinearGradient(0, 0, 300, 200);
       grad.addColorStop(0, '#d9a0b8'); grad.addColorStop(1, '#6a8fb3'); g.fillStyle = grad; g.fillRect(0, 0, 300, 200);
       return c.toDataURL('image/png').split(',')[1];`,
    );
    await choose(host, 'fond', 'fond.png', 'image/png', photo);
    await s.waitFor(`[...document.querySelectorAll('.wedding-remove-bg')].some((b) => b.textContent === 'Retirer l’image de fond')`);
    await screenshot(host, 'wedding-composed.png');

    // The PDF through the system's own dialog, answered by keyboard.
    host.answerDialogs(undefined);
    const pdf = join(host.dir, 'carte-hery-lova.pdf');
    await clickLater(host, '.wedding-export');
    const main = await windowNamed('KADRELLE');
    const dialog = await until('the save dialog', async () => {
      const ids = (await x('xdotool', 'search', '--onlyvisible', '--name', '.')).trim().split('\n');
      return ids.find((id) => id !== main && id !== '');
    });
    await x('xdotool', 'windowfocus', '--sync', dialog);
    await x('xdotool', 'key', '--clearmodifiers', 'ctrl+a');
    await x('xdotool', 'type', '--delay', '5', pdf);
    await x('xdotool', 'key', 'Return');
    await s.waitFor(`${status(host)}.startsWith('Faire-part exporté')`, 60_000);
    expect(await s.execute(`return ${status(host)}`)).toBe('Faire-part exporté : 1748 × 2480 pixels, 148 × 210 mm.');
    expect(existsSync(pdf)).toBe(true);
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    expect(info).toMatch(/Pages:\s+1\n/);
    // A5 in points, 148 × 210 mm (this pdfinfo prints no paper name for it).
    const [, pw, ph] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info)!.map(Number);
    expect(pw).toBeCloseTo((148 / 25.4) * 72, 2);
    expect(ph).toBeCloseTo((210 / 25.4) * 72, 2);

    // The project, through a scripted answer this time.
    const project = join(host.dir, 'faire-part-mariage.zelmoran.json');
    host.answerDialogs(project);
    await clickLater(host, '.wedding-top-actions button', 'Enregistrer');
    await s.waitFor(`${status(host)} === 'Projet enregistré avec les images importées.'`);
    expect(host.lastDialog().fileName).toBe('faire-part-mariage.zelmoran.json');
    const saved = readFileSync(project, 'utf8');
    const doc = JSON.parse(saved);
    expect([doc.border, doc.items[3].text, doc.backgroundImage.slice(0, 22)]).toEqual(['raphia', 'Hery & Lova', 'data:image/png;base64,']);

    // The program ends; a new start, then the project opened again.
    hosts.splice(hosts.indexOf(host), 1);
    await host.close();
    const again = await start();
    await choose(again, 'projet', 'faire-part-mariage.zelmoran.json', 'application/json', Buffer.from(saved).toString('base64'));
    await again.session.waitFor(`${status(again)} === 'Projet de mariage ouvert.'`);
    expect(await again.session.execute(`return ${lineValue(1)}`)).toBe('FANASANA AMIN’NY FANAMBADIANA');
    expect(await again.session.execute(`return ${lineValue(4)}`)).toBe('Hery & Lova');
    // The photo is drawn: the middle of the card is neither the page colour nor empty.
    await again.session.waitFor(
      `(() => { const c = document.querySelector('.wedding-paper canvas'); const p = c.getContext('2d').getImageData(500, 1380, 1, 1).data;
         return p[3] === 255 && !(p[0] === 255 && p[1] === 250 && p[2] === 244); })()`,
    );
    await screenshot(again, 'wedding-reopened.png');
  });
});
