// Project files that name images on a loopback server, opened in the real program through each
// workspace's "Ouvrir": the page asks that server nothing and opens what the file holds itself.
import { createServer, type Server } from 'node:http';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { freshUserDirs, startHost } from '../support/host';
import type { WebDriverSession } from '../support/webdriver';

let session: WebDriverSession;
let server: Server;
let foreign: string;
const requests: string[] = [];

beforeAll(async () => {
  server = createServer((req, res) => {
    requests.push(req.url ?? '');
    res.writeHead(200, { 'content-type': 'image/png' }).end();
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const address = server.address();
  foreign = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}`;
  session = await startHost(freshUserDirs());
  await session.waitFor('document.querySelector(".app canvas.artboard") !== null');
  await session.execute('window.__alerts = []; window.alert = (m) => window.__alerts.push(String(m)); window.confirm = () => true;');
});
afterAll(async () => {
  await session?.close();
  await new Promise((ok) => server?.close(ok));
});

/** Chooses a file in a hidden picker, as the picker's own change event hands it over. */
const choose = (input: string, text: string) =>
  session.execute(
    `const el = document.querySelector(arguments[0]); const dt = new DataTransfer();
     dt.items.add(new File([arguments[1]], 'partage.lumivet.json', { type: 'application/json' }));
     el.files = dt.files; el.dispatchEvent(new Event('change', { bubbles: true }));`,
    [input, text],
  );
const settle = () => session.executeAsync('await new Promise((ok) => setTimeout(ok, 1500));');

const pixel = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC';

describe('a shared project file naming a loopback server, in the real program', () => {
  it('opens in the decoration workspace and asks the server nothing', async () => {
    requests.length = 0;
    const image = (id: string, src: string) => ({ id, kind: 'image', src, x: 100, y: 100, w: 300, h: 300, rotation: 0, opacity: 1 });
    await choose('input[data-picker=project]', JSON.stringify({
      version: 1, page: { width: 210, height: 297, label: 'A4' }, orientation: 'portrait',
      items: [image('a', `${foreign}/pixel.png`), image('b', 'kadrelle-ipc://localhost/x'), image('c', pixel)],
      frameLayers: [{ id: 'f', asset: 'custom', source: `${foreign}/cadre.png`, thickness: 1, color: '#a65d7e', strokeMm: 3 }],
    }));
    await session.waitFor('document.querySelector(".app").innerText.includes("Projet ouvert.")');
    await settle();
    expect(requests).toEqual([]);
    expect(await session.execute('return window.__alerts')).toEqual([]);
  });

  it('opens in the wedding workspace and asks the server nothing', async () => {
    requests.length = 0;
    await session.execute('[...document.querySelectorAll("button")].find((b) => b.textContent.includes("Faire-part mariage")).click()');
    await session.waitFor('document.querySelector(".wedding-app") !== null');
    await choose('input[data-target=projet]', JSON.stringify({
      version: 1, paper: 'A5', orientation: 'portrait', backgroundImage: `${foreign}/fond.jpg`, border: 'custom', customBorder: `${foreign}/bordure.png`,
      items: [{ id: 'o', kind: 'image', src: `${foreign}/ornement.png`, x: 10, y: 10, w: 80, h: 80, rotation: 0, opacity: 1 }],
    }));
    await session.waitFor('document.querySelector(".wedding-app").innerText.includes("Projet de mariage ouvert.")');
    await settle();
    expect(requests).toEqual([]);
    expect(await session.execute('return window.__alerts')).toEqual([]);
  });
});
