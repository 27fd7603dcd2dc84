import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
import type { FrameRequest } from './pages/styles-harness';

// The style sheet laid out on the screens' markup in both engines: the three grids on either side
// of each breakpoint, the dark theme's forced groups, and the states that markup expresses by class.
const harness = '/tests/e2e/pages/styles-harness.ts';

let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

const WHITE = 'rgb(255, 255, 255)';
const CLEAR = 'rgba(0, 0, 0, 0)';

/** First and last track of a resolved grid, and how many tracks it has. */
const tracks = (columns: string) => {
  const t = columns.trim().split(/\s+/);
  return [t[0], t[t.length - 1], t.length];
};

describe.each(engineNames)('style sheet in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  const measure = (requests: FrameRequest[]) => engine.call<string[][]>(harness, 'measure', requests);

  it('changes each screen exactly at its breakpoints', async () => {
    const layoutProbes: [string, string][] = [
      ['.workspace', 'grid-template-columns'],
      ['.project-name', 'display'],
      ['.identity-workspace', 'grid-template-columns'],
      ['.identity-header-right > span', 'display'],
      ['.wedding-workspace', 'grid-template-columns'],
      ['.wedding-library', 'max-height'],
      ['.wedding-header', 'flex-wrap'],
    ];
    const deco = [['252px', '252px', 3], ['220px', '210px', 3]];
    const id = [['260px', '270px', 3], ['220px', '225px', 3]];
    const wed = [['280px', '280px', 3], ['235px', '235px', 3]];
    // width, decoration, project name, ID sheet, ID header note, wedding, library height, header wrap
    const table: [number, unknown[], string, unknown[], string, unknown[], string, string][] = [
      [1181, deco[0], 'flex', id[0], 'block', wed[0], 'none', 'nowrap'],
      [1180, deco[1], 'none', id[0], 'block', wed[0], 'none', 'nowrap'],
      [1171, deco[1], 'none', id[0], 'block', wed[0], 'none', 'nowrap'],
      [1170, deco[1], 'none', id[1], 'none', wed[0], 'none', 'nowrap'],
      [1101, deco[1], 'none', id[1], 'none', wed[0], 'none', 'nowrap'],
      [1100, deco[1], 'none', id[1], 'none', wed[1], 'none', 'nowrap'],
      [761, deco[1], 'none', id[1], 'none', wed[1], 'none', 'nowrap'],
    ];
    const results = await measure([
      ...table.map(([width]) => ({ width, theme: 'light' as const, probes: layoutProbes })),
      { width: 760, theme: 'light', probes: [...layoutProbes, ['.wedding-stage', 'height']] },
    ]);
    table.forEach(([width, d, pn, i, note, w, library, wrap], n) => {
      const [dc, p, ic, s, wc, lib, hw] = results[n];
      expect({ width, deco: tracks(dc), pn: p, id: tracks(ic), note: s, wed: tracks(wc), lib, hw }).toEqual({
        width, deco: d, pn, id: i, note, wed: w, lib: library, hw: wrap,
      });
    });
    const narrow = results[table.length];
    expect(tracks(narrow[4])[2]).toBe(1);
    expect(narrow.slice(5)).toEqual(['370px', 'wrap', '650px']);
  });

  it('keeps papers white, primary actions and chosen states in the dark theme', async () => {
    const probes: [string, string][] = [
      ['.paper-shell', 'background-color'],
      ['.identity-paper', 'background-color'],
      ['.wedding-paper', 'background-color'],
      ['.topbar .export', 'background-color'],
      ['.identity-left', 'background-color'],
      ['.identity-right', 'background-color'],
      ['.identity-header', 'background-color'],
      ['.identity-stage-footer', 'background-color'],
      ['.wedding-library', 'background-color'],
      ['.identity-section-title', 'color'],
      ['.wedding-sidebar-heading', 'color'],
      ['.stage', 'background-color'],
      ['.frame-stack button.active', 'background-color'],
      ['.frame-stack button:not(.active)', 'background-color'],
      ['.segmented button.active', 'background-color'],
      ['.eraser-toggle.active', 'background-color'],
      ['.identity-placement button.active', 'background-color'],
      ['.action-grid .danger', 'color'],
      ['.frame-search', 'background-color'],
      // Cards and secondary buttons: recoloured, destructive ones too (their red is light only).
      ['.action-grid button:not(.danger)', 'color'],
      ['.action-grid .danger', 'background-color'],
      ['.remove-frame', 'color'],
      ['.remove-frame', 'background-color'],
    ];
    const [light, dark] = await measure([
      { width: 1440, theme: 'light', probes },
      { width: 1440, theme: 'dark', probes },
    ]);
    const pink = 'rgb(247, 231, 240)';
    const kept = [WHITE, WHITE, WHITE, 'rgb(169, 101, 145)'];
    const chosen = [pink, WHITE, 'rgb(166, 94, 137)', 'rgb(164, 95, 132)', 'rgb(185, 99, 108)'];
    const panel = 'rgb(32, 37, 50)';
    expect(light).toEqual([
      ...kept, WHITE, WHITE, WHITE, WHITE, WHITE, 'rgb(167, 110, 142)', 'rgb(155, 102, 130)', 'rgb(243, 240, 238)',
      chosen[0], CLEAR, ...chosen.slice(1), WHITE,
      'rgb(77, 71, 85)', WHITE, 'rgb(172, 83, 104)', CLEAR,
    ]);
    expect(dark).toEqual([
      ...kept, panel, panel, panel, panel, panel, 'rgb(240, 234, 241)', 'rgb(240, 234, 241)', 'rgb(21, 26, 39)',
      chosen[0], 'rgb(41, 47, 61)', ...chosen.slice(1, 4), 'rgb(232, 227, 235)', 'rgb(40, 46, 59)',
      'rgb(232, 227, 235)', 'rgb(41, 47, 61)', 'rgb(232, 227, 235)', 'rgb(41, 47, 61)',
    ]);
  });

  it('keeps the decoration paper inside its scroll area in its own proportions', async () => {
    const [[w, h, areaH]] = await measure([
      {
        width: 1440,
        theme: 'light',
        probes: [['.paper-shell', '@offsetWidth'], ['.paper-shell', '@offsetHeight'], ['.stage-scroll', '@clientHeight']],
      },
    ]);
    expect(Number(h)).toBeLessThanOrEqual(Number(areaH) - 64);
    expect(Number(w) / Number(h)).toBeCloseTo(210 / 297, 2);
  });

  it('lays the wedding stage on an ellipse of the radial gradient at 50% 35%', async () => {
    const [[image]] = await measure([{ width: 1440, theme: 'light', probes: [['.wedding-stage', 'background-image']] }]);
    expect(image).toBe('radial-gradient(at 50% 35%, rgb(249, 248, 245), rgb(236, 232, 231))');
  });

  it('scrolls sideways below 980px and marks states by class', async () => {
    const [[scrollWidth, z, position, erasing, pan]] = await measure([
      {
        width: 900,
        theme: 'light',
        probes: [
          ['html', '@scrollWidth'],
          ['.modal-backdrop', 'z-index'],
          ['.modal-backdrop', 'position'],
          ['.artboard.erasing', 'cursor'],
          ['.can-pan', 'cursor'],
        ],
      },
    ]);
    expect(Number(scrollWidth)).toBe(980);
    expect([z, position, erasing, pan]).toEqual(['20', 'fixed', 'crosshair', 'grab']);
  });
});
