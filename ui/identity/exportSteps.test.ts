import { describe, expect, it } from 'vitest';
import { sheetBaseName, sheetSavedText } from './exportSteps';

describe('the sheet’s export texts', () => {
  it.each([
    ['A4', 'photos-identite-A4-2026-12-16'],
    ['Photo 10 × 15 cm', 'photos-identite-Photo-10---15-cm-2026-12-16'],
    ['Photo 9 × 13 cm', 'photos-identite-Photo-9---13-cm-2026-12-16'],
  ])('names a %s sheet %s', (label, name) => {
    expect(sheetBaseName(label, '2026-12-16')).toBe(name);
  });

  it.each([
    [1, 'Feuille prête : 1 photo, 2480 × 3508 pixels. Impression à 100 % sans ajuster à la page.'],
    [2, 'Feuille prête : 2 photos, 2480 × 3508 pixels. Impression à 100 % sans ajuster à la page.'],
  ])('reports %s placed', (count, text) => {
    expect(sheetSavedText(count, 2480, 3508)).toBe(text);
  });
});
