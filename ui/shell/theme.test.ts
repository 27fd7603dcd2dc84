import { describe, expect, it } from 'vitest';
import { readStoredTheme, themeFromStored, toggledTheme } from './theme';

describe('stored theme', () => {
  it.each([
    [null, 'light'],
    ['dark', 'dark'],
    ['Dark', 'light'],
    ['DARK', 'light'],
    ['1', 'light'],
    ['light', 'light'],
  ])('%j gives %s', (stored, theme) => {
    expect(themeFromStored(stored)).toBe(theme);
  });

  it('falls back to light when storage throws', () => {
    const broken = { getItem: () => { throw new Error('denied'); } };
    expect(readStoredTheme(broken)).toBe('light');
  });

  it('toggles both ways', () => {
    expect(toggledTheme('light')).toBe('dark');
    expect(toggledTheme('dark')).toBe('light');
  });
});
