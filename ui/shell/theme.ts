export type Theme = 'light' | 'dark';

export const THEME_STORAGE_KEY = 'decoration-theme';

/** Only the exact text "dark" selects the dark theme; anything else, or nothing, is light. */
export function themeFromStored(stored: string | null | undefined): Theme {
  return stored === 'dark' ? 'dark' : 'light';
}

export function toggledTheme(theme: Theme): Theme {
  return theme === 'light' ? 'dark' : 'light';
}

export function readStoredTheme(storage: Pick<Storage, 'getItem'> | undefined): Theme {
  try {
    return themeFromStored(storage?.getItem(THEME_STORAGE_KEY));
  } catch {
    return 'light';
  }
}

/** Applies the theme to the root element, then stores it. */
export function applyTheme(theme: Theme, root: HTMLElement, storage: Pick<Storage, 'setItem'> | undefined): void {
  root.setAttribute('data-theme', theme);
  try {
    storage?.setItem(THEME_STORAGE_KEY, theme);
  } catch {
    // Storage may be unavailable (private mode, quota); the theme still applies for this run.
  }
}
